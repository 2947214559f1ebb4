// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/overlay_host.h"
#include "platform/qt/timers.h"
#include "platform/services.h"

namespace platform::qt {

class LocalAdService;

// A full-screen ad: an overlay over the screen with a close button; no network.
class LocalFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
public:
    LocalFullScreenAd(LocalAdService& service, std::string unitId) : service_(service), unitId_(std::move(unitId)) {}
    ~LocalFullScreenAd() override;
    void load(const AdRequest& request) override;
    bool isLoaded() const override { return loaded_; }
    void show() override;
    void subscribeClosed(std::function<void()> handler) override { closed_.push_back(std::move(handler)); }

    const std::string& unitId() const { return unitId_; }
    bool isShowing() const { return overlay_ != nullptr; }
    QQuickItem* overlay() const { return overlay_; }
    // The user closes it: the overlay goes, the closed event is raised.
    void close();

private:
    LocalAdService& service_;
    std::string unitId_;
    bool loaded_ = false;
    std::uint64_t loadGeneration_ = 0;
    QPointer<QQuickItem> overlay_;
    std::vector<std::function<void()>> closed_;
};

// A banner: a strip at the bottom, full width, once loaded.
class LocalBanner : public Banner, public std::enable_shared_from_this<LocalBanner> {
public:
    LocalBanner(LocalAdService& service, std::string unitId) : service_(service), unitId_(std::move(unitId)) {}
    ~LocalBanner() override;
    void load(const AdRequest& request) override;
    void hide() override;
    void destroy() override;

    const std::string& unitId() const { return unitId_; }
    QQuickItem* strip() const { return strip_; }

private:
    void removeStrip();
    LocalAdService& service_;
    std::string unitId_;
    bool hidden_ = false;
    bool destroyed_ = false;
    std::uint64_t loadGeneration_ = 0;
    QPointer<QQuickItem> strip_;
};

// The app's own ad service: a plain stand-in that shows the ad unit it serves.
class LocalAdService : public AdService {
public:
    LocalAdService(Timers& timers, OverlayHost& host, ServiceDispatch dispatch)
        : timers_(timers), host_(host), dispatch_(std::move(dispatch)) {}
    void initialize(std::function<void()> done) override;
    std::shared_ptr<FullScreenAd> createFullScreenAd(const std::string& unitId) override;
    std::shared_ptr<Banner> createBanner(const std::string& unitId, BannerSize size, BannerPosition position) override;

    // Loads requested from now on fail (no ad appears) or succeed after loadDelay.
    bool failLoads = false;
    double loadDelay = 1.0;

    // The full-screen ad on screen, if any.
    LocalFullScreenAd* shownAd() const;
    // Closes it as the user would; false if none is shown.
    bool closeShownAd();
    // Banner strips on screen.
    std::vector<QQuickItem*> bannerStrips() const;
    int initializeCount() const { return initializations_; }

private:
    friend class LocalFullScreenAd;
    friend class LocalBanner;
    Timers& timers_;
    OverlayHost& host_;
    ServiceDispatch dispatch_;
    int initializations_ = 0;
    std::vector<std::weak_ptr<LocalFullScreenAd>> ads_;
    std::vector<std::weak_ptr<LocalBanner>> banners_;
};

}  // namespace platform::qt
