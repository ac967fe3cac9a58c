// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/report_generator.hpp"

#include "report/cp1250.hpp"

#include <array>
#include <random>
#include <string_view>
#include <vector>

namespace varnok::bench {
namespace {

using namespace varnok::literals;

constexpr std::array<std::string_view, 12> syllables = {"kard"_cp, "pajzs",    "nyíl"_cp, "gyűrű"_cp,
                                                        "bőr"_cp,  "vért"_cp,  "fény",    "ősz"_cp,
                                                        "kő"_cp,   "sárga"_cp, "zöld"_cp, "ital"};
constexpr std::array<std::string_view, 6> categories = {"Páncélok és pajzsok"_cp,
                                                        "Fegyverek és lövedékek"_cp,
                                                        "Ékszerek és egyéb csecsebecsék"_cp,
                                                        "Eszközök, használati tárgyak, készletek"_cp,
                                                        "Löttyök és porok, tartóstul"_cp,
                                                        "Egyéb bigyók és gyanús csúnyaságok"_cp};

// Writes index in base 12, one syllable for each digit, lowest digit first: 14 gives "nyíl" (14 %
// 12 = 2) followed by "pajzs" (14 / 12 = 1). The loop tests only after a round, so index 0 still
// gets a syllable.
std::string itemName(std::size_t index)
{
    std::string name;
    do {
        name += syllables[index % syllables.size()];
        index /= syllables.size();
    } while (index > 0);
    return name;
}

// The size of the pool itemLine draws from, so an upper limit on the distinct names in a report. A
// shape without a case of its own, such as oneLine, shares the pool size of ordinary.
std::size_t nameCount(ReportShape shape)
{
    switch (shape) {
    case ReportShape::manyNames:
        return 100000;
    case ReportShape::manyRepeats:
        return 5;
    default:
        return 3000;
    }
}

// Gathers the report in one string and holds its one random engine. Adding or removing a draw
// anywhere shifts the later ones, and so changes the text a seed gives.
class Writer {
public:
    Writer(ReportShape shape, std::uint32_t seed) : shape_(shape), random_(seed) {}

    void line(std::string_view text)
    {
        // The separator goes before each line but the first, so oneLine ends without a stray
        // "<BR>" and holds no line end.
        if (shape_ == ReportShape::oneLine && !out_.empty())
            out_ += "<BR>";
        out_ += text;
        if (shape_ != ReportShape::oneLine)
            out_ += "\r\n";
    }

    std::string itemLine(std::size_t names)
    {
        std::string text = std::to_string(1 + random_() % 20) + " " + itemName(random_() % names);
        // Three of the eight values decorate the entry; the other five leave it plain.
        switch (random_() % 8) {
        case 0:
            text = "<I>" + text + "</I>";
            break;
        case 1:
            text += " [benne 3 korty víz, fér még 2]"_cp;
            break;
        case 2:
            text += " (kopott)";
            break;
        default:
            break;
        }
        return text;
    }

    std::size_t size() const { return out_.size(); }
    // Moves the text out, so this has to be the last use of the writer.
    std::string take() { return std::move(out_); }
    std::mt19937& random() { return random_; }

private:
    ReportShape shape_;
    std::mt19937 random_;
    std::string out_;
};

} // namespace

// write_report_pair matches its SHAPE argument against these names.
const char* shapeName(ReportShape shape)
{
    switch (shape) {
    case ReportShape::ordinary:
        return "ordinary";
    case ReportShape::oneLine:
        return "one_line";
    case ReportShape::manyNames:
        return "many_names";
    case ReportShape::manyRepeats:
        return "many_repeats";
    }
    return "?";
}

std::string generateReport(ReportShape shape, std::size_t targetBytes, std::uint32_t seed)
{
    Writer out(shape, seed);
    const std::size_t names = nameCount(shape);
    out.line("<HTML><HEAD><TITLE>Generált forduló</TITLE></HEAD><BODY>"_cp);
    out.line("<TABLE><TR><TD>Életerő:</TD><TD>42/50</TD></TR></TABLE>"_cp);
    out.line(std::string("<P><B>Pénz:</B>"_cp) + std::to_string(out.random()() % 100000) + " arany</P>");

    // Most of the report is the carried items; a tenth each goes to the lost
    // and the gained items.
    const std::size_t carriedUntil = targetBytes * 8 / 10;
    // Both limits count from the start of the report, markup included: for 50000 bytes, carried
    // items stop at 40000 and lost ones at 45000.
    const std::size_t lostUntil = targetBytes * 9 / 10;
    out.line("<P><B>NÁLAD LÉVŐ TÁRGYAK</B>"_cp);
    // The size is tested before a line is added, so the last one may pass the limit; a very small
    // targetBytes leaves the sections without items.
    for (std::size_t line = 0; out.size() < carriedUntil; ++line) {
        if (line % 50 == 0)
            out.line("<I>" + std::string(categories[line / 50 % categories.size()]) + "</I>");
        out.line(out.itemLine(names));
    }
    out.line("<B>Összsúly:</B> 23 kg</P>"_cp);
    out.line("<P><B>A FORDULÓ ELEJÉN MÉG MEGVOLT...</B>"_cp);
    while (out.size() < lostUntil)
        out.line(out.itemLine(names));
    out.line("</P><P><B>EBBEN A FORDULÓBAN KERÜLT HOZZÁD...</B>"_cp);
    while (out.size() < targetBytes)
        out.line(out.itemLine(names));
    // Follows the last size test, so the report ends somewhat beyond targetBytes.
    out.line("</P><P><I>E körben tett lépéseid térképe</I></P></BODY></HTML>"_cp);
    return out.take();
}

} // namespace varnok::bench
