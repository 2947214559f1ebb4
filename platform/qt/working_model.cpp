// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/qt/working_model.h"

#include <QQmlEngine>

#include "platform/qt/bridge.h"
#include "platform/qt/elements.h"

namespace platform::qt {

namespace {

// Mirrors the engine's workings as a list model and hands single values to QML. Each call of
// follow compares what the engine presents with what is already held, adds rows for new workings,
// then applies newly revealed steps one by one, recording each value under its element before
// announcing it. A WorkingValue listens for that announcement, passes on those for its own
// element, and reads the value back from the model whenever a property is asked for. Values become
// QVariants only at this border, through the shared helpers.
void putNumbers(QVariantMap& out, const std::optional<double>& number, const std::optional<Rational>& exact) {
    if (number) out.insert(QStringLiteral("number"), *number);
    // The exact value travels as text, since a JavaScript number cannot hold a fraction such as
    // 1/3 exactly.
    if (exact) out.insert(QStringLiteral("exact"), QString::fromStdString(toString(*exact)));
}

QVariantMap partVariant(const ValuePart& part) {
    QVariantMap out{{QStringLiteral("name"), QString::fromStdString(part.name)},
                    {QStringLiteral("text"), QString::fromStdString(part.text)}};
    putNumbers(out, part.number, part.exact);
    return out;
}

QVariantList partsVariant(const Value& value) {
    QVariantList parts;
    parts.reserve(static_cast<qsizetype>(value.parts.size()));
    for (const auto& part : value.parts) parts.append(partVariant(part));
    return parts;
}

}  // namespace

QVariantMap toVariant(const Value& value) {
    QVariantMap out{{QStringLiteral("kind"), QString::fromLatin1(toString(value.kind))},
                    {QStringLiteral("text"), QString::fromStdString(value.text)},
                    {QStringLiteral("parts"), partsVariant(value)}};
    putNumbers(out, value.number, value.exact);
    if (value.rotation) out.insert(QStringLiteral("rotation"), static_cast<double>(*value.rotation));
    return out;
}

QVariantMap toVariant(const Answer* answer) {
    if (!answer) return {};
    QVariantMap entries;
    for (const auto& entry : answer->entries) {
        QVariantList values;
        for (const auto& value : entry.values) values.append(toVariant(value));
        // The map keeps one list per name, so a repeated entry name would leave only its last
        // list.
        entries.insert(QString::fromStdString(entry.name), values);
    }
    return {{QStringLiteral("kind"), QString::fromStdString(answer->kind)}, {QStringLiteral("entries"), entries}};
}

// ---- WorkingModel ----

WorkingModel::WorkingModel(QObject* parent) : QAbstractListModel(parent) {}

const Step& WorkingModel::stepOf(const Row& row) const { return followed_[row.working].working->steps[row.step]; }

// Clears the rows and their bookkeeping but not written_, so elements keep their old values when a
// new solve begins. Count, answer and completeness are left to follow, which compares them at its
// end.
void WorkingModel::restart() {
    beginResetModel();
    followed_.clear();
    rows_.clear();
    rowOfStep_.clear();
    endResetModel();
}

void WorkingModel::follow(const Engine& engine) {
    const auto& presented = engine.workings();
    // Taken before any restart, so that countChanged reports the net change: three rows replaced
    // by three others emit none.
    const auto oldCount = rows_.size();

    if (presented.empty()) {
        // The screen is gone, and what its elements showed with it.
        if (!followed_.empty()) restart();
        // The names are copied and the map emptied before the first signal, so a listener that
        // reads its value back already finds nothing.
        const auto elements = written_.keys();
        written_.clear();
        for (const auto& element : elements) emit valueWritten(element);
    } else {
        // A fresh solve begins the list anew; a further stage follows the ones before.
        bool same = followed_.size() <= presented.size();
        // Workings are compared by identity, not content. Holding [A], a presented [A, B] keeps A
        // and appends B, while [C], or a list shorter than the one held, starts over.
        for (std::size_t i = 0; same && i < followed_.size(); ++i) same = followed_[i].working == presented[i].working;
        if (!same) restart();

        for (std::size_t i = followed_.size(); i < presented.size(); ++i) {
            const auto& working = presented[i].working;
            std::vector<int> rowOfStep(working->steps.size(), -1);
            std::vector<Row> added;
            for (std::size_t s = 0; s < working->steps.size(); ++s) {
                // A step without an element gets no row but keeps its place in the step count.
                // With four rows already there and steps writing "a", nothing and "b", rowOfStep
                // becomes 4, -1, 5.
                if (working->steps[s].element.empty()) continue;
                rowOfStep[s] = static_cast<int>(rows_.size() + added.size());
                added.push_back({i, s});
            }
            // Qt wants the inclusive range announced before the rows change, here 4 to 5; a
            // working that adds no rows must skip the call, as its range would end before it
            // starts.
            if (!added.empty())
                beginInsertRows({}, static_cast<int>(rows_.size()), static_cast<int>(rows_.size() + added.size() - 1));
            // Has to be in place before endInsertRows, because views may then call data, which
            // looks up the working of each new row.
            followed_.push_back({working, 0});
            rowOfStep_.push_back(std::move(rowOfStep));
            rows_.insert(rows_.end(), added.begin(), added.end());
            if (!added.empty()) endInsertRows();
        }

        for (std::size_t i = 0; i < presented.size(); ++i) {
            auto& followed = followed_[i];
            // Catches up on every step revealed since the last call, however many, and stops at
            // the working's end even if the revealed count is larger.
            while (followed.applied < presented[i].revealed && followed.applied < followed.working->steps.size()) {
                // The count goes up before the signals, so that a view asking for RevealedRole in
                // response already reads true.
                const std::size_t s = followed.applied++;
                const Step& step = followed.working->steps[s];
                if (step.element.empty()) continue;
                const QModelIndex at = index(rowOfStep_[i][s]);
                emit dataChanged(at, at, {RevealedRole});
                const QString element = QString::fromStdString(step.element);
                // A later step on the same element replaces the earlier one. The entry shares
                // ownership of its working, so the value outlives a restart.
                written_.insert(element, {followed.working, s});
                emit valueWritten(element);
            }
        }
    }

    if (rows_.size() != oldCount) emit countChanged();
    // The newest working with an answer, held, so that a new one is never taken for it.
    std::shared_ptr<const Working> answered;
    for (auto at = presented.rbegin(); at != presented.rend() && !answered; ++at)
        if (at->working->answer) answered = at->working;
    // Handlers of the signals sent above still read the previous answer, which changes only from
    // here on.
    if (answered != answerSource_) {
        answerSource_ = answered;
        answer_ = toVariant(answered ? &*answered->answer : nullptr);
        emit answerChanged();
    }
    const bool nowComplete = complete();
    // complete_ merely remembers what was last announced; complete() itself is worked out afresh
    // on each call.
    if (nowComplete != complete_) {
        complete_ = nowComplete;
        emit completeChanged();
    }
}

bool WorkingModel::complete() const {
    // Steps that write no element count too, so all rows can be revealed while this is still
    // false.
    for (const auto& followed : followed_)
        if (followed.applied < followed.working->steps.size()) return false;
    return true;
}

int WorkingModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invalid root index has rows, as list models must report.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant WorkingModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || static_cast<std::size_t>(index.row()) >= rows_.size()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const Step& step = stepOf(row);
    const Value& value = step.value;
    switch (role) {
        case ElementRole:
            return QString::fromStdString(step.element);
        case WorkingRole:
            return QString::fromStdString(followed_[row.working].working->name);
        case KindRole:
            return QString::fromLatin1(toString(value.kind));
        case Qt::DisplayRole:
        case TextRole:
            return QString::fromStdString(value.text);
        case NumberRole:
            return value.number ? QVariant(*value.number) : QVariant();
        // An invalid QVariant reaches QML as undefined, which keeps a missing number apart from
        // zero.
        case ExactRole:
            return value.exact ? QVariant(QString::fromStdString(toString(*value.exact))) : QVariant();
        case PartsRole:
            return partsVariant(value);
        case RotationRole:
            return value.rotation ? QVariant(static_cast<double>(*value.rotation)) : QVariant();
        case RevealedRole:
            // applied is a count, so with 2 applied, steps 0 and 1 are revealed and step 2 is not.
            return row.step < followed_[row.working].applied;
        default:
            return {};
    }
}

