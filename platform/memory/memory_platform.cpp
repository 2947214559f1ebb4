// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/memory/memory_platform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform::memory {

// Starts from the invariant format, so whatever is not set here keeps its invariant value.
NumberFormat decimalCommaFormat() {
    NumberFormat f = NumberFormat::invariant();
    f.decimalSeparator = ",";
    f.groupSeparator = ".";
    f.currencySymbol = "€";
    f.positiveInfinity = "∞";
    f.negativeInfinity = "-∞";
    return f;
}

// ---- Back key ----

void MemoryBackKey::frameEnded() {
    // A press lasts a single frame. A tap is also released here, while a held key stays down.
    pressed_ = false;
    if (releaseAfterFrame_) {
        held_ = false;
        releaseAfterFrame_ = false;
    }
}

void MemoryBackKey::tap() {
    held_ = true;
    pressed_ = true;
    releaseAfterFrame_ = true;
}

// Only the change from up to down counts as a press, so holding a key that is already down gives
// no second one. Clearing `releaseAfterFrame_` turns a tap made in the same frame into a hold.
void MemoryBackKey::hold() {
    if (!held_) pressed_ = true;
    held_ = true;
    releaseAfterFrame_ = false;
}

// ---- Ads ----

void MemoryFullScreenAd::load(const AdRequest&) {
    // The call is logged before anything else, so `calls` shows what the app asked for even when
    // it has no effect.
    service_.calls.push_back("load " + unitId_);
    ++loads_;
    loadFails_ = service_.failLoads;
    // No timer is involved: the load only notes when it will be complete, and isLoaded() compares
    // that with the clock. A load at 2.0 with a delay of 1.0 counts as loaded from 3.0 on, 3.0
    // included. Loading again before then starts the wait anew.
    loadCompletesAt_ = service_.clock().now() + service_.loadDelay;
}

bool MemoryFullScreenAd::isLoaded() const {
    return loadCompletesAt_ && !loadFails_ && service_.clock().now() >= *loadCompletesAt_;
}

void MemoryFullScreenAd::show() {
    service_.calls.push_back("show " + unitId_);
    if (!isLoaded()) return;
    ++shows_;
    showing_ = true;
    // Showing uses the load up, so isLoaded() is false until the app loads again.
    loadCompletesAt_.reset();
}

void MemoryFullScreenAd::close() {
    if (!showing_) return;
    // Cleared before the handlers run, so a handler that calls close() again raises no second
    // event.
    showing_ = false;
    // Copies: a handler may subscribe again.
    const auto handlers = closedHandlers_;
    for (const auto& handler : handlers) service_.dispatch_(handler);
}

void MemoryBanner::load(const AdRequest&) {
    service_.calls.push_back("loadBanner " + unitId_);
    loadFails_ = service_.failLoads;
    loadCompletesAt_ = service_.clock().now() + service_.loadDelay;
}

void MemoryBanner::hide() {
    service_.calls.push_back("hideBanner " + unitId_);
    hidden_ = true;
}

void MemoryBanner::destroy() {
    service_.calls.push_back("destroyBanner " + unitId_);
    destroyed_ = true;
}

// Worked out from the clock on each call, so a banner hidden or destroyed during its load never
// appears when the delay ends.
bool MemoryBanner::isVisible() const {
    return loadCompletesAt_ && !loadFails_ && service_.clock().now() >= *loadCompletesAt_ && !hidden_ && !destroyed_;
}

void MemoryAdService::initialize(std::function<void()> done) {
    calls.emplace_back("initialize");
    // Runs at once, inside this call and without the dispatcher, so code after initialize()
    // already sees its effects.
    if (done) done();
}

std::shared_ptr<FullScreenAd> MemoryAdService::createFullScreenAd(const std::string& unitId) {
    calls.push_back("createFullScreenAd " + unitId);
    auto ad = std::make_shared<MemoryFullScreenAd>(*this, unitId);
    // The service keeps a strong reference, so an ad stays here for inspection after the app has
    // dropped its own.
    fullScreenAds.push_back(ad);
    return ad;
}

