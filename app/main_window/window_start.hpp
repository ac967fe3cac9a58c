// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <filesystem>
#include <variant>

namespace varnok {

// The arguments that open the window, the words after the program's name:
//   none             the working directory, exactly as the program always
//                    did: when it holds no report, the message and the end;
//   FOLDER           that folder; one that is missing or cannot be read is
//                    named in a message box and the program ends with 1;
//   --launcher       (the menu launcher) the folder chosen last, else one the
//                    user chooses in the folder dialog, until one holds
//                    reports; cancelling the dialog ends the program with 0.
// Words after the first are not looked at. Gives the folder to open the
// window on, or the status to end with.
std::variant<std::filesystem::path, int> windowFolder(const QStringList& arguments);

// Opens the window on windowFolder(arguments) and runs it; the exit status.
int runWindow(const QStringList& arguments);

} // namespace varnok
