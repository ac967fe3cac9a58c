// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/text_list.hpp"

#include <filesystem>
#include <string>
#include <string_view>

// Loading a turn report as players save it. The game sends its reports in
// code page 1250 and writes every break as "<BR>"; an editor or a mail client
// may save one in UTF-8, and a browser that saves a page whole writes UTF-8
// with tags in small letters. Here, once, such a report is read back into the
// form the game sent, so that nothing after the load knows how it was saved:
// its listing, history, errors and line numbers are those of the game's file.
namespace varnok {

// The bytes of a report as the rules read them (the split into lines stops at
// the first NUL, so only the text before it counts here):
// - a text that starts with a UTF-8 byte order mark, or that is well-formed
//   UTF-8 holding a byte beyond ASCII, is UTF-8: it is turned into code page
//   1250 character for character, the mark dropped. A game report stays as
//   it is: in UTF-8 an accented letter's byte in code page 1250 would have
//   to be followed by bytes from 0x80 to 0xBF, and letters, digits, blanks
//   and tags are none of them.
//   Throws, naming the line (from 1), when a character has no code page 1250
//   byte, or when a text marked as UTF-8 is not;
// - then a text that holds "<BR>" nowhere but does hold "<br>" has every
//   "<br>" and "</tr>" read as "<BR>" and "</TR>", the game's letter case.
// Every other text is returned as it is.
std::string reportAsRead(std::string bytes);

// Replaces the lines of list by those of the report file, read as
// reportAsRead reads it. Throws "Cannot open file %s", or reportAsRead's
// error; the list is then unchanged.
void loadReport(TStringList& list, const std::filesystem::path& path, std::string_view shownName);

} // namespace varnok
