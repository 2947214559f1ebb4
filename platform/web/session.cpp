// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/web/session.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/errors.h"
#include "platform/web/bridge.h"

namespace platform::web {

// ---- Clock, timers, keys ----

WebClock::WebClock(bool virtualTime) : virtual_(virtualTime), start_(emscripten_get_now()) {}

double WebClock::now() const { return virtual_ ? now_ : (emscripten_get_now() - start_) / 1000.0; }

void Timers::after(double seconds, std::function<void()> callback) {
    entries_.push_back({clock_.now() + std::max(0.0, seconds), next_++, std::move(callback)});
}

void Timers::fireDue() {
    for (;;) {
        auto due = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
            return a.due < b.due || (a.due == b.due && a.order < b.order);
        });
        if (due == entries_.end() || due->due > clock_.now()) return;
        auto callback = std::move(due->callback);
        entries_.erase(due);
        callback();
    }
}

std::optional<double> Timers::nextDue() const {
    std::optional<double> next;
    for (const auto& e : entries_)
        if (!next || e.due < *next) next = e.due;
    return next;
}

void WebBackKey::press() {
    if (held_) return;
    held_ = true;
    pressed_ = true;
}

void WebDisplay::setOrientation(ScreenOrientation orientation) {
    orientation_ = orientation;
    paDomSet(0, "orientation", orientation == ScreenOrientation::LandscapeLeft ? "landscape" : "portrait");
}

void WebLog::write(const std::string& message) {
    paLog(message.c_str(), 0);
    unread_.push_back(message);
}

void WebErrors::report(const std::string& message) {
    paLog(message.c_str(), 1);
    lines_.push_back(message);
}

std::string WebTexts::translate(std::string_view context, std::string_view source) const {
    const std::string c(context), s(source);
    return taken(paTranslate(c.c_str(), s.c_str()));
}

// ---- Ads ----

LocalFullScreenAd::~LocalFullScreenAd() {
    if (overlay_) paDomRemove(overlay_);
}

void LocalFullScreenAd::load(const AdRequest&) {
    loaded_ = false;
    const auto generation = ++loadGeneration_;
    const bool fails = service_.failLoads;
    std::weak_ptr<LocalFullScreenAd> self = weak_from_this();
    service_.timers_.after(service_.loadDelay, [self, generation, fails] {
        auto ad = self.lock();
        if (!ad || ad->loadGeneration_ != generation) return;
        ad->loaded_ = !fails;
    });
}

void LocalFullScreenAd::show() {
    if (!loaded_ || overlay_) return;
    loaded_ = false;
    overlay_ = paDomOverlay("AdOverlay", unitId_.c_str());
}

void LocalFullScreenAd::close() {
    if (!overlay_) return;
    paDomRemove(overlay_);
    overlay_ = 0;
    // Copies: a handler may subscribe again.
    const auto handlers = closed_;
    for (const auto& handler : handlers) service_.dispatch_(handler);
}

void LocalBanner::removeStrip() {
    if (strip_) paDomRemove(strip_);
    strip_ = 0;
}

void LocalBanner::load(const AdRequest&) {
    if (destroyed_) return;
    const auto generation = ++loadGeneration_;
    const bool fails = service_.failLoads;
    std::weak_ptr<LocalBanner> self = weak_from_this();
    service_.timers_.after(service_.loadDelay, [self, generation, fails] {
        auto banner = self.lock();
        if (!banner || fails || banner->loadGeneration_ != generation) return;
        if (banner->destroyed_ || banner->hidden_ || banner->strip_) return;
        banner->strip_ = paDomOverlay("BannerStrip", banner->unitId_.c_str());
    });
}

void LocalBanner::hide() {
    hidden_ = true;
    removeStrip();
}

void LocalBanner::destroy() {
    destroyed_ = true;
    removeStrip();
}

void LocalAdService::initialize(std::function<void()> done) {
    if (!done) return;
    auto dispatch = dispatch_;
    timers_.after(0, [dispatch, done = std::move(done)] { dispatch(done); });
}

std::shared_ptr<FullScreenAd> LocalAdService::createFullScreenAd(const std::string& unitId) {
    auto ad = std::make_shared<LocalFullScreenAd>(*this, unitId);
    std::erase_if(ads_, [](const auto& w) { return w.expired(); });
    ads_.push_back(ad);
    return ad;
}

