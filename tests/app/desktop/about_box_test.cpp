// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/about_box.hpp"
#include "app/desktop/program_versions.hpp"
#include "app/window_fixture.hpp"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

namespace varnok {
namespace {

using testing::HasSubstr;

// Checks the about box in two ways: built alone for its texts, and opened through the main
// window's action for its parent, its modality and its closing. The expected library versions come
// from runtimeLibraries(), so the test holds with whichever Qt and ICU are loaded.
std::string textOf(const QLabel* label) { return label->text().toStdString(); }

TEST(AboutBox, ShowsNameVersionPurposeLicenceAndTheLibrariesItRunsWith)
{
    AboutBox box;
    EXPECT_EQ(box.windowTitle(), QString::fromUtf8("A Varnok névjegye"));
    EXPECT_EQ(textOf(box.heading), "Varnok " VARNOK_VERSION);
    EXPECT_EQ(textOf(box.purpose),
              "Két egymást követő forduló jelentését összeveti, és kiírja, mit kapott és mit vesztett közben a "
              "karakter.");
    EXPECT_THAT(textOf(box.licence), HasSubstr("GNU General Public License</a> 3. vagy bármely későbbi változata "
                                               "(GPL-3.0-or-later)"));
    EXPECT_THAT(textOf(box.licence), HasSubstr("https://www.gnu.org/licenses/gpl-3.0.html"));
    // The box's sentence relies on the order of this list: Qt first, then ICU.
    const std::vector<LibraryVersion> libraries = runtimeLibraries();
    EXPECT_EQ(textOf(box.libraries),
              "Ezekkel a könyvtárakkal fut: Qt " + libraries[0].version + ", ICU " + libraries[1].version);
}

class AboutFromTheWindow : public test::WindowTest {};

TEST_F(AboutFromTheWindow, ContextMenuEntryOpensTheBoxModalToTheWindowAndCloseEndsIt)
{
    writeReports({"ABCD_5.htm"});
    TLista& lista = open();
    EXPECT_EQ(lista.aboutAction->text(), QString::fromUtf8("Névjegy…"));
    // No box exists before the action is triggered, so the one found afterwards was made by it.
    EXPECT_EQ(lista.findChild<AboutBox*>(), nullptr);

    lista.aboutAction->trigger();
    auto* box = lista.findChild<AboutBox*>();
    ASSERT_NE(box, nullptr);
    // The click further down needs a window that is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->parentWidget(), &lista);

    auto* close = box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_TRUE(box->isHidden());
    // The click hides the box at once, but the object may go later, from the event loop, hence the
    // wait. The box pointer must not be used after it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return lista.findChild<AboutBox*>() == nullptr; }, 60'000));
    EXPECT_TRUE(lista.isVisible());
}

} // namespace
} // namespace varnok
