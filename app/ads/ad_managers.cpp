// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/ads/ad_managers.h"

#include "platform/engine.h"

namespace app::ads {

// Keeps a full-screen ad loaded ahead of time, shows it on request and loads the next one when it
// closes, with a bottom banner where the placement has one. start() creates the ad object, so the
// request and show methods throw if called before it. The closed event comes back through a weak
// reference and leads to HandleOnAdClosed, which starts the next load on the same object. The
// concrete managers differ in their unit ids, in whether they have a banner and in the banner
// operations they offer.
const AdUnitSettings& AdUnitSettings::defaults() {
    // Placeholders of one publisher account; a store build replaces them with real units.
    static const AdUnitSettings settings{
        .areaFullScreen = "pub-placeholder-0000/1000000001",
        .areaBanner = "pub-placeholder-0000/1000000002",
        .fractionsFullScreen = "pub-placeholder-0000/1000000003",
        .fractionsBanner = "pub-placeholder-0000/1000000004",
        .quadraticFullScreen = "pub-placeholder-0000/1000000005",
        .sarrusFullScreen = "pub-placeholder-0000/1000000006",
        .sarrusBanner = "pub-placeholder-0000/1000000007",
    };
    // The function-local static is built on the first call and lives until the program ends, so
    // the reference stays valid for callers.
    return settings;
}

// hasBanner alone decides whether a banner is requested; an empty bannerId is not tested anywhere.
AdPlacement::AdPlacement(std::string fullScreenId, std::string bannerId, bool hasBanner)
    : FullScreenID(std::move(fullScreenId)), BannerID(std::move(bannerId)), hasBanner_(hasBanner) {}

void AdPlacement::declare(platform::Declaration& d) {
    d.operation(PASO_OPERATION(RequestPantallaCompleta)).operation(PASO_OPERATION(ShowPantallaCompleta));
    if (hasBanner_) d.operation(PASO_OPERATION(RequestBanner));
}

// The ad object must exist before the subscription and the first request, as
// RequestPantallaCompleta throws on a null pointer.
void AdPlacement::start() {
    auto& ads = adService();
    // The callback is empty: the loads below are requested without waiting for it.
    ads.initialize([] {});
    PantallaCompleta = ads.createFullScreenAd(FullScreenID);
    // The service may outlive this placement; a closed event after the screen is gone is dropped.
    std::weak_ptr<platform::Component> self = weak_from_this();
    PantallaCompleta->subscribeClosed([self] {
        // The cast restores the type that weak_from_this() gave up; a placement already gone
        // yields null, which the next line tests.
        auto alive = std::static_pointer_cast<AdPlacement>(self.lock());
        if (alive && alive->isLive()) alive->engine().dispatch([&] { alive->HandleOnAdClosed(); });
    });
    RequestPantallaCompleta();
    if (hasBanner_) RequestBanner();
}

void AdPlacement::RequestPantallaCompleta() {
    auto request = adService().buildRequest();
    if (!PantallaCompleta) throw platform::NullReferenceError("no full-screen ad object");
    PantallaCompleta->load(request);
}

// An ad that is not loaded yet is skipped with a log line, and no new load starts from here.
void AdPlacement::ShowPantallaCompleta() {
    if (!PantallaCompleta) throw platform::NullReferenceError("no full-screen ad object");
    if (PantallaCompleta->isLoaded())
        PantallaCompleta->show();
    else
        developerLog().write("full screen ad not loaded");
}

// bannerView is null until this has run, which is how HideBanner knows that there is nothing to
// hide.
void AdPlacement::RequestBanner() {
    auto& ads = adService();
    bannerView = ads.createBanner(BannerID, platform::BannerSize::FullWidthAdaptive, platform::BannerPosition::Bottom);
    bannerView->load(ads.buildRequest());
}

// Showing a banner again afterwards takes RequestBanner, which creates a new object.
void AdPlacement::HideBanner() {
    if (!bannerView) throw platform::NullReferenceError("no banner");
    bannerView->hide();
    bannerView->destroy();
}

void AdPlacement::HandleOnAdClosed() {
    developerLog().write("HandleAdClosed event received");
    RequestPantallaCompleta();
}

AdManagerArea::AdManagerArea()
    : AdPlacement(AdUnitSettings::defaults().areaFullScreen, AdUnitSettings::defaults().areaBanner, true) {}
void AdManagerArea::created() { registerSingleInstance(); }

AdManagerFractions::AdManagerFractions()
    : AdPlacement(AdUnitSettings::defaults().fractionsFullScreen, AdUnitSettings::defaults().fractionsBanner, true) {}
void AdManagerFractions::created() { registerSingleInstance(); }

// With no banner, start() skips RequestBanner and declare() leaves that operation out.
AdManagerQuindel::AdManagerQuindel() : AdPlacement(AdUnitSettings::defaults().quadraticFullScreen, {}, false) {}
void AdManagerQuindel::created() { registerSingleInstance(); }

AdManagerSarrus::AdManagerSarrus()
    : AdPlacement(AdUnitSettings::defaults().sarrusFullScreen, AdUnitSettings::defaults().sarrusBanner, true) {}
void AdManagerSarrus::declare(platform::Declaration& d) {
    // The base call keeps the shared operations; without it only HideBanner would be declared
    // here.
    AdPlacement::declare(d);
    d.operation(PASO_OPERATION(HideBanner));
}
void AdManagerSarrus::created() { registerSingleInstance(); }

}  // namespace app::ads
