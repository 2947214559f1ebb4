// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/qt/accessible_fields.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

namespace platform::qt {

namespace {

// The object behind a QML item's `Accessible` properties, if it has one.
QObject* accessibleProperties(const QObject* item) {
    // Qt Quick parents the object behind an item's `Accessible` properties to the item itself, so
    // a look through the direct children finds it. Its class is private to Qt, hence the match by
    // class name; the first match wins.
    for (QObject* child : item->children())
        if (child->inherits("QQuickAccessibleAttached")) return child;
    return nullptr;
}

// The nearest ancestor of the item that the tree shows, as Qt Quick's own items find it; the
// window stands for the screen's root.
QAccessibleInterface* shownParent(const QQuickItem* item) {
    QQuickWindow* window = item->window();
    // The walk starts at the parent, so an item can never be reported as its own parent. Ancestors
    // without `Accessible` properties are stepped over, as plain layout items have no place in the
    // tree.
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        // This test comes before the one for properties: the content item is always presented as
        // the window, whatever is attached to it.
        if (window && up == window->contentItem()) return QAccessible::queryAccessibleInterface(window);
        if (accessibleProperties(up)) return QAccessible::queryAccessibleInterface(up);
    }
    // Reached when the walk runs out of parents first. An item in no window then has no parent at
    // all.
    return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
}

// Presents one text input to assistive tools. Nothing is cached: each answer is read from the item
// when asked, by property or method name. Edits go through the item's own `userEdit`, and whatever
// depends on access asks its `reachable`. fieldFactory creates it only for items that have both
// functions.
class FieldAccessible : public QAccessibleObject,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface,
                        public QAccessibleActionInterface {
public:
    explicit FieldAccessible(QQuickItem* field) : QAccessibleObject(field) {}

    // The cast holds because fieldFactory passes only items. object() becomes null once the item
    // is destroyed, so the methods here may be used only while isValid() is true.
    QQuickItem* field() const { return static_cast<QQuickItem*>(object()); }

    QWindow* window() const override { return field()->window(); }

    QAccessibleInterface* parent() const override { return shownParent(field()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        const QObject* properties = accessibleProperties(field());
        switch (kind) {
            case QAccessible::Name:
                return properties ? properties->property("name").toString() : QString();
            case QAccessible::Description:
                return properties ? properties->property("description").toString() : QString();
            case QAccessible::Value:
                return content();
            default:
                return {};
        }
    }
    // Only the value can be written, and as an edit of the whole range: with "12" in the field,
    // setting "7" replaces 0 to 2. Name and description belong to the QML.
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value) replaceText(0, characterCount(), text);
    }

