// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The app's window start as src/main.cpp makes it, built apart so that the shipped binary
// carries no measuring hook. Prints the wall-clock moment of the first frame of "Inicio" and
// quits; with --visit-all it then loads every screen to its next frame, comes back home, stands
// idle there for 1.5 s and prints the resident memory; with --tap MS it taps the fractions tile
// MS milliseconds after the first frame (through the X server when on X), holding it down as a
// pupil does, and prints the milliseconds from its release to the first frame of that screen.
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "app/registry.h"
#include "platform/qt/elements.h"
#include "platform/qt/fonts.h"
#include "platform/qt/screen.h"
#include "platform/qt/session.h"
#include "platform/qt/startup.h"
#include "real_click.h"

namespace {

long long wallNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void loadToFrame(platform::qt::Session& session, const std::string& name) {
    QEventLoop loop;
    auto connection = QObject::connect(&session.window(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    session.loadScreen(name);
    session.window().requestUpdate();
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
}

// VmRSS of /proc/self/status, in KiB.
long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool visitAll = argc > 1 && std::string(argv[1]) == "--visit-all";
    const int tapMs = argc > 2 && std::string(argv[1]) == "--tap" ? std::atoi(argv[2]) : -1;
    platform::qt::limitFontsToAppFont();
    platform::qt::drawAskedFramesAtOnce();
    platform::qt::startNoSessionBus();
    QGuiApplication app(argc, argv);
    // As src/main.cpp: fonts built into the executable (a phone build), then the renderer.
    QDirIterator fonts(QStringLiteral(":/fonts"));
    while (fonts.hasNext()) QFontDatabase::addApplicationFont(fonts.next());
    platform::qt::chooseRenderer();
    platform::qt::Session session(app::components(), {.virtualTime = false, .locale = {}, .language = {}});
    if (!session.loadScreen("Inicio")) return session.exitCode();
    bool first = true;
    QObject::connect(
        &session.window(), &QQuickWindow::frameSwapped, &app,
        [&] {
            if (!first) return;
            first = false;
            std::printf("first-frame-ns %lld\n", wallNs());
            std::fflush(stdout);
            QMetaObject::invokeMethod(
                &app,
                [&] {
                    if (tapMs >= 0) {
                        QEventLoop wait;
                        QTimer::singleShot(tapMs, &wait, &QEventLoop::quit);
                        wait.exec();
                        QQuickItem* tile =
                            platform::qt::findNamed(session.screenRoot(), QStringLiteral("buttonFractions"), true);
                        if (!tile) {
                            QCoreApplication::exit(1);
                            return;
                        }
                        const QPoint centre =
                            tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2)).toPoint();
                        QEventLoop loop;
                        bool shown = false;
                        auto connection = QObject::connect(&session.window(), &QQuickWindow::frameSwapped, &loop, [&] {
                            if (session.currentScreenName() != "ResolverFracciones") return;
                            shown = true;
                            loop.quit();
                        });
                        bench::press(session.window(), centre, true);
                        bench::runFor(bench::kTapHoldMs);
                        QElapsedTimer timer;
                        timer.start();
                        bench::release(session.window(), centre);
                        if (!shown) {
                            QTimer::singleShot(2000, &loop, &QEventLoop::quit);
                            loop.exec();
                        }
                        QObject::disconnect(connection);
                        std::printf("tap-ms %.3f\n", shown ? static_cast<double>(timer.nsecsElapsed()) / 1e6 : -1.0);
                    }
                    if (visitAll) {
                        for (const QString& name : platform::qt::QtScreenLoader::screenNames())
                            loadToFrame(session, name.toStdString());
                        loadToFrame(session, "Inicio");
                        // What the home screen holds once it has stood idle: the other
                        // screens built ahead included.
                        QEventLoop idle;
                        QTimer::singleShot(1500, &idle, &QEventLoop::quit);
                        idle.exec();
                        std::printf("visited-rss-kib %ld\n", residentKiB());
                    }
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    session.window().show();
    return app.exec();
}
