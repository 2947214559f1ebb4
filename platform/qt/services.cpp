// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/qt/services.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QScreen>
#include <algorithm>
#include <cstdio>

namespace platform::qt {

bool QtBackKey::isBackKey(int key) { return key == Qt::Key_Escape || key == Qt::Key_Back; }

void QtBackKey::press() {
    if (held_) return;
    held_ = true;
    pressed_ = true;
    emit changed();
}

void QtBackKey::release() {
    if (!held_) return;
    held_ = false;
    emit changed();
}

bool QtBackKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isBackKey(key->key()) && !key->isAutoRepeat()) {
            if (event->type() == QEvent::KeyPress)
                press();
            else
                release();
        }
    }
    return QObject::eventFilter(watched, event);
}

WindowDisplay::WindowDisplay(QQuickWindow& window) : window_(window) { window_.resize(kShortSide, kLongSide); }

void WindowDisplay::setOrientation(ScreenOrientation orientation) {
    orientation_ = orientation;
    // The window keeps the size the user gave it; only a shape that contradicts the
    // orientation turns it over.
    const QSize size = window_.size();
    const bool wide = size.width() > size.height();
    if (wide != (orientation == ScreenOrientation::LandscapeLeft)) window_.resize(size.transposed());
}

void WindowDisplay::fitToScreen() {
    const QScreen* screen = window_.screen();
    if (!screen) return;
    const QSize size = window_.size();
    const QSize to = fitted(size, screen->availableSize());
    if (to != size) window_.resize(to);
}

QSize WindowDisplay::fitted(QSize size, QSize room) {
    if (size.width() <= room.width() && size.height() <= room.height()) return size;
    // A phone's shape that fits the desktop, however large the scale factor makes it...
    const QSize shaped = size.scaled(room, Qt::KeepAspectRatio);
    if (shaped.width() >= std::min(kMinimumWidth, size.width())) return shaped;
    // ...unless it would be narrower than the pages: then as wide as they need, and shorter.
    return {std::min({kMinimumWidth, size.width(), room.width()}), std::min(size.height(), room.height())};
}

void StderrLog::write(const std::string& message) {
    std::fprintf(stderr, "%s%s\n", kPrefix, message.c_str());
    std::fflush(stderr);
    unread_.push_back(message);
    all_.push_back(message);
}

std::vector<std::string> StderrLog::takeLines() { return std::exchange(unread_, {}); }

std::string QtTexts::translate(std::string_view context, std::string_view source) const {
    const std::string contextText(context);
    const std::string sourceText(source);
    return QCoreApplication::translate(contextText.c_str(), sourceText.c_str()).toStdString();
}

void StderrErrors::report(const std::string& message) {
    lines_.push_back(message);
    if (quiet) return;
    std::fprintf(stderr, "%s%s\n", kPrefix, message.c_str());
    std::fflush(stderr);
}

}  // namespace platform::qt
