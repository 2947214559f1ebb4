// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/qt/timers.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

namespace platform::qt {

// Runs each delay as a one-shot Qt timer bound to the context, rounding up to whole milliseconds:
// 0.0161 s waits 17 ms, and a negative delay counts as zero.
void RealTimers::after(double seconds, std::function<void()> callback) {
    if (!context_) return;
    const int ms = static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000.0));
    QTimer::singleShot(ms, Qt::PreciseTimer, context_.data(), [this, callback = std::move(callback)] {
        callback();
        if (fired) fired();
    });
}

}  // namespace platform::qt
