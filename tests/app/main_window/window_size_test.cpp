// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/remembered_settings.hpp"
#include "app/memo/result_memo.hpp"
#include "app/window_fixture.hpp"

#include <QProgressBar>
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
    resizeTo(open(), QSize(800, 400));
    window->close();
    EXPECT_EQ(rememberedWindowSize(), QSize(800, 400));

    TLista& again = open();
    EXPECT_EQ(again.size(), QSize(800, 400));
    EXPECT_EQ(again.eredm->geometry(), QRect(176, 16, 321 + 293, 129 + 223));
    window->close();

    rememberWindowSize(QSize(300, 100));
    EXPECT_EQ(open().size(), QSize(507, 177));
}

} // namespace
} // namespace varnok
