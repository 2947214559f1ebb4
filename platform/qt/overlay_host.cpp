// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/qt/overlay_host.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace platform::qt {

namespace {
// Forwards a QML signal to a C++ callback; dies with the item.
// Where the focus goes back to when an overlay that held the keys is removed.
class FocusReturn : public QObject {
    Q_OBJECT
public:
    // `to` may be null when nothing had the focus. As a child of the overlay, this is found again
    // by remove() and dies with the overlay.
    FocusReturn(QObject* parent, QQuickItem* to) : QObject(parent), item(to) {}
    QPointer<QQuickItem> item;
};

// A signal declared in QML has no C++ member to point at, so it has to be connected by name, and
// that needs a QObject with a slot.
class SignalRelay : public QObject {
    Q_OBJECT
public:
    SignalRelay(QObject* parent, std::function<void()> handler) : QObject(parent), handler_(std::move(handler)) {}
public slots:
    void fire() {
        if (handler_) handler_();
    }

private:
    std::function<void()> handler_;
};
}  // namespace

OverlayHost::OverlayHost(QQmlEngine& engine, QQuickItem* parent, ErrorChannel& errors)
    : engine_(engine), parent_(parent), errors_(errors) {}

OverlayHost::~OverlayHost() { qDeleteAll(components_); }

QQuickItem* OverlayHost::create(const QString& type, const QVariantMap& properties) {
    // A reference into the map, so the component made below is stored there and later overlays of
    // the type reuse it.
    QQmlComponent*& component = components_[type];
    if (!component) {
        component = new QQmlComponent(&engine_);
        component->setData(QStringLiteral("import PasoAPaso\n%1 {}\n").arg(type).toUtf8(), QUrl());
    }
    // Creation is split in two so that the properties and parents are in place before
    // completeCreate() runs the item's completion handlers.
    QObject* object = component->beginCreate(engine_.rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        delete object;
        errors_.report("cannot make " + type.toStdString() + ": " + component->errorString().toStdString());
        return nullptr;
    }
    // Without this the QML engine's garbage collector could delete an item that C++ still holds.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    for (auto it = properties.begin(); it != properties.end(); ++it)
        item->setProperty(it.key().toUtf8().constData(), it.value());
    item->setParent(parent_.data());
    // Read before the item joins the scene, as joining may itself move the focus.
    QQuickItem* focused = parent_ && parent_->window() ? parent_->window()->activeFocusItem() : nullptr;
    item->setParentItem(parent_.data());
    component->completeCreate();
    if (item->property("holdsKeys").toBool()) {
        new FocusReturn(item, focused);
        QMetaObject::invokeMethod(item, "takeFocus");
    }
    return item;
}

void OverlayHost::onCloseRequested(QQuickItem* item, std::function<void()> handler) {
    auto* relay = new SignalRelay(item, std::move(handler));
    QObject::connect(item, SIGNAL(closeRequested()), relay, SLOT(fire()));
}

void OverlayHost::remove(QQuickItem* item) {
    if (!item) return;
    auto* back = item->findChild<FocusReturn*>(QString(), Qt::FindDirectChildrenOnly);
    // Worked out before the item is hidden and unparented, since either takes the focus away from
    // it.
    const bool hadFocus =
        item->window() && item->window()->activeFocusItem() &&
        (item == item->window()->activeFocusItem() || item->isAncestorOf(item->window()->activeFocusItem()));
    QPointer<QQuickItem> target = back ? back->item : nullptr;
    item->setVisible(false);
    item->setParentItem(nullptr);
    // Deferred because the call may come from the item's own closeRequested signal, with its code
    // still running.
    item->deleteLater();
    // The focus goes back only if the overlay had it, so one closed in the background does not
    // pull it from where the user is now.
    if (hadFocus && target && target->window() && target->isVisible() && target->isEnabled())
        target->forceActiveFocus(Qt::PopupFocusReason);
}

QQuickItem* OverlayHost::holdingKeys(QQuickItem* parent) {
    if (!parent) return nullptr;
    QQuickItem* top = nullptr;
    // With equal z the later child wins, as it is drawn on top: z values 0, 5, 5 give the third
    // child.
    for (QQuickItem* child : parent->childItems())
        if (child->isVisible() && child->property("holdsKeys").toBool() && (!top || child->z() >= top->z()))
            top = child;
    return top;
}

}  // namespace platform::qt

#include "overlay_host.moc"
