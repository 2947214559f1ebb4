// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

// Std-only implementations of every platform interface, for tests and benchmarks: a virtual
// clock, a scene tree of named nodes, and services that record what they were asked.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine.h"

namespace platform::memory {

class VirtualClock : public Clock {
public:
    double now() const override { return now_; }
    void set(double t) { now_ = t; }
    void advance(double dt) { now_ += dt; }

private:
    double now_ = 0;
};

class MemoryBackKey : public BackKey {
public:
    bool held() const override { return held_; }
    bool pressedThisFrame() const override { return pressed_; }
    void frameEnded() override;
    // Down for the next frame only.
    void tap();
    // Down from the next frame until release().
    void hold();
    void release() {
        held_ = false;
        pressed_ = false;
    }

private:
    bool held_ = false;
    bool pressed_ = false;
    bool releaseAfterFrame_ = false;
};

class MemoryDisplay : public Display {
public:
    ScreenOrientation orientation() const override { return orientation_; }
    void setOrientation(ScreenOrientation o) override { orientation_ = o; }

private:
    ScreenOrientation orientation_ = ScreenOrientation::Portrait;
};

class MemoryFormats : public NumberFormats {
public:
    MemoryFormats() : current_(NumberFormat::invariant()) {}
    const NumberFormat& current() const override { return current_; }
    void setCurrent(NumberFormat f) { current_ = std::move(f); }

private:
    NumberFormat current_;
};

// A format with decimal "," and group ".", for tests of the current format.
NumberFormat decimalCommaFormat();

class MemoryLog : public DeveloperLog {
public:
    void write(const std::string& message) override { lines.push_back(message); }
    std::vector<std::string> lines;
};

// English unless a test gives entries: then the core's words are seen to pass through here.
class MemoryTexts : public TextCatalogue {
public:
    std::string translate(std::string_view context, std::string_view source) const override;
    void add(std::string context, std::string source, std::string text) {
        entries_[{std::move(context), std::move(source)}] = std::move(text);
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> entries_;
};

class MemoryErrors : public ErrorChannel {
public:
    void report(const std::string& message) override { lines.push_back(message); }
    std::vector<std::string> lines;
};

// ---- Ads: loads complete after `loadDelay` seconds of the clock, or fail. ----

class MemoryAdService;

class MemoryFullScreenAd : public FullScreenAd {
public:
    MemoryFullScreenAd(MemoryAdService& service, std::string unitId) : service_(service), unitId_(std::move(unitId)) {}
    void load(const AdRequest& request) override;
    bool isLoaded() const override;
    void show() override;
    void subscribeClosed(std::function<void()> handler) override { closedHandlers_.push_back(std::move(handler)); }

    const std::string& unitId() const { return unitId_; }
    bool isShowing() const { return showing_; }
    int loadCount() const { return loads_; }
    int showCount() const { return shows_; }
    std::size_t closedHandlerCount() const { return closedHandlers_.size(); }
    // The user dismisses the shown ad.
    void close();

private:
    MemoryAdService& service_;
    std::string unitId_;
    std::optional<double> loadCompletesAt_;
    bool loadFails_ = false;
    bool showing_ = false;
    int loads_ = 0;
    int shows_ = 0;
    std::vector<std::function<void()>> closedHandlers_;
};

class MemoryBanner : public Banner {
public:
    MemoryBanner(MemoryAdService& service, std::string unitId) : service_(service), unitId_(std::move(unitId)) {}
    void load(const AdRequest& request) override;
    void hide() override;
    void destroy() override;

    const std::string& unitId() const { return unitId_; }
    // Loaded, not hidden, not destroyed.
    bool isVisible() const;
    bool isHidden() const { return hidden_; }
    bool isDestroyed() const { return destroyed_; }

private:
    MemoryAdService& service_;
    std::string unitId_;
    std::optional<double> loadCompletesAt_;
    bool loadFails_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
};

class MemoryAdService : public AdService {
public:
    MemoryAdService(const Clock& clock, ServiceDispatch dispatch) : clock_(clock), dispatch_(std::move(dispatch)) {}
    void initialize(std::function<void()> done) override;
    std::shared_ptr<FullScreenAd> createFullScreenAd(const std::string& unitId) override;
    std::shared_ptr<Banner> createBanner(const std::string& unitId, BannerSize size, BannerPosition position) override;
    AdRequest buildRequest() override;

