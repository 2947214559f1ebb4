// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <memory>
#include <string>

#include "platform/component.h"

namespace app::ads {

// The ad unit identifiers, in one place.
struct AdUnitSettings {
    std::string areaFullScreen;
    std::string areaBanner;
    std::string fractionsFullScreen;
    std::string fractionsBanner;
    // It has no banner counterpart, which is why AdManagerQuindel passes an empty id.
    std::string quadraticFullScreen;
    std::string sarrusFullScreen;
    std::string sarrusBanner;

    static const AdUnitSettings& defaults();
};

// What every placement shares: the full-screen ad cycle and, where there is one, the banner.
class AdPlacement : public platform::Component {
public:
    void declare(platform::Declaration& d) override;
    // Loads the first full-screen ad, and the banner if there is one, without being asked.
    void start() override;

    void RequestPantallaCompleta();
    void ShowPantallaCompleta();
    // Run by the closed subscription that start() makes; it requests the next ad.
    void HandleOnAdClosed();

    // For tests.
    const std::shared_ptr<platform::FullScreenAd>& fullScreenAd() const { return PantallaCompleta; }
    // Null until RequestBanner has run, so it stays null after start() in a placement without a
    // banner.
    const std::shared_ptr<platform::Banner>& banner() const { return bannerView; }

protected:
    AdPlacement(std::string fullScreenId, std::string bannerId, bool hasBanner);
    // Protected here, so a subclass has to republish a banner method with a using-declaration
    // before outside code can call it.
    void RequestBanner();
    void HideBanner();

private:
    // Null until start(); afterwards the same object serves each load and show.
    std::shared_ptr<platform::FullScreenAd> PantallaCompleta;
    std::string FullScreenID;
    std::shared_ptr<platform::Banner> bannerView;
    std::string BannerID;
    bool hasBanner_;
};

class AdManagerArea : public AdPlacement {
public:
    PASO_COMPONENT(AdManagerArea)
    AdManagerArea();
    void created() override;
    using AdPlacement::RequestBanner;
};

class AdManagerFractions : public AdPlacement {
public:
    PASO_COMPONENT(AdManagerFractions)
    AdManagerFractions();
    void created() override;
    using AdPlacement::RequestBanner;
};

// The one manager without a banner: it republishes neither banner method.
class AdManagerQuindel : public AdPlacement {
public:
    PASO_COMPONENT(AdManagerQuindel)
    AdManagerQuindel();
    void created() override;
};

// The one manager that lets outside code take its banner down, so it extends declare() with that
// operation.
class AdManagerSarrus : public AdPlacement {
public:
    PASO_COMPONENT(AdManagerSarrus)
    AdManagerSarrus();
    void declare(platform::Declaration& d) override;
    void created() override;
    using AdPlacement::HideBanner;
    using AdPlacement::RequestBanner;
};

}  // namespace app::ads
