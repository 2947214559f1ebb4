// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

// The app's own stand-ins of the ad and review services, for every front end that has no
// network service of its own (the desktop, the web page): they run on the front end's delays
// and draw their overlays through it, and are the same code everywhere.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace platform {

// The delays of the local services, counted on the clock the app runs on.
class Timers {
public:
    virtual ~Timers() = default;
    virtual void after(double seconds, std::function<void()> callback) = 0;
};

// Delays on a clock the caller advances (the script driver's virtual time, the page's frames):
// they fire only when asked.
class SteppedTimers : public Timers {
public:
    explicit SteppedTimers(const Clock& clock) : clock_(clock) {}
    void after(double seconds, std::function<void()> callback) override;
    // Runs every callback due by the clock's now, earliest first.
    void fireDue();
    std::optional<double> nextDue() const;

private:
    struct Entry {
        double due;
        std::uint64_t order;
        std::function<void()> callback;
    };
    const Clock& clock_;
    std::vector<Entry> entries_;
    std::uint64_t next_ = 0;
};

// Where the stand-ins draw: the front end's overlays over the screen ("AdOverlay",
// "BannerStrip", "ReviewSheet"), each known by a number; 0 is none.
class OverlaySurface {
public:
    using Overlay = std::uint64_t;
    virtual ~OverlaySurface() = default;
    // Shows one for the ad unit (empty for none); 0 when it could not be made. `closeRequested`
    // runs when the person asks to close it (its button, the back key over it).
    virtual Overlay show(const std::string& kind, const std::string& unitId, std::function<void()> closeRequested) = 0;
    virtual void remove(Overlay overlay) = 0;
    // Whether it is still up: a front end may take one down on its own.
    virtual bool isShown(Overlay overlay) const = 0;
};

class LocalAdService;

// A full-screen ad: an overlay over the screen with a close button; no network.
class LocalFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
public:
    LocalFullScreenAd(LocalAdService& service, std::string unitId) : service_(&service), unitId_(std::move(unitId)) {}
    ~LocalFullScreenAd() override;
    void load(const AdRequest& request) override;
    bool isLoaded() const override { return loaded_; }
    void show() override;
    void subscribeClosed(std::function<void()> handler) override { closed_.push_back(std::move(handler)); }

    const std::string& unitId() const { return unitId_; }
    bool isShowing() const;
    OverlaySurface::Overlay overlay() const { return isShowing() ? overlay_ : 0; }
    // The user closes it: the overlay goes, the closed event is raised.
    void close();

private:
    friend class LocalAdService;
    // Null once the service has gone.
    LocalAdService* service_;
    std::string unitId_;
    bool loaded_ = false;
    std::uint64_t loadGeneration_ = 0;
    OverlaySurface::Overlay overlay_ = 0;
    std::vector<std::function<void()>> closed_;
};

// A banner: a strip at the bottom, full width, once loaded.
class LocalBanner : public Banner, public std::enable_shared_from_this<LocalBanner> {
public:
    LocalBanner(LocalAdService& service, std::string unitId) : service_(&service), unitId_(std::move(unitId)) {}
    ~LocalBanner() override { removeStrip(); }
    void load(const AdRequest& request) override;
    void hide() override;
    void destroy() override;

    const std::string& unitId() const { return unitId_; }
    // Its strip while one is up, else 0.
    OverlaySurface::Overlay strip() const;

private:
    friend class LocalAdService;
    void removeStrip();
    LocalAdService* service_;
    std::string unitId_;
    bool hidden_ = false;
    bool destroyed_ = false;
    std::uint64_t loadGeneration_ = 0;
    OverlaySurface::Overlay strip_ = 0;
};

// The app's own ad service: a plain stand-in that shows the ad unit it serves.
class LocalAdService : public AdService {
public:
    LocalAdService(Timers& timers, OverlaySurface& surface, ServiceDispatch dispatch)
        : timers_(timers), surface_(surface), dispatch_(std::move(dispatch)) {}
    // Ads the app still holds outlive it without it.
    ~LocalAdService() override;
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
    std::vector<OverlaySurface::Overlay> bannerOverlays() const;
    int initializeCount() const { return initializations_; }

private:
    friend class LocalFullScreenAd;
    friend class LocalBanner;
    Timers& timers_;
    OverlaySurface& surface_;
    ServiceDispatch dispatch_;
    int initializations_ = 0;
    std::vector<std::weak_ptr<LocalFullScreenAd>> ads_;
    std::vector<std::weak_ptr<LocalBanner>> banners_;
};

class LocalReviewOperation : public ReviewRequest {
public:
    bool isDone() const override { return done_; }
    int errorCode() const override { return error_; }
    std::optional<ReviewToken> result() const override { return token_; }
    void complete(int error, std::optional<ReviewToken> token = std::nullopt);

private:
    bool done_ = false;
    int error_ = 0;
    std::optional<ReviewToken> token_;
};

class LocalReviewService;

class LocalReviewClient : public ReviewClient {
public:
    LocalReviewClient(LocalReviewService& service, int number) : service_(service), number_(number) {}
    std::shared_ptr<ReviewRequest> requestReviewFlow() override;
    std::shared_ptr<PendingOperation> launchReviewFlow(const ReviewToken& token) override;

private:
    LocalReviewService& service_;
    int number_;
};

// The app's own review service: a request completes after a short delay with a token; a
// launch shows a small rating sheet and completes when the user closes it.
class LocalReviewService : public ReviewService {
public:
    LocalReviewService(Timers& timers, OverlaySurface& surface) : timers_(timers), surface_(surface) {}
    std::shared_ptr<ReviewClient> createClient() override;

    // Requests from now on end with an error code instead of a token.
    bool failRequests = false;
    double requestDelay = 0.5;

    // The sheet on screen, or 0.
    OverlaySurface::Overlay sheet() const;
    // Closes the sheet as "Not now" would; false if none is shown.
    bool closeSheet();
    int requestCount() const { return requests_; }
    int launchCount() const { return launches_; }

private:
    friend class LocalReviewClient;
    // One sheet at a time: a launch while it is up waits for the same sheet.
    struct Sheet {
        OverlaySurface::Overlay overlay = 0;
        std::vector<std::weak_ptr<LocalReviewOperation>> operations;
    };
    void closed(OverlaySurface::Overlay overlay);
    Timers& timers_;
    OverlaySurface& surface_;
    int clients_ = 0;
    int requests_ = 0;
    int launches_ = 0;
    std::vector<Sheet> sheets_;
};

}  // namespace platform
