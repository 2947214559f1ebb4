// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/qt/elements.h"

#include <QColor>
#include <QMetaProperty>
#include <QUrl>
#include <algorithm>

#include "platform/errors.h"
#include "platform/qt/fonts.h"
#include "platform/qt/screen.h"

namespace platform::qt {

namespace {
// These names are dynamic properties set on the items themselves, so the state stays with an item
// whichever adapter or helper reads it. This one holds the item's own shown flag, written by
// setOwnShown and recordOwnFlags and read by ownShown when an ancestor hides the item.
constexpr const char* kOwnShown = "pasoapasoShown";
// Set on the root alone: the size it had when the flags under it were recorded.
constexpr const char* kRecordedAt = "pasoapasoShownRecordedAt";
// Scale and tint are kept under these two names only on items that declare no property of their
// own for them.
constexpr const char* kScale = "pasoapasoScale";
constexpr const char* kTint = "pasoapasoTint";

// Looks only at properties the item's type declares. Dynamic ones added by setProperty are not in
// the meta object, so storing the fallback names never makes this true.
bool hasProperty(const QObject* object, const char* name) { return object->metaObject()->indexOfProperty(name) >= 0; }

QVector3D toQVector(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 toVec3(const QVector3D& v) { return {v.x(), v.y(), v.z()}; }

template <class F>
QQuickItem* firstInSubtree(QQuickItem* root, F&& fits) {
    // The root itself is tested before its descendants, and hidden items count too, because the
    // walk is not limited to active ones.
    QQuickItem* found = nullptr;
    walkItems(root, false, [&](QQuickItem* item) {
        if (!fits(item)) return false;
        found = item;
        return true;
    });
    return found;
}

// Text, colour and shown flags of the original and its descendants, so the copy shows what
// the original showed at the moment of the copy.
void copyState(QQuickItem* from, QQuickItem* to, bool top) {
    for (const char* property : {"text", "color"}) {
        // A property is copied only if both items declare it and the copy's can be written, so
        // plain containers pass through untouched.
        const int fromIndex = from->metaObject()->indexOfProperty(property);
        const int toIndex = to->metaObject()->indexOfProperty(property);
        if (fromIndex < 0 || toIndex < 0 || !to->metaObject()->property(toIndex).isWritable()) continue;
        to->setProperty(property, from->property(property));
    }
    // Uses the own flag, not isVisible: a shown child of a hidden panel would otherwise be copied
    // as hidden and stay so when the panel is shown.
    setOwnShown(to, ownShown(from));
    // The top item's rotation is left to copyAt, which sets it from its argument.
    if (!top) to->setRotation(from->rotation());
    // Original and copy are paired by child position, so both trees must list their children in
    // the same order. Where one side has more children, the surplus is left as it is.
    const auto fromChildren = from->childItems();
    const auto toChildren = to->childItems();
    for (qsizetype i = 0; i < fromChildren.size() && i < toChildren.size(); ++i)
        copyState(fromChildren[i], toChildren[i], false);
}
}  // namespace

QString elementKindOf(const QQuickItem* item) {
    if (!hasProperty(item, "elementKind")) return {};
    return item->property("elementKind").toString();
}

bool isTextElement(const QQuickItem* item) {
    const QString kind = elementKindOf(item);
    // A declared kind settles the matter: an entry field that also has text and color is not taken
    // for a label.
    if (!kind.isEmpty()) return kind == QLatin1String("Label");
    return hasProperty(item, "text") && hasProperty(item, "color");
}

bool fitsKind(const QQuickItem* item, ElementKind kind) {
    switch (kind) {
        case ElementKind::Label:
            return isTextElement(item);
        case ElementKind::EntryField:
            return elementKindOf(item) == QLatin1String("EntryField");
        case ElementKind::ChoiceList:
            return elementKindOf(item) == QLatin1String("ChoiceList");
        case ElementKind::Switch:
            return elementKindOf(item) == QLatin1String("Switch");
        case ElementKind::Picture:
            return elementKindOf(item) == QLatin1String("Picture");
        case ElementKind::Panel:
        case ElementKind::SceneNode:
            // Any item can serve as a panel or a node, so this check cannot tell one from the
            // other.
            return true;
        case ElementKind::PictureAsset:
            // An asset is a named image, not an item on the screen, so no item fits.
            return false;
    }
    return false;
}

bool ownShown(const QQuickItem* item) {
    // isVisible is true only if the item and all its ancestors are shown, so true settles the own
    // flag at once.
    if (item->isVisible()) return true;
    const QQuickItem* parent = item->parentItem();
    // Under a visible parent the effective visibility is the item's own flag.
    if (!parent || parent->isVisible()) return false;
    // Under a hidden parent isVisible is false whatever the own flag is, so the recorded value
    // decides. An item with nothing recorded counts as shown, as QML items are by default.
    const QVariant recorded = item->property(kOwnShown);
    return recorded.isValid() ? recorded.toBool() : true;
}

void setOwnShown(QQuickItem* item, bool shown) {
    // Stored before setVisible, which emits its change signal at once, so a handler calling
    // ownShown already finds the new value.
    item->setProperty(kOwnShown, shown);
    item->setVisible(shown);
}

namespace {
void recordOwnFlags(QQuickItem* item) {
    // Qt keeps the own flag private; make each hidden item visible for a moment so that
    // its children's own flags can be read, then hide it again. Nothing renders meanwhile.
    const bool own = item->isVisible();
    // Right only while every ancestor is visible; the recursion keeps this true by showing each
    // hidden item before going down. For a hidden panel with a shown child, the panel records
    // false, is shown, the child then reads true, and the panel is hidden again.
    item->setProperty(kOwnShown, own);
    const auto children = item->childItems();
    // A leaf has no flags below it to read, so it is not switched on and off.
    if (children.isEmpty()) return;
    if (!own) item->setVisible(true);
    for (QQuickItem* child : children) recordOwnFlags(child);
    if (!own) item->setVisible(false);
}
}  // namespace

void recordOwnVisibility(QQuickItem* root) {
    // A root that declares settling has it true for exactly as long as the walk switches items on
    // and off, so the design can tell these passing changes from real ones.
    const bool says = hasProperty(root, "settling");
    if (says) root->setProperty("settling", true);
    recordOwnFlags(root);
    if (says) root->setProperty("settling", false);
    root->setProperty(kRecordedAt, root->size());
}

bool ownVisibilityRecorded(const QQuickItem* root) {
    // Invalid until the first recording. Flags recorded at 360 by 640 no longer count once the
    // root is 640 by 360.
    const QVariant at = root->property(kRecordedAt);
    return at.isValid() && at.toSizeF() == root->size();
}

void walkItems(QQuickItem* root, bool activeOnly, const std::function<bool(QQuickItem*)>& visit) {
    std::function<bool(QQuickItem*)> walk = [&](QQuickItem* item) {
        // Tests the own flag, so only hidden items from the root downwards cut the walk short; a
        // hidden ancestor above the root does not.
        if (activeOnly && !ownShown(item)) return false;
        // A visitor that returns true ends the whole walk, not just this branch.
        if (visit(item)) return true;
        // Fetched after the visit, so the walk sees the children as the visitor left them.
        const auto children = item->childItems();
        for (QQuickItem* child : children)
            if (walk(child)) return true;
        return false;
    };
    if (root) walk(root);
}

// If several items share the name, the first in walk order wins, a parent before its children.
// Returns nullptr if none matches or the root is null.
QQuickItem* findNamed(QQuickItem* root, const QString& name, bool activeOnly) {
    QQuickItem* found = nullptr;
    walkItems(root, activeOnly, [&](QQuickItem* item) {
        if (item->objectName() != name) return false;
        found = item;
        return true;
    });
    return found;
}

Color toColor(const QColor& c) {
    return {static_cast<float>(c.redF()), static_cast<float>(c.greenF()), static_cast<float>(c.blueF()),
            static_cast<float>(c.alphaF())};
}

QColor toQColor(Color c) { return QColor::fromRgbF(c.r, c.g, c.b, c.a); }

// ---- ItemAdapter ----

QQuickItem* ItemAdapter::item() const {
    // The QPointer turns null when QML deletes the item, so using a stale adapter throws here
    // instead of reaching freed memory. read and write pass through here as well.
    if (item_.isNull()) throw NullReferenceError("the screen element was destroyed");
    return item_.data();
}

QVariant ItemAdapter::read(const char* property) const { return item()->property(property); }

// For a name the item does not declare, setProperty does not fail: it adds a dynamic property that
// nothing in the design is bound to.
void ItemAdapter::write(const char* property, const QVariant& value) const { item()->setProperty(property, value); }

// ---- Label ----

QString leftToRight(const QString& text) {
    // Arabic digits have a direction class of their own, DirAN, so testing for letters alone would
    // miss them. A plain "-5" has none of these classes and comes back unchanged.
    const bool rightToLeft = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const auto direction = c.direction();
        return direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirAN ||
               direction == QChar::DirRLE || direction == QChar::DirRLO || direction == QChar::DirRLI;
    });
    if (!rightToLeft) return text;
    QString shown = text;
    // U+061C and U+200F are the invisible Arabic letter mark and right-to-left mark. U+061C
    // followed by "-5" loses the mark and is returned as "-5" between U+202D, which starts the
    // override, and U+202C, which ends it.
    shown.remove(QChar(0x061C)).remove(QChar(0x200F));
    return QChar(0x202D) + shown + QChar(0x202C);
}

