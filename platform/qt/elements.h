// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

// Element adapters over the QML items of a screen design, found by objectName.

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVector3D>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/elements.h"

namespace platform::qt {

class QtScreen;

// ---- Item helpers ----

// The module's controls say what they are ("Label", "EntryField", ...); other items say nothing.
QString elementKindOf(const QQuickItem* item);
// A Label can be any item with a text and a colour that is not another kind of control.
bool isTextElement(const QQuickItem* item);
bool fitsKind(const QQuickItem* item, ElementKind kind);

// The element's own shown flag, not its effective visibility (which a hidden ancestor
// turns off). Recorded at load, kept by setOwnShown.
bool ownShown(const QQuickItem* item);
void setOwnShown(QQuickItem* item, bool shown);
// Records the own flag of every item under root; the root must have no hidden ancestor.
// Cheapest before the root is in a window, where no change of visibility reaches the window.
void recordOwnVisibility(QQuickItem* root);
// Whether the flags were recorded at the root's present size (size bindings may show or hide).
bool ownVisibilityRecorded(const QQuickItem* root);

// Depth first, in child order. With activeOnly, items not shown are skipped with their subtree.
void walkItems(QQuickItem* root, bool activeOnly, const std::function<bool(QQuickItem*)>& visit);
QQuickItem* findNamed(QQuickItem* root, const QString& name, bool activeOnly);

// Maths reads left to right whatever the number format: a text the code writes that holds a
// right-to-left character (the Arabic letter mark of an "ar" minus sign, Arabic digits) is
// shown under a left-to-right override, without its right-to-left marks (which would also
// pull in a taller fallback font). An isolate alone would not do: inside it the mark still
// turns "-5" into "5-".
QString leftToRight(const QString& text);
// What the code last wrote into a label's text, whatever was shown for it.
QString writtenText(const QQuickItem* item);

Color toColor(const QColor& c);
QColor toQColor(Color c);

// ---- Adapters ----

class ItemAdapter {
public:
    QQuickItem* item() const;
    bool alive() const { return !item_.isNull(); }

protected:
    ItemAdapter(QtScreen& screen, QQuickItem* item) : screen_(&screen), item_(item) {}
    QVariant read(const char* property) const;
    void write(const char* property, const QVariant& value) const;
    QtScreen* screen_;
    QPointer<QQuickItem> item_;
};

class QtLabel : public Label, public ItemAdapter {
public:
    QtLabel(QtScreen& screen, QQuickItem* item) : ItemAdapter(screen, item) {}
    std::string text() const override;
    void setText(const std::string& text) override;
    bool isShown() const override;
    void setShown(bool shown) override;
    Color color() const override;
    void setColor(Color color) override;
    float rotation() const override;
    void setRotation(float degrees) override;
};

class QtEntryField : public EntryField, public ItemAdapter {
public:
    QtEntryField(QtScreen& screen, QQuickItem* item) : ItemAdapter(screen, item) {}
    std::string text() const override;
    void setText(const std::string& text) override;
    Ref<Label> placeholder() override;
    bool isEditable() const override;
    void setEditable(bool editable) override;
    bool isOn() const override;
    void setOn(bool on) override;
    Color backgroundTint() const override;
    void setBackgroundTint(Color tint) override;
    void focus() override;
    bool needsValue() const override;
    void setNeedsValue(bool needed) override;
};

class QtChoiceList : public ChoiceList, public ItemAdapter {
public:
    QtChoiceList(QtScreen& screen, QQuickItem* item) : ItemAdapter(screen, item) {}
    int selectedIndex() const override;
    void setSelectedIndex(int index) override;
    Color backgroundTint() const override;
    void setBackgroundTint(Color tint) override;
};

class QtSwitch : public Switch, public ItemAdapter {
public:
    QtSwitch(QtScreen& screen, QQuickItem* item) : ItemAdapter(screen, item) {}
    bool isOn() const override;
};

class QtPictureAsset : public PictureAsset {
public:
    QtPictureAsset(std::string name, QString url) : name_(std::move(name)), url_(std::move(url)) {}
    std::string name() const override { return name_; }
    const QString& url() const { return url_; }

private:
    std::string name_;
    QString url_;
};

class QtPicture : public Picture, public ItemAdapter {
public:
    QtPicture(QtScreen& screen, QQuickItem* item) : ItemAdapter(screen, item) {}
    Ref<PictureAsset> asset() const override;
    void setAsset(Ref<PictureAsset> asset) override;
    Color tint() const override;
    void setTint(Color tint) override;
    bool isShown() const override;
    void setShown(bool shown) override;
};

class QtPanel : public Panel, public ItemAdapter {
public:
    QtPanel(QtScreen& screen, QQuickItem* item) : ItemAdapter(screen, item) {}
    bool isShown() const override;
    void setShown(bool shown) override;
};

class QtSceneNode : public SceneNode, public ItemAdapter {
public:
    QtSceneNode(QtScreen& screen, QQuickItem* item) : ItemAdapter(screen, item) {}
    std::string name() const override;
    bool isActive() const override;
    void setActive(bool active) override;
    Ref<Label> label() override;
    Ref<EntryField> entryField() override;
    Vec3 localScale() const override;
    void setLocalScale(Vec3 scale) override;
    Vec3 position() const override;
    Rotation rotation() const override;
    std::size_t childCount() const override;
    Ref<SceneNode> child(std::size_t index) override;
    void destroy() override;
    Ref<SceneNode> copyAt(Vec3 position, Rotation rotation) override;
    void setParent(Ref<SceneNode> parent, bool keepWorldPosition) override;

private:
    // Where copyAt placed this copy and how it turned it, as the code gave them: the item's own
    // position and rotation are the design's. Kept here, with the item's one adapter, rather
    // than on the item: a list of a hundred copies made in one step sets them a hundred times.
    std::optional<Vec3> placed_;
    std::optional<Rotation> turned_;
};

}  // namespace platform::qt