    QRect rect() const override {
        QQuickItem* item = field();
        QQuickWindow* window = item->window();
        if (!window) return {};
        // The item's own rectangle goes to scene coordinates first, which takes in any scaling or
        // offset of its ancestors, and then through the window to the screen, where accessibility
        // expects it.
        const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return QRect(window->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
    }

    QAccessible::Role role() const override { return QAccessible::EditableText; }

    QAccessible::State state() const override {
        QQuickItem* item = field();
        QAccessible::State state;
        const bool readOnly = item->property("readOnly").toBool();
        const bool reached = reachable();
        state.focusable = reached;
        state.focused = item->hasActiveFocus();
        state.disabled = !item->isEnabled();
        // isVisible() already accounts for hidden ancestors, while opacity() is the item's own
        // value only.
        state.invisible = !item->isVisible() || item->opacity() <= 0;
        state.offscreen = !item->window() || !item->isVisible();
        state.readOnly = readOnly;
        // Tied to reachable() as well as to readOnly, so a covered field isn't announced as one
        // that can be edited.
        state.editable = !readOnly && reached;
        state.selectableText = true;
        return state;
    }

    // With several base classes each interface sits at its own address within the object. The
    // result is a bare void*, so each cast must name the exact interface asked for.
    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
            case QAccessible::TextInterface:
                return static_cast<QAccessibleTextInterface*>(this);
            case QAccessible::EditableTextInterface:
                return static_cast<QAccessibleEditableTextInterface*>(this);
            case QAccessible::ActionInterface:
                return static_cast<QAccessibleActionInterface*>(this);
            default:
                return nullptr;
        }
    }

    // Text.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // A text input has at most one selection, so index 0 is the only one. Other indexes, and
        // an empty selection, leave both ends at 0.
        if (index != 0) return;
        const int from = field()->property("selectionStart").toInt();
        const int to = field()->property("selectionEnd").toInt();
        if (from == to) return;
        *start = from;
        *end = to;
    }
    int selectionCount() const override {
        return field()->property("selectionStart").toInt() != field()->property("selectionEnd").toInt() ? 1 : 0;
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    // Writing the cursor position, even the present one, moves the cursor without marking text,
    // and that clears the selection.
    void removeSelection(int) override { setCursorPosition(cursorPosition()); }
    void setSelection(int, int start, int end) override {
        // `select` ignores a call with either end out of range, so both are brought into the text
        // first.
        QMetaObject::invokeMethod(field(), "select", Q_ARG(int, clamped(start)), Q_ARG(int, clamped(end)));
    }
    int cursorPosition() const override { return field()->property("cursorPosition").toInt(); }
    void setCursorPosition(int position) override { field()->setProperty("cursorPosition", clamped(position)); }
    QString text(int start, int end) const override {
        const QString all = content();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        // A negative end means the end of the text. Start is already in range here and serves as
        // the lower bound, so a reversed range comes out empty. With "12345", (1, -1) gives "2345"
        // and (3, 1) gives "".
        end = end < 0 ? static_cast<int>(all.size()) : std::clamp(end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(content().size()); }
    QRect characterRect(int offset) const override {
        QRectF local;
        // This is the rectangle a cursor would have at that offset, in the field's own
        // coordinates. The offset just past the last character is valid too.
        QMetaObject::invokeMethod(field(), "positionToRectangle", Q_RETURN_ARG(QRectF, local),
                                  Q_ARG(int, clamped(offset)));
        QQuickWindow* window = field()->window();
        if (!window) return {};
        const QRectF scene = field()->mapRectToScene(local);
        return QRect(window->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
    }
    int offsetAtPoint(const QPoint& point) const override {
        QQuickWindow* window = field()->window();
        if (!window) return -1;
        const QPointF local = field()->mapFromScene(window->mapFromGlobal(point));
        int offset = -1;
        QMetaObject::invokeMethod(field(), "positionAt", Q_RETURN_ARG(int, offset), Q_ARG(qreal, local.x()),
                                  Q_ARG(qreal, local.y()));
        return offset;
    }
    void scrollToSubstring(int, int) override {}
    // Reports the whole text as a single run without attributes, so a caller that walks run by run
    // is done after one step.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Editable text: the new text goes in as typed, refused where the keys are refused.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Every edit from assistive tools ends here: deletion passes an empty text, insertion an empty
    // range. The full new content is built first, so "12345" with (1, 3, "9") becomes "1945".
    void replaceText(int start, int end, const QString& text) override {
        QString all = content();
        start = clamped(start);
        // End is held at or above the clamped start, so the length passed to replace() is never
        // negative.
        end = std::clamp(end < 0 ? static_cast<int>(all.size()) : end, start, static_cast<int>(all.size()));
        all.replace(start, end - start, text);
        // The text property isn't written directly: `userEdit` receives the whole proposed text
        // and decides what becomes of it. No result comes back, so a caller must read the text
        // again to learn the outcome.
        QMetaObject::invokeMethod(field(), "userEdit", Q_ARG(QVariant, all));
    }

    // Action. A field under an overlay, or off, offers none: the bridge then reports SetFocus
    // and GrabFocus as failed instead of claiming a focus the field did not take.
    QStringList actionNames() const override { return reachable() ? QStringList{setFocusAction()} : QStringList{}; }
    void doAction(const QString& name) override {
        // Asked again here, since an overlay may have opened after the action names were read.
        if (name == setFocusAction() && reachable()) field()->forceActiveFocus(Qt::OtherFocusReason);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QString content() const { return field()->property("text").toString(); }
    bool reachable() const {
        QVariant reached;
        // An untyped QML function returns a QVariant, so the return argument must have that type.
        // If the call fails, the variant stays invalid and reads as false, which counts as
        // unreachable.
        QMetaObject::invokeMethod(field(), "reachable", Q_RETURN_ARG(QVariant, reached));
        return reached.toBool();
    }
    // The upper bound is the length itself and not the last index, because a cursor can stand
    // after the last character.
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

// Our buttons, switches and lists. Qt Quick's own object for them always offers Press (by
// their role), whatever covers them; this one offers their actions only while they can be
// reached, so that an action asked for behind an overlay reports failure.
class ControlAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit ControlAccessible(QQuickItem* control) : QAccessibleObject(control) {}

    QQuickItem* control() const { return static_cast<QQuickItem*>(object()); }
    QWindow* window() const override { return control()->window(); }

    QAccessibleInterface* parent() const override { return shownParent(control()); }
    // The name says what its drawn parts show.
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        const QObject* properties = accessibleProperties(control());
        switch (kind) {
            case QAccessible::Name: {
                // A control may hold more than one such object, one of them unnamed; with no
                // name set the control's text names it, as Qt Quick's own object does.
                const QObject* withName = named();
                return withName ? withName->property("name").toString() : control()->property("text").toString();
            }
            case QAccessible::Description:
                return properties ? properties->property("description").toString() : QString();
            default:
                return {};
        }
    }
    // A control holds no text that an assistive tool could edit, so writes are ignored.
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        QQuickItem* item = control();
        QQuickWindow* window = item->window();
        if (!window) return {};
        const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return QRect(window->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
    }

    // The role also decides the checked state and the actions offered below. inherits() matches
    // QML types derived from these classes; any other control counts as a button.
    QAccessible::Role role() const override {
        if (control()->inherits("QQuickSwitch")) return QAccessible::CheckBox;
        if (control()->inherits("QQuickComboBox")) return QAccessible::ComboBox;
        return QAccessible::Button;
    }

    QAccessible::State state() const override {
        QQuickItem* item = control();
        QAccessible::State state;
        state.focusable = reachable();
        state.focused = item->hasActiveFocus();
        state.disabled = !item->isEnabled();
        state.invisible = !item->isVisible() || item->opacity() <= 0;
        state.offscreen = !item->window() || !item->isVisible();
        if (role() == QAccessible::CheckBox) {
            state.checkable = true;
            state.checked = item->property("checked").toBool();
        }
        if (role() == QAccessible::ComboBox) state.expandable = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    // A reachable switch offers Toggle, Press and SetFocus in that order, other controls Press and
    // SetFocus. An unreachable one offers nothing.
    QStringList actionNames() const override {
        if (!reachable()) return {};
        QStringList names{pressAction()};
        if (role() == QAccessible::CheckBox) names.prepend(toggleAction());
        names.append(setFocusAction());
        return names;
    }
    // Press and Toggle run the control's own handlers, which act as a tap does.
    void doAction(const QString& name) override {
        // Checked again at the moment of acting, as a caller may hold names it read before an
        // overlay appeared.
        if (!reachable()) return;
        if (name == setFocusAction()) {
            control()->forceActiveFocus(Qt::OtherFocusReason);
        } else if (name == pressAction() || (name == toggleAction() && role() == QAccessible::CheckBox)) {
            // Both are signals of the attached object, and emitting one runs the QML's handler for
            // it. The object is found by its name, so a control needs a non-empty `Accessible`
            // name for these actions to run.
            if (QObject* properties = named())
                QMetaObject::invokeMethod(properties, name == pressAction() ? "pressAction" : "toggleAction");
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // A control may hold more than one object for its `Accessible` properties: the one its QML
    // names, which also holds its handlers.
    QObject* named() const {
        // Unnamed objects are skipped. With none named the result is null, and text() then falls
        // back on the control's own text.
        for (QObject* child : control()->children())
            if (child->inherits("QQuickAccessibleAttached") && !child->property("name").toString().isEmpty())
                return child;
        return nullptr;
    }
    bool reachable() const {
        QVariant reached;
        QMetaObject::invokeMethod(control(), "reachable", Q_RETURN_ARG(QVariant, reached));
        return reached.toBool();
    }
};

// Null means "not ours" and lets Qt go on to its other factories, so items without our QML
// functions keep Qt Quick's own object. Qt takes ownership of the one returned.
QAccessibleInterface* fieldFactory(const QString& className, QObject* object) {
    // Asked once per class up the object's hierarchy: answer for its own class only.
    if (!object || className != QLatin1String(object->metaObject()->className())) return nullptr;
    // Functions declared in QML show up in the item's meta-object, and this one marks an item as
    // ours. Renaming it in the QML would silently drop the item from this factory.
    if (object->metaObject()->indexOfMethod("reachable()") < 0) return nullptr;
    if (object->inherits("QQuickTextInput")) {
        // The signature must match exactly; an untyped QML parameter appears as QVariant. A text
        // input without this function is left to Qt, never presented as a button.
        if (object->metaObject()->indexOfMethod("userEdit(QVariant)") < 0) return nullptr;
        return new FieldAccessible(static_cast<QQuickItem*>(object));
    }
    // Must follow the text input test, since a text input is a QQuickItem too.
    if (object->inherits("QQuickItem")) return new ControlAccessible(static_cast<QQuickItem*>(object));
    return nullptr;
}

}  // namespace

// The static's initializer runs once, so repeated calls don't install the factory again. Call it
// before the items are first queried: Qt keeps the interface it has already made for an object.
void installAccessibleFields() {
    static const bool installed = [] {
        QAccessible::installFactory(&fieldFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace platform::qt