std::shared_ptr<Banner> MemoryAdService::createBanner(const std::string& unitId, BannerSize, BannerPosition) {
    calls.push_back("createBanner " + unitId);
    auto banner = std::make_shared<MemoryBanner>(*this, unitId);
    banners.push_back(banner);
    return banner;
}

AdRequest MemoryAdService::buildRequest() {
    calls.emplace_back("buildRequest");
    return {};
}

MemoryFullScreenAd* MemoryAdService::shownAd() const {
    for (const auto& ad : fullScreenAds)
        if (ad->isShowing()) return ad.get();
    return nullptr;
}

// ---- Review ----

std::optional<ReviewToken> MemoryOperation::result() const {
    // The token exists from the moment of the request but is withheld until the operation is done,
    // and for good if it ended with an error.
    if (!isDone() || error_ != 0) return std::nullopt;
    return token_;
}

class MemoryReviewClient : public ReviewClient {
public:
    MemoryReviewClient(MemoryReviewService& service, int number) : service_(service), number_(number) {}

    std::shared_ptr<ReviewRequest> requestReviewFlow() override {
        service_.calls.push_back("requestReviewFlow " + std::to_string(number_));
        const auto& clock = service_.clock_;
        std::optional<ReviewToken> token;
        // Only a request that will succeed takes a number: a success, a failure and a success give
        // token1, none, token2. The count belongs to the service, so tokens differ between clients
        // too.
        if (service_.requestError == 0) token = ReviewToken{"token" + std::to_string(++service_.tokens_)};
        return std::make_shared<MemoryOperation>(clock, clock.now() + service_.requestDelay, service_.requestError,
                                                 token);
    }

    std::shared_ptr<PendingOperation> launchReviewFlow(const ReviewToken& token) override {
        service_.calls.push_back("launchReviewFlow " + std::to_string(number_) + " " + token.value);
        const auto& clock = service_.clock_;
        return std::make_shared<MemoryOperation>(clock, clock.now() + service_.launchDelay, service_.launchError,
                                                 std::nullopt);
    }

private:
    MemoryReviewService& service_;
    int number_;
};

std::shared_ptr<ReviewClient> MemoryReviewService::createClient() {
    ++clients_;
    calls.push_back("createClient " + std::to_string(clients_));
    return std::make_shared<MemoryReviewClient>(*this, clients_);
}

// ---- Scene ----

Ref<Label> MemoryNode::label() { return Ref<Label>(std::dynamic_pointer_cast<Label>(element_)); }

// As with label(), the reference is empty when the node carries nothing or an element of another
// kind.
Ref<EntryField> MemoryNode::entryField() { return Ref<EntryField>(std::dynamic_pointer_cast<EntryField>(element_)); }

Ref<SceneNode> MemoryNode::child(std::size_t index) {
    // An index past the end gives an empty reference rather than an error here.
    if (index >= children_.size()) return {};
    return Ref<SceneNode>(std::static_pointer_cast<SceneNode>(children_[index]));
}

void MemoryNode::destroy() {
    if (!parent_) return;  // the root lives as long as its screen
    auto& siblings = parent_->children_;
    auto self = shared_from_this();  // keep alive until erased
    // Children are owned by their parent's list and point back with a plain pointer, so leaving
    // the list frees the node and its subtree unless someone else holds them. `parent_` is cleared
    // so that a second destroy() returns early.
    std::erase(siblings, self);
    parent_ = nullptr;
}

