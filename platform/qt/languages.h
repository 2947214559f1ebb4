// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <QStringList>
#include <QTranslator>
#include <string>

namespace platform::qt {

// The languages the app's texts are written in; English is the source.
inline constexpr const char* kLanguages[] = {"en", "es"};

// Whether `language` ("es", "en") is one the app speaks.
bool speaksLanguage(const std::string& language);

// The language of the texts: `requested` when given, else the first of the device's languages
// (most preferred first, e.g. "es-ES", "fr_FR", "en") that the app speaks, else English.
std::string pickLanguage(const std::string& requested, const QStringList& deviceLanguages);

// The device's languages, most preferred first: on the desktop LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG; on a phone the system setting.
QStringList deviceLanguages();

// The app's catalogue for one language, installed into the application while it lives.
// English installs nothing: the texts are their own source.
class TextCatalogue {
public:
    explicit TextCatalogue(const std::string& language);
    ~TextCatalogue();
    TextCatalogue(const TextCatalogue&) = delete;
    TextCatalogue& operator=(const TextCatalogue&) = delete;

    const std::string& language() const { return language_; }
    // False when the language needs a catalogue that is not compiled in.
    bool loaded() const { return loaded_; }

private:
    std::string language_;
    QTranslator translator_;
    bool loaded_ = false;
};

}  // namespace platform::qt
