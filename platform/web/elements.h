// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

// Element adapters over the nodes of a screen's page, which hold the state (the text, the own
// shown flag) as a QML item does on the desktop: the adapters only ask and tell.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine.h"

namespace platform::web {

// Presents the nodes of a page as the engine's element interfaces. Each node adapter joins one
// interface with NodeAdapter, which holds the node's handle and turns typed calls into named text
// properties. WebScreen makes the adapters on demand, owns them and resolves references from one
// element to another, while they point back at it and so must not be used after it is gone.
// WebScreenLoader makes the screens and counts them. The class is declared ahead here because
// NodeAdapter stores a pointer to it.
class WebScreen;

// The part common to adapters that stand for a node. It keeps no copy of a property, so two
// adapters of one node cannot disagree. The constructor is protected: it exists only as the base
// of an adapter.
class NodeAdapter {
public:
    int handle() const { return handle_; }

protected:
    NodeAdapter(WebScreen& screen, int handle) : screen_(&screen), handle_(handle) {}
    // Throws the null-reference error when the node is gone.
    std::string get(const char* property) const;
    // Const although it writes, as the change happens on the page and not in the adapter. It
    // throws like get when the page refuses the handle.
    void set(const char* property, const std::string& value) const;
    // Only the exact text "1" is on; an empty text or "true" reads as off.
    bool flag(const char* property) const { return get(property) == "1"; }
    void setFlag(const char* property, bool on) const { set(property, on ? "1" : "0"); }
    Color colorOf(const char* property) const;
    void setColor(const char* property, Color color) const;
    // Not owned. The screen owns its adapters, so a shared pointer back to it would make a cycle
    // that keeps both alive.
    WebScreen* screen_;
    int handle_;
};

class WebLabel : public Label, public NodeAdapter {
public:
    WebLabel(WebScreen& screen, int handle) : NodeAdapter(screen, handle) {}
    std::string text() const override { return get("text"); }
    void setText(const std::string& text) override { set("text", text); }
    bool isShown() const override { return flag("shown"); }
    void setShown(bool shown) override { setFlag("shown", shown); }
    Color color() const override { return colorOf("color"); }
    // Qualified because this one-argument setColor hides the two-argument one inherited from
    // NodeAdapter.
    void setColor(Color color) override { NodeAdapter::setColor("color", color); }
    float rotation() const override;
    void setRotation(float degrees) override;
};

class WebEntryField : public EntryField, public NodeAdapter {
public:
    WebEntryField(WebScreen& screen, int handle) : NodeAdapter(screen, handle) {}
    std::string text() const override { return get("text"); }
    void setText(const std::string& text) override { set("text", text); }
    Ref<Label> placeholder() override;
    bool isEditable() const override { return flag("editable"); }
    void setEditable(bool editable) override { setFlag("editable", editable); }
    // A flag apart from "editable": setting one here does not write the other.
    bool isOn() const override { return flag("on"); }
    void setOn(bool on) override { setFlag("on", on); }
    Color backgroundTint() const override { return colorOf("tint"); }
    void setBackgroundTint(Color tint) override { NodeAdapter::setColor("tint", tint); }
    // A command sent as a property write; nothing here reads it back.
    void focus() override { set("focus", "1"); }
    bool needsValue() const override { return flag("needsValue"); }
    void setNeedsValue(bool needed) override { setFlag("needsValue", needed); }
};

class WebChoiceList : public ChoiceList, public NodeAdapter {
public:
    WebChoiceList(WebScreen& screen, int handle) : NodeAdapter(screen, handle) {}
    // Asked of the page at each call, so a choice made there since the last call is seen.
    int selectedIndex() const override;
    void setSelectedIndex(int index) override { set("selected", std::to_string(index)); }
    Color backgroundTint() const override { return colorOf("tint"); }
    void setBackgroundTint(Color tint) override { NodeAdapter::setColor("tint", tint); }
};

class WebSwitch : public Switch, public NodeAdapter {
public:
    WebSwitch(WebScreen& screen, int handle) : NodeAdapter(screen, handle) {}
    // Read from "checked", while the entry field's isOn reads "on".
    bool isOn() const override { return flag("checked"); }
};

// Has neither node nor handle, only a name fixed when it is made. WebScreen::asset makes it once
// the page has confirmed the name, and hands out the same object for that name afterwards.
class WebPictureAsset : public PictureAsset {
public:
    explicit WebPictureAsset(std::string name) : name_(std::move(name)) {}
    std::string name() const override { return name_; }

private:
    std::string name_;
};

class WebPicture : public Picture, public NodeAdapter {
public:
    WebPicture(WebScreen& screen, int handle) : NodeAdapter(screen, handle) {}
    // The page holds only the asset's name; the screen turns it back into the object, so equal
    // names lead to the same asset.
    Ref<PictureAsset> asset() const override;
    void setAsset(Ref<PictureAsset> asset) override;
    Color tint() const override { return colorOf("tint"); }
    void setTint(Color tint) override { NodeAdapter::setColor("tint", tint); }
    bool isShown() const override { return flag("shown"); }
    void setShown(bool shown) override { setFlag("shown", shown); }
};

class WebPanel : public Panel, public NodeAdapter {
public:
    WebPanel(WebScreen& screen, int handle) : NodeAdapter(screen, handle) {}
    bool isShown() const override { return flag("shown"); }
    void setShown(bool shown) override { setFlag("shown", shown); }
};

// The general view of a node, whose handle may also have a label or entry field adapter. Its
// label() and entryField() search the page from this node.
class WebSceneNode : public SceneNode, public NodeAdapter {
public:
    WebSceneNode(WebScreen& screen, int handle) : NodeAdapter(screen, handle) {}
    std::string name() const override { return get("name"); }
    // The same property as isShown in the other adapters: hiding a label also makes the scene node
    // of its handle inactive.
    bool isActive() const override { return flag("shown"); }
    void setActive(bool active) override { setFlag("shown", active); }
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
};

// A screen as the page built it: its root node, its components and its pictures.
class WebScreen : public LoadedScreen {
public:
    WebScreen(std::string name, int root);
    ~WebScreen() override;
    std::string name() const override { return name_; }
    std::vector<std::string> componentClasses() const override;
    std::shared_ptr<Element> element(ElementKind kind, const std::string& name) override;
    Ref<SceneNode> findActive(const std::string& name) override;
    Ref<SceneNode> root() override;