    // Every call in order, e.g. "initialize", "createFullScreenAd ID", "load ID", "show ID",
    // "createBanner ID", "loadBanner ID", "hideBanner ID", "destroyBanner ID", "buildRequest".
    std::vector<std::string> calls;
    double loadDelay = 1.0;
    bool failLoads = false;
    std::vector<std::shared_ptr<MemoryFullScreenAd>> fullScreenAds;
    std::vector<std::shared_ptr<MemoryBanner>> banners;
    // The ad being shown, if any.
    MemoryFullScreenAd* shownAd() const;
    const Clock& clock() const { return clock_; }

private:
    friend class MemoryFullScreenAd;
    const Clock& clock_;
    ServiceDispatch dispatch_;
};

// ---- Review: operations complete after a delay, with an error code you set. ----

class MemoryOperation : public ReviewRequest {
public:
    MemoryOperation(const Clock& clock, double completesAt, int error, std::optional<ReviewToken> token)
        : clock_(clock), completesAt_(completesAt), error_(error), token_(std::move(token)) {}
    bool isDone() const override { return clock_.now() >= completesAt_; }
    int errorCode() const override { return isDone() ? error_ : 0; }
    std::optional<ReviewToken> result() const override;

private:
    const Clock& clock_;
    double completesAt_;
    int error_;
    std::optional<ReviewToken> token_;
};

class MemoryReviewService : public ReviewService {
public:
    explicit MemoryReviewService(const Clock& clock) : clock_(clock) {}
    std::shared_ptr<ReviewClient> createClient() override;

    // "createClient N", "requestReviewFlow N", "launchReviewFlow N TOKEN" (N: client number).
    std::vector<std::string> calls;
    double requestDelay = 0.5;
    int requestError = 0;
    double launchDelay = 0.5;
    int launchError = 0;

private:
    friend class MemoryReviewClient;
    const Clock& clock_;
    int clients_ = 0;
    int tokens_ = 0;
};

// ---- Scene ----

class MemoryScreen;

class MemoryNode : public SceneNode, public std::enable_shared_from_this<MemoryNode> {
public:
    MemoryNode(MemoryScreen& screen, std::string name) : screen_(&screen), name_(std::move(name)) {}

    std::string name() const override { return name_; }
    bool isActive() const override { return active_; }
    void setActive(bool active) override { active_ = active; }
    Ref<Label> label() override;
    Ref<EntryField> entryField() override;
    Vec3 localScale() const override { return scale_; }
    void setLocalScale(Vec3 s) override { scale_ = s; }
    Vec3 position() const override { return position_; }
    Rotation rotation() const override { return rotation_; }
    std::size_t childCount() const override { return children_.size(); }
    Ref<SceneNode> child(std::size_t index) override;
    void destroy() override;
    Ref<SceneNode> copyAt(Vec3 position, Rotation rotation) override;
    void setParent(Ref<SceneNode> parent, bool keepWorldPosition) override;

    // Builder and inspection helpers.
    std::shared_ptr<MemoryNode> add(const std::string& name);
    template <class E>
    std::shared_ptr<E> carry() {
        auto e = std::make_shared<E>(*this);
        element_ = e;
        return e;
    }
    const std::shared_ptr<Element>& element() const { return element_; }
    const std::vector<std::shared_ptr<MemoryNode>>& children() const { return children_; }
    MemoryNode* parent() const { return parent_; }
    MemoryScreen& screen() const { return *screen_; }
    // Active itself and all its ancestors.
    bool activeInTree() const;
    void setPosition(Vec3 p) { position_ = p; }

private:
    friend class MemoryScreen;
    std::shared_ptr<MemoryNode> clone(MemoryNode* parent) const;

