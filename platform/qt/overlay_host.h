// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <functional>

#include "platform/errors.h"

class QQmlEngine;
class QQmlComponent;
class QQuickItem;

namespace platform::qt {

// Makes the services' own items (ad overlay, banner, rating sheet) over the screen.
class OverlayHost {
public:
    OverlayHost(QQmlEngine& engine, QQuickItem* parent, ErrorChannel& errors);
    ~OverlayHost();
    // An item of module type `type` with these properties; nullptr (and reported) if it fails.
    QQuickItem* create(const QString& type, const QVariantMap& properties);
    // Runs `handler` when the item emits its signal closeRequested().
    static void onCloseRequested(QQuickItem* item, std::function<void()> handler);
    // Removes an item made here (later, since the request may come from its own handler).
    // An item that held the keys gives the focus back to the item that had it before.
    static void remove(QQuickItem* item);
    // The topmost shown overlay under `parent` that holds the keys while it is up.
    static QQuickItem* holdingKeys(QQuickItem* parent);

private:
    QQmlEngine& engine_;
    QPointer<QQuickItem> parent_;
    ErrorChannel& errors_;
    QHash<QString, QQmlComponent*> components_;
};

}  // namespace platform::qt