namespace {
// The code's own text beside the shown one, when the two differ.
constexpr const char* kWrittenText = "_pasoapasoWrittenText";
}  // namespace

QString writtenText(const QQuickItem* item) {
    QString shown = item->property("text").toString();
    const QVariant written = item->property(kWrittenText);
    // The stored text counts only while its shown form is still what the label displays. If the
    // text was changed by another route, the stored one is stale and the displayed text is
    // returned.
    if (written.isValid() && leftToRight(written.toString()) == shown) return written.toString();
    return shown;
}

std::string QtLabel::text() const { return writtenText(item()).toStdString(); }
void QtLabel::setText(const std::string& text) {
    const QString written = QString::fromStdString(text);
    const QString shown = leftToRight(written);
    // Setting an invalid QVariant removes the dynamic property, so no earlier written text lingers
    // once the two forms agree.
    item()->setProperty(kWrittenText, shown == written ? QVariant() : QVariant(written));
    coverText(shown);
    // A value written is one to follow; a label cleared is not.
    if (!shown.trimmed().isEmpty() && item()->property("text").toString() != shown) screen_->noteShown(item());
    // Written last because the test above needs the old text: writing "5" over "5" notes nothing.
    write("text", shown);
}
bool QtLabel::isShown() const { return ownShown(item()); }
void QtLabel::setShown(bool shown) {
    if (shown) screen_->noteShown(item());
    // Goes through the own flag so that the choice is kept even while an ancestor hides the label.
    setOwnShown(item(), shown);
}
Color QtLabel::color() const { return toColor(read("color").value<QColor>()); }
void QtLabel::setColor(Color color) { write("color", toQColor(color)); }
// QML turns clockwise for positive angles; the app's angles turn clockwise for negative ones.
float QtLabel::rotation() const { return -static_cast<float>(item()->rotation()); }
void QtLabel::setRotation(float degrees) { item()->setRotation(-degrees); }