QHash<int, QByteArray> WorkingModel::roleNames() const {
    return {{ElementRole, "element"}, {WorkingRole, "working"},   {KindRole, "kind"},
            {TextRole, "text"},       {NumberRole, "number"},     {ExactRole, "exact"},
            {PartsRole, "parts"},     {RotationRole, "rotation"}, {RevealedRole, "revealed"}};
}

const Value* WorkingModel::written(const QString& element) const {
    const auto found = written_.constFind(element);
    if (found == written_.constEnd()) return nullptr;
    // Points into a working that the entry keeps alive. Use it at once: a later follow may replace
    // or clear the entry and so release the working.
    return &found->working->steps[found->step].value;
}

QVariantMap WorkingModel::valueOf(const QString& element) const {
    const Value* value = written(element);
    return value ? toVariant(*value) : QVariantMap();
}

// ---- WorkingValue ----

WorkingValue::WorkingValue(QObject* parent) : QObject(parent) {}

void WorkingValue::setElement(const QString& element) {
    if (element == element_) return;
    element_ = element;
    emit elementChanged();
    // Every value property depends on the element's name, so all of them are read again.
    emit changed();
}

void WorkingValue::setModel(WorkingModel* model) {
    // Noted even when the model is null or unchanged, so that an explicit choice of no model is
    // not overridden in componentComplete.
    modelGiven_ = true;
    if (model == model_) return;
    // Without this the former model would go on triggering changed for this object.
    disconnect(connection_);
    model_ = model;
    if (model_)
        connection_ = connect(model_, &WorkingModel::valueWritten, this, [this](const QString& element) {
            if (element == element_) emit changed();
        });
    emit modelChanged();
    emit changed();
}

