// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/qt/engine_bridge.h"

#include <QHash>
#include <QQmlEngine>
#include <cstdio>

#include "platform/qt/bridge.h"

namespace platform::qt {

namespace {
QHash<QQmlEngine*, BridgeTarget*>& targets() {
    static QHash<QQmlEngine*, BridgeTarget*> map;
    return map;
}
}  // namespace

void attachBridge(QQmlEngine* engine, BridgeTarget* target) { targets().insert(engine, target); }
void detachBridge(QQmlEngine* engine) { targets().remove(engine); }

EngineBridge::EngineBridge(QQmlEngine* qmlEngine) : qmlEngine_(qmlEngine) {}

EngineBridge* EngineBridge::create(QQmlEngine* qmlEngine, QJSEngine*) { return new EngineBridge(qmlEngine); }

BridgeTarget* EngineBridge::target() const { return targets().value(qmlEngine_.data(), nullptr); }

bool EngineBridge::call(const QString& qualifiedOperation) {
    if (auto* t = target()) return t->callOperation(qualifiedOperation.toStdString());
    std::fprintf(stderr, "pasoapaso error: Engine.call(%s) outside a running app\n",
                 qualifiedOperation.toUtf8().constData());
    return false;
}

void EngineBridge::loadScreen(const QString& name) {
    if (auto* t = target()) {
        t->loadScreenFromDesign(name.toStdString());
        return;
    }
    std::fprintf(stderr, "pasoapaso error: Engine.loadScreen(%s) outside a running app\n", name.toUtf8().constData());
}

QString EngineBridge::screenName() const {
    if (auto* t = target()) return QString::fromStdString(t->currentScreenName());
    return {};
}

}  // namespace platform::qt
