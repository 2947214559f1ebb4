// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/qt/engine_bridge.h"

#include <QGuiApplication>
#include <QHash>
#include <QQmlEngine>
#include <QStyleHints>

#include "platform/qt/bridge.h"
#include "platform/qt/working_model.h"

namespace platform::qt {

namespace {
// Connects calls made in QML to the BridgeTarget registered for the engine they come from.
// attachBridge and detachBridge keep a process-wide map of raw pointers that owns neither side, so
// a target has to be detached before it is destroyed. EngineBridge looks its target up anew on
// every use, so a target may come or go while QML holds the singleton. The exception is
// solutionShown, connected once in create(): the target has to be attached before QML first asks
// for Engine.
QHash<QQmlEngine*, BridgeTarget*>& targets() {
    static QHash<QQmlEngine*, BridgeTarget*> map;
    return map;
}
}  // namespace

void attachBridge(QQmlEngine* engine, BridgeTarget* target) { targets().insert(engine, target); }
void detachBridge(QQmlEngine* engine) { targets().remove(engine); }
BridgeTarget* bridgeTargetOf(QQmlEngine* engine) { return engine ? targets().value(engine, nullptr) : nullptr; }

EngineBridge::EngineBridge(QQmlEngine* qmlEngine) : qmlEngine_(qmlEngine) {}

EngineBridge* EngineBridge::create(QQmlEngine* qmlEngine, QJSEngine*) {
    auto* bridge = new EngineBridge(qmlEngine);
    // The cast goes sideways from BridgeTarget to QObject, giving null when no target is attached
    // or when it is not a QObject; the bridge then works without relaying the signal.
    if (auto* session = dynamic_cast<QObject*>(targets().value(qmlEngine, nullptr)))
        QObject::connect(session, SIGNAL(solutionShown()), bridge, SIGNAL(solutionShown()));
    return bridge;
}

// With no session there is no error channel: the call fails as a QML error of its caller.
void EngineBridge::outsideApp(const QString& what) const {
    if (qmlEngine_) qmlEngine_->throwError(what + QStringLiteral(" outside a running app"));
}

// The QPointer reads as null once the engine is gone, which bridgeTargetOf turns into "no target".
BridgeTarget* EngineBridge::target() const { return bridgeTargetOf(qmlEngine_.data()); }

WorkingModel* EngineBridge::working() const {
    auto* t = target();
    return t ? t->workingModel() : nullptr;
}

bool EngineBridge::call(const QString& qualifiedOperation) {
    if (auto* t = target()) return t->callOperation(qualifiedOperation.toStdString());
    outsideApp(QStringLiteral("Engine.call(%1)").arg(qualifiedOperation));
    return false;
}

void EngineBridge::loadScreen(const QString& name) {
    if (auto* t = target()) {
        t->loadScreenFromDesign(name.toStdString());
        return;
    }
    outsideApp(QStringLiteral("Engine.loadScreen(%1)").arg(name));
}

QString EngineBridge::screenName() const {
    if (auto* t = target()) return QString::fromStdString(t->currentScreenName());
    return {};
}

bool EngineBridge::screenCovered() const {
    auto* t = target();
    return t && t->screenCovered();
}

int EngineBridge::cursorFlashTime() const { return QGuiApplication::styleHints()->cursorFlashTime(); }

QString EngineBridge::decimalSeparator() const {
    if (auto* t = target()) return QString::fromStdString(t->decimalSeparator());
    return QStringLiteral(".");
}

}  // namespace platform::qt
