// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <QString>
#include <QStringList>

namespace platform::qt {

// Before the QGuiApplication: fontconfig reads the directory of the app's own font and the
// system's rendering settings for it, rather than every font installed and every rule about
// them (most of the font set-up time at start). Does nothing, and returns false, where the
// user set FONTCONFIG_FILE or the app's font is not found in `directories`.
bool limitFontsToAppFont(const QStringList& directories = {});

// Whether limitFontsToAppFont limited the fonts in this process.
bool fontsLimited();

// Keeps `text` drawable once the fonts are limited: each character that no font in use has
// brings in the installed font that fontconfig would have fallen back to for it (digits of
// other scripts, whatever the pupil types). Costs one reading of the system's font set, the
// first time only. Does nothing when the fonts are not limited.
void coverText(const QString& text);

}  // namespace platform::qt
