// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QHash>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/working.h"

namespace platform::qt {

// A typed value as QML reads it: { kind, text, number, exact, parts: [{ name, text, number,
// exact }], rotation }, number and exact left out where the value has none.
QVariantMap toVariant(const Value& value);
// The answer as QML reads it: { kind, entries: { name: [value, …] } }, or an empty map.
QVariantMap toVariant(const Answer* answer);

// The screen's working as typed data: one row per step that writes an element, of every
// working presented since the last solve, in order, with whether the step clock has reached
// it. It follows the engine through its working observer; Engine.working in QML.
class WorkingModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the session keeps the screen's working")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(QVariantMap answer READ answer NOTIFY answerChanged)
    Q_PROPERTY(bool complete READ complete NOTIFY completeChanged)

public:
    enum Role {
        ElementRole = Qt::UserRole + 1,
        WorkingRole,
        KindRole,
        TextRole,
        NumberRole,
        ExactRole,
        PartsRole,
        RotationRole,
        RevealedRole,
    };

    explicit WorkingModel(QObject* parent = nullptr);

    // Takes what the engine holds now; the session calls it from the engine's observer.
    void follow(const Engine& engine);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QVariantMap answer() const { return answer_; }
    // Every step of every working presented is revealed (true with none).
    bool complete() const;

    // The value the presenter last wrote into `element` on this screen (a new solve keeps the
    // old ones until it writes its own, as the element does), or nullptr.
    const Value* written(const QString& element) const;
    // The same for QML, as toVariant gives it; an empty map for none.
    Q_INVOKABLE QVariantMap valueOf(const QString& element) const;

signals:
    void countChanged();
    void answerChanged();
    void completeChanged();
    // The presenter has written `element`, or the screen is gone (every element: empty).
    void valueWritten(const QString& element);

private:
    struct Followed {
        std::shared_ptr<const Working> working;
        std::size_t applied = 0;
    };
    struct Row {
        std::size_t working;
        std::size_t step;
    };
    struct Written {
        std::shared_ptr<const Working> working;
        std::size_t step;
    };
    const Step& stepOf(const Row& row) const;
    void restart();

    std::vector<Followed> followed_;
    std::vector<Row> rows_;
    // Per followed working, the row of each of its steps (-1 for a step that writes nothing).
    std::vector<std::vector<int>> rowOfStep_;
    QHash<QString, Written> written_;
    QVariantMap answer_;
    std::shared_ptr<const Working> answerSource_;
    bool complete_ = true;
};

// One element's typed value, for a design that draws it: the root sign and fraction bar from
// a radical's parts rather than from the layout of its text.
//     WorkingValue { id: root; element: "kNumber" }  …  root.partText("radicand")
class WorkingValue : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString element READ element WRITE setElement NOTIFY elementChanged)
    // The session's working unless set (a test may give its own).
    Q_PROPERTY(platform::qt::WorkingModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(bool written READ isWritten NOTIFY changed)
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QVariant number READ number NOTIFY changed)
    Q_PROPERTY(QVariant exact READ exact NOTIFY changed)
    Q_PROPERTY(QVariantList parts READ parts NOTIFY changed)
    // The parts' texts by name, for a binding that draws them ({} where there are none).
    Q_PROPERTY(QVariantMap partTexts READ partTexts NOTIFY changed)
    Q_PROPERTY(QVariant rotation READ rotation NOTIFY changed)

public:
    explicit WorkingValue(QObject* parent = nullptr);

    QString element() const { return element_; }
    void setElement(const QString& element);
    WorkingModel* model() const { return model_; }
    void setModel(WorkingModel* model);

    bool isWritten() const { return value() != nullptr; }
    QString kind() const;
    QString text() const;
    QVariant number() const;
    QVariant exact() const;
    QVariantList parts() const;
    QVariantMap partTexts() const;
    QVariant rotation() const;
    // A named part ({ name, text, number, exact }), or undefined.
    Q_INVOKABLE QVariant part(const QString& name) const;
    // The text of a named part; empty where there is none. A method: a binding that calls it
    // follows the value only through a property it also reads (partTexts does).
    Q_INVOKABLE QString partText(const QString& name) const;
    // A text as a label shows it (a right-to-left one held left to right, as the code's
    // numbers are), for a design that draws a part on its own.
    Q_INVOKABLE QString shown(const QString& text) const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void elementChanged();
    void modelChanged();
    void changed();

private:
    const Value* value() const { return model_ ? model_->written(element_) : nullptr; }
    QString element_;
    QPointer<WorkingModel> model_;
    bool modelGiven_ = false;
    QMetaObject::Connection connection_;
};

}  // namespace platform::qt
