// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/drop_down_list.hpp"
#include "app/controls/spin_edit.hpp"
#include "app/memo/result_memo.hpp"
#include "app/window_fixture.hpp"

#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

namespace varnok {
namespace {

// The example reports on disk, the real window, a click on "Mehet", and the
// result file's bytes.
class EndToEnd : public test::WindowTest {
protected:
    // The window is not opened here. A test calls open() itself once the folder holds what it
    // needs, so the renames for béla can still come before it.
    void SetUp() override
    {
        WindowTest::SetUp();
        for (const auto& entry : std::filesystem::directory_iterator(VARNOK_EXAMPLES_DIR))
            std::filesystem::copy_file(entry.path(), dir / entry.path().filename().string());
    }

    // Returned as raw bytes, so a comparison also covers line ends and code page.
    static std::string expected(const char* name)
    {
        return test::readFile(std::filesystem::path(VARNOK_EXPECTED_DIR) / name);
    }
};

TEST_F(EndToEnd, ComparesTheLatestTurnOfTheFirstCharacter)
{
    // With nothing chosen, the window starts on the first code and its highest turn. The
    // assertions stop the test before a click could compare another pair.
    TLista& lista = open();
    ASSERT_EQ(lista.Karszam->currentText(), "TARK");
    ASSERT_EQ(lista.fordszam->text(), "13");
    QTest::mouseClick(lista.Button1, Qt::LeftButton);
    EXPECT_THAT(shown, testing::IsEmpty());
    EXPECT_EQ(dir.read("TARK_12-13.txt"), expected("TARK_12-13.txt"));
    // The counts stand right-aligned in six columns: "-15" follows three spaces, "4" follows five.
    EXPECT_EQ(lista.eredm->toPlainText(), "   -15 arany (50)\n    -1 kötél\n     4 nyílvessző\n");
}

TEST_F(EndToEnd, ComparesAReportSavedAsOneLine)
{
    TLista& lista = open();
    lista.Karszam->setFocus();
    QTest::keyClick(lista.Karszam, Qt::Key_Down);
    ASSERT_EQ(lista.Karszam->currentText(), "ZSUZ");
    ASSERT_EQ(lista.fordszam->text(), "5");
    QTest::mouseClick(lista.Button1, Qt::LeftButton);
    EXPECT_EQ(dir.read("ZSUZ_4-5.txt"), expected("ZSUZ_4-5.txt"));
}

TEST_F(EndToEnd, ComparesReportsNamedInCodePageBytes)
{
    // As unpacked from an old Windows archive: béla in code page 1250.
    std::filesystem::rename(dir / "TARK_12.htm", dir / "b\xE9la_12.htm");
    // The escape ends at "l", which is no hexadecimal digit, so \xE9 stays one byte.
    std::filesystem::rename(dir / "TARK_13.htm", dir / "b\xE9la_13.htm");
    TLista& lista = open();
    ASSERT_EQ(lista.Karszam->currentText(), QString::fromUtf8("béla"));
    ASSERT_EQ(lista.fordszam->text(), "13");
    QTest::mouseClick(lista.Button1, Qt::LeftButton);
    EXPECT_THAT(shown, testing::IsEmpty());
    // Only the names differ from TARK's reports, so TARK's expected file serves here too.
    EXPECT_EQ(dir.read("b\xE9la_12-13.txt"), expected("TARK_12-13.txt"));
    // This literal is UTF-8, where é takes two bytes, so it names a different file from the one
    // above.
    EXPECT_FALSE(dir.exists("béla_12-13.txt"));
}

} // namespace
} // namespace varnok