// ---- EntryField ----

// The field shows the device's decimal mark; the code reads and writes its own text.
std::string QtEntryField::text() const { return read("codeText").toString().toStdString(); }
void QtEntryField::setText(const std::string& text) {
    const QString shown = QString::fromStdString(text);
    coverText(shown);
    // A QML function with untyped parameters takes them as QVariant, hence the QVariant inside
    // Q_ARG; a bare QString would not match its signature.
    QMetaObject::invokeMethod(item(), "setCodeText", Q_ARG(QVariant, QVariant(shown)));
}

Ref<Label> QtEntryField::placeholder() {
    auto* placeholderItem = read("placeholder").value<QQuickItem*>();
    // A field without a placeholder item gives an empty reference.
    if (!placeholderItem) return {};
    return screen_->ref<Label>(placeholderItem, ElementKind::Label);
}

bool QtEntryField::isEditable() const { return read("editable").toBool(); }
void QtEntryField::setEditable(bool editable) { write("editable", editable); }
bool QtEntryField::isOn() const { return read("inputOn").toBool(); }
void QtEntryField::setOn(bool on) { write("inputOn", on); }
Color QtEntryField::backgroundTint() const { return toColor(read("backgroundTint").value<QColor>()); }
void QtEntryField::setBackgroundTint(Color tint) { write("backgroundTint", toQColor(tint)); }
// Inside a focus scope, plain setFocus would only make the field the scope's choice; forcing also
// gives focus to the scopes around it.
void QtEntryField::focus() { item()->forceActiveFocus(Qt::OtherFocusReason); }
bool QtEntryField::needsValue() const { return read("flagged").toBool(); }
void QtEntryField::setNeedsValue(bool needed) { write("flagged", needed); }

