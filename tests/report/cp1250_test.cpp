#include "report/code_page.hpp"
#include "report/cp1250.hpp"

#include <gtest/gtest.h>

namespace varnok {
namespace {

using namespace varnok::literals;

TEST(Cp1250Literal, GivesOneByteACharacter)
{
    EXPECT_EQ("Pénz:"_cp, "P\xE9nz:");
    EXPECT_EQ("NÁLAD LÉVŐ"_cp, "N\xC1LAD L\xC9V\xD5");
    EXPECT_EQ("©"_cp, "\xA9");
    EXPECT_EQ("űŰőŐ"_cp, "\xFB\xDB\xF5\xD5");
    EXPECT_EQ(""_cp, "");
}

TEST(Cp1250Table, AgreesWithIcuOnEveryDefinedByte)
{
    for (std::size_t i = 0; i < cp1250::upperHalf.size(); ++i) {
        if (cp1250::upperHalf[i] == 0)
            continue;
        const char byte = static_cast<char>(0x80 + i);
        const std::u16string unit = codepage::toUtf16(std::string_view(&byte, 1));
        ASSERT_EQ(unit.size(), 1U);
        EXPECT_EQ(static_cast<char32_t>(unit[0]), cp1250::upperHalf[i]) << "byte " << 0x80 + i;
    }
}

} // namespace
} // namespace varnok
