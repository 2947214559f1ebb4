// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

// The app in a browser page: the platform services over the page and the browser, and the
// engine, with frames on the page's animation frames (or stepped by the script driver).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/web/elements.h"

namespace platform::web {

class WebClock : public Clock {
public:
    explicit WebClock(bool virtualTime);
    double now() const override;
    void set(double t) { now_ = t; }

private:
    bool virtual_;
    double start_ = 0;
    double now_ = 0;
};

// The delays of the local services, counted on the app's clock; fired before each frame.
class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}
    void after(double seconds, std::function<void()> callback);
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

// The browser's back and the Escape key.
class WebBackKey : public BackKey {
public:
    // A key that went down during this frame counts as down in it, even if already released.
    bool held() const override { return held_ || pressed_; }
    bool pressedThisFrame() const override { return pressed_; }
    void frameEnded() override { pressed_ = false; }
    void press();
    void release() { held_ = false; }

private:
    bool held_ = false;
    bool pressed_ = false;
};

// Orientation is the page's layout: landscape turns the page's shape, as on a phone.
class WebDisplay : public Display {
public:
    ScreenOrientation orientation() const override { return orientation_; }
    void setOrientation(ScreenOrientation orientation) override;

private:
    ScreenOrientation orientation_ = ScreenOrientation::Portrait;
};

class WebFormats : public NumberFormats {
public:
    WebFormats() : current_(NumberFormat::invariant()) {}
    const NumberFormat& current() const override { return current_; }
    void setCurrent(NumberFormat format) { current_ = std::move(format); }

private:
    NumberFormat current_;
};

class WebLog : public DeveloperLog {
public:
    void write(const std::string& message) override;
    std::vector<std::string> takeLines() { return std::exchange(unread_, {}); }

private:
    std::vector<std::string> unread_;
};

class WebErrors : public ErrorChannel {
public:
    void report(const std::string& message) override;
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

class WebTexts : public TextCatalogue {
public:
    std::string translate(std::string_view context, std::string_view source) const override;
};

// ---- The local stand-ins of the ad and review services, as on the desktop ----

class LocalAdService;

class LocalFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
public:
    LocalFullScreenAd(LocalAdService& service, std::string unitId) : service_(service), unitId_(std::move(unitId)) {}
    ~LocalFullScreenAd() override;
    void load(const AdRequest& request) override;
    bool isLoaded() const override { return loaded_; }
    void show() override;
    void subscribeClosed(std::function<void()> handler) override { closed_.push_back(std::move(handler)); }
    bool isShowing() const { return overlay_ != 0; }
    int overlay() const { return overlay_; }
    // The user closes it: the overlay goes, the closed event is raised.
    void close();

private:
    LocalAdService& service_;
    std::string unitId_;
    bool loaded_ = false;
    std::uint64_t loadGeneration_ = 0;
    int overlay_ = 0;
    std::vector<std::function<void()>> closed_;
};

class LocalBanner : public Banner, public std::enable_shared_from_this<LocalBanner> {
public:
    LocalBanner(LocalAdService& service, std::string unitId) : service_(service), unitId_(std::move(unitId)) {}
    ~LocalBanner() override { removeStrip(); }
    void load(const AdRequest& request) override;
    void hide() override;
    void destroy() override;

private:
    void removeStrip();
    LocalAdService& service_;
    std::string unitId_;
    bool hidden_ = false;
    bool destroyed_ = false;
    std::uint64_t loadGeneration_ = 0;
    int strip_ = 0;
};

class LocalAdService : public AdService {
public:
    LocalAdService(Timers& timers, ServiceDispatch dispatch) : timers_(timers), dispatch_(std::move(dispatch)) {}
    void initialize(std::function<void()> done) override;
    std::shared_ptr<FullScreenAd> createFullScreenAd(const std::string& unitId) override;
    std::shared_ptr<Banner> createBanner(const std::string& unitId, BannerSize size, BannerPosition position) override;

    bool failLoads = false;
    double loadDelay = 1.0;
    // Closes the full-screen ad on screen as the user would; false if none is shown.
    bool closeShownAd();
    // The overlay asked to close (its button, the back key).
    bool closeOverlay(int overlay);

private:
    friend class LocalFullScreenAd;
    friend class LocalBanner;
    Timers& timers_;
    ServiceDispatch dispatch_;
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

class LocalReviewService : public ReviewService {
public:
    explicit LocalReviewService(Timers& timers) : timers_(timers) {}
    std::shared_ptr<ReviewClient> createClient() override;

    bool failRequests = false;
    double requestDelay = 0.5;
    // Closes the sheet as "Not now" would; false if none is shown.
    bool closeSheet();
    bool closeOverlay(int overlay);

private:
    friend class LocalReviewClient;
    struct Sheet {
        int overlay = 0;
        std::vector<std::weak_ptr<LocalReviewOperation>> operations;
    };
    Timers& timers_;
    int clients_ = 0;
    int requests_ = 0;
    std::vector<Sheet> sheets_;
};

struct SessionOptions {
    // The script driver's virtual clock: frames run only when the driver steps them.
    bool virtualTime = false;
    NumberFormat format = NumberFormat::invariant();
};

class Session {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    Session(const ComponentRegistry& registry, SessionOptions options);
    ~Session();

    // Loads a screen. False if it failed (reported, and finished(1)).
    bool loadScreen(const std::string& name);
    void runFrame();
    // Virtual time only: advances the clock by one frame, fires the due delays, runs the frame.
    void stepVirtualFrame();
    // Real time: the page's animation frame. Fires the due delays, runs a frame if one is due.
    void tick();
    bool callOperation(const std::string& qualified);
    void loadScreenFromDesign(const std::string& name);
    // The page's overlay asked to close (its button or the back key over it).
    void closeOverlay(int overlay);

    Engine& engine() { return *engine_; }
    WebScreen* screen() const;
    WebBackKey& backKey() { return backKey_; }
    LocalAdService& ads() { return ads_; }
    LocalReviewService& review() { return review_; }
    WebLog& log() { return log_; }
    WebErrors& errors() { return errors_; }
    bool hasFinished() const { return exitCode_.has_value(); }
    int exitCode() const { return exitCode_.value_or(0); }
    // Input came: the next frame runs at once.
    void inputCame();

private:
    template <class F>
    bool guarded(F&& run);
    // Tells the page each value the presenter has revealed, so that a design draws typed values
    // (a relation, a radical's parts); a screen gone takes its values with it.
    void followWorkings();
    void afterEngine();
    void fail(const std::string& why);
    void finish(int code);
    void planFrame();

    SessionOptions options_;
    WebClock clock_;
    Timers timers_;
    WebBackKey backKey_;
    WebDisplay display_;
    WebFormats formats_;
    WebLog log_;
    WebErrors errors_;
    WebTexts texts_;
    WebScreenLoader loader_;
    LocalAdService ads_;
    LocalReviewService review_;
    std::unique_ptr<Engine> engine_;
    std::uint64_t virtualFrames_ = 0;
    LoadedScreen* seenScreen_ = nullptr;
    std::uint64_t seenLoads_ = 0;
    bool inputFramePending_ = false;
    double lastFrame_ = -1;
    std::optional<int> exitCode_;
    struct Followed {
        std::shared_ptr<const Working> working;
        std::size_t applied = 0;
    };
    std::vector<Followed> followed_;
    // The newest presented working with an answer, whose answer the page holds.
    std::shared_ptr<const Working> answerSource_;
};

}  // namespace platform::web
