// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/local_services.h"

#include <algorithm>

namespace platform {

// ---- Delays ----

void SteppedTimers::after(double seconds, std::function<void()> callback) {
    // A negative delay counts as zero, so no entry is due before the moment it was added. `next_`
    // numbers entries in the order they arrive, which settles ties in fireDue().
    entries_.push_back({clock_.now() + std::max(0.0, seconds), next_++, std::move(callback)});
}

// The earliest entry is looked up afresh on each pass because a callback may add more: one that is
// already due runs in this same call. With the clock at 2.0, entries due at 1.5 and 2.0 run in
// that order and one due at 2.5 stays.
void SteppedTimers::fireDue() {
    for (;;) {
        auto due = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
            return a.due < b.due || (a.due == b.due && a.order < b.order);
        });
        if (due == entries_.end() || due->due > clock_.now()) return;
        // The callback is moved out and its entry erased before it runs, since it may call
        // after(), which can reallocate the vector and invalidate `due`.
        auto callback = std::move(due->callback);
        entries_.erase(due);
        callback();
    }
}

// Entries are kept in order of arrival, not by time, hence the full scan. The result may already
// lie in the past if fireDue() has not run since.
std::optional<double> SteppedTimers::nextDue() const {
    std::optional<double> next;
    for (const auto& e : entries_)
        if (!next || e.due < *next) next = e.due;
    return next;
}

// ---- Full-screen ad ----

LocalFullScreenAd::~LocalFullScreenAd() {
    if (service_ && overlay_) service_->surface_.remove(overlay_);
}

bool LocalFullScreenAd::isShowing() const { return service_ && overlay_ && service_->surface_.isShown(overlay_); }

// Each load outdates the one before. With a delay of 1.0, loads at 0.0 and 0.4 give generations 1
// and 2: the callback at 1.0 finds 2 and does nothing, and the ad is loaded at 1.4. `failLoads` is
// read now, so changing it during the delay does not affect this load.
void LocalFullScreenAd::load(const AdRequest&) {
    loaded_ = false;
    if (!service_) return;
    const auto generation = ++loadGeneration_;
    const bool fails = service_->failLoads;
    // Weak, so a waiting timer does not keep a dropped ad alive. It needs the ad to be owned by a
    // shared_ptr, as createFullScreenAd() makes it.
    std::weak_ptr<LocalFullScreenAd> self = weak_from_this();
    service_->timers_.after(service_->loadDelay, [self, generation, fails] {
        auto ad = self.lock();
        if (!ad || ad->loadGeneration_ != generation) return;
        ad->loaded_ = !fails;
    });
}

void LocalFullScreenAd::show() {
    if (!service_ || !loaded_ || isShowing()) return;
    // One load pays for one showing: the app must load again before the next show().
    loaded_ = false;
    std::weak_ptr<LocalFullScreenAd> self = weak_from_this();
    overlay_ = service_->surface_.show("AdOverlay", unitId_, [self] {
        if (auto ad = self.lock()) ad->close();
    });
}

void LocalFullScreenAd::close() {
    if (!isShowing()) return;
    // The overlay is gone and its number cleared before the handlers run, so they see an ad that
    // is no longer showing and a nested close() returns at once.
    service_->surface_.remove(overlay_);
    overlay_ = 0;
    // Copies: a handler may subscribe again.
    const auto handlers = closed_;
    for (const auto& handler : handlers) service_->dispatch_(handler);
}

// ---- Banner ----

OverlaySurface::Overlay LocalBanner::strip() const {
    // Asks the surface each time, because a front end may take the strip down while `strip_` still
    // holds its number.
    return service_ && strip_ && service_->surface_.isShown(strip_) ? strip_ : 0;
}

void LocalBanner::removeStrip() {
    if (service_ && strip_) service_->surface_.remove(strip_);
    strip_ = 0;
}

