// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/drop_down_list.hpp"
#include "app/controls/spin_edit.hpp"
#include "app/main_window/background_comparisons.hpp"
#include "app/memo/result_memo.hpp"
#include "app/report_writing.hpp"
#include "app/window_fixture.hpp"
#include "support/turn_report_text.hpp"

#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

namespace varnok {
namespace {

using namespace varnok::literals;
using std::chrono::milliseconds;
using testing::ElementsAre;
using testing::IsEmpty;

// Far above the quiet period, as a busy machine delays its events; a wait
// that ends early costs nothing.
constexpr int waitMilliseconds = 60000;

class ListingsFollowReports : public test::WindowTest {
protected:
    static std::string example(const char* name)
    {
        return test::readFile(std::filesystem::path(VARNOK_EXAMPLES_DIR) / name);
    }
    static std::string expected(const char* name)
    {
        return test::readFile(std::filesystem::path(VARNOK_EXPECTED_DIR) / name);
    }
    static QString memoOf(const std::string& listing)
    {
        QString text = toQString(listing);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return text;
    }

    void typeTurn(TLista& lista, const char* turn)
    {
        lista.fordszam->setFocus();
        QTest::keyClick(lista.fordszam, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(lista.fordszam, turn);
    }
    void mehet(TLista& lista, const char* turn)
    {
        typeTurn(lista, turn);
        QTest::mouseClick(lista.Button1, Qt::LeftButton);
    }

    // ABCD_1 to ABCD_4, each carrying one more sword than the one before.
    void writeFourTurns()
    {
        dir.write("ABCD_1.htm", test::turnReportText("5", {"1 kard"}));
        dir.write("ABCD_2.htm", test::turnReportText("5", {"2 kard"}));
        dir.write("ABCD_3.htm", test::turnReportText("5", {"3 kard"}));
        dir.write("ABCD_4.htm", test::turnReportText("5", {"4 kard"}));
    }

    // The result file a comparison of these reports writes, made in a folder
    // of its own.
    static std::string listingOf(const std::string& previous, const std::string& current, int turn)
    {
        test::TempDir elsewhere;
        elsewhere.write("ABCD_" + std::to_string(turn - 1) + ".htm", previous);
        elsewhere.write("ABCD_" + std::to_string(turn) + ".htm", current);
        const auto outcome = BackgroundComparisons::run({ReportFolder(elsewhere.path()), "ABCD", std::to_string(turn)});
        EXPECT_TRUE(outcome.written) << outcome.message;
        return elsewhere.read("ABCD_" + std::to_string(turn - 1) + "-" + std::to_string(turn) + ".txt");
    }

    static Shown noLongerMatches(const char* resultFile, const char* why)
    {
        return error((std::string("A(z) ") + resultFile +
                      " már nem egyezik a jelentéseivel, és most nem készíthető el újra; a fájl változatlan maradt.\n" +
                      why)
                         .c_str());
    }
};

// The turn report is saved while the window is open, its first 480 bytes
// first; "Mehet" between the two steps lists the half. Once the rest is
// written and quiet, the listing is made again: the memo, the title and the
// result file are those of the whole report.
TEST_F(ListingsFollowReports, AReportFinishedAfterMehetIsListedAgainInTheMemoAndOnDisk)
{
    dir.write("TARK_11.htm", example("TARK_11.htm"));
    dir.write("TARK_12.htm", example("TARK_12.htm"));
    TLista& lista = open();
    const std::string report = example("TARK_13.htm");
    dir.write("TARK_13.htm", std::string_view(report).substr(0, 480));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lista.fordszam->text() == "13"; }, waitMilliseconds));

    QTest::mouseClick(lista.Button1, Qt::LeftButton);
    ASSERT_TRUE(dir.exists("TARK_12-13.txt"));
    const QString half = lista.eredm->toPlainText();
    ASSERT_NE(half, memoOf(expected("TARK_12-13.txt"))); // the half lists something else

    test::writeFile(dir / "TARK_13.htm", report);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lista.eredm->toPlainText() != half; }, waitMilliseconds));
    EXPECT_EQ(lista.eredm->toPlainText(), memoOf(expected("TARK_12-13.txt")));
    EXPECT_EQ(dir.read("TARK_12-13.txt"), expected("TARK_12-13.txt"));
    EXPECT_EQ(lista.windowTitle(),
              QStringLiteral("Varnok – TARK 12–13 – ") + QString::fromStdString(dir.path().string()));
    EXPECT_EQ(lista.Progress->value(), 100);
    EXPECT_THAT(shown, IsEmpty());
}

