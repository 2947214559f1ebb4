// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "../real_click.h"

// Two pages, each a heading, a line of text and a button that loads the other page in its
// place. Prints the milliseconds from the release of a tap on the button (through the X server
// when on X, held as a pupil holds it) to the first frame of the other page: the first swap,
// and the median of the later ones (SWAPS, default 11); then the resident memory once both
// pages have shown.
int main(int argc, char** argv) {
    const int swaps = argc > 1 ? std::max(3, std::atoi(argv[1])) : 11;
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls.Basic
ApplicationWindow {
    width: 390; height: 780; visible: true
    property int swaps: 0
    component Page: Rectangle {
        property string title
        property Component next
        color: "#FAFAF7"
        Column {
            x: 16; y: 36; spacing: 8
            Text { text: parent.parent.title; font.pixelSize: 34; font.bold: true }
            Text { text: "A page of the swap"; font.pixelSize: 17 }
        }
        Button {
            width: 200; height: 60
            anchors.centerIn: parent
            text: "Next"
            onClicked: { loader.sourceComponent = parent.next; swaps++ }
        }
    }
    Component { id: pageA; Page { title: "First"; next: pageB } }
    Component { id: pageB; Page { title: "Second"; next: pageA } }
    Loader { id: loader; anchors.fill: parent; sourceComponent: pageA }
}
)");
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!QTest::qWaitForWindowExposed(window)) return 1;
    auto wait = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    wait(300);
    std::vector<double> later;
    double first = -1;
    for (int i = 0; i < swaps; ++i) {
        const QPoint centre(195, 390);
        bench::pointAt(*window, centre);
        const int before = window->property("swaps").toInt();
        QEventLoop loop;
        bool swapped = false;
        auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
            if (window->property("swaps").toInt() == before) return;
            swapped = true;
            loop.quit();
        });
        bench::press(*window, centre);
        bench::runFor(bench::kTapHoldMs);
        QElapsedTimer timer;
        timer.start();
        bench::release(*window, centre);
        if (!swapped) {
            QTimer::singleShot(2000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        const double ms = swapped ? static_cast<double>(timer.nsecsElapsed()) / 1e6 : -1;
        QObject::disconnect(connection);
        (i == 0 ? first : later.emplace_back()) = ms;
        wait(450);
    }
    std::sort(later.begin(), later.end());
    long residentKiB = -1;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:")) residentKiB = line.mid(6).trimmed().split(' ').first().toLong();
    std::printf("loader swap, first %.3f ms\nloader swap, later (median) %.3f ms\n", first, later[later.size() / 2]);
    std::printf("loader swap, resident after both pages %.1f MiB\n", static_cast<double>(residentKiB) / 1024);
    return 0;
}
