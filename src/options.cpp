// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "options.h"

#include <cstdlib>

#include "script_reader.h"

namespace app_main {

// Turns the argument list into options or one error text, and tells from the environment whether a
// window has somewhere to appear. Parsing goes left to right and stops at the first error; a
// repeated option keeps its last value. Locale and language are judged only after the walk, so an
// error met during it wins over theirs. Callers must look at `error` before `options`, which can
// be half filled when parsing stops.
ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    auto& o = result.options;
    // Whether the option was given at all, empty or not: an empty value is refused.
    bool localeGiven = false, languageGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the next argument and returns it, whatever it looks like: "--locale
        // --help" makes "--help" the locale. At the end of the list it sets the error, which the
        // foot of the loop returns.
        auto value = [&](const char* option) -> std::optional<std::string> {
            if (i + 1 < args.size()) return args[++i];
            result.error = std::string(option) + " needs a value";
            return std::nullopt;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--locale") {
            localeGiven = true;
            if (auto v = value("--locale")) o.locale = *v;
        } else if (a.rfind("--locale=", 0) == 0) {
            localeGiven = true;
            // The prefix "--locale=" is 9 characters, so "--locale=es_ES" leaves "es_ES".
            o.locale = a.substr(9);
        } else if (a == "--language") {
            languageGiven = true;
            if (auto v = value("--language")) o.language = *v;
        } else if (a.rfind("--language=", 0) == 0) {
            languageGiven = true;
            o.language = a.substr(11);
        } else if (a == "--script") {
            if (auto v = value("--script")) o.script = *v;
        } else if (a.rfind("--script=", 0) == 0) {
            o.script = a.substr(9);
        } else {
            // Echoed escaped: a terminal never receives the option's control bytes.
            result.error = "unknown option " + visible(a);
        }
        if (result.error) return result;
    }
    // A locale never given is empty too; the flag tells it from "--locale=".
    if (o.locale.empty() && localeGiven)
        result.error = "--locale needs a locale name, for example es_ES";
    else if (!o.language.empty() && o.language != "es" && o.language != "en")
        result.error = "--language is es or en, not " + visible(o.language);
    else if (o.language.empty() && languageGiven)
        result.error = "--language needs es or en";
    return result;
}

std::string usage() {
    return "Usage: pasoapaso [OPTIONS]\n"
           "Step-by-step school mathematics: fractions, Ruffini's rule, quadratic equations,\n"
           "3x3 determinants, areas and perimeters.\n"
           "\n"
           "  --language LANG language of the texts, es or en (default: the system's,\n"
           "                  from LANGUAGE or LANG)\n"
           "  --locale NAME   number format of this locale for this run (for example es_ES);\n"
           "                  apart from the language, as on a phone\n"
           "  --script FILE   run the user actions in FILE offscreen on a virtual clock and\n"
           "                  print what the screen shows (FILE - reads standard input)\n"
           "  --version       print the version and exit\n"
           "  --help          print this help and exit\n";
}

bool hasDisplay() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        // A variable set to empty text counts as unset.
        return v && *v;
    };
    // QT_QPA_PLATFORM counts because a plugin such as offscreen needs no display server.
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace app_main