// While a report is still being written, the turn box does not offer it;
// once it has been quiet for the quiet period, it does.
TEST_F(ListingsFollowReports, TheTurnBoxOffersAReportOnlyOnceItIsQuiet)
{
    SettledReports::setQuietPeriod(milliseconds(1000)); // steps 50 ms apart stay far below it
    dir.write("TARK_12.htm", example("TARK_12.htm"));
    TLista& lista = open();
    const std::string report = example("TARK_13.htm");
    test::writeInSteps(dir / "TARK_13.htm", test::piecesOf(report, 100), milliseconds(50),
                       SettledReports::quietPeriod(), [&](bool mayHaveBeenQuiet) {
                           if (!mayHaveBeenQuiet)
                               EXPECT_EQ(lista.fordszam->text(), "12");
                       });
    ASSERT_TRUE(QTest::qWaitFor([&] { return lista.fordszam->text() == "13"; }, waitMilliseconds));
    QTest::mouseClick(lista.Button1, Qt::LeftButton);
    EXPECT_EQ(dir.read("TARK_12-13.txt"), expected("TARK_12-13.txt"));
}

// A listing written earlier, not shown, is written again in the background
// when one of its reports changes; the memo keeps the listing it shows.
TEST_F(ListingsFollowReports, AListingNotShownIsWrittenAgainInTheBackground)
{
    writeFourTurns();
    TLista& lista = open();
    mehet(lista, "2");
    mehet(lista, "4");
    const QString shownListing = lista.eredm->toPlainText();
    const std::string before = dir.read("ABCD_1-2.txt");

    const std::string rewritten = test::turnReportText("5", {"1 kard", "7 t\xF5r"});
    dir.write("ABCD_1.htm", rewritten);
    const std::string after = listingOf(rewritten, dir.read("ABCD_2.htm"), 2);
    ASSERT_NE(after, before);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dir.read("ABCD_1-2.txt") == after; }, waitMilliseconds));
    EXPECT_EQ(lista.eredm->toPlainText(), shownListing);
    EXPECT_EQ(lista.windowTitle(),
              QStringLiteral("Varnok – ABCD 3–4 – ") + QString::fromStdString(dir.path().string()));
    EXPECT_THAT(shown, IsEmpty());
}

// A listing that can no longer be made from its reports keeps its file, and
// the user is told once, by the file's name; a later change that fails again
// tells nothing more. Listings of other reports are still written again.
TEST_F(ListingsFollowReports, AFailedRunAgainTellsOnceAndKeepsTheFile)
{
    writeFourTurns();
    TLista& lista = open();
    mehet(lista, "2");
    mehet(lista, "4");
    mehet(lista, "3");
    const std::string before = dir.read("ABCD_1-2.txt");

    dir.write("ABCD_1.htm", "nem HTML\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.empty(); }, waitMilliseconds));
    EXPECT_THAT(shown,
                ElementsAre(noLongerMatches("ABCD_1-2.txt", "Ez a fájl nem fordulójelentés.\nFájl: ABCD_1.htm")));
    EXPECT_EQ(dir.read("ABCD_1-2.txt"), before);

    // Jobs run in the order their listings were made: once the listing of
    // 3–4 is written again, the run of 1–2 before it has ended.
    dir.write("ABCD_1.htm", "m\xE9g mindig nem HTML\r\n");
    const std::string fourth = test::turnReportText("5", {"4 kard", "1 pajzs"});
    dir.write("ABCD_4.htm", fourth);
    const std::string after = listingOf(dir.read("ABCD_3.htm"), fourth, 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dir.read("ABCD_3-4.txt") == after; }, waitMilliseconds));
    QTest::qWait(10); // the outcomes sent before the file was written
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(dir.read("ABCD_1-2.txt"), before);
}

// The pair the memo shows, its report rewritten so that it is none, removed,
// or with a report missing: the run again empties the memo, the title drops
// the pair, the file stays and the user is told once.
struct ShownChange {
    const char* what;
    std::function<void(test::TempDir&)> change;
    const char* why;
    friend void PrintTo(const ShownChange& c, std::ostream* os) { *os << c.what; }
};

class ShownListingChanged : public ListingsFollowReports, public testing::WithParamInterface<ShownChange> {};

TEST_P(ShownListingChanged, EmptiesTheMemoAndKeepsTheFile)
{
    writeFourTurns();
    TLista& lista = open();
    mehet(lista, "3");
    ASSERT_EQ(lista.windowTitle(),
              QStringLiteral("Varnok – ABCD 2–3 – ") + QString::fromStdString(dir.path().string()));
    const std::string before = dir.read("ABCD_2-3.txt");

    GetParam().change(dir);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lista.eredm->toPlainText().isEmpty(); }, waitMilliseconds));
    EXPECT_EQ(lista.windowTitle(), QStringLiteral("Varnok – ") + QString::fromStdString(dir.path().string()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.empty(); }, waitMilliseconds));
    EXPECT_THAT(shown, ElementsAre(noLongerMatches("ABCD_2-3.txt", GetParam().why)));
    EXPECT_EQ(dir.read("ABCD_2-3.txt"), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShownListingChanged,
                         testing::Values(ShownChange{"rewritten as no report",
                                                     [](test::TempDir& d) { d.write("ABCD_3.htm", "nem HTML\r\n"); },
                                                     "Ez a fájl nem fordulójelentés.\nFájl: ABCD_3.htm"},
                                         ShownChange{
                                             "the previous report removed",
                                             [](test::TempDir& d) { std::filesystem::remove(d / "ABCD_2.htm"); },
                                             "Két egymást követő fordulóra van szükségem!"}));

} // namespace
} // namespace varnok