// ---- ChoiceList, Switch ----

int QtChoiceList::selectedIndex() const { return read("currentIndex").toInt(); }
void QtChoiceList::setSelectedIndex(int index) { write("currentIndex", index); }
Color QtChoiceList::backgroundTint() const { return toColor(read("backgroundTint").value<QColor>()); }
void QtChoiceList::setBackgroundTint(Color tint) { write("backgroundTint", toQColor(tint)); }

bool QtSwitch::isOn() const { return read("checked").toBool(); }

// ---- Picture ----

Ref<PictureAsset> QtPicture::asset() const {
    auto found = screen_->assetOf(item());
    return found ? Ref<PictureAsset>(std::static_pointer_cast<PictureAsset>(found)) : Ref<PictureAsset>();
}

void QtPicture::setAsset(Ref<PictureAsset> asset) {
    auto* target = item();
    auto picked = asset.lock();
    std::shared_ptr<QtPictureAsset> ours = picked ? std::dynamic_pointer_cast<QtPictureAsset>(picked) : nullptr;
    // An asset of another class carries no URL for QML, so the screen's asset of the same name is
    // looked up instead.
    if (picked && !ours) ours = screen_->asset(picked->name());
    if (hasProperty(target, "asset"))
        target->setProperty("asset", picked ? QString::fromStdString(picked->name()) : QString());
    // An item may declare asset, which takes the name, source, which takes the URL, or both. A
    // null asset clears whichever exist; a name the screen cannot resolve leaves source empty.
    if (hasProperty(target, "source")) target->setProperty("source", ours ? QUrl(ours->url()) : QUrl());
}

Color QtPicture::tint() const {
    auto* target = item();
    if (hasProperty(target, "tint")) return toColor(target->property("tint").value<QColor>());
    const QVariant stored = target->property(kTint);
    // Opaque white is the answer until setTint has stored something.
    return stored.isValid() ? toColor(stored.value<QColor>()) : Color{1, 1, 1, 1};
}

void QtPicture::setTint(Color tint) {
    auto* target = item();
    // Picks the property by the same test as tint(), so what is set here is what is read back
    // there.
    target->setProperty(hasProperty(target, "tint") ? "tint" : kTint, toQColor(tint));
}

bool QtPicture::isShown() const { return ownShown(item()); }
void QtPicture::setShown(bool shown) {
    if (shown) screen_->noteShown(item());
    setOwnShown(item(), shown);
}

// ---- Panel ----

bool QtPanel::isShown() const { return ownShown(item()); }
void QtPanel::setShown(bool shown) {
    if (shown) screen_->noteShown(item());
    setOwnShown(item(), shown);
}

// ---- SceneNode ----

std::string QtSceneNode::name() const { return item()->objectName().toStdString(); }
bool QtSceneNode::isActive() const { return ownShown(item()); }
void QtSceneNode::setActive(bool active) {
    if (active) screen_->noteShown(item());
    setOwnShown(item(), active);
}

Ref<Label> QtSceneNode::label() {
    // The node itself may be the label; otherwise the first in its subtree is taken, hidden ones
    // included.
    auto* found = firstInSubtree(item(), [](QQuickItem* i) { return isTextElement(i); });
    return found ? screen_->ref<Label>(found, ElementKind::Label) : Ref<Label>();
}

