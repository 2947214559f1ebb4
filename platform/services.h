// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// Monotonic seconds: real time in the app, virtual in tests and in the script driver.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

class BackKey {
public:
    virtual ~BackKey() = default;
    // Down during this frame.
    virtual bool held() const = 0;
    // Went down in this frame: true in exactly one frame per press.
    virtual bool pressedThisFrame() const = 0;
    // Called by the engine at the end of every frame.
    virtual void frameEnded() {}
};

enum class ScreenOrientation { Portrait, LandscapeLeft };

// One app-wide setting that stays in force across screens.
class Display {
public:
    virtual ~Display() = default;
    virtual ScreenOrientation orientation() const = 0;
    virtual void setOrientation(ScreenOrientation orientation) = 0;
};

// Receives only the app's fixed developer messages.
class DeveloperLog {
public:
    virtual ~DeveloperLog() = default;
    virtual void write(const std::string& message) = 0;
};

// Something a step routine can wait on; polled once per frame.
class PendingOperation {
public:
    virtual ~PendingOperation() = default;
    virtual bool isDone() const = 0;
    // 0 means no error; meaningful once done.
    virtual int errorCode() const = 0;
};

// How a service raises a callback into the app (an ad closed, an initialisation done): the
// way the engine runs a handler, so a null-reference error ends that callback alone and is
// reported, and a screen load it asks for happens after it. Each platform wires it to its
// engine's dispatch.
using ServiceDispatch = std::function<void(const std::function<void()>&)>;

// ---- Advertising ----

// An empty request: no keywords, no extras.
struct AdRequest {};

class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    // Shows the loaded ad and clears the loaded state.
    virtual void show() = 0;
    // Raised through the platform's ServiceDispatch when the user dismisses a shown ad.
    // Handlers are never removed.
    virtual void subscribeClosed(std::function<void()> handler) = 0;
};

enum class BannerSize { FullWidthAdaptive };
enum class BannerPosition { Bottom };

class Banner {
public:
    virtual ~Banner() = default;
    // Shown once loaded.
    virtual void load(const AdRequest& request) = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
};

class AdService {
public:
    virtual ~AdService() = default;
    // Must accept repeated initialisation; nothing waits for it.
    virtual void initialize(std::function<void()> done) = 0;
    virtual std::shared_ptr<FullScreenAd> createFullScreenAd(const std::string& unitId) = 0;
    virtual std::shared_ptr<Banner> createBanner(const std::string& unitId, BannerSize size,
                                                 BannerPosition position) = 0;
    virtual AdRequest buildRequest() { return {}; }
};

// ---- Store review ----

struct ReviewToken {
    std::string value;
    friend bool operator==(const ReviewToken&, const ReviewToken&) = default;
};

class ReviewRequest : public PendingOperation {
public:
    // The token, once done without error.
    virtual std::optional<ReviewToken> result() const = 0;
};

class ReviewClient {
public:
    virtual ~ReviewClient() = default;
    virtual std::shared_ptr<ReviewRequest> requestReviewFlow() = 0;
    virtual std::shared_ptr<PendingOperation> launchReviewFlow(const ReviewToken& token) = 0;
};

class ReviewService {
public:
    virtual ~ReviewService() = default;
    virtual std::shared_ptr<ReviewClient> createClient() = 0;
};

}  // namespace platform
