// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/qt/bridge.h"
#include "platform/qt/device.h"
#include "platform/qt/languages.h"
#include "platform/qt/overlay_host.h"
#include "platform/qt/screen.h"
#include "platform/qt/services.h"
#include "platform/qt/timers.h"
#include "platform/qt/working_model.h"

class QKeyEvent;

namespace platform::qt {

struct SessionOptions {
    // The script driver's virtual clock: frames run only when the driver steps them.
    bool virtualTime = false;
    // ICU locale of the current number format; empty: the system's.
    std::string locale;
    // Language of the texts ("es", "en"); empty: the device's. Apart from the number format,
    // as on a phone.
    std::string language;
    // Under virtual time, the other screens are built ahead at once whenever a screen has
    // shown (in real time they always are, between frames). Off: every load builds afresh.
    bool buildAheadAtOnce = false;
    // In real time every other screen is built ahead only once the window has been left alone
    // this long (and memory is not short); before that, only what a press or a solution points to.
    int buildAllAheadAfterIdleMs = 30000;
};

// The app on Qt Quick: one window, the QML engine, the platform services and the engine,
// with frames on demand.
class Session : public QObject, public BridgeTarget {
    Q_OBJECT
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // The QML engine collects its garbage this long after the step routines have ended, so
    // that its collections fall between routines rather than inside a step.
    static constexpr int kCollectAfterRoutinesMs = 120;
    // A screen left is torn down after the next one's first frame.
    static constexpr int kRetireDelayMs = 60;

    explicit Session(const ComponentRegistry& registry, SessionOptions options = {});
    ~Session() override;

    // Loads a screen as the platform does. False if it failed (reported, and finished(1)).
    bool loadScreen(const std::string& name);
    // Runs one frame now on the clock as it stands.
    void runFrame();
    // Virtual time only: advances the clock by one frame, fires the services' due delays,
    // runs the frame.
    void stepVirtualFrame();

    Engine& engine() { return *engine_; }
    // The current screen as this platform made it, and its root item (the ScreenDesign);
    // nullptr while no screen is loaded.
    QtScreen* screen() const;
    QQuickItem* screenRoot() const;
    QQuickWindow& window() { return window_; }
    QQmlEngine& qmlEngine() { return qml_; }
    QtScreenLoader& loader() { return loader_; }
    Device::BackKey& backKey() { return backKey_; }
    Device::Display& display() { return display_; }
    Device::AdService& ads() { return ads_; }
    Device::ReviewService& review() { return review_; }
    StderrLog& log() { return log_; }
    StderrErrors& errors() { return errors_; }
    const Device::NumberFormats& formats() const { return formats_; }
    // The language the texts are shown in.
    const std::string& language() const { return texts_.language(); }
    double now() const { return clock_->now(); }

    // Real time: whether a frame is planned (an idle screen plans none).
    bool frameScheduled() const { return frameTimer_.isActive(); }
    bool hasFinished() const { return exitCode_.has_value(); }
    int exitCode() const { return exitCode_.value_or(0); }

    // BridgeTarget
    bool callOperation(const std::string& qualified) override;
    void loadScreenFromDesign(const std::string& name) override;
    std::string currentScreenName() const override;
    std::string decimalSeparator() const override { return formats_.current().decimalSeparator; }
    bool screenCovered() const override;
    WorkingModel* workingModel() override { return &working_; }

signals:
    // The app quit (0) or failed loudly (1).
    void finished(int exitCode);
    // The step routines that were running have all ended (the `Engine` singleton passes it on).
    void solutionShown();
    // The engine has run (a frame, a call, a load) and the screen has scrolled to what it
    // showed: the window shows what the pupil sees next.
    void engineRan();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class F>
    bool guarded(F&& run);
    void afterEngine();
    void fail(const std::string& why);
    void finish(int code);
    void scheduleFrame(bool soon);
    bool overlayTakes(const QKeyEvent& key);
    // Scrolls every scrolling area around the item until the item shows.
    void bringIntoView(QQuickItem* item);
    void bringIntoView(QQuickItem* item, const QRectF& local);
    // The same once the layouts around the item have placed it, as the next frame will; with
    // `drawnPart`, only what it draws (nothing for a label still empty or a panel showing none).
    void bringIntoViewPlaced(QQuickItem* item, bool drawnPart = false);
    // Scrolls to what the engine has just shown, unless the pupil scrolled away meanwhile.
    void followShown();
    // Builds ahead the screen a control names in `opens`: the one under a press, or the
    // one with the focus when a key may press it.
    void buildAheadFor(QQuickItem* item);
    // Builds ahead what the current screen's controls open: the likely next after a solution.
    void buildAheadLikelyNext();

    SessionOptions options_;
    TextCatalogue texts_;
    QQmlEngine qml_;
    QQuickWindow window_;
    std::unique_ptr<Clock> clock_;
    ManualClock* manualClock_ = nullptr;
    std::unique_ptr<Timers> timers_;
    SteppedTimers* virtualTimers_ = nullptr;
    std::uint64_t virtualFrames_ = 0;
    // The pupil has scrolled while the steps ran: the page no longer follows them.
    bool pupilScrolled_ = false;
    Device::BackKey backKey_;
    Device::Display display_;
    Device::NumberFormats formats_;
    StderrLog log_;
    StderrErrors errors_;
    QtTexts coreTexts_;
    QmlWarnings warnings_;
    OverlayHost overlays_;
    Device::AdService ads_;
    Device::ReviewService review_;
    QtScreenLoader loader_;
    // Outlives the engine, which tells it of every working presented and step revealed.
    WorkingModel working_;
    std::unique_ptr<Engine> engine_;
    QTimer frameTimer_;
    QTimer idleAheadTimer_;
    QTimer collectTimer_;
    double lastFrame_ = -1;
    LoadedScreen* seenScreen_ = nullptr;
    std::uint64_t seenLoads_ = 0;
    bool inputFramePending_ = false;
    bool routinesRunning_ = false;
    std::uint64_t routinesSeen_ = 0;
    std::optional<int> exitCode_;
};

}  // namespace platform::qt
