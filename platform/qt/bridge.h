// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <string>

class QQmlEngine;

namespace platform::qt {

class WorkingModel;

// What the `Engine` QML singleton reaches: the running session of its QML engine.
class BridgeTarget {
public:
    virtual ~BridgeTarget() = default;
    // "Class.Operation" on the current screen; false (and reported) if there is none.
    virtual bool callOperation(const std::string& qualified) = 0;
    virtual void loadScreenFromDesign(const std::string& name) = 0;
    virtual std::string currentScreenName() const = 0;
    // The decimal mark of the device's number format, the one number fields show.
    virtual std::string decimalSeparator() const = 0;
    // Whether an overlay (ad, rating sheet) covers the screen and holds its input.
    virtual bool screenCovered() const = 0;
    // The current screen's working as typed data.
    virtual WorkingModel* workingModel() = 0;
};

// Ties a QML engine to its session; the singleton looks it up when first used.
void attachBridge(QQmlEngine* engine, BridgeTarget* target);
void detachBridge(QQmlEngine* engine);
// The session of a QML engine, or nullptr outside a running app.
BridgeTarget* bridgeTargetOf(QQmlEngine* engine);

}  // namespace platform::qt