// Copies the node and everything below it. The copy points to `parent`, but the caller must add it
// to that parent's children, as copyAt() and the recursion below do; until then only the returned
// pointer owns it.
std::shared_ptr<MemoryNode> MemoryNode::clone(MemoryNode* parent) const {
    auto copy = std::make_shared<MemoryNode>(*screen_, name_);
    copy->active_ = active_;
    copy->scale_ = scale_;
    copy->position_ = position_;
    copy->rotation_ = rotation_;
    copy->parent_ = parent;
    if (auto l = std::dynamic_pointer_cast<MemoryLabel>(element_)) {
        auto e = copy->carry<MemoryLabel>();
        e->setText(l->text());
        e->setShown(l->isShown());
        e->setColor(l->color());
        e->setRotation(l->rotation());
    } else if (auto f = std::dynamic_pointer_cast<MemoryEntryField>(element_)) {
        // Only the text is taken over; the rest is as in a newly made field.
        auto e = copy->carry<MemoryEntryField>();
        e->setText(f->text());
    } else if (element_) {
        // Other kinds are never templates; a copy carries a fresh element of the kind.
        if (std::dynamic_pointer_cast<MemoryPanel>(element_))
            copy->carry<MemoryPanel>();
        else if (std::dynamic_pointer_cast<MemoryPicture>(element_))
            copy->carry<MemoryPicture>();
    }
    for (const auto& c : children_) copy->children_.push_back(c->clone(copy.get()));
    return copy;
}

// The copy goes under the screen's root, wherever the source stands, and becomes its last child.
// It takes the position and rotation given here but keeps the source's scale and active flag.
Ref<SceneNode> MemoryNode::copyAt(Vec3 position, Rotation rotation) {
    auto root = screen_->rootNode();
    auto copy = clone(root.get());
    copy->position_ = position;
    copy->rotation_ = rotation;
    root->children_.push_back(copy);
    return Ref<SceneNode>(std::static_pointer_cast<SceneNode>(copy));
}

void MemoryNode::setParent(Ref<SceneNode> parent, bool) {
    auto target = std::dynamic_pointer_cast<MemoryNode>(parent.lock());
    // Checked before the node leaves its old parent, so a failed call leaves the tree as it was.
    if (!target) throw NullReferenceError("setParent to a missing node");
    // Held here because erasing it from the old parent may drop the last other reference. Moving a
    // node to the parent it already has puts it last among its siblings.
    auto self = shared_from_this();
    if (parent_) std::erase(parent_->children_, self);
    parent_ = target.get();
    target->children_.push_back(self);
}

std::shared_ptr<MemoryNode> MemoryNode::add(const std::string& name) {
    auto n = std::make_shared<MemoryNode>(*screen_, name);
    n->parent_ = this;
    children_.push_back(n);
    return n;
}

// A node counts only if it and every ancestor are active: an active label in an inactive panel
// gives false.
bool MemoryNode::activeInTree() const {
    for (const MemoryNode* n = this; n; n = n->parent_)
        if (!n->active_) return false;
    return true;
}

MemoryEntryField::MemoryEntryField(MemoryNode& node) : node_(&node) {
    // The placeholder is a label of its own, not found by name.
    placeholder_ = std::make_shared<MemoryLabel>(node);
}

void MemoryEntryField::focus() {
    // The node that carries this field owns it: the screen watches that owner.
    auto self = std::dynamic_pointer_cast<MemoryEntryField>(node_->element());
    // The field takes focus only while it is the element its node carries; the screen needs that
    // shared owner, since it watches the field through a weak pointer.
    if (self.get() == this) node_->screen().setFocusedField(self);
}
bool MemoryEntryField::hasFocus() const { return node_->screen().focusedField() == this; }

// Null once the focused field has been destroyed. The result does not keep the field alive;
// hasFocus() only compares its address.
const MemoryEntryField* MemoryScreen::focusedField() const { return focused_.lock().get(); }

bool MemoryEntryField::type(const std::string& t) {
    // A field that is off or not editable keeps its text and returns false. Otherwise the new text
    // replaces the old one as a whole; it is not appended.
    if (!on_ || !editable_) return false;
    text_ = t;
    return true;
}

MemoryScreen::MemoryScreen(std::string name, std::vector<std::string> components, bool createMissing)
    : name_(std::move(name)), components_(std::move(components)), createMissing_(createMissing) {
    // The root bears the screen's name, so a search for that name finds the root first. Nodes keep
    // hold of this screen's address, so the screen must not move while they live.
    root_ = std::make_shared<MemoryNode>(*this, name_);
}

