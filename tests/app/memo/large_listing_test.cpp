// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The largest listings the library produces, through the real window: a
// click on "Mehet", the result file, and the memo showing the listing. A plain
// text edit took minutes to lay these out and held the file back meanwhile.
// The bounds are on the processor time of the test's process, which a busy
// machine does not stretch as it stretches the time on the clock, far above
// what it takes and far below those minutes. Sanitizer builds set
// VARNOK_TIME_SCALE, as they run several times slower.
#include "app/memo/result_memo.hpp"
#include "app/window_fixture.hpp"
#include "report/cp1250.hpp"
#include "support/cpu_time.hpp"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

#include <cstdio>

namespace varnok {
namespace {

using namespace varnok::literals;

constexpr std::string_view carried = "NÁLAD LÉVŐ TÁRGYAK"_cp;

struct LargeListing {
    std::string currentReport; // the previous report carries nothing
    std::size_t listingBytes;  // the result file's size
    int listingLines;
};

LargeListing oneLongItemLine()
{
    constexpr std::size_t nameBytes = 10'000'000;
    return {std::string(carried) + "\r\n1 " + std::string(nameBytes, 'k'), 6 + 1 + nameBytes + 2, 1};
}

LargeListing manyItems()
{
    constexpr int items = 200'000;
    std::string report = std::string(carried) + "\r\n";
    char name[16];
    for (int i = 0; i < items; ++i) {
        std::snprintf(name, sizeof name, "1 t%06d\r\n", i);
        report += name;
    }
    return {report, items * (6 + 1 + 7 + 2), items};
}

// Made when the test runs, not when every test of the binary starts.
struct ListingCase {
    const char* what;
    LargeListing (*make)();
};

void PrintTo(const ListingCase& listing, std::ostream* os) { *os << listing.what; }

class LargeListings : public test::WindowTest, public testing::WithParamInterface<ListingCase> {};

TEST_P(LargeListings, ShowAndSaveWithinBounds)
{
    constexpr double runBoundSeconds = 20.0 * VARNOK_TIME_SCALE; // the comparison, the memo, the file
    constexpr double memoBoundSeconds = 1.0 * VARNOK_TIME_SCALE; // the memo's own share
    const LargeListing expected = GetParam().make();
    dir.write("ABCD_5.htm", std::string(carried) + "\r\n");
    dir.write("ABCD_6.htm", expected.currentReport);
    TLista& lista = open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));

    const test::CpuTime run;
    QTest::mouseClick(lista.Button1, Qt::LeftButton);
    const double savedAfter = run.seconds();
    lista.eredm->viewport()->repaint();
    QApplication::processEvents();
    const double shownAfter = run.seconds();
    EXPECT_THAT(shown, testing::IsEmpty());
    ASSERT_TRUE(dir.exists("ABCD_5-6.txt"));
    EXPECT_EQ(std::filesystem::file_size(dir / "ABCD_5-6.txt"), expected.listingBytes);
    EXPECT_LT(shownAfter, runBoundSeconds) << "saved after " << savedAfter << " s";

    // The memo holds the whole listing, each line followed by a line break.
    const QString listing = lista.eredm->toPlainText();
    EXPECT_EQ(listing.size(), expected.listingBytes - expected.listingLines);
    EXPECT_TRUE(listing.startsWith("     1 ")) << listing.left(20).toStdString();

    // The memo's share: taking the listing, laying it out and painting it.
    const test::CpuTime memo;
    lista.eredm->setPlainText(listing);
    lista.eredm->viewport()->repaint();
    QTest::keyClick(lista.eredm, Qt::Key_End, Qt::ControlModifier);
    lista.eredm->viewport()->repaint();
    const double memoSeconds = memo.seconds();
    EXPECT_LT(memoSeconds, memoBoundSeconds);
    EXPECT_GT(lista.eredm->firstVisibleRow(), 0);
    std::printf("[ %s ] processor time: saved after %.3f s, shown after %.3f s; the memo alone %.3f s\n",
                GetParam().what, savedAfter, shownAfter, memoSeconds);
}

INSTANTIATE_TEST_SUITE_P(Listings, LargeListings,
                         testing::Values(ListingCase{"one 10 MB item line without a line end", &oneLongItemLine},
                                         ListingCase{"200,000 items", &manyItems}));

} // namespace
} // namespace varnok