Ref<EntryField> QtSceneNode::entryField() {
    auto* found = firstInSubtree(item(), [](QQuickItem* i) { return fitsKind(i, ElementKind::EntryField); });
    return found ? screen_->ref<EntryField>(found, ElementKind::EntryField) : Ref<EntryField>();
}

Vec3 QtSceneNode::localScale() const {
    auto* target = item();
    if (hasProperty(target, "localScale")) return toVec3(target->property("localScale").value<QVector3D>());
    const QVariant stored = target->property(kScale);
    if (stored.isValid()) return toVec3(stored.value<QVector3D>());
    // An item has a single scale factor, so 0.5 reads as 0.5 in x and y, with z fixed at 1.
    const float s = static_cast<float>(target->scale());
    return {s, s, 1};
}

void QtSceneNode::setLocalScale(Vec3 scale) {
    auto* target = item();
    if (hasProperty(target, "localScale")) {
        target->setProperty("localScale", toQVector(scale));
        return;
    }
    // The whole vector is kept because the item's scale holds one number: (2, 3, 1) is drawn at 2
    // but reads back as (2, 3, 1).
    target->setProperty(kScale, toQVector(scale));
    target->setScale(scale.x);
}

Vec3 QtSceneNode::position() const {
    // Fetched even when placed_ gives the answer, so that a destroyed element still throws.
    auto* target = item();
    if (placed_) return *placed_;
    return {static_cast<float>(target->x()), static_cast<float>(target->y()), 0};
}

Rotation QtSceneNode::rotation() const {
    auto* target = item();
    if (turned_) return *turned_;
    // Negated for the same reason as the label's angle: an item turned 90 in QML reads as -90
    // here.
    return {0, 0, -static_cast<float>(target->rotation())};
}

std::size_t QtSceneNode::childCount() const { return static_cast<std::size_t>(item()->childItems().size()); }

Ref<SceneNode> QtSceneNode::child(std::size_t index) {
    const auto children = item()->childItems();
    // With three children, index 3 gives an empty reference, not an error. Hidden children are
    // counted too.
    if (index >= static_cast<std::size_t>(children.size())) return {};
    return screen_->ref<SceneNode>(children[static_cast<qsizetype>(index)], ElementKind::SceneNode);
}

void QtSceneNode::destroy() {
    auto* target = item();
    // The root carries the whole screen, so a call to destroy it does nothing.
    if (target == screen_->rootItem()) return;
    screen_->forget(target);
    target->setVisible(false);
    // Detaching takes the node out of its parent's children at once, so childCount is already
    // right before the deferred deletion happens.
    target->setParentItem(nullptr);
    // Later: the call may come from a handler of an item inside this subtree.
    target->deleteLater();
}

Ref<SceneNode> QtSceneNode::copyAt(Vec3 position, Rotation rotation) {
    auto* source = item();
    QQuickItem* copy = screen_->makeCopy(source);
    if (!copy) return {};
    copyState(source, copy, true);
    // Set after copyState, which leaves the top rotation alone. Only z can be shown on a flat
    // item: a z of 90 becomes -90 in QML.
    copy->setRotation(-rotation.z);
    auto node = std::dynamic_pointer_cast<QtSceneNode>(screen_->adapter(copy, ElementKind::SceneNode));
    if (!node) return {};
    // Kept on the adapter the screen returns for this item, so position() and rotation() answer
    // with the caller's values, x and y turns included.
    node->placed_ = position;
    node->turned_ = rotation;
    return Ref<SceneNode>(node);
}

void QtSceneNode::setParent(Ref<SceneNode> parent, bool) {
    auto* target = item();
    // An empty parent reference means the screen's root.
    QQuickItem* parentItem = screen_->rootItem();
    if (auto locked = parent.lock()) {
        auto* node = dynamic_cast<QtSceneNode*>(locked.get());
        if (!node) throw NullReferenceError("parent node is not on this screen");
        // item() throws if the parent's element is gone, before the target has been moved.
        parentItem = node->item();
    }
    // Positions from the code are kept but not applied: the design's layout places items.
    target->setParentItem(parentItem);
    screen_->noteShown(target);
}

}  // namespace platform::qt
