// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/text_list.hpp"

#include <filesystem>
#include <string>
#include <string_view>

// Loading and saving text lists. shownName is the file's name as the program
// knows it (code page 1250), for the error messages.
namespace varnok {

// Replaces the lines of list by those of the file. A line ends at CR, LF,
// CR LF or NUL; a NUL also ends the whole text; a line end at the very end
// starts no further line. The lines share one buffer with the file's bytes.
// Throws "Cannot open file %s"; the list is then unchanged.
void loadFromFile(TStringList& list, const std::filesystem::path& path, std::string_view shownName);

// The bytes of the file, whole. Throws "Cannot open file %s".
std::string readFileBytes(const std::filesystem::path& path, std::string_view shownName);

// Splits bytes into lines as loadFromFile does.
void splitIntoLines(TStringList& list, const SharedText& bytes);

// Writes every line followed by CR LF, replacing the file. The new text goes
// to a scratch file of a fresh name beside it first and replaces the old file
// only when it is complete, so a failed save never leaves a half-written file
// behind, and no other entry of the folder is touched. A file whose owner may
// not write it counts as read-only and is left as it is; a folder of that
// name too. A link of that name is replaced, never written through.
// Throws "Cannot create file %s" or "Stream write error".
void saveToFile(const TStringList& list, const std::filesystem::path& path, std::string_view shownName);

} // namespace varnok
