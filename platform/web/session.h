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
#include "platform/local_services.h"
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

// The page's overlays of the local stand-ins (platform/local_services.h): nodes the page
// makes; a close the page asks for (their button, the back key over them) comes back by handle.
class WebOverlays : public OverlaySurface {
public:
    Overlay show(const std::string& kind, const std::string& unitId, std::function<void()> closeRequested) override;
    void remove(Overlay overlay) override;
    bool isShown(Overlay overlay) const override;
    // The page asked to close it; false if it is none of these.
    bool requestClose(Overlay overlay);

private:
    struct Shown {
        Overlay overlay;
        std::function<void()> closeRequested;
    };
    // A few at a time: an ad, a banner, a sheet.
    std::vector<Shown> shown_;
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
    SteppedTimers timers_;
    WebBackKey backKey_;
    WebDisplay display_;
    WebFormats formats_;
    WebLog log_;
    WebErrors errors_;
    WebTexts texts_;
    WebScreenLoader loader_;
    WebOverlays overlays_;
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
