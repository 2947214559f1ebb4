// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/qt/overlay_host.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace platform::qt {

namespace {
// Forwards a QML signal to a C++ callback; dies with the item.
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
    QQmlComponent*& component = components_[type];
    if (!component) {
        component = new QQmlComponent(&engine_);
        component->setData(QStringLiteral("import PasoAPaso\n%1 {}\n").arg(type).toUtf8(), QUrl());
    }
    QObject* object = component->beginCreate(engine_.rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        delete object;
        errors_.report("cannot make " + type.toStdString() + ": " + component->errorString().toStdString());
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    for (auto it = properties.begin(); it != properties.end(); ++it)
        item->setProperty(it.key().toUtf8().constData(), it.value());
    item->setParent(parent_.data());
    item->setParentItem(parent_.data());
    component->completeCreate();
    return item;
}

void OverlayHost::onCloseRequested(QQuickItem* item, std::function<void()> handler) {
    auto* relay = new SignalRelay(item, std::move(handler));
    QObject::connect(item, SIGNAL(closeRequested()), relay, SLOT(fire()));
}

void OverlayHost::remove(QQuickItem* item) {
    if (!item) return;
    item->setVisible(false);
    item->setParentItem(nullptr);
    item->deleteLater();
}

}  // namespace platform::qt

#include "overlay_host.moc"
