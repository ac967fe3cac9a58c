// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "inventory/traced_text.hpp"
#include "report/text_list.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

// A line of many entries is cleaned in rounds: each round runs the steps on
// one line of the pass, and its ") " cut inserts the rest of the line as the
// next line, which the next round cleans again. One worked line:
//
//     [be[benne nne ) [be[benne nne ) x
//
//   round 1, the whole line: the replacement of "[benne " removes both that
//     it finds, which joins "[be" and "nne " twice into
//         [benne ) [benne ) x
//     and the cut after the first ") " keeps "[benne )" and inserts
//     "[benne ) x" as the next line;
//   round 2, "[benne ) x": the same replacement now finds the "[benne "
//     that round 1 joined, leaving ") x", which the cut divides into ")"
//     and "x";
//   round 3, "x": no step changes it.
//
// The pass gives "[benne )", ")" and "x". Round 2 changed the text only
// where round 1 had acted; the rest was as round 1 left it, and the steps
// leave such text alone. The chain builds on that: it cleans a ") "
// remainder and each remainder cut from it, each round looking again only
// where the round before acted (and at the new start), with the results of
// the step table, in time that grows with the line, not with the line times
// its entries. A long line whose far end every round changes (a remark
// opening nested deep behind many entries) then costs a little per round
// instead of the whole rest of the line.
//
// The chain keeps the text itself. The remainder lines it inserts share the
// bytes of the first remainder from their cut on instead of holding a fresh
// copy each: only the chain reads them, and it knows their text.
class RemainderChain {
public:
    // A chain on the ") " remainder at index; nothing when its text may hold
    // a tag, which needs the full cleaning.
    static std::unique_ptr<RemainderChain> startOn(const TStringList& lines, int index);

    // True when line index is the remainder this chain inserted last.
    bool holds(const TStringList& lines, int index) const;
    // Cleans the line at index, which the chain holds (or starts on), and
    // inserts what its ") " cut leaves after it. Nothing when this round needs
    // the full cleaning (a tag may have formed): exactText() then gives the
    // line's text. The cleaned text stays valid until the next call.
    std::optional<std::string_view> clean(TStringList& lines, int index);
    // The text of the line the chain holds.
    std::string exactText() const;

private:
    static constexpr std::uint32_t none = ~std::uint32_t{0};

    // Where the remark steps (two of them) stand at some place of a round.
    struct RemarkState {
        bool blocked[2] = {false, false};
        std::uint32_t blocker[2] = {none, none};
    };

    // A piece of the text looked at again in a round.
    struct Window {
        std::uint32_t first; // its first and last live bytes
        std::uint32_t last;
        RemarkState entered{};
        std::uint32_t enteredAt = 0; // where the unchanged text before it starts
        std::size_t liveBytes = 0;   // how many bytes it held
        TracedText text{};
    };

    explicit RemainderChain(std::string_view text);

    bool isLive(std::uint32_t at) const { return forward_[at] == 0; }
    std::uint32_t nextLive(std::uint32_t at);     // the first live byte at or after at, or size
    std::uint32_t previousLive(std::uint32_t at); // the last live byte at or before at, or none
    void kill(std::uint32_t at);
    std::uint32_t walkRight(std::uint32_t from, std::size_t count);
    std::uint32_t walkLeft(std::uint32_t from, std::size_t count);

    bool mayHoldTag();
    void trim();
    std::vector<Window> windowsToLookAt();
    std::vector<Window> cleanWindows(std::vector<Window> windows);
    // Runs the steps before the ") " cut on the window; growRight when a
    // remark's reach goes on past it.
    void runSteps(Window& window, RemarkState& state, bool& growRight);
    void passUnchangedText(Window& window, RemarkState& state, std::uint32_t from);
    void writeBack(const std::vector<Window>& windows);
    void cutAndFinish(TStringList& lines, int index);

    std::string bytes_;
    std::uint32_t size_;
    // Dead bytes point past (forward_) and before (backward_) their run of
    // dead bytes; a live byte has forward_ 0.
    std::vector<std::uint32_t> forward_;
    std::vector<std::uint32_t> backward_;
    std::uint32_t lineStart_ = 0; // where the line the chain holds starts
    std::uint32_t textStart_ = 0; // its first live byte after trimming
    std::uint32_t end_;           // past its last byte
    bool firstRound_ = true;
    std::vector<TracedText::Action> actions_; // where the last round acted
    std::uint32_t blocker_[2] = {none, none}; // where the last round's remark steps stopped, if they did
    bool madeAngles_ = false;                 // the last round put in a "<" or ">"
    bool trimmedEnd_ = false;

    int heldIndex_ = -1;
    const char* heldData_ = nullptr;
    std::size_t heldSize_ = 0;
    std::string cleaned_;
};

} // namespace varnok