// Runs once QML has set the initial properties, so only now is it known whether the design gave a
// model of its own.
void WorkingValue::componentComplete() {
    if (modelGiven_) return;
    // Outside a running app (a design opened on its own) there is no working: never written.
    if (auto* target = bridgeTargetOf(qmlEngine(this))) setModel(target->workingModel());
}

QString WorkingValue::kind() const {
    const Value* v = value();
    // With no model or nothing written the kind is that of ValueKind::none, never an empty guess
    // left to the design.
    return QString::fromLatin1(toString(v ? v->kind : ValueKind::none));
}

QString WorkingValue::text() const {
    const Value* v = value();
    return v ? QString::fromStdString(v->text) : QString();
}

QVariant WorkingValue::number() const {
    const Value* v = value();
    return v && v->number ? QVariant(*v->number) : QVariant();
}

QVariant WorkingValue::exact() const {
    const Value* v = value();
    return v && v->exact ? QVariant(QString::fromStdString(toString(*v->exact))) : QVariant();
}

QVariantList WorkingValue::parts() const {
    const Value* v = value();
    return v ? partsVariant(*v) : QVariantList();
}

QVariantMap WorkingValue::partTexts() const {
    QVariantMap texts;
    if (const Value* v = value())
        for (const auto& part : v->parts)
            texts.insert(QString::fromStdString(part.name), QString::fromStdString(part.text));
    return texts;
}

QVariant WorkingValue::rotation() const {
    const Value* v = value();
    return v && v->rotation ? QVariant(static_cast<double>(*v->rotation)) : QVariant();
}

QVariant WorkingValue::part(const QString& name) const {
    const Value* v = value();
    const ValuePart* p = v ? v->part(name.toStdString()) : nullptr;
    // Undefined for a missing part, whereas partText gives an empty string both for that and for a
    // part whose text is empty.
    return p ? QVariant(partVariant(*p)) : QVariant();
}

QString WorkingValue::partText(const QString& name) const {
    const Value* v = value();
    const ValuePart* p = v ? v->part(name.toStdString()) : nullptr;
    return p ? QString::fromStdString(p->text) : QString();
}

QString WorkingValue::shown(const QString& text) const { return leftToRight(text); }

}  // namespace platform::qt
