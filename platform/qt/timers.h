// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "platform/local_services.h"

namespace platform::qt {

// The delays of the local services in real time, on Qt's timers (under the script driver's
// virtual time the session uses SteppedTimers instead).
class RealTimers : public Timers {
public:
    // Callbacks die with `context`; `fired` runs after each one (the session plans frames).
    explicit RealTimers(QObject* context) : context_(context) {}
    void after(double seconds, std::function<void()> callback) override;
    std::function<void()> fired;

private:
    QPointer<QObject> context_;
};

}  // namespace platform::qt
