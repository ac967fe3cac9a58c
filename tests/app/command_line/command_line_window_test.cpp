// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line/command_line.hpp"
#include "app/controls/drop_down_list.hpp"
#include "app/controls/spin_edit.hpp"
#include "app/desktop/program_versions.hpp"
#include "app/window_fixture.hpp"
#include "support/turn_report_text.hpp"

#include "app/memo/result_memo.hpp"
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gmock/gmock.h>

#include <sstream>

namespace varnok {
namespace {

// The same pair compared by "Mehet" in one folder and by `varnok compare` in
// a copy of it: the same result file, or none in both, and the same message.
struct Pair {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files; // beside the examples
    const char* code;
    std::int32_t turn;
    const char* readOnlyResult; // a result file already there, read-only
};

class CommandLineAsWindow : public test::WindowTest {};

TEST_F(CommandLineAsWindow, CompareWritesWhatTheWindowWritesAndSaysWhatItSays)
{
    const Pair pairs[] = {
        {"examples", {}, "TARK", 13, nullptr},
        {"examples", {}, "TARK", 12, nullptr},
        {"a report saved as one line", {}, "ZSUZ", 5, nullptr},
        {"the turn before missing", {}, "TARK", 11, nullptr},
        {"an empty report",
         {{"ABCD_1.htm", ""}, {"ABCD_2.htm", test::turnReportText("1", {"1 kard"})}},
         "ABCD",
         2,
         nullptr},
        {"a file that is no turn report", {{"ABCD_1.htm", "nem HTML\r\n"}, {"ABCD_2.htm", "x"}}, "ABCD", 2, nullptr},
        {"a count that is no number",
         {{"ABCD_1.htm", test::turnReportText("1", {"1x kard"})}, {"ABCD_2.htm", test::turnReportText("1", {})}},
         "ABCD",
         2,
         nullptr},
        {"a read-only result file",
         {{"ABCD_1.htm", test::turnReportText("1", {})},
          {"ABCD_2.htm", test::turnReportText("2", {})},
          {"ABCD_1-2.txt", "régi\r\n"}},
         "ABCD",
         2,
         "ABCD_1-2.txt"},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.what);
        test::TempDir windowDir;
        test::TempDir lineDir;
        for (const auto& entry : std::filesystem::directory_iterator(VARNOK_EXAMPLES_DIR))
            for (const auto* target : {&windowDir, &lineDir})
                std::filesystem::copy_file(entry.path(), *target / entry.path().filename().string());
        for (const auto& [name, bytes] : pair.files)
            for (const auto* target : {&windowDir, &lineDir}) {
                target->write(name, bytes);
                if (pair.readOnlyResult != nullptr && name == pair.readOnlyResult)
                    std::filesystem::permissions(*target / name, std::filesystem::perms::owner_read);
            }

        shown.clear();
        TLista lista{ReportFolder(windowDir.path())};
        lista.Karszam->setChoiceSilently(lista.Karszam->findText(QString::fromLatin1(pair.code)));
        lista.fordszam->setValue(pair.turn);
        QTest::mouseClick(lista.Button1, Qt::LeftButton);

        std::ostringstream out;
        std::ostringstream err;
        const auto status =
            runCommandLine({"compare", "--folder", lineDir.path().string(), pair.code, std::to_string(pair.turn)}, out,
                           err, TerminalText("UTF-8"), versionText());

        const std::string resultName =
            std::string(pair.code) + "_" + std::to_string(pair.turn - 1) + "-" + std::to_string(pair.turn) + ".txt";
        ASSERT_EQ(windowDir.exists(resultName), lineDir.exists(resultName));
        if (windowDir.exists(resultName)) {
            EXPECT_EQ(lineDir.read(resultName), windowDir.read(resultName));
        }
        if (shown.empty()) {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(err.str(), "");
            EXPECT_EQ(QString::fromUtf8(out.str()), lista.eredm->toPlainText());
        } else {
            EXPECT_EQ(status, 1);
            // The box's second line names the file ("Fájl: NAME" or "Fájl:
            // NAME, 4. sor"), followed by a detail after a dash, or holds the
            // detail alone; the command line puts the file first ("NAME:4: ")
            // and the detail on a line of its own. Paths name each one's folder.
            QString box = shown.front().second;
            box.replace(QString::fromStdString(windowDir.path().string()),
                        QString::fromStdString(lineDir.path().string()));
            const QStringList lines = box.split(QLatin1Char('\n'));
            QString place;
            QString detail;
            if (lines.size() > 1 && lines[1].startsWith(QStringLiteral("Fájl: "))) {
                place = lines[1].mid(QStringLiteral("Fájl: ").size());
                if (const qsizetype dash = place.indexOf(QStringLiteral(" – ")); dash >= 0) {
                    detail = place.mid(dash + 3);
                    place.truncate(dash);
                }
                place.replace(QRegularExpression(QStringLiteral(", (\\d+)\\. sor$")), QStringLiteral(":\\1"));
                place += QStringLiteral(": ");
            } else if (lines.size() > 1) {
                detail = lines[1];
            }
            QString expected = "varnok: " + place + lines[0] + "\n";
            if (!detail.isEmpty())
                expected += "varnok: " + place + detail + "\n";
            EXPECT_EQ(QString::fromUtf8(err.str()), expected);
            // The listing the window shows under the box, or nothing.
            EXPECT_EQ(QString::fromUtf8(out.str()), lista.eredm->toPlainText());
        }
    }
}

// A character whose reports went while the window was open: the box and the
// command line say the refusal and name the characters there are, in the
// order the window's box offers them.
TEST_F(CommandLineAsWindow, RefusalOfACodeWithoutReportsNamesTheOthersAsTheWindowDoes)
{
    for (const auto& entry : std::filesystem::directory_iterator(VARNOK_EXAMPLES_DIR))
        std::filesystem::copy_file(entry.path(), dir / entry.path().filename().string());
    dir.write("ABCD_1.htm", test::turnReportText("1", {}));
    TLista lista{ReportFolder(dir.path())};
    QStringList others;
    for (int index = 0; index < lista.Karszam->count(); ++index)
        if (lista.Karszam->itemText(index) != QStringLiteral("ZSUZ"))
            others << lista.Karszam->itemText(index);
    ASSERT_EQ(others, QStringList({QStringLiteral("ABCD"), QStringLiteral("TARK")}));
    lista.Karszam->setChoiceSilently(lista.Karszam->findText(QStringLiteral("ZSUZ")));
    lista.fordszam->setValue(5);
    std::filesystem::remove(dir / "ZSUZ_4.htm");
    std::filesystem::remove(dir / "ZSUZ_5.htm");
    shown.clear();
    QTest::mouseClick(lista.Button1, Qt::LeftButton);
    const QString named = QStringLiteral("Nincs ilyen karakter: ZSUZ (a mappában: %1)").arg(others.join(u", "));
    const QString refusal = QString::fromUtf8("Két egymást követő fordulóra van szükségem!");
    EXPECT_THAT(shown, testing::ElementsAre(Shown{MessageBoxes::Kind::plain, refusal + u'\n' + named}));

    std::ostringstream out;
    std::ostringstream err;
    const auto status = runCommandLine({"compare", "--folder", dir.path().string(), "ZSUZ", "5"}, out, err,
                                       TerminalText("UTF-8"), versionText());
    EXPECT_EQ(status, 1);
    EXPECT_EQ(QString::fromUtf8(err.str()), "varnok: " + refusal + "\nvarnok: " + named + "\n");
    EXPECT_EQ(out.str(), "");
}

} // namespace
} // namespace varnok
