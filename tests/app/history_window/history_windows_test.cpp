// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/folder_dialog.hpp"
#include "app/desktop/folder_names.hpp"
#include "app/history_window/history_fixture.hpp"
#include "support/turn_report_text.hpp"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include <gmock/gmock.h>

namespace varnok {
namespace {

using test::waitMilliseconds;
using test::waitUntil;

// One history window per folder and character, following the main window's
// folder; a folder dialog that answers with the folder queued for it.
class HistoryWindows : public test::HistoryWindowTest {
protected:
    // The hook reads this member when it is called, not when it is installed, so a new value
    // counts from the next question on.
    QString dialogAnswer;

    void SetUp() override
    {
        HistoryWindowTest::SetUp();
        FolderDialog::setTestHook([this](const QString&) { return dialogAnswer; });
    }
    void TearDown() override
    {
        // The hook holds a pointer to this fixture, so it is removed before the fixture goes. Left
        // in place, it would reach a destroyed object when a later test chooses a folder.
        FolderDialog::setTestHook({});
        HistoryWindowTest::TearDown();
    }

    // The history windows open (shown) over the main window.
    QList<HistoryWindow*> openWindows() const
    {
        QList<HistoryWindow*> open;
        // The range is evaluated before the loop variable comes into scope, so the window searched
        // is the fixture's main window. The search also returns hidden children, such as a closed
        // history not yet deleted, hence the check for visibility.
        for (HistoryWindow* window : window->findChildren<HistoryWindow*>())
            if (window->isVisible())
                open.append(window);
        return open;
    }

    void chooseFolder(const std::filesystem::path& folder)
    {
        // The answer has to be in place before the trigger, because the dialog's hook returns
        // whatever stands here at that moment.
        dialogAnswer = QString::fromStdString(folder.string());
        window->folderAction->trigger();
    }

    static QString titleFor(const char* code, const std::filesystem::path& folder)
    {
        return QStringLiteral("Történet – %1 – %2").arg(QString::fromLatin1(code), folderTitle(folder));
    }
};

TEST_F(HistoryWindows, AskingAgainBringsTheOpenWindowToTheFront)
{
    copyExamples();
    TLista& lista = open();
    HistoryWindow* tark = lista.openHistory("TARK");
    QTest::mouseClick(lista.historyButton, Qt::LeftButton);
    // The direct call, the button and the action ask for the same character, so together they must
    // leave a single window.
    lista.historyAction->trigger();
    EXPECT_THAT(openWindows(), testing::ElementsAre(tark));

    HistoryWindow* zsuz = lista.openHistory("ZSUZ");
    EXPECT_NE(zsuz, tark);
    EXPECT_EQ(zsuz->windowTitle(), titleFor("ZSUZ", dir.path()));
    tark->showMinimized();
    EXPECT_EQ(lista.openHistory("tark"), tark); // codes compare as the folder's names do
    EXPECT_FALSE(tark->isMinimized());
    // The window system may report the activation later, so it is polled for rather than checked
    // once.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), tark, waitMilliseconds);
    EXPECT_EQ(openWindows().size(), 2);

    QPointer<HistoryWindow> closed = tark;
    tark->close(); // a closed window is not brought back: a new one opens
    HistoryWindow* again = lista.openHistory("TARK");
    EXPECT_NE(again, closed.data());
    EXPECT_TRUE(again->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(closed.isNull(), waitMilliseconds);
    EXPECT_EQ(openWindows().size(), 2);
}

TEST_F(HistoryWindows, AnotherFolderClosesTheHistoriesOfTheFolderLeft)
{
    copyExamples();
    test::TempDir reports; // another folder with reports
    reports.write("TARK_1.htm", moneyOnly);
    test::TempDir empty; // refused: the folder shown stays
    struct Case {
        const char* what;
        std::filesystem::path chosen;
        bool kept;
    };
    open();
    // The order matters: the first two choices leave the folder as it is, so the next round asks
    // for windows that are already open. The last choice moves to the other folder, which the
    // checks after the loop rely on.
    for (const Case& one : {Case{"a folder without reports", empty.path(), true},
                            Case{"the same folder", dir.path(), true}, Case{"another folder", reports.path(), false}}) {
        QPointer<HistoryWindow> tark = window->openHistory("TARK");
        QPointer<HistoryWindow> zsuz = window->openHistory("ZSUZ");
        chooseFolder(one.chosen);
        // The windows must be out of sight as soon as the choice returns; their deletion may come
        // later and is waited for below.
        EXPECT_EQ(openWindows().size(), one.kept ? 2 : 0) << one.what;
        if (!one.kept) {
            QTRY_VERIFY_WITH_TIMEOUT(tark.isNull() && zsuz.isNull(), waitMilliseconds);
        }
    }
    HistoryWindow* opened = window->openHistory("TARK");
    EXPECT_EQ(opened->windowTitle(), titleFor("TARK", reports.path()));
    ASSERT_TRUE(waitUntil([&] { return !opened->loader().running(); }));
    // Set by hand because the window was opened directly; headings() takes its window from here.
    history = opened;
    EXPECT_THAT(headings(), testing::ElementsAre("Tárgy", "1"));
}

TEST_F(HistoryWindows, AHistoryStillReadingClosesWithItsFolder)
{
    copyExamples();
    test::TempDir reports;
    std::string lines;
    // The report is made long so that its reading is likely to be still under way when the folder
    // changes.
    for (int line = 0; line < 150000; ++line)
        lines += "1 kard\r\n";
    dir.write("ABCD_1.htm", test::turnReportText("1", {lines}));
    reports.write("ABCD_1.htm", moneyOnly);
    open();
    QPointer<HistoryWindow> reading = window->openHistory("ABCD");
    chooseFolder(reports.path());
    QTRY_VERIFY_WITH_TIMEOUT(reading.isNull(), waitMilliseconds);
    // Dropping a history in the middle of its reading must not bring up a message.
    EXPECT_TRUE(shown.empty());
}

} // namespace
} // namespace varnok
