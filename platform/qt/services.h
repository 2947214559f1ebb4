// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/services.h"
#include "platform/text_catalogue.h"

class QQuickWindow;

namespace platform::qt {

// Monotonic real seconds since the app started.
class RealClock : public Clock {
public:
    RealClock() { timer_.start(); }
    double now() const override { return static_cast<double>(timer_.nsecsElapsed()) / 1e9; }

private:
    QElapsedTimer timer_;
};

// Virtual seconds, set by whoever drives the frames (the script driver).
class ManualClock : public Clock {
public:
    double now() const override { return now_; }
    void set(double t) { now_ = t; }

private:
    double now_ = 0;
};

// The back key from key events: Escape on a desktop, Back on a phone; auto-repeat ignored.
class QtBackKey : public QObject, public BackKey {
    Q_OBJECT
public:
    static bool isBackKey(int key);

    // A key that went down during this frame counts as down in it, even if already released.
    bool held() const override { return held_ || pressed_; }
    bool pressedThisFrame() const override { return pressed_; }
    void frameEnded() override { pressed_ = false; }

    void press();
    void release();

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool held_ = false;
    bool pressed_ = false;
};

// Portrait is a phone-shaped window, landscape-left a wide one: setting an orientation turns
// the window over only when its shape does not already match.
class WindowDisplay : public Display {
public:
    static constexpr int kShortSide = 390;
    static constexpr int kLongSide = 780;

    explicit WindowDisplay(QQuickWindow& window);
    ScreenOrientation orientation() const override { return orientation_; }
    void setOrientation(ScreenOrientation orientation) override;
    // The narrowest window the pages are laid out for, in logical pixels.
    static constexpr int kMinimumWidth = 320;

    // A desktop window: shrinks the phone shape to the screen's free area if it does not fit.
    void fitToScreen();
    // The size that does so for a window of `size` in a free area `room`: the phone's shape
    // when it fits at least kMinimumWidth wide, otherwise that width (or all the room has)
    // and as tall as the room allows.
    static QSize fitted(QSize size, QSize room);

private:
    QQuickWindow& window_;
    ScreenOrientation orientation_ = ScreenOrientation::Portrait;
};

// Standard error, one line per message, with a fixed prefix; also kept for the script driver.
class StderrLog : public DeveloperLog {
public:
    static constexpr const char* kPrefix = "pasoapaso: ";
    void write(const std::string& message) override;
    std::vector<std::string> takeLines();
    const std::vector<std::string>& lines() const { return all_; }

private:
    std::vector<std::string> unread_;
    std::vector<std::string> all_;
};

// Through the installed Qt translators, so a catalogue loaded for the locale reaches the core's
// words; with none installed, the English source comes back unchanged.
class QtTexts : public platform::TextCatalogue {
public:
    std::string translate(std::string_view context, std::string_view source) const override;
};

class StderrErrors : public ErrorChannel {
public:
    static constexpr const char* kPrefix = "pasoapaso error: ";
    void report(const std::string& message) override;
    const std::vector<std::string>& lines() const { return lines_; }
    // Tests keep standard error clean.
    bool quiet = false;

private:
    std::vector<std::string> lines_;
};

}  // namespace platform::qt
