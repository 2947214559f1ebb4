// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/web/elements.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/errors.h"
#include "platform/web/bridge.h"

namespace platform::web {

// Reads and writes the nodes of a screen's page through the bridge, turning its text into flags,
// numbers, vectors, colours and element references and back. A property read goes through
// NodeAdapter::get, which throws when the page gives no answer, and then through taken, which
// copies the bridge's heap string and frees it; a null becomes an empty string. Node handles found
// on the page go to WebScreen, which keeps one adapter per handle and kind. A handle of 0 means
// that nothing was found and ends as an empty reference.
std::string taken(char* text) {
    if (!text) return {};
    std::string out(text);
    std::free(text);
    return out;
}

namespace {
// Nine significant digits bring a float back unchanged after its trip through text: 0.1f is
// written as 0.100000001.
std::string numberText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.9g", value);
    return buffer;
}

// strtod gives 0 for a piece that is no number, and an empty text gives an empty list. The count
// is whatever the page sent, so callers resize the result before they index it.
std::vector<double> numbers(const std::string& text) {
    std::vector<double> out;
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) out.push_back(std::strtod(item.c_str(), nullptr));
    return out;
}

// Missing components become 0 and surplus ones are dropped: "1,2" gives (1, 2, 0).
Vec3 vec3(const std::string& text) {
    auto n = numbers(text);
    n.resize(3, 0);
    return {static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2])};
}

std::string vec3Text(Vec3 v) { return numberText(v.x) + "," + numberText(v.y) + "," + numberText(v.z); }
}  // namespace

// ---- NodeAdapter ----

std::string NodeAdapter::get(const char* property) const {
    char* answer = paDomGet(handle_, property);
    // Checked on the raw pointer: after taken, a null could not be told from an empty text.
    if (!answered(answer)) throw NullReferenceError("the screen element was destroyed");
    return taken(answer);
}

void NodeAdapter::set(const char* property, const std::string& value) const {
    if (!paDomSet(handle_, property, value.c_str())) throw NullReferenceError("the screen element was destroyed");
}

Color NodeAdapter::colorOf(const char* property) const {
    auto n = numbers(get(property));
    // Missing channels are filled with 1, so three numbers make an opaque colour: "0.5,0,0" gives
    // (0.5, 0, 0, 1).
    n.resize(4, 1);
    return {static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]), static_cast<float>(n[3])};
}

void NodeAdapter::setColor(const char* property, Color c) const {
    set(property, numberText(c.r) + "," + numberText(c.g) + "," + numberText(c.b) + "," + numberText(c.a));
}

// ---- Elements ----

float WebLabel::rotation() const { return static_cast<float>(std::strtod(get("rotation").c_str(), nullptr)); }
void WebLabel::setRotation(float degrees) { set("rotation", numberText(degrees)); }

Ref<Label> WebEntryField::placeholder() {
    // atoi gives 0 for a text that is no number, which then reads as no placeholder.
    const int found = std::atoi(get("placeholder").c_str());
    return found ? screen_->ref<Label>(found, ElementKind::Label) : Ref<Label>();
}

int WebChoiceList::selectedIndex() const { return std::atoi(get("selected").c_str()); }

Ref<PictureAsset> WebPicture::asset() const {
    const std::string name = get("asset");
    if (name.empty()) return {};
    return Ref<PictureAsset>(std::static_pointer_cast<PictureAsset>(screen_->asset(name)));
}

void WebPicture::setAsset(Ref<PictureAsset> asset) {
    // A reference that no longer leads to an asset clears the picture; asset() reads the empty
    // name back as none.
    auto picture = asset.lock();
    set("asset", picture ? picture->name() : std::string());
}

Ref<Label> WebSceneNode::label() {
    const int found = paDomFind(handle_, "", static_cast<int>(ElementKind::Label), 0);
    return found ? screen_->ref<Label>(found, ElementKind::Label) : Ref<Label>();
}

Ref<EntryField> WebSceneNode::entryField() {
    const int found = paDomFind(handle_, "", static_cast<int>(ElementKind::EntryField), 0);
    return found ? screen_->ref<EntryField>(found, ElementKind::EntryField) : Ref<EntryField>();
}