    // For callers that write to the root node themselves, as the session does when it opens a
    // screen.
    int rootHandle() const { return root_; }
    // The adapter of a node for a kind, made once.
    std::shared_ptr<Element> adapter(int handle, ElementKind kind);
    // T must fit the kind. If it does not, or if there is no adapter, the cast gives null and the
    // reference is empty, so a mismatch shows as a missing element.
    template <class T>
    Ref<T> ref(int handle, ElementKind kind) {
        return Ref<T>(std::dynamic_pointer_cast<T>(adapter(handle, kind)));
    }
    std::shared_ptr<WebPictureAsset> asset(const std::string& name);

private:
    std::string name_;
    int root_;
    // Filled on demand and not trimmed: an adapter lives as long as the screen, even after its
    // node was destroyed.
    std::map<std::pair<int, ElementKind>, std::shared_ptr<Element>> adapters_;
    // Holds only names the page has confirmed, so an entry is never null.
    std::map<std::string, std::shared_ptr<WebPictureAsset>, std::less<>> assets_;
};

class WebScreenLoader : public ScreenLoader {
public:
    // Throws ScreenLoadError if the page has no such screen. The caller owns the result, and
    // destroying it retires the page's root node.
    std::unique_ptr<LoadedScreen> load(const std::string& name) override;
    // How many screens it has loaded: a new screen may take the address of the one it replaced.
    std::uint64_t loads() const { return loads_; }

private:
    std::uint64_t loads_ = 0;
};

}  // namespace platform::web
