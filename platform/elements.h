// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <cstddef>
#include <string>

#include "platform/ref.h"

namespace platform {

// Red, green, blue, alpha, each 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color&, const Color&) = default;
    static constexpr Color fromBytes(int r, int g, int b, int a = 255) {
        const auto unit = [](int byte) { return static_cast<float>(byte) / 255.0f; };
        return {unit(r), unit(g), unit(b), unit(a)};
    }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

// Euler angles in degrees; the screen plane turns about z (negative turns clockwise).
struct Rotation {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Rotation&, const Rotation&) = default;
};

enum class ElementKind { Label, EntryField, ChoiceList, Switch, Picture, PictureAsset, Panel, SceneNode };

const char* toString(ElementKind kind);

class Element {
public:
    virtual ~Element() = default;
    virtual ElementKind kind() const = 0;
};

class Label : public Element {
public:
    ElementKind kind() const override { return ElementKind::Label; }
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    virtual bool isShown() const = 0;
    virtual void setShown(bool shown) = 0;
    virtual Color color() const = 0;
    virtual void setColor(Color color) = 0;
    // Absolute angle in the screen plane, degrees.
    virtual float rotation() const = 0;
    virtual void setRotation(float degrees) = 0;
};

class EntryField : public Element {
public:
    ElementKind kind() const override { return ElementKind::EntryField; }
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    virtual Ref<Label> placeholder() = 0;
    // Not editable: greyed, takes no typing.
    virtual bool isEditable() const = 0;
    virtual void setEditable(bool editable) = 0;
    // Off: takes no input at all.
    virtual bool isOn() const = 0;
    virtual void setOn(bool on) = 0;
    virtual Color backgroundTint() const = 0;
    virtual void setBackgroundTint(Color tint) = 0;
    virtual void focus() = 0;
    // Marked as the field an operation needs filled before it can go on.
    virtual bool needsValue() const = 0;
    virtual void setNeedsValue(bool needed) = 0;
};

class ChoiceList : public Element {
public:
    ElementKind kind() const override { return ElementKind::ChoiceList; }
    virtual int selectedIndex() const = 0;
    virtual void setSelectedIndex(int index) = 0;
    virtual Color backgroundTint() const = 0;
    virtual void setBackgroundTint(Color tint) = 0;
};

class Switch : public Element {
public:
    ElementKind kind() const override { return ElementKind::Switch; }
    virtual bool isOn() const = 0;
};

class PictureAsset : public Element {
public:
    ElementKind kind() const override { return ElementKind::PictureAsset; }
    virtual std::string name() const = 0;
};

class Picture : public Element {
public:
    ElementKind kind() const override { return ElementKind::Picture; }
    virtual Ref<PictureAsset> asset() const = 0;
    virtual void setAsset(Ref<PictureAsset> asset) = 0;
    virtual Color tint() const = 0;
    virtual void setTint(Color tint) = 0;
    virtual bool isShown() const = 0;
    virtual void setShown(bool shown) = 0;
};

class Panel : public Element {
public:
    ElementKind kind() const override { return ElementKind::Panel; }
    virtual bool isShown() const = 0;
    virtual void setShown(bool shown) = 0;
};

class SceneNode : public Element {
public:
    ElementKind kind() const override { return ElementKind::SceneNode; }
    virtual std::string name() const = 0;
    // Its own flag; a node counts as active only if its ancestors are active too.
    virtual bool isActive() const = 0;
    virtual void setActive(bool active) = 0;
    // The element this node carries, or an empty reference.
    virtual Ref<Label> label() = 0;
    virtual Ref<EntryField> entryField() = 0;
    virtual Vec3 localScale() const = 0;
    virtual void setLocalScale(Vec3 scale) = 0;
    virtual Vec3 position() const = 0;
    virtual Rotation rotation() const = 0;
    virtual std::size_t childCount() const = 0;
    virtual Ref<SceneNode> child(std::size_t index) = 0;
    // Destroys this node and everything under it.
    virtual void destroy() = 0;
    // A copy of this node and its subtree at a world position and orientation, under the
    // screen's root until it is given a parent.
    virtual Ref<SceneNode> copyAt(Vec3 position, Rotation rotation) = 0;
    virtual void setParent(Ref<SceneNode> parent, bool keepWorldPosition) = 0;
};

}  // namespace platform