std::shared_ptr<Banner> LocalAdService::createBanner(const std::string& unitId, BannerSize, BannerPosition) {
    auto banner = std::make_shared<LocalBanner>(*this, unitId);
    std::erase_if(banners_, [](const auto& w) { return w.expired(); });
    banners_.push_back(banner);
    return banner;
}

bool LocalAdService::closeShownAd() {
    for (const auto& weak : ads_) {
        if (auto ad = weak.lock(); ad && ad->isShowing()) {
            ad->close();
            return true;
        }
    }
    return false;
}

bool LocalAdService::closeOverlay(int overlay) {
    for (const auto& weak : ads_) {
        if (auto ad = weak.lock(); ad && ad->overlay() == overlay) {
            ad->close();
            return true;
        }
    }
    return false;
}

// ---- Review ----

void LocalReviewOperation::complete(int error, std::optional<ReviewToken> token) {
    if (done_) return;
    done_ = true;
    error_ = error;
    token_ = std::move(token);
}

class LocalReviewClient : public ReviewClient {
public:
    LocalReviewClient(LocalReviewService& service, int number) : service_(service), number_(number) {}

    std::shared_ptr<ReviewRequest> requestReviewFlow() override {
        auto operation = std::make_shared<LocalReviewOperation>();
        const int request = ++service_.requests_;
        const bool fails = service_.failRequests;
        const std::string token = "local-review-" + std::to_string(number_) + "-" + std::to_string(request);
        std::weak_ptr<LocalReviewOperation> weak = operation;
        service_.timers_.after(service_.requestDelay, [weak, fails, token] {
            auto op = weak.lock();
            if (!op) return;
            if (fails)
                op->complete(1);
            else
                op->complete(0, ReviewToken{token});
        });
        return operation;
    }

    std::shared_ptr<PendingOperation> launchReviewFlow(const ReviewToken&) override {
        auto operation = std::make_shared<LocalReviewOperation>();
        // One sheet at a time: a launch while it is up waits for the same sheet.
        for (auto& shown : service_.sheets_) {
            shown.operations.push_back(operation);
            return operation;
        }
        const int sheet = paDomOverlay("ReviewSheet", "");
        if (!sheet) {
            operation->complete(1);
            return operation;
        }
        service_.sheets_.push_back({sheet, {operation}});
        return operation;
    }

private:
    LocalReviewService& service_;
    int number_;
};

std::shared_ptr<ReviewClient> LocalReviewService::createClient() {
    return std::make_shared<LocalReviewClient>(*this, ++clients_);
}

bool LocalReviewService::closeSheet() { return !sheets_.empty() && closeOverlay(sheets_.front().overlay); }

bool LocalReviewService::closeOverlay(int overlay) {
    for (auto it = sheets_.begin(); it != sheets_.end(); ++it) {
        if (it->overlay != overlay) continue;
        for (const auto& weak : it->operations)
            if (auto op = weak.lock()) op->complete(0);
        paDomRemove(it->overlay);
        sheets_.erase(it);
        return true;
    }
    return false;
}

// ---- Session ----

Session::Session(const ComponentRegistry& registry, SessionOptions options)
    : options_(std::move(options)),
      clock_(options_.virtualTime),
      timers_(clock_),
      ads_(timers_, [this](const std::function<void()>& handler) { guarded([&] { engine_->dispatch(handler); }); }),
      review_(timers_) {
    formats_.setCurrent(options_.format);
    PlatformServices services{clock_, loader_, backKey_, display_, formats_, ads_, review_, log_, errors_, texts_};
    engine_ = std::make_unique<Engine>(services, registry);
    engine_->setWorkingObserver([this] { followWorkings(); });
}

void Session::followWorkings() {
    const auto& presented = engine_->workings();
    if (presented.empty()) {
        if (!followed_.empty()) paDomSet(0, "workingsCleared", "1");
        followed_.clear();
        answerSource_.reset();
        return;
    }
    // The answer as the desktop's working model offers it to the designs: the newest one.
    std::shared_ptr<const Working> answered;
    for (auto at = presented.rbegin(); at != presented.rend() && !answered; ++at)
        if (at->working->answer) answered = at->working;
    if (answered != answerSource_) {
        answerSource_ = answered;
        paDomSet(0, "answer", answered ? toJson(*answered->answer).c_str() : "");
    }
    // A fresh solve begins the list anew; a further stage follows the ones before. The values
    // written stay until a new step writes its element, as the elements keep their texts.
    bool same = followed_.size() <= presented.size();
    for (std::size_t i = 0; same && i < followed_.size(); ++i) same = followed_[i].working == presented[i].working;
    if (!same) followed_.clear();
    for (std::size_t i = followed_.size(); i < presented.size(); ++i) followed_.push_back({presented[i].working, 0});
    for (std::size_t i = 0; i < presented.size(); ++i) {
        auto& followed = followed_[i];
        while (followed.applied < presented[i].revealed && followed.applied < followed.working->steps.size()) {
            const Step& step = followed.working->steps[followed.applied++];
            if (step.element.empty()) continue;
            Working one;
            one.name = followed.working->name;
            one.steps.push_back(step);
            paDomSet(0, "written", toJsonLines(one).c_str());
        }
    }
}

