// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/component_registry.h"
#include "platform/elements.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/rational.h"
#include "platform/services.h"
#include "platform/text_catalogue.h"

namespace platform {

// A screen design once loaded: its scene tree, its elements and the components it carries.
class LoadedScreen {
public:
    virtual ~LoadedScreen() = default;
    virtual std::string name() const = 0;
    // Component class names, in the order they are created.
    virtual std::vector<std::string> componentClasses() const = 0;
    // The element named `name` that a component field of `kind` binds to, shown or not;
    // nullptr when the design has none.
    virtual std::shared_ptr<Element> element(ElementKind kind, const std::string& name) = 0;
    // Among the active nodes only (a node under an inactive one is not active).
    virtual Ref<SceneNode> findActive(const std::string& name) = 0;
    virtual Ref<SceneNode> root() = 0;
};

class ScreenLoader {
public:
    virtual ~ScreenLoader() = default;
    // Throws ScreenLoadError for an unknown name or a broken design.
    virtual std::unique_ptr<LoadedScreen> load(const std::string& name) = 0;
};

// Everything the engine and the app's components reach of the platform.
struct PlatformServices {
    Clock& clock;
    ScreenLoader& screens;
    BackKey& backKey;
    Display& display;
    NumberFormats& formats;
    AdService& ads;
    ReviewService& review;
    DeveloperLog& log;
    ErrorChannel& errors;
    TextCatalogue& texts;
};

// The platform-neutral engine: one main thread, one screen at a time, frames, handlers and
// the step-routine scheduler. The Qt layer and the memory platform drive it the same way.
class Engine {
public:
    Engine(PlatformServices services, const ComponentRegistry& registry);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Replaces the current screen. While a handler or step is running the load waits until
    // it returns, so a component is never destroyed under its own feet. `handOver` is the one
    // state that passes between screens: the new screen's components read it while they are
    // created and started (handedOver()), and then it is gone.
    void loadScreen(const std::string& name, std::vector<Rational> handOver = {});
    const std::vector<Rational>& handedOver() const { return handedOver_; }
    void quit();
    bool hasQuit() const { return quit_; }

    // One frame: every-frame handlers, then every routine whose wait is over.
    void frame();

    // Calls "Class.Operation" on the current screen's live component of that class.
    // Returns false if there is no such component or operation.
    bool call(std::string_view qualifiedOperation);
    // Runs any code from outside (an input event, a service callback) the way handlers run:
    // a null-reference error ends it and is reported; deferred loads happen afterwards.
    void dispatch(const std::function<void()>& handler);

    // When the next frame is needed: the earliest due wait, or now if a routine waits on an
    // operation; nothing if no routine is running (an idle screen needs no frames).
    std::optional<double> nextWakeTime() const;
    bool hasRunningRoutines() const;

    std::string currentScreenName() const;
    LoadedScreen* currentScreen() const { return screen_.get(); }
    // Component fields that the current design did not provide, as "Class.field".
    const std::vector<std::string>& unboundFields() const { return unbound_; }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    std::shared_ptr<Component> component(std::string_view className) const;

    // The single instance of T on this engine: the component that registered last for its
    // class, or empty. Another engine in the same process keeps its own.
    template <class T>
    Ref<T> instance() const {
        return Ref<T>(std::dynamic_pointer_cast<T>(singleInstance(T::kClassName)));
    }
    std::shared_ptr<Component> singleInstance(std::string_view className) const;

    Ref<SceneNode> findActive(const std::string& name) const;
    Ref<SceneNode> root() const;

    // The workings the current screen has presented since its last fresh one, in order, each
    // with how many of its steps are revealed; empty before a solve and after a screen load.
    struct PresentedWorking {
        std::shared_ptr<const Working> working;
        std::size_t revealed = 0;
    };
    const std::vector<PresentedWorking>& workings() const { return workings_; }
    // The answer of the newest working that has one, or nothing.
    const Answer* answer() const;
    // Called whenever a working is presented or a step of one is revealed.
    void setWorkingObserver(std::function<void()> observer) { workingObserver_ = std::move(observer); }

    // Measurement: called after every step the scheduler resumes (not first steps), with how
    // late it ran after its wait was due and how long it took, in seconds of the engine's
    // clock and of real time.
    struct StepTiming {
        double lateness;
        double duration;
    };
    void setStepObserver(std::function<void(const StepTiming&)> observer) { stepObserver_ = std::move(observer); }

    const PlatformServices& services() const { return services_; }
    double now() const { return services_.clock.now(); }
    std::uint64_t frameCount() const { return frames_; }
    // How many step routines have been started, including those that ended in their first step.
    std::uint64_t routinesStarted() const { return routinesStarted_; }

private:
    friend class Component;
    void startRoutine(Component& owner, StepRoutine routine);
    void endRoutines(Component& owner, int group);
    void runStep(StepRoutine& routine);
    void applyPendingLoad();
    void performLoad(const std::string& name, std::vector<Rational> handOver);
    void destroyScreen();
    void report(const std::string& where, const NullReferenceError& error);
    void publish(std::shared_ptr<const Working> working, bool fresh);
    // A working no longer on the list (a fresh one replaced it) is not counted.
    void noteRevealed(const Working* working, std::size_t revealed);

    PlatformServices services_;
    const ComponentRegistry& registry_;
    std::unique_ptr<LoadedScreen> screen_;
    std::vector<std::shared_ptr<Component>> components_;
    std::vector<std::string> unbound_;
    // Never cleared: a destroyed component's entry expires, and counts as absent.
    std::map<std::string, std::weak_ptr<Component>, std::less<>> singleInstances_;
    std::optional<std::string> pendingLoad_;
    std::vector<Rational> pendingHandOver_;
    std::vector<Rational> handedOver_;
    int dispatchDepth_ = 0;
    // Routines whose step is running: a step may start another routine's first step.
    std::vector<StepRoutine*> running_;
    std::uint64_t screenGeneration_ = 0;
    std::uint64_t frames_ = 0;
    std::uint64_t routinesStarted_ = 0;
    bool quit_ = false;
    std::function<void(const StepTiming&)> stepObserver_;
    std::vector<PresentedWorking> workings_;
    std::function<void()> workingObserver_;
};

}  // namespace platform
