// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/help/guide_window.hpp"

#include "app/history_window/history_fixture.hpp"
#include "app/party_window/party_window.hpp"

#include <QAction>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <gmock/gmock.h>

#include <functional>

namespace varnok {
namespace {

using test::waitMilliseconds;
using testing::HasSubstr;

// Checks the bundled guide's text and the window that shows it. The text tests read the resource
// directly; the window tests open the guide by F1, by the main window's action or by showGuide,
// then use it by keyboard alone. Key presses need an active window, so the tests wait for
// activation before they send any to the guide.
QString bundledGuide()
{
    QFile file(QString::fromLatin1(guideResource));
    // A resource that cannot be opened gives an empty text, which the first test reports as not
    // compiled in.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

TEST(GuideText, IsBundledWithAHeadingForEachPart)
{
    const std::string guide = bundledGuide().toStdString();
    ASSERT_FALSE(guide.empty()) << guideResource << " is not compiled into the program";
    // The closing tags on both sides pin the match to the heading itself, so the same words in a
    // link or a sentence do not count.
    for (const char* heading : {"A lista", "A fordulójelentések mentése", "Mappa választása", "A főablak",
                                "A Történet ablak", "A Csapat ablak", "Parancssor", "Billentyűk"})
        EXPECT_THAT(guide, HasSubstr(std::string("</a>") + heading + "</h2>")) << heading;
}

TEST(GuideText, TellsHowToNameReportsAndEveryCommand)
{
    const std::string guide = bundledGuide().toStdString();
    for (const char* fact :
         {"<code>ABCD_7.htm</code>", "<code>ABCD_7.html</code>", "1250-es kódlap", "UTF-8", "egy másodperc",
          "<code>TARK_13a.htm</code>", "Ctrl+M", "„Változások”", "„Tárgyak”", "„Hol van?”", "varnok compare",
          "varnok compare --all", "varnok history", "varnok list", "varnok party", "varnok help", "man varnok"})
        EXPECT_THAT(guide, HasSubstr(fact)) << fact;
}

// Each window that F1 serves, opened by the history fixture.
class GuideFromTheWindows : public test::HistoryWindowTest {
protected:
    // The function takes the fixture as its argument because openers() is static and has no test
    // object to capture.
    struct Opener {
        const char* name;
        std::function<QWidget&(GuideFromTheWindows&)> open;
    };
    static std::vector<Opener> openers()
    {
        return {{"main window", [](GuideFromTheWindows& test) -> QWidget& { return test.open(); }},
                {"history", [](GuideFromTheWindows& test) -> QWidget& { return test.openHistory(); }},
                {"party", [](GuideFromTheWindows& test) -> QWidget& {
                     // The party window is looked up as a child of the main window straight after
                     // the action, so it has to exist by the time trigger() returns.
                     TLista& lista = test.open();
                     lista.partyAction->trigger();
                     return *lista.findChild<PartyWindow*>();
                 }}};
    }
    // Waits until the application takes window for its active one, as its
    // shortcuts and focus need.
    static void waitActive(QWidget* window)
    {
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to end the test as well.
        ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 10'000));
    }
    static void activate(QWidget& window)
    {
        // The window system may grant activation later, so the request alone is not enough.
        window.activateWindow();
        waitActive(&window);
    }
    static GuideWindow* guideOver(QWidget& window)
    {
        // Direct children only: a guide that belongs to a window below this one must not be taken
        // for its own.
        return window.findChild<GuideWindow*>(QString(), Qt::FindDirectChildrenOnly);
    }
};

TEST_F(GuideFromTheWindows, F1OpensTheGuideOnceAndEscClosesItLeavingTheWindow)
{
    copyExamples();
    for (const Opener& opener : openers()) {
        SCOPED_TRACE(opener.name);
        QWidget& window = opener.open(*this);
        ASSERT_NO_FATAL_FAILURE(activate(window));
        ASSERT_EQ(guideOver(window), nullptr);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        // The QPointer turns null when the guide is destroyed, which is how its closing is seen
        // below.
        QPointer<GuideWindow> guide = guideOver(window);
        ASSERT_FALSE(guide.isNull());
        ASSERT_NO_FATAL_FAILURE(waitActive(guide));
        EXPECT_EQ(guide->windowTitle(), QString::fromUtf8("Varnok – Súgó"));
        EXPECT_EQ(QApplication::focusWidget(), guide->text); // readable by keys at once
        EXPECT_THAT(guide->text->toPlainText().toStdString(), HasSubstr("A Csapat ablak"));

        // The window takes the keys again while its guide is still open, so this F1 must bring the
        // same guide forward, not make a second one.
        ASSERT_NO_FATAL_FAILURE(activate(window));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        EXPECT_EQ(window.findChildren<GuideWindow*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        ASSERT_NO_FATAL_FAILURE(waitActive(guide)); // brought to the front

        QTest::keyClick(guide->text, Qt::Key_Escape);
        // Esc must destroy the guide, not just hide it, and that may need the event loop to run.
        QTRY_VERIFY_WITH_TIMEOUT(guide.isNull(), waitMilliseconds);
        EXPECT_TRUE(window.isVisible());
    }
}

TEST_F(GuideFromTheWindows, TheMainWindowOffersTheGuideAsAnAction)
{
    writeReports({"ABCD_5.htm"});
    TLista& lista = open();
    EXPECT_EQ(lista.guideAction->text(), QString::fromUtf8("Súgó"));
    EXPECT_EQ(lista.guideAction->shortcut(), QKeySequence(Qt::Key_F1));
    // A shortcut works only when its action has been added to a widget.
    EXPECT_TRUE(lista.actions().contains(lista.guideAction));
    lista.guideAction->trigger();
    EXPECT_NE(guideOver(lista), nullptr);
}

TEST_F(GuideFromTheWindows, TheGuideFitsTheScreenAndPagesDownByKey)
{
    writeReports({"ABCD_5.htm"});
    TLista& lista = open();
    GuideWindow* guide = showGuide(&lista);
    ASSERT_NO_FATAL_FAILURE(waitActive(guide));
    const QRect free = guide->screen()->availableGeometry();
    EXPECT_TRUE(free.contains(guide->frameGeometry())) << guide->frameGeometry().height() << " on " << free.height();

    QScrollBar* scroll = guide->text->verticalScrollBar();
    // Without a scroll range the paging checks below would prove nothing.
    ASSERT_GT(scroll->maximum(), 0); // longer than a screen
    EXPECT_EQ(scroll->value(), 0);
    QTest::keyClick(guide->text, Qt::Key_PageDown);
    EXPECT_GT(scroll->value(), 0);
    // Ctrl+End moves the text cursor as well as the view, so both are checked: the cursor stands
    // at the end and its rectangle lies inside the viewport.
    QTest::keyClick(guide->text, Qt::Key_End, Qt::ControlModifier); // the end, in sight
    EXPECT_TRUE(guide->text->textCursor().atEnd());
    EXPECT_TRUE(guide->text->viewport()->rect().contains(guide->text->cursorRect()));
    EXPECT_GT(scroll->value(), scroll->maximum() / 2);
}

TEST_F(GuideFromTheWindows, TabReachesTheContentsLinksAndEnterFollowsOne)
{
    writeReports({"ABCD_5.htm"});
    TLista& lista = open();
    GuideWindow* guide = showGuide(&lista);
    ASSERT_NO_FATAL_FAILURE(waitActive(guide));
    // Tab moves from link to link and selects the link's text, so the selection tells which one is
    // current. Focus has to stay in the text, or Return would not follow the link.
    QTest::keyClick(guide->text, Qt::Key_Tab); // "A lista"
    QTest::keyClick(guide->text, Qt::Key_Tab); // "A fordulójelentések mentése"
    EXPECT_EQ(guide->text->textCursor().selectedText(), QString::fromUtf8("A fordulójelentések mentése"));
    EXPECT_EQ(QApplication::focusWidget(), guide->text);
    QTest::keyClick(guide->text, Qt::Key_Return);
    // Following a link within the guide changes the fragment of the source address, and the view
    // scrolls down to that part.
    EXPECT_EQ(guide->text->source().fragment(), QStringLiteral("jelentesek"));
    EXPECT_GT(guide->text->verticalScrollBar()->value(), 0);
}

} // namespace
} // namespace varnok