Session::~Session() { engine_.reset(); }

template <class F>
bool Session::guarded(F&& run) {
    if (exitCode_) return false;
    try {
        run();
    } catch (const ScreenLoadError& error) {
        fail(error.what());
        return false;
    }
    afterEngine();
    return !exitCode_;
}

void Session::fail(const std::string& why) {
    errors_.report(why);
    finish(1);
}

void Session::finish(int code) {
    if (exitCode_) return;
    exitCode_ = code;
    paWantFrame(-1);
    paAppQuit(code);
}

void Session::afterEngine() {
    if (exitCode_) return;
    if (engine_->hasQuit()) {
        finish(0);
        return;
    }
    auto* current = engine_->currentScreen();
    if (current != seenScreen_ || loader_.loads() != seenLoads_) {
        seenScreen_ = current;
        seenLoads_ = loader_.loads();
        if (current && !engine_->unboundFields().empty()) {
            std::string why = "screen " + current->name() + " lacks elements its components bind:";
            for (const auto& field : engine_->unboundFields()) why += "\n  " + field;
            fail(why);
            return;
        }
        // A screen opens like a form: the focus in its first field.
        if (auto* shown = screen()) paDomSet(shown->rootHandle(), "opened", "1");
        inputFramePending_ = true;
    }
    planFrame();
}

void Session::planFrame() {
    if (options_.virtualTime || exitCode_) return;
    std::optional<double> due;
    if (auto wake = engine_->nextWakeTime()) due = std::max(*wake, lastFrame_ + kFrameSeconds);
    if (auto timer = timers_.nextDue()) due = due ? std::min(*due, *timer) : *timer;
    if (inputFramePending_) due = clock_.now();
    paWantFrame(due ? *due : -1);
}

void Session::inputCame() {
    inputFramePending_ = true;
    planFrame();
}

WebScreen* Session::screen() const {
    // Every screen of the engine comes from loader_, which makes WebScreens only.
    return static_cast<WebScreen*>(engine_->currentScreen());
}

bool Session::loadScreen(const std::string& name) {
    return guarded([&] { engine_->loadScreen(name); });
}

void Session::runFrame() {
    if (exitCode_) return;
    inputFramePending_ = false;
    lastFrame_ = clock_.now();
    const auto before = engine_->frameCount();
    guarded([&] { engine_->frame(); });
    // With no screen the engine skips the frame; a press still belongs to this one.
    if (engine_->frameCount() == before) backKey_.frameEnded();
    // The screen left behind goes once the new one has drawn its first frame.
    paDomSet(0, "frameDone", "1");
}

void Session::stepVirtualFrame() {
    if (!options_.virtualTime || exitCode_) return;
    ++virtualFrames_;
    clock_.set(static_cast<double>(virtualFrames_) * kFrameSeconds);
    timers_.fireDue();
    runFrame();
}

void Session::tick() {
    if (options_.virtualTime || exitCode_) return;
    timers_.fireDue();
    const double now = clock_.now();
    const auto wake = engine_->nextWakeTime();
    if (inputFramePending_ || (wake && *wake <= now) || backKey_.held())
        runFrame();
    else
        planFrame();
}

bool Session::callOperation(const std::string& qualified) {
    inputFramePending_ = true;
    bool found = false;
    guarded([&] { found = engine_->call(qualified); });
    if (!found && !exitCode_ && !engine_->hasQuit())
        errors_.report("no operation " + qualified + " on screen " + engine_->currentScreenName());
    return found;
}

void Session::loadScreenFromDesign(const std::string& name) {
    inputFramePending_ = true;
    guarded([&] { engine_->dispatch([&] { engine_->loadScreen(name); }); });
}

void Session::closeOverlay(int overlay) {
    inputFramePending_ = true;
    if (!ads_.closeOverlay(overlay)) review_.closeOverlay(overlay);
    planFrame();
}

}  // namespace platform::web
