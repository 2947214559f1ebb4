// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/qt/local_ads.h"

namespace platform::qt {

// ---- Full-screen ad ----

LocalFullScreenAd::~LocalFullScreenAd() { OverlayHost::remove(overlay_); }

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
    overlay_ = service_.host_.create(QStringLiteral("AdOverlay"), {{"unitId", QString::fromStdString(unitId_)}});
    if (!overlay_) return;
    std::weak_ptr<LocalFullScreenAd> self = weak_from_this();
    OverlayHost::onCloseRequested(overlay_, [self] {
        if (auto ad = self.lock()) ad->close();
    });
}

void LocalFullScreenAd::close() {
    if (!overlay_) return;
    OverlayHost::remove(overlay_);
    overlay_ = nullptr;
    // Copies: a handler may subscribe again.
    const auto handlers = closed_;
    for (const auto& handler : handlers) service_.dispatch_(handler);
}

// ---- Banner ----

LocalBanner::~LocalBanner() { removeStrip(); }

void LocalBanner::removeStrip() {
    OverlayHost::remove(strip_);
    strip_ = nullptr;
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
        banner->strip_ = banner->service_.host_.create(QStringLiteral("BannerStrip"),
                                                       {{"unitId", QString::fromStdString(banner->unitId_)}});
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

// ---- Service ----

void LocalAdService::initialize(std::function<void()> done) {
    ++initializations_;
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

LocalFullScreenAd* LocalAdService::shownAd() const {
    for (const auto& weak : ads_)
        if (auto ad = weak.lock(); ad && ad->isShowing()) return ad.get();
    return nullptr;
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

std::vector<QQuickItem*> LocalAdService::bannerStrips() const {
    std::vector<QQuickItem*> out;
    for (const auto& weak : banners_)
        if (auto banner = weak.lock(); banner && banner->strip()) out.push_back(banner->strip());
    return out;
}

}  // namespace platform::qt