namespace {

// Depth first, a node before its children and earlier siblings first, so among nodes sharing a
// name the first in that order wins. With `activeOnly` an inactive node ends its whole branch,
// active children included.
template <class F>
std::shared_ptr<MemoryNode> walk(const std::shared_ptr<MemoryNode>& node, bool activeOnly, F&& match) {
    if (activeOnly && !node->isActive()) return nullptr;
    if (match(*node)) return node;
    for (const auto& c : node->children())
        if (auto hit = walk(c, activeOnly, match)) return hit;
    return nullptr;
}

bool carries(const MemoryNode& n, ElementKind kind) {
    // Any node will do as a scene node, even one that carries no element.
    if (kind == ElementKind::SceneNode) return true;
    return n.element() && n.element()->kind() == kind;
}

}  // namespace

// Picture assets live in a map of their own, apart from the tree. Everything else is matched by
// name and kind together, so a label named "total" does not answer a request for a panel of that
// name.
std::shared_ptr<Element> MemoryScreen::element(ElementKind kind, const std::string& name) {
    if (kind == ElementKind::PictureAsset) {
        auto it = assets_.find(name);
        if (it != assets_.end()) return it->second;
        return createMissing_ ? addAsset(name) : nullptr;
    }
    auto hit = walk(root_, false, [&](const MemoryNode& n) { return n.name() == name && carries(n, kind); });
    // With `createMissing_` the screen grows what a component asks for, directly under the root.
    // The next request for the same name and kind finds that node instead of adding another. A
    // plain scene node needs no element and falls to the default case.
    if (!hit && createMissing_) {
        hit = root_->add(name);
        switch (kind) {
            case ElementKind::Label:
                hit->carry<MemoryLabel>();
                break;
            case ElementKind::EntryField:
                hit->carry<MemoryEntryField>();
                break;
            case ElementKind::ChoiceList:
                hit->carry<MemoryChoiceList>();
                break;
            case ElementKind::Switch:
                hit->carry<MemorySwitch>();
                break;
            case ElementKind::Picture:
                hit->carry<MemoryPicture>();
                break;
            case ElementKind::Panel:
                hit->carry<MemoryPanel>();
                break;
            default:
                break;
        }
    }
    if (!hit) return nullptr;
    // For this kind the node itself is the element, not what it carries.
    if (kind == ElementKind::SceneNode) return std::static_pointer_cast<SceneNode>(hit);
    return hit->element();
}

Ref<SceneNode> MemoryScreen::findActive(const std::string& name) {
    auto hit = walk(root_, true, [&](const MemoryNode& n) { return n.name() == name; });
    return hit ? Ref<SceneNode>(std::static_pointer_cast<SceneNode>(hit)) : Ref<SceneNode>();
}

// Unlike findActive(), this also finds inactive nodes and those below them.
std::shared_ptr<MemoryNode> MemoryScreen::node(const std::string& name) const {
    return walk(root_, false, [&](const MemoryNode& n) { return n.name() == name; });
}

std::shared_ptr<MemoryPictureAsset> MemoryScreen::addAsset(const std::string& name) {
    // Asking twice for a name gives the same asset, so references already handed out stay in step
    // with later ones.
    auto& slot = assets_[name];
    if (!slot) slot = std::make_shared<MemoryPictureAsset>(name);
    return slot;
}

namespace {
template <class E>
E* typed(const MemoryScreen& s, const std::string& name) {
    // The first node of that name that carries that kind, if several share the name.
    auto root = s.rootNode();
    // Goes by the element's class rather than its kind(). A node of the right name with another
    // element is passed over and the search goes on.
    auto match = walk(root, false, [&](const MemoryNode& n) {
        return n.name() == name && std::dynamic_pointer_cast<E>(n.element()) != nullptr;
    });
    if (match) return static_cast<E*>(std::dynamic_pointer_cast<E>(match->element()).get());
    return nullptr;
}
}  // namespace

