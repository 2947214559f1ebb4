// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <QCoreApplication>
#include <QQuickItem>
#include <QTest>
#include <cmath>
#include <memory>
#include <string>

#include "app/registry.h"
#include "platform/qt/elements.h"
#include "platform/qt/screen.h"
#include "platform/qt/session.h"

namespace qt_test {

using platform::qt::Session;

// A shown window on the offscreen platform. Virtual time: frames run only when stepped.
inline std::unique_ptr<Session> makeSession(bool virtualTime,
                                            const platform::ComponentRegistry& registry = app::components(),
                                            const std::string& language = "en") {
    auto session = std::make_unique<Session>(registry, platform::qt::SessionOptions{virtualTime, "en_US", language});
    session->errors().quiet = true;
    session->window().show();
    (void)QTest::qWaitForWindowExposed(&session->window());
    return session;
}

inline void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Virtual time: `seconds` of 60 frames per second.
inline void advance(Session& session, double seconds) {
    const auto frames = std::llround(seconds / Session::kFrameSeconds);
    for (long long i = 0; i < frames; ++i) {
        session.stepVirtualFrame();
        settle();
    }
}

// Anywhere in the window: screen, overlays, banner.
inline QQuickItem* find(Session& session, const char* name) {
    return platform::qt::findNamed(session.window().contentItem(), QString::fromLatin1(name), false);
}

// A real click in the middle of the item, through the window.
inline void click(Session& session, QQuickItem* item) {
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(&session.window(), Qt::LeftButton, Qt::NoModifier, centre);
    settle();
}

inline std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

}  // namespace qt_test