void LocalBanner::load(const AdRequest&) {
    if (destroyed_ || !service_) return;
    const auto generation = ++loadGeneration_;
    const bool fails = service_->failLoads;
    std::weak_ptr<LocalBanner> self = weak_from_this();
    service_->timers_.after(service_->loadDelay, [self, generation, fails] {
        auto banner = self.lock();
        if (!banner || fails || banner->loadGeneration_ != generation) return;
        // The state is checked again when the delay ends: the service may have gone, or the banner
        // been hidden or destroyed meanwhile. A strip that is already up is kept rather than shown
        // twice.
        if (!banner->service_ || banner->destroyed_ || banner->hidden_ || banner->strip()) return;
        banner->strip_ = banner->service_->surface_.show("BannerStrip", banner->unitId_, {});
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

// ---- Ad service ----

LocalAdService::~LocalAdService() {
    // Ads and banners hold a plain pointer back to the service, so those still alive are cut loose
    // here. Their methods test `service_` before using it.
    for (const auto& weak : ads_)
        if (auto ad = weak.lock()) ad->service_ = nullptr;
    for (const auto& weak : banners_)
        if (auto banner = weak.lock()) banner->service_ = nullptr;
}

void LocalAdService::initialize(std::function<void()> done) {
    ++initializations_;
    if (!done) return;
    // The timer gets its own copy of the dispatcher and no pointer to this service, so the
    // callback still works if the service has gone by then. Even with a delay of 0, `done` waits
    // for the timers rather than running inside this call.
    auto dispatch = dispatch_;
    timers_.after(0, [dispatch, done = std::move(done)] { dispatch(done); });
}

std::shared_ptr<FullScreenAd> LocalAdService::createFullScreenAd(const std::string& unitId) {
    auto ad = std::make_shared<LocalFullScreenAd>(*this, unitId);
    // The list holds weak pointers only; dropping the expired ones here keeps it from growing with
    // every ad ever made.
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

// The pointer does not own the ad: it is good only while someone else holds a reference.
LocalFullScreenAd* LocalAdService::shownAd() const {
    for (const auto& weak : ads_)
        if (auto ad = weak.lock(); ad && ad->isShowing()) return ad.get();
    return nullptr;
}

bool LocalAdService::closeShownAd() {
    LocalFullScreenAd* shown = shownAd();
    if (!shown) return false;
    // Held while its closed handlers run, which may drop the app's last reference.
    auto keep = shown->shared_from_this();
    shown->close();
    return true;
}

std::vector<OverlaySurface::Overlay> LocalAdService::bannerOverlays() const {
    std::vector<OverlaySurface::Overlay> out;
    for (const auto& weak : banners_)
        if (auto banner = weak.lock(); banner && banner->strip()) out.push_back(banner->strip());
    return out;
}

// ---- Review ----

void LocalReviewOperation::complete(int error, std::optional<ReviewToken> token) {
    // The first completion stands; later ones change neither the error nor the token.
    if (done_) return;
    done_ = true;
    error_ = error;
    token_ = std::move(token);
}

std::shared_ptr<ReviewRequest> LocalReviewClient::requestReviewFlow() {
    auto operation = std::make_shared<LocalReviewOperation>();
    const int request = ++service_.requests_;
    const bool fails = service_.failRequests;
    // Requests are counted across all clients of the service: the third request overall, made by
    // client 2, gets "local-review-2-3".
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

std::shared_ptr<PendingOperation> LocalReviewClient::launchReviewFlow(const ReviewToken&) {
    auto operation = std::make_shared<LocalReviewOperation>();
    ++service_.launches_;
    // A launch while a sheet is up joins it, so one closing completes every operation waiting on
    // that sheet.
    for (auto& shown : service_.sheets_) {
        if (!service_.surface_.isShown(shown.overlay)) continue;
        shown.operations.push_back(operation);
        return operation;
    }
    LocalReviewService* service = &service_;
    // The sheet's number is known only once it is made; its close request comes later.
    auto made = std::make_shared<OverlaySurface::Overlay>(0);
    // The handler shares `made` with this function, so it reads the number stored below, not the 0
    // it starts with.
    const auto sheet = service_.surface_.show("ReviewSheet", "", [service, made] { service->closed(*made); });
    if (!sheet) {
        operation->complete(1);
        return operation;
    }
    *made = sheet;
    service_.sheets_.push_back({sheet, {operation}});
    return operation;
}

std::shared_ptr<ReviewClient> LocalReviewService::createClient() {
    return std::make_shared<LocalReviewClient>(*this, ++clients_);
}

OverlaySurface::Overlay LocalReviewService::sheet() const {
    for (const auto& s : sheets_)
        if (surface_.isShown(s.overlay)) return s.overlay;
    return 0;
}

bool LocalReviewService::closeSheet() {
    const auto shown = sheet();
    if (!shown) return false;
    closed(shown);
    return true;
}

// Completes the waiting launches with error 0 and no token, then takes the sheet down and forgets
// it. A number that is not on the list is ignored, so a repeated close request does nothing.
void LocalReviewService::closed(OverlaySurface::Overlay overlay) {
    for (auto it = sheets_.begin(); it != sheets_.end(); ++it) {
        if (it->overlay != overlay) continue;
        for (const auto& weak : it->operations)
            if (auto op = weak.lock()) op->complete(0);
        surface_.remove(it->overlay);
        sheets_.erase(it);
        return;
    }
}

}  // namespace platform
