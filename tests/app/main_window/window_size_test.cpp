// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/remembered_settings.hpp"
#include "app/memo/result_memo.hpp"
#include "app/window_fixture.hpp"

#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QTest>

#include <gmock/gmock.h>

#include <map>

namespace varnok {
namespace {

class WindowSize : public test::WindowTest {
protected:
    // Every control's geometry by name.
    static std::map<QString, QRect> placements(const TLista& lista)
    {
        std::map<QString, QRect> found;
        for (const QWidget* control : lista.Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            found[control->objectName()] = control->geometry();
        return found;
    }

    // Resizes and waits until the window has its new size (a real X server
    // answers the request later; a busy one a good while later, and a wait
    // that ends early costs nothing).
    static void resizeTo(TLista& lista, QSize size)
    {
        lista.resize(size);
        EXPECT_TRUE(QTest::qWaitFor([&] { return lista.size() == size; }, 60'000));
    }
};

// The memo takes the extra width and height, the bar the extra width and
// keeps to the bottom edge; every other control stays where the layout puts
// it, and going back gives the layout exactly.
TEST_F(WindowSize, ExtraRoomGoesToTheMemoAndTheBar)
{
    writeReports({"ABCD_6.htm"});
    TLista& lista = open();
    const auto atLayout = placements(lista);
    resizeTo(lista, QSize(1000, 700));

    auto expected = atLayout;
    expected["eredm"] = QRect(176, 16, 321 + 493, 129 + 523);
    expected["Progress"] = QRect(8, 152 + 523, 489 + 493, 16);
    EXPECT_EQ(placements(lista), expected);
    EXPECT_EQ(lista.Panel1->geometry(), QRect(0, 0, 1000, 700));

    resizeTo(lista, QSize(507, 177));
    EXPECT_EQ(placements(lista), atLayout);
    EXPECT_EQ(lista.minimumSize(), QSize(507, 177));
}

// The size the user gave is the next start's; none kept, or one below the
// layout's, gives the layout's.
TEST_F(WindowSize, ASizeTheUserChoseIsRemembered)
{
    writeReports({"ABCD_6.htm"});
    EXPECT_EQ(rememberedWindowSize(), std::nullopt);
    resizeTo(open(), QSize(760, 400)); // fits the offscreen platform's screen with its frame
    window->close();
    EXPECT_EQ(rememberedWindowSize(), QSize(760, 400));

    TLista& again = open();
    EXPECT_EQ(again.size(), QSize(760, 400));
    EXPECT_EQ(again.eredm->geometry(), QRect(176, 16, 321 + 253, 129 + 223));
    window->close();

    rememberWindowSize(QSize(300, 100));
    EXPECT_EQ(open().size(), QSize(507, 177));
}

// The window always fits the screen, its frame included: a remembered size
// larger than the screen's free area is shrunk to it, and a window that
// would reach past the screen's edge from its place is moved onto it; the
// default start stays where the layout puts it, to the pixel, on a screen it
// fits (the offscreen platform's is 800 pixels wide, 6 too few).
TEST_F(WindowSize, TheWindowAlwaysFitsTheScreen)
{
    writeReports({"ABCD_6.htm"});
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    const auto placeOf = [](TLista& lista) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&lista));
        return QRect(lista.pos(), lista.size());
    };

    const QRect layoutPlace(299, 232, 507, 177);
    TLista& atStart = open();
    if (free.contains(layoutPlace))
        EXPECT_EQ(placeOf(atStart), layoutPlace);
    else
        EXPECT_TRUE(free.contains(placeOf(atStart)));
    EXPECT_EQ(atStart.size(), layoutPlace.size());
    window->close();

    rememberWindowSize(free.size() + QSize(300, 200));
    TLista& large = open();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&large));
    EXPECT_TRUE(QTest::qWaitFor([&] { return large.frameGeometry().size() == free.size(); }, 60'000))
        << large.frameGeometry().width() << "x" << large.frameGeometry().height();
    EXPECT_TRUE(free.contains(large.frameGeometry())) << free.width() << "x" << free.height();
    window->close();

    const QSize fits = free.size() - QSize(100, 100); // fits, but not from the layout's place
    rememberWindowSize(fits);
    TLista& moved = open();
    EXPECT_EQ(moved.size(), fits);
    EXPECT_TRUE(free.contains(placeOf(moved)));
    EXPECT_TRUE(free.contains(moved.frameGeometry()));
}

} // namespace
} // namespace varnok
