// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <sys/resource.h>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <atomic>
#include <cstdio>
#include <ctime>

// One window with one Basic-style button; prints the moment of its first frame and the CPU
// time it took to get there, and quits.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls.Basic
ApplicationWindow {
    width: 390; height: 780; visible: true
    Button { anchors.centerIn: parent; text: "Hello" }
}
)");
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    // Static, so that the lambda can use it without a capture; atomic, because the direct
    // connection runs the lambda on whichever thread emits frameSwapped, which is the render
    // thread under Qt's threaded loop.
    static std::atomic<bool> done{false};
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [] {
            // Frames can still arrive before the queued exit runs; exchange lets the first one
            // alone print.
            if (done.exchange(true)) return;
            timespec now{};
            // Wall-clock time since the epoch, so it can be set against a start time noted by
            // another process.
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("first-frame-ns %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            // Whole microseconds: 1 s and 250000 us give 1250000.
            const auto us = [](const timeval& t) { return static_cast<long long>(t.tv_sec) * 1000000LL + t.tv_usec; };
            std::printf("cpu-us %lld\n", us(usage.ru_utime) + us(usage.ru_stime));
            std::fflush(stdout);
            // Queued to run on the application's own thread, where exit ends the event loop that
            // main waits in.
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    return app.exec();
}
