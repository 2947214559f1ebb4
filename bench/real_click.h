// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once
// A click as a pupil's comes: through the X server (its test extension), read by Qt from its
// connection like any other. Off X (offscreen), the press and release go to the window directly.
#include <QEventLoop>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#ifdef BENCH_HAVE_XTEST
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>
#endif

namespace bench {

#ifdef BENCH_HAVE_XTEST
inline xcb_connection_t* xConnection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
#endif

// Whether clicks go through the X server.
inline bool realInput() {
#ifdef BENCH_HAVE_XTEST
    return xConnection() != nullptr;
#else
    return false;
#endif
}

// Puts the pointer over `at` (window coordinates) and lets what the move draws (a hover)
// come and go, so that the click's own frame is the next one.
inline void pointAt(QWindow& window, QPoint at) {
#ifdef BENCH_HAVE_XTEST
    if (xcb_connection_t* c = xConnection()) {
        const QPoint global = window.mapToGlobal(at);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, static_cast<std::int16_t>(global.x()),
                            static_cast<std::int16_t>(global.y()), 0);
        xcb_flush(c);
        QEventLoop loop;
        QTimer::singleShot(60, &loop, &QEventLoop::quit);
        loop.exec();
    }
#else
    (void)window;
    (void)at;
#endif
}

// How long a pupil's tap holds the button down.
constexpr int kTapHoldMs = 80;

inline void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The left button goes down at `at`: after pointAt, or with `move` the pointer goes there
// first in the same breath.
inline void press(QWindow& window, QPoint at, bool move = false) {
#ifdef BENCH_HAVE_XTEST
    if (xcb_connection_t* c = xConnection()) {
        if (move) {
            const QPoint global = window.mapToGlobal(at);
            const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
            xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, static_cast<std::int16_t>(global.x()),
                                static_cast<std::int16_t>(global.y()), 0);
        }
        xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
        return;
    }
#endif
    (void)move;
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, at);
}

// And comes up again: the click.
inline void release(QWindow& window, QPoint at) {
#ifdef BENCH_HAVE_XTEST
    if (xcb_connection_t* c = xConnection()) {
        xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
        return;
    }
#endif
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, at);
}

}  // namespace bench