// These lookups return null when nothing matches. The pointers do not own their element, so they
// must not be kept past the screen's end.
MemoryLabel* MemoryScreen::label(const std::string& n) const { return typed<MemoryLabel>(*this, n); }
MemoryEntryField* MemoryScreen::entryField(const std::string& n) const { return typed<MemoryEntryField>(*this, n); }
MemoryChoiceList* MemoryScreen::choiceList(const std::string& n) const { return typed<MemoryChoiceList>(*this, n); }
MemorySwitch* MemoryScreen::switchElement(const std::string& n) const { return typed<MemorySwitch>(*this, n); }
MemoryPicture* MemoryScreen::picture(const std::string& n) const { return typed<MemoryPicture>(*this, n); }
MemoryPanel* MemoryScreen::panel(const std::string& n) const { return typed<MemoryPanel>(*this, n); }

void MemoryScreenLoader::add(const std::string& name, std::vector<std::string> components, Builder builder,
                             bool createMissing) {
    // Adding a name again replaces its design; screens already loaded from the old one are not
    // touched.
    designs_[name] = Design{std::move(components), std::move(builder), createMissing};
}

std::unique_ptr<LoadedScreen> MemoryScreenLoader::load(const std::string& name) {
    auto it = designs_.find(name);
    if (it == designs_.end()) throw ScreenLoadError("no screen named " + name);
    auto screen = std::make_unique<MemoryScreen>(name, it->second.components, it->second.createMissing);
    // The builder runs on every load, so each screen starts from a fresh tree with nothing left
    // from the last visit. If it throws, `current_` keeps its former value.
    if (it->second.builder) it->second.builder(*screen);
    // Ownership passes to the caller; `current_` only remembers the address, which is why
    // MemoryPlatform::screen() compares it with the engine's screen before using it.
    current_ = screen.get();
    return screen;
}

// ---- Wiring ----

std::string MemoryTexts::translate(std::string_view context, std::string_view source) const {
    auto it = entries_.find({std::string(context), std::string(source)});
    // A text without an entry comes back as its source, so a missing translation still shows
    // something readable. The same source may have different entries in different contexts.
    return it == entries_.end() ? std::string(source) : it->second;
}

MemoryPlatform::MemoryPlatform(const ComponentRegistry& registry)
    : engine(PlatformServices{clock, screens, backKey, display, formats, ads, review, log, errors, texts}, registry) {}

void MemoryPlatform::step(double frameSeconds) {
    // The clock moves first, so waits that end within this frame are already due when the engine
    // runs it.
    clock.advance(frameSeconds);
    engine.frame();
}

// Runs whole frames only: 0.25 seconds in frames of 0.1 gives two and leaves the clock 0.2 further
// on. `frameSeconds` must be above zero, or the clock never gets to the end. A quit stops the loop
// early.
void MemoryPlatform::advance(double seconds, double frameSeconds) {
    const double end = clock.now() + seconds;
    // A small tolerance so that frame counts do not depend on rounding of the sum.
    while (clock.now() + frameSeconds <= end + 1e-9 && !engine.hasQuit()) step(frameSeconds);
}

MemoryScreen& MemoryPlatform::load(const std::string& name) {
    // Meant for use outside handlers: the engine puts off a load requested while one is running,
    // and screen() would then not give the new screen.
    engine.loadScreen(name);
    return screen();
}

MemoryScreen& MemoryPlatform::screen() const {
    // Both must agree: the loader may still hold the address of a screen that the engine has since
    // replaced or dropped.
    if (!screens.current() || engine.currentScreen() != screens.current())
        throw std::logic_error("no memory screen is loaded");
    return *screens.current();
}

void MemoryPlatform::call(const std::string& qualified) {
    // Throws where the engine only returns false, so a misspelt class or operation cannot pass
    // unnoticed.
    if (!engine.call(qualified)) throw std::logic_error("no operation " + qualified + " on this screen");
}

void MemoryPlatform::type(const std::string& field, const std::string& text) {
    auto* f = screen().entryField(field);
    if (!f) throw std::logic_error("no entry field " + field);
    // Only a missing field is an error. Typing into one that is off or not editable leaves its
    // text unchanged without a throw.
    f->type(text);
}

}  // namespace platform::memory
