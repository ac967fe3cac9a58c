#pragma once

#include <QString>

// The folder the user chose last in the window or at a launcher start, kept
// in the user's configuration (QSettings, organisation and application
// "Varnok") for the next start from the menu launcher.
namespace varnok {

// The folder chosen last; the empty text when none was ever chosen.
QString rememberedFolder();

void rememberFolder(const QString& folder);

} // namespace varnok
