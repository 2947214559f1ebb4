// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <QGuiApplication>
#include <cstdio>

#include "app/registry.h"
#include "options.h"
#include "platform/qt/session.h"
#include "script_driver.h"

int main(int argc, char** argv) {
    const auto parsed = app_main::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.error) {
        std::fprintf(stderr, "pasoapaso: %s\n%s", parsed.error->c_str(), app_main::usage().c_str());
        return 2;
    }
    const auto& options = parsed.options;
    if (options.help) {
        std::fputs(app_main::usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("pasoapaso %s\n", PASOAPASO_VERSION);
        return 0;
    }
    if (options.script) return app_main::runScript(argc, argv, *options.script, options.locale);

    if (!app_main::hasDisplay()) {
        std::fputs("pasoapaso: no display (DISPLAY and WAYLAND_DISPLAY are unset); use --script FILE to run without one\n",
                   stderr);
        return 1;
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("pasoapaso"));
    QGuiApplication::setApplicationVersion(QStringLiteral(PASOAPASO_VERSION));
    platform::qt::Session session(app::components(), {.virtualTime = false, .locale = options.locale});
    QObject::connect(&session, &platform::qt::Session::finished, &app, [](int code) { QCoreApplication::exit(code); });
    if (!session.loadScreen("Inicio")) return session.exitCode();
    session.window().show();
    return app.exec();
}
