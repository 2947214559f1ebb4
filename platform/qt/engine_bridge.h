// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/qt/working_model.h"

class QQmlEngine;
class QJSEngine;

namespace platform::qt {

class BridgeTarget;

// The `Engine` singleton of module PasoAPaso: how controls call component operations.
class EngineBridge : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Engine)
    QML_SINGLETON
    // The current screen's working and answer as typed data (null outside a running app).
    Q_PROPERTY(platform::qt::WorkingModel* working READ working CONSTANT)

public:
    static EngineBridge* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // "Class.Operation" on the current screen's component of that class.
    Q_INVOKABLE bool call(const QString& qualifiedOperation);
    // For screens the design enters itself ("EscenaSarrus", "EscenaArea", "Inicio").
    Q_INVOKABLE void loadScreen(const QString& name);
    Q_INVOKABLE QString screenName() const;
    // The mark number fields show for the decimal key; "." outside a running app.
    Q_INVOKABLE QString decimalSeparator() const;
    // While an overlay is up nothing on the screen behind takes a tap, nor an accessibility
    // action, which reaches an element directly.
    Q_INVOKABLE bool screenCovered() const;
    // The platform's caret blink period in ms (0: the caret does not blink).
    Q_INVOKABLE int cursorFlashTime() const;
    WorkingModel* working() const;

signals:
    // The steps under way have all run: what they worked out is on the screen.
    void solutionShown();

private:
    explicit EngineBridge(QQmlEngine* qmlEngine);
    BridgeTarget* target() const;
    void outsideApp(const QString& what) const;
    QPointer<QQmlEngine> qmlEngine_;
};

}  // namespace platform::qt