    MemoryScreen* screen_;
    std::string name_;
    bool active_ = true;
    Vec3 scale_{1, 1, 1};
    Vec3 position_{};
    Rotation rotation_{};
    std::shared_ptr<Element> element_;
    std::vector<std::shared_ptr<MemoryNode>> children_;
    MemoryNode* parent_ = nullptr;
};

class MemoryLabel : public Label {
public:
    explicit MemoryLabel(MemoryNode& node) : node_(&node) {}
    std::string text() const override { return text_; }
    void setText(const std::string& t) override { text_ = t; }
    bool isShown() const override { return shown_; }
    void setShown(bool s) override { shown_ = s; }
    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }
    float rotation() const override { return rotation_; }
    void setRotation(float d) override { rotation_ = d; }
    // Shown and on an active branch: what a user would see.
    bool visible() const { return shown_ && node_->activeInTree(); }
    MemoryNode& node() const { return *node_; }

private:
    MemoryNode* node_;
    std::string text_;
    bool shown_ = true;
    Color color_{0, 0, 0, 1};
    float rotation_ = 0;
};

class MemoryEntryField : public EntryField {
public:
    explicit MemoryEntryField(MemoryNode& node);
    std::string text() const override { return text_; }
    void setText(const std::string& t) override { text_ = t; }
    Ref<Label> placeholder() override { return placeholder_; }
    bool isEditable() const override { return editable_; }
    void setEditable(bool e) override { editable_ = e; }
    bool isOn() const override { return on_; }
    void setOn(bool on) override { on_ = on; }
    Color backgroundTint() const override { return tint_; }
    void setBackgroundTint(Color c) override { tint_ = c; }
    void focus() override;
    bool needsValue() const override { return needsValue_; }
    void setNeedsValue(bool needed) override { needsValue_ = needed; }

    // As a user types: refused when off or not editable. Returns whether it took the text.
    bool type(const std::string& t);
    bool hasFocus() const;
    MemoryLabel& placeholderLabel() { return *placeholder_; }
    MemoryNode& node() const { return *node_; }

private:
    MemoryNode* node_;
    std::string text_;
    bool editable_ = true;
    bool on_ = true;
    bool needsValue_ = false;
    Color tint_{1, 1, 1, 1};
    std::shared_ptr<MemoryLabel> placeholder_;
};

class MemoryChoiceList : public ChoiceList {
public:
    explicit MemoryChoiceList(MemoryNode&) {}
    int selectedIndex() const override { return index_; }
    void setSelectedIndex(int i) override { index_ = i; }
    Color backgroundTint() const override { return tint_; }
    void setBackgroundTint(Color c) override { tint_ = c; }

private:
    int index_ = 0;
    Color tint_{1, 1, 1, 1};
};

class MemorySwitch : public Switch {
public:
    explicit MemorySwitch(MemoryNode&) {}
    bool isOn() const override { return on_; }
    void set(bool on) { on_ = on; }

private:
    bool on_ = false;
};

class MemoryPictureAsset : public PictureAsset {
public:
    explicit MemoryPictureAsset(std::string name) : name_(std::move(name)) {}
    std::string name() const override { return name_; }

private:
    std::string name_;
};

class MemoryPicture : public Picture {
public:
    explicit MemoryPicture(MemoryNode& node) : node_(&node) {}
    Ref<PictureAsset> asset() const override { return asset_; }
    void setAsset(Ref<PictureAsset> a) override { asset_ = std::move(a); }
    Color tint() const override { return tint_; }
    void setTint(Color c) override { tint_ = c; }
    bool isShown() const override { return shown_; }
    void setShown(bool s) override { shown_ = s; }
    bool visible() const { return shown_ && node_->activeInTree(); }

private:
    MemoryNode* node_;
    Ref<PictureAsset> asset_;
    Color tint_{1, 1, 1, 1};
    bool shown_ = true;
};

// A panel is its node's active flag, so a hidden panel hides and un-finds its subtree.
class MemoryPanel : public Panel {
public:
    explicit MemoryPanel(MemoryNode& node) : node_(&node) {}
    bool isShown() const override { return node_->isActive(); }
    void setShown(bool s) override { node_->setActive(s); }

private:
    MemoryNode* node_;
};

class MemoryScreen : public LoadedScreen {
public:
    MemoryScreen(std::string name, std::vector<std::string> components, bool createMissing);

