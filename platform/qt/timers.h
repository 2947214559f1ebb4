// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/services.h"

namespace platform::qt {

// The delays of the local services, counted on the clock the app runs on: real time in
// the app, virtual time under the script driver.
class Timers {
public:
    virtual ~Timers() = default;
    virtual void after(double seconds, std::function<void()> callback) = 0;
};

class RealTimers : public Timers {
public:
    // Callbacks die with `context`; `fired` runs after each one (the session plans frames).
    explicit RealTimers(QObject* context) : context_(context) {}
    void after(double seconds, std::function<void()> callback) override;
    std::function<void()> fired;

private:
    QPointer<QObject> context_;
};

class VirtualTimers : public Timers {
public:
    explicit VirtualTimers(const Clock& clock) : clock_(clock) {}
    void after(double seconds, std::function<void()> callback) override;
    // Runs every callback due by the clock's now, earliest first.
    void fireDue();
    std::optional<double> nextDue() const;

private:
    struct Entry {
        double due;
        std::uint64_t order;
        std::function<void()> callback;
    };
    const Clock& clock_;
    std::vector<Entry> entries_;
    std::uint64_t next_ = 0;
};

}  // namespace platform::qt
