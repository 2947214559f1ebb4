// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/qt/languages.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <iterator>

namespace platform::qt {

// Chooses the language of the texts and keeps its catalogue installed. pickLanguage settles on a
// code from the request or from the list deviceLanguages gives, and TextCatalogue loads the
// matching compiled-in resource. The application object has to exist before a catalogue is made,
// since the translator is installed into it.
bool speaksLanguage(const std::string& language) {
    return std::find(std::begin(kLanguages), std::end(kLanguages), language) != std::end(kLanguages);
}

std::string pickLanguage(const std::string& requested, const QStringList& deviceLanguages) {
    // A request is passed on unchecked, even for a language the app does not speak; TextCatalogue
    // then shows it through loaded().
    if (!requested.empty()) return requested;
    for (const QString& entry : deviceLanguages) {
        // "es-ES", "es_ES.UTF-8", "es": the language is what comes before the region.
        std::string language = entry.section(QLatin1Char('-'), 0, 0)
                                   .section(QLatin1Char('_'), 0, 0)
                                   .section(QLatin1Char('.'), 0, 0)
                                   .toLower()
                                   .toStdString();
        // With "fr_FR" then "es-ES", "fr" is passed over and "es" is returned.
        if (speaksLanguage(language)) return language;
    }
    return "en";
}

QStringList deviceLanguages() { return QLocale::system().uiLanguages(); }

TextCatalogue::TextCatalogue(const std::string& language) : language_(language) {
    if (language_ == "en") {
        loaded_ = true;
        return;
    }
    loaded_ = translator_.load(QStringLiteral(":/i18n/pasoapaso_%1.qm").arg(QString::fromStdString(language_)));
    if (loaded_) QCoreApplication::installTranslator(&translator_);
}

TextCatalogue::~TextCatalogue() {
    if (loaded_ && language_ != "en") QCoreApplication::removeTranslator(&translator_);
}

}  // namespace platform::qt