    std::string name() const override { return name_; }
    std::vector<std::string> componentClasses() const override { return components_; }
    std::shared_ptr<Element> element(ElementKind kind, const std::string& name) override;
    Ref<SceneNode> findActive(const std::string& name) override;
    Ref<SceneNode> root() override { return root_; }

    std::shared_ptr<MemoryNode> rootNode() const { return root_; }
    // First node of that name anywhere in the tree, active or not.
    std::shared_ptr<MemoryNode> node(const std::string& name) const;
    std::shared_ptr<MemoryPictureAsset> addAsset(const std::string& name);
    // Typed lookups for tests; nullptr if absent or of another kind.
    MemoryLabel* label(const std::string& name) const;
    MemoryEntryField* entryField(const std::string& name) const;
    MemoryChoiceList* choiceList(const std::string& name) const;
    MemorySwitch* switchElement(const std::string& name) const;
    MemoryPicture* picture(const std::string& name) const;
    MemoryPanel* panel(const std::string& name) const;

    // The field that has the focus on this screen: none on a fresh one, and none once the
    // field that had it is gone.
    const MemoryEntryField* focusedField() const;
    void setFocusedField(const std::shared_ptr<MemoryEntryField>& field) { focused_ = field; }

private:
    std::weak_ptr<MemoryEntryField> focused_;
    std::string name_;
    std::vector<std::string> components_;
    bool createMissing_;
    std::shared_ptr<MemoryNode> root_;
    std::map<std::string, std::shared_ptr<MemoryPictureAsset>> assets_;
};

// Screens by name. A screen design is the list of its components plus a builder that adds
// nodes; with createMissing, every field a component binds that the builder did not add is
// made at load (as a node under the root), so tests only build what their case needs.
class MemoryScreenLoader : public ScreenLoader {
public:
    using Builder = std::function<void(MemoryScreen&)>;
    void add(const std::string& name, std::vector<std::string> components, Builder builder = {},
             bool createMissing = true);
    std::unique_ptr<LoadedScreen> load(const std::string& name) override;
    // The screen most recently loaded (owned by the engine).
    MemoryScreen* current() const { return current_; }

private:
    struct Design {
        std::vector<std::string> components;
        Builder builder;
        bool createMissing;
    };
    std::map<std::string, Design> designs_;
    MemoryScreen* current_ = nullptr;
};

// Everything wired together: the fixture most tests start from.
class MemoryPlatform {
public:
    // `registry` must outlive the platform.
    explicit MemoryPlatform(const ComponentRegistry& registry);

    VirtualClock clock;
    MemoryScreenLoader screens;
    MemoryBackKey backKey;
    MemoryDisplay display;
    MemoryFormats formats;
    MemoryAdService ads{clock, [this](const std::function<void()>& handler) { engine.dispatch(handler); }};
    MemoryReviewService review{clock};
    MemoryLog log;
    MemoryErrors errors;
    MemoryTexts texts;
    Engine engine;

    static constexpr double kFrame = 1.0 / 60.0;

    // Advances the clock one frame and runs it.
    void step(double frameSeconds = kFrame);
    // Runs frames of `frameSeconds` until `seconds` of virtual time have passed.
    void advance(double seconds, double frameSeconds = kFrame);
    // Loads a screen by name and returns it.
    MemoryScreen& load(const std::string& name);
    MemoryScreen& screen() const;
    // Calls "Class.Operation"; fails the test-visible way (throws std::logic_error) if absent.
    void call(const std::string& qualifiedOperation);
    // Types into the entry field named `field` as a user would (refused when off or not
    // editable); the test then calls whatever operation the design binds to the edit.
    void type(const std::string& field, const std::string& text);
};

}  // namespace platform::memory