Vec3 WebSceneNode::localScale() const { return vec3(get("scale")); }
void WebSceneNode::setLocalScale(Vec3 scale) { set("scale", vec3Text(scale)); }
Vec3 WebSceneNode::position() const { return vec3(get("position")); }
Rotation WebSceneNode::rotation() const {
    // A scene node turns about three axes, under a property of its own; the "rotation" of WebLabel
    // is a single number.
    const Vec3 v = vec3(get("rotation3"));
    return {v.x, v.y, v.z};
}
std::size_t WebSceneNode::childCount() const {
    return static_cast<std::size_t>(std::strtoul(get("childCount").c_str(), nullptr, 10));
}
Ref<SceneNode> WebSceneNode::child(std::size_t index) {
    // The index is part of the property's name: child 2 is asked for as "child:2".
    const int found = std::atoi(get(("child:" + std::to_string(index)).c_str()).c_str());
    return found ? screen_->ref<SceneNode>(found, ElementKind::SceneNode) : Ref<SceneNode>();
}
// Only the page's node goes. This adapter stays in the screen's map, and its reads and writes
// throw once the page refuses the handle.
void WebSceneNode::destroy() { paDomRemove(handle_); }
Ref<SceneNode> WebSceneNode::copyAt(Vec3 position, Rotation rotation) {
    get("name");  // throws when the original is gone
    // The copy has a handle of its own, and so gets an adapter separate from this one.
    const int copy = paDomCopy(handle_);
    if (!copy) return {};
    auto node = screen_->ref<SceneNode>(copy, ElementKind::SceneNode);
    // Written straight through the bridge with the copy's handle, since set() would move the
    // original.
    paDomSet(copy, "position", vec3Text(position).c_str());
    paDomSet(copy, "rotation3", vec3Text({rotation.x, rotation.y, rotation.z}).c_str());
    return node;
}
void WebSceneNode::setParent(Ref<SceneNode> parent, bool) {
    // Only a WebSceneNode has a handle to send; a missing parent, or one of another class, goes
    // out as 0.
    auto target = std::dynamic_pointer_cast<WebSceneNode>(parent.lock());
    set("parent", std::to_string(target ? target->handle() : 0));
}

// ---- Screen ----

WebScreen::WebScreen(std::string name, int root) : name_(std::move(name)), root_(root) {}

// Retired, not removed: the page keeps showing it until the next screen's first frame.
WebScreen::~WebScreen() { paDomSet(root_, "retire", "1"); }

std::vector<std::string> WebScreen::componentClasses() const {
    std::vector<std::string> out;
    std::istringstream in(taken(paDomGet(root_, "components")));
    std::string name;
    // Skipping empty pieces keeps a doubled comma from adding a class without a name.
    while (std::getline(in, name, ','))
        if (!name.empty()) out.push_back(name);
    return out;
}

std::shared_ptr<Element> WebScreen::element(ElementKind kind, const std::string& name) {
    // Picture assets are known by name and have no node, so they bypass the search and adapter().
    if (kind == ElementKind::PictureAsset) return asset(name);
    // The kind travels as its number, so the values of ElementKind are part of the agreement with
    // the page.
    const int found = paDomFind(root_, name.c_str(), static_cast<int>(kind), 0);
    return found ? adapter(found, kind) : nullptr;
}

Ref<SceneNode> WebScreen::findActive(const std::string& name) {
    const int found = paDomFind(root_, name.c_str(), -1, 1);
    // Wrapped as a scene node whatever else it is; a node already known as a label gets a second
    // adapter here.
    return found ? ref<SceneNode>(found, ElementKind::SceneNode) : Ref<SceneNode>();
}

Ref<SceneNode> WebScreen::root() { return ref<SceneNode>(root_, ElementKind::SceneNode); }

std::shared_ptr<Element> WebScreen::adapter(int handle, ElementKind kind) {
    // The kind belongs to the key because one node may be seen both as a label and as a scene
    // node, by adapters of different classes.
    const auto key = std::make_pair(handle, kind);
    if (auto it = adapters_.find(key); it != adapters_.end()) return it->second;
    std::shared_ptr<Element> made;
    switch (kind) {
        case ElementKind::Label:
            made = std::make_shared<WebLabel>(*this, handle);
            break;
        case ElementKind::EntryField:
            made = std::make_shared<WebEntryField>(*this, handle);
            break;
        case ElementKind::ChoiceList:
            made = std::make_shared<WebChoiceList>(*this, handle);
            break;
        case ElementKind::Switch:
            made = std::make_shared<WebSwitch>(*this, handle);
            break;
        case ElementKind::Picture:
            made = std::make_shared<WebPicture>(*this, handle);
            break;
        case ElementKind::Panel:
            made = std::make_shared<WebPanel>(*this, handle);
            break;
        case ElementKind::SceneNode:
            made = std::make_shared<WebSceneNode>(*this, handle);
            break;
        // Returns before the map is written, so that no null adapter is stored.
        case ElementKind::PictureAsset:
            return nullptr;
    }
    adapters_[key] = made;
    return made;
}

std::shared_ptr<WebPictureAsset> WebScreen::asset(const std::string& name) {
    if (auto it = assets_.find(name); it != assets_.end()) return it->second;
    // The design names its pictures; one it lacks is no asset.
    char* known = paDomGet(root_, ("hasAsset:" + name).c_str());
    // A refusal is not stored, so an unknown name is asked for again next time.
    if (taken(known) != "1") return nullptr;
    auto made = std::make_shared<WebPictureAsset>(name);
    assets_[name] = made;
    return made;
}

std::unique_ptr<LoadedScreen> WebScreenLoader::load(const std::string& name) {
    const int root = paDomLoad(name.c_str());
    if (!root) throw ScreenLoadError("no screen named " + name);
    // Counted after the check, so a failed load does not look like a new screen.
    ++loads_;
    return std::make_unique<WebScreen>(name, root);
}

}  // namespace platform::web
