// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/qt/timers.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

namespace platform::qt {

void RealTimers::after(double seconds, std::function<void()> callback) {
    if (!context_) return;
    const int ms = static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000.0));
    QTimer::singleShot(ms, Qt::PreciseTimer, context_.data(), [this, callback = std::move(callback)] {
        callback();
        if (fired) fired();
    });
}

void VirtualTimers::after(double seconds, std::function<void()> callback) {
    entries_.push_back({clock_.now() + std::max(0.0, seconds), next_++, std::move(callback)});
}

void VirtualTimers::fireDue() {
    for (;;) {
        auto due = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
            return a.due < b.due || (a.due == b.due && a.order < b.order);
        });
        if (due == entries_.end() || due->due > clock_.now()) return;
        auto callback = std::move(due->callback);
        entries_.erase(due);
        callback();
    }
}

std::optional<double> VirtualTimers::nextDue() const {
    std::optional<double> next;
    for (const auto& e : entries_)
        if (!next || e.due < *next) next = e.due;
    return next;
}

}  // namespace platform::qt
