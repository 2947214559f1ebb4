// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <cstdio>

#include "app/registry.h"
#include "options.h"
#include "platform/qt/fonts.h"
#include "platform/qt/session.h"
#include "platform/qt/startup.h"
#include "qt/script_front_end.h"
#include "script_reader.h"
#include "standard_streams.h"

namespace {
// Fonts built into the executable (a phone build); a desktop takes them from its packages.
void registerBundledFonts() {
    // Without a :/fonts folder in the executable's resources the iterator is empty and nothing is
    // registered.
    QDirIterator fonts(QStringLiteral(":/fonts"));
    while (fonts.hasNext()) QFontDatabase::addApplicationFont(fonts.next());
}
}  // namespace

// Options are settled first, then the run splits: a script goes to runScript(), which builds its
// own application object, and the rest of main() serves the window. Status 2 marks a bad command
// line or unwritable output, 1 a missing display.
int main(int argc, char** argv) {
    const app_main::ClosedStreams closed = app_main::holdClosedStandardStreams();
    const auto parsed = app_main::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    // Tested before help and version, so "--help --bogus" reports the unknown option and returns
    // 2.
    if (parsed.error) {
        std::fprintf(stderr, "pasoapaso: %s\n%s", parsed.error->c_str(), app_main::usage().c_str());
        return 2;
    }
    const auto& options = parsed.options;
    // Output that cannot be written is an error, not a quiet success.
    if (options.help) return app_main::writeOut(stdout, app_main::usage(), "pasoapaso: ") ? 0 : 2;
    if (options.version)
        return app_main::writeOut(stdout, std::string("pasoapaso ") + PASOAPASO_VERSION + "\n", "pasoapaso: ") ? 0 : 2;
    if (!options.locale.empty() && !platform::qt::Device::NumberFormats::knowsLocale(options.locale)) {
        std::fprintf(stderr, "pasoapaso: unknown locale %s (for example es_ES, en_US)\n",
                     app_main::visible(options.locale).c_str());
        return 2;
    }
    // Declared ahead of the application and the session, so it is destroyed after them.
    const app_main::RuntimeFolder runtime;
    // Tests whether the option was given, not its text: "--script=" still goes to runScript(),
    // where opening an empty name fails.
    if (options.script) {
        if (*options.script == "-" && closed.input) {
            std::fputs("error: cannot read script -: standard input is closed\n", stderr);
            return 2;
        }
        return app_main::runScript(argc, argv, *options.script, options.locale, options.language);
    }

    // Checked here because Qt aborts the process when its platform plugin cannot reach a display.
    if (app_main::needsDisplayServer() && !app_main::hasDisplay()) {
        std::fputs(
            "pasoapaso: no display (DISPLAY and WAYLAND_DISPLAY are unset); use --script FILE to run without one\n",
            stderr);
        return 1;
    }
    platform::qt::limitFontsToAppFont();
    platform::qt::drawAskedFramesAtOnce();
    platform::qt::startNoSessionBus();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("pasoapaso"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral(PASOAPASO_DISPLAY_NAME));
    QGuiApplication::setApplicationVersion(QStringLiteral(PASOAPASO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(PASOAPASO_APP_ID));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/pasoapaso.svg")));
    // QFontDatabase needs the application object, and the first screen needs the fonts, hence this
    // place between the two.
    registerBundledFonts();
    platform::qt::chooseRenderer();
    platform::qt::Session session(app::components(),
                                  {.virtualTime = false, .locale = options.locale, .language = options.language});
    QObject::connect(&session, &platform::qt::Session::finished, &app, [](int code) { QCoreApplication::exit(code); });
    // exit() does nothing until exec() runs the event loop, so a failed load returns its code
    // directly.
    if (!session.loadScreen("Inicio")) return session.exitCode();
    session.display().fitToScreen();
    session.window().show();
    return app.exec();
}
