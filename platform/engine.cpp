// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

namespace platform {

// Runs a screen's life: loading creates its components from the registry, binds their declared
// fields to elements and runs created() and then start(). After that, frame() calls the
// components' handlers and resumes the step routines that are due. Component's methods mostly
// forward to the engine, which holds the shared state: the screen, the workings, the single
// instances and a dispatch depth. While that depth is above zero, a handler or step is on the
// stack, so a requested load is parked and performed once the stack has unwound. A null-reference
// error ends only the handler or step that raised it and goes to the error channel.
const char* toString(ElementKind kind) {
    switch (kind) {
        case ElementKind::Label:
            return "Label";
        case ElementKind::EntryField:
            return "EntryField";
        case ElementKind::ChoiceList:
            return "ChoiceList";
        case ElementKind::Switch:
            return "Switch";
        case ElementKind::Picture:
            return "Picture";
        case ElementKind::PictureAsset:
            return "PictureAsset";
        case ElementKind::Panel:
            return "Panel";
        case ElementKind::SceneNode:
            return "SceneNode";
    }
    // Reached only by a value outside the enumerators, since the switch returns for each of them.
    return "?";
}

// Scans in order of declaration, so the first of two operations with the same name wins. The
// pointer leads into the vector and does not outlive a later operation() call or the component.
const Declaration::Operation* Declaration::findOperation(std::string_view name) const {
    for (const auto& op : operations_)
        if (op.name == name) return &op;
    return nullptr;
}

// ---- Component ----

Engine& Component::engine() const {
    // engine_ is null until the load sets it and again once the screen is destroyed. Throwing this
    // type lets dispatch() report a late call as an ordinary handler error.
    if (!engine_) throw NullReferenceError("component is not on a screen");
    return *engine_;
}

const NumberFormat& Component::currentFormat() const { return engine().services().formats.current(); }
DeveloperLog& Component::developerLog() const { return engine().services().log; }
std::string Component::tr(std::string_view source) const {
    // className() is virtual, so the context is the concrete class even though the call is made
    // from the base.
    return engine().services().texts.translate(className(), source);
}
std::string Component::fillTemplate(std::string_view text, std::initializer_list<std::string_view> values) const {
    auto filled = fillPlaceholders(text, values);
    // Each missing number gets its own report. With two values and a text that holds only %1, the
    // report names %2 and the filled text is still returned.
    for (int number : filled.missing)
        engine().services().errors.report(std::string(className()) + ": the text \"" + std::string(text) +
                                          "\" has no %" + std::to_string(number) + "; its value is left out");
    // A member of a local is not moved implicitly on return; without the move the string would be
    // copied.
    return std::move(filled.text);
}
Display& Component::display() const { return engine().services().display; }
BackKey& Component::backKey() const { return engine().services().backKey; }
AdService& Component::adService() const { return engine().services().ads; }
ReviewService& Component::reviewService() const { return engine().services().review; }
void Component::loadScreen(const std::string& name, std::vector<Rational> handOver) const {
    engine().loadScreen(name, std::move(handOver));
}
const std::vector<Rational>& Component::handedOver() const { return engine().handedOver(); }
void Component::quitApp() const { engine().quit(); }

void Component::startRoutine(StepRoutine routine, int group) {
    if (!routine.valid()) return;
    // The group is set before the engine takes the routine, because the first step runs inside
    // that call and may already end routines by group.
    routine.promise().group = group;
    engine().startRoutine(*this, std::move(routine));
}

void Component::endRoutines(int group) { engine().endRoutines(*this, group); }

// Only marks the component, since its own handler may be on the stack. One marked during created()
// is dropped by performLoad() before start(); one marked later stays in the list, passed over by
// the handler loops and by lookups, until the screen goes.
void Component::removeSelf() { removed_ = true; }

// The slot holds a weak reference, so registering does not keep a component alive. Call this once
// per component: the check does not compare the holder with the caller, so a live holder that
// registers again removes itself.
bool Component::registerSingleInstance() {
    auto& slot = engine().singleInstances_[std::string(className())];
    // Liveness, not just existence: a component of a replaced screen may still be held
    // for a moment by the call that replaced it.
    auto current = slot.lock();
    if (current && current->isLive()) {
        removeSelf();
        return false;
    }
    slot = shared_from_this();
    return true;
}

std::shared_ptr<Component> Component::singleInstance(std::string_view className) const {
    return engine().singleInstance(className);
}

// Finished routines can stay in the list until frame() sweeps them, so a non-empty list alone
// proves nothing.
bool Component::hasRunningRoutines() const {
    return std::any_of(routines_.begin(), routines_.end(), [](const StepRoutine& r) { return !r.finished(); });
}

void Component::present(std::shared_ptr<const Working> working, int group, bool fresh) {
    if (!working) return;
    // Publishing comes first because startRoutine() runs the first step at once, and
    // noteRevealed() can count that step only if the working is already in the engine's list.
    engine().publish(working, fresh);
    startRoutine(reveal(std::move(working)), group);
}

// The working is taken by value so that the coroutine frame shares its ownership; `step` refers
// into it across the waits. Steps without a delay run on in the same resume: with delays 0, 0 and
// 0.5, the first two appear before present() returns and the third after a wait.
StepRoutine Component::reveal(std::shared_ptr<const Working> working) {
    for (std::size_t index = 0; index < working->steps.size(); ++index) {
        const Step& step = working->steps[index];
        if (step.delay > 0) co_await wait(step.delay);
        applyStep(step);
        // Counted only after the step is applied, so a step that throws is not counted, and the
        // routine ends there.
        engine().noteRevealed(working.get(), index + 1);
    }
}

namespace {

// The casts rely on kind() naming the real class, which the element classes fix in their
// overrides. A scene node has no shown flag, so its own active flag is used. `name` serves only
// the error text.
void setShown(Element& element, bool shown, std::string_view name) {
    switch (element.kind()) {
        case ElementKind::Label:
            static_cast<Label&>(element).setShown(shown);
            return;
        case ElementKind::Picture:
            static_cast<Picture&>(element).setShown(shown);
            return;
        case ElementKind::Panel:
            static_cast<Panel&>(element).setShown(shown);
            return;
        case ElementKind::SceneNode:
            static_cast<SceneNode&>(element).setActive(shown);
            return;
        default:
            throw NullReferenceError("the working shows " + std::string(name) + ", which cannot be hidden");
    }
}

}  // namespace

// Applies visibility, then the value, then the fields, then the log line. Nothing is rolled back:
// if an element is missing, what came before it stays applied and the rest of the step is skipped.
void Component::applyStep(const Step& step) {
    auto need = [this](const std::string& name) {
        auto element = workingElement(name);
        if (!element) throw NullReferenceError("null reference to the element " + name);
        return element;
    };
    for (const auto& change : step.visibility) setShown(*need(change.element), change.shown, change.element);
    // The component gets the first chance to write the value; the element is looked up only if it
    // declines. A step with no element still sets its fields and writes its log.
    if (!step.element.empty() && !writeWorkingValue(step)) {
        auto element = need(step.element);
        const Value& value = step.value;
        switch (element->kind()) {
            case ElementKind::Label: {
                auto& label = static_cast<Label&>(*element);
                label.setText(value.text);
                // Without a rotation in the value, the label keeps the angle it has.
                if (value.rotation) label.setRotation(*value.rotation);
                break;
            }
            case ElementKind::EntryField:
                static_cast<EntryField&>(*element).setText(value.text);
                break;
            case ElementKind::Picture: {
                // For a picture the text is the name of another element, the asset to show. The
                // cast rejects a name that belongs to some other kind of element.
                auto asset = std::dynamic_pointer_cast<PictureAsset>(need(value.text));
                if (!asset) throw NullReferenceError("null reference to the picture " + value.text);
                static_cast<Picture&>(*element).setAsset(Ref<PictureAsset>(asset));
                break;
            }
            case ElementKind::SceneNode:
                static_cast<SceneNode&>(*element).label()->setText(value.text);
                break;
            default:
                throw NullReferenceError("the working writes into " + step.element + ", which takes no value");
        }
    }
    for (const auto& setting : step.fields) setWorkingField(setting);
    if (!step.log.empty()) developerLog().write(step.log);
}

void Component::setWorkingField(const FieldSetting& setting) {
    // Reports instead of throwing, so the step's remaining settings and its log line still go
    // through.
    engine().services().errors.report(std::string(className()) + " has no field " + setting.field +
                                      " for its working to set");
}

// A field that is declared but not bound gives null and does not stop the search: the screen's
// other live components are then tried in their order of creation.
std::shared_ptr<Element> Component::declaredElement(std::string_view name) const {
    auto lookIn = [name](const Component& component) -> std::shared_ptr<Element> {
        for (const auto& field : component.declaration_.fields())
            if (field.name == name) return field.bound();
        return nullptr;
    };
    if (auto own = lookIn(*this)) return own;
    for (const auto& other : engine().components())
        if (other.get() != this && other->isLive())
            if (auto element = lookIn(*other)) return element;
    return nullptr;
}

Ref<SceneNode> Component::node() const { return engine().root(); }

Ref<SceneNode> Component::find(const std::string& name) const { return engine().findActive(name); }

// ---- Engine ----

namespace {

// Keeps the dispatch depth right even when a handler throws something we do not catch.
struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

}  // namespace

Engine::Engine(PlatformServices services, const ComponentRegistry& registry)
    : services_(services), registry_(registry) {}

// Destroying the screen can call the working observer once more, so whatever the observer refers
// to must still exist here.
Engine::~Engine() { destroyScreen(); }

void Engine::loadScreen(const std::string& name, std::vector<Rational> handOver) {
    if (quit_) return;
    // Replacing the screen now would destroy the component whose code is running. There is one
    // parking place, so if a handler asks for A and then B, only B is loaded.
    if (dispatchDepth_ > 0) {
        pendingLoad_ = name;
        pendingHandOver_ = std::move(handOver);
        return;
    }
    performLoad(name, std::move(handOver));
    // A start handler may have asked for another screen.
    applyPendingLoad();
}

// Sets only a flag. The running handler finishes, a parked load is dropped, and later calls to
// frame(), call() and loadScreen() do nothing.
void Engine::quit() { quit_ = true; }

void Engine::report(const std::string& where, const NullReferenceError& error) {
    services_.errors.report(where + ": " + error.what());
}

// The inner block ends the guard before the depth is tested, so only the outermost dispatch
// performs a parked load. Other exception types pass through, with the depth restored by the
// guard.
void Engine::dispatch(const std::function<void()>& handler) {
    {
        DepthGuard guard(dispatchDepth_);
        try {
            handler();
        } catch (const NullReferenceError& error) {
            report("handler", error);
        }
    }
    if (dispatchDepth_ == 0) applyPendingLoad();
}

void Engine::applyPendingLoad() {
    while (pendingLoad_ && !quit_) {
        // The request is taken out before the load runs, because created() or start() may park
        // another one in the same members. The loop then picks that one up.
        auto name = std::move(*pendingLoad_);
        auto handOver = std::exchange(pendingHandOver_, {});
        pendingLoad_.reset();
        performLoad(name, std::move(handOver));
    }
    // A request is still parked here only after a quit, which discards it.
    pendingLoad_.reset();
    pendingHandOver_.clear();
}

void Engine::publish(std::shared_ptr<const Working> working, bool fresh) {
    if (fresh) workings_.clear();
    workings_.push_back({std::move(working), 0});
    if (workingObserver_) workingObserver_();
}

// Matches by address. A routine may still be revealing a working that a fresh publish has removed
// from the list; its progress then finds no entry and is ignored.
void Engine::noteRevealed(const Working* working, std::size_t revealed) {
    for (auto& presented : workings_)
        if (presented.working.get() == working) {
            presented.revealed = revealed;
            if (workingObserver_) workingObserver_();
            return;
        }
}

// Searches from the newest working back, so a later working without an answer does not hide an
// earlier one. It does not wait for the steps to be revealed. The pointer leads into the working,
// so do not keep it past the next publish or load.
const Answer* Engine::answer() const {
    const auto newest = std::find_if(workings_.rbegin(), workings_.rend(), [](const PresentedWorking& presented) {
        return presented.working->answer.has_value();
    });
    return newest == workings_.rend() ? nullptr : &*newest->working->answer;
}

void Engine::destroyScreen() {
    // Routines first: their frames may refer to their components' fields.
    for (auto& component : components_) component->routines_.clear();
    // A component may still be held elsewhere, for example by the snapshot in frame(). Clearing
    // its engine makes isLive() false and turns later calls into a null-reference error.
    for (auto& component : components_) component->engine_ = nullptr;
    components_.clear();
    screen_.reset();
    unbound_.clear();
    if (!workings_.empty()) {
        workings_.clear();
        if (workingObserver_) workingObserver_();
    }
}

void Engine::performLoad(const std::string& name, std::vector<Rational> handOver) {
    destroyScreen();
    handedOver_ = std::move(handOver);
    // The loops in frame() compare this number with the one they began with to notice that their
    // screen has been replaced.
    ++screenGeneration_;
    screen_ = services_.screens.load(name);

    // Keeps the depth above zero through created() and start(), so a load they ask for is parked
    // instead of destroying the list being walked.
    DepthGuard guard(dispatchDepth_);
    for (const auto& className : screen_->componentClasses()) {
        auto component = registry_.create(className);
        if (!component) throw ScreenLoadError("screen " + name + " carries unknown component " + className);
        // Set before declare(), so that a declaration can already reach the engine.
        component->engine_ = this;
        component->declare(component->declaration_);
        for (const auto& field : component->declaration_.fields()) {
            auto element = screen_->element(field.kind, field.name);
            // A missing or unfitting element does not stop the load. It is noted in a form such as
            // "Menu.title (Label)", and the reference stays empty.
            if (!element || !field.bind(element))
                unbound_.push_back(className + "." + field.name + " (" + toString(field.kind) + ")");
        }
        components_.push_back(std::move(component));
    }
    const auto generation = screenGeneration_;
    // Holds its own reference to the component during the call and catches per component, so one
    // failing handler does not keep the others from running. A quit stops the remaining ones.
    auto runEach = [&](void (Component::*handler)(), const char* what) {
        for (std::size_t i = 0; i < components_.size() && generation == screenGeneration_ && !quit_; ++i) {
            auto component = components_[i];
            if (!component->isLive()) continue;
            try {
                ((*component).*handler)();
            } catch (const NullReferenceError& error) {
                report(std::string(component->className()) + "." + what, error);
            }
        }
    };
    runEach(&Component::created, "created");
    // Components that removed themselves in created(), such as a second single instance, go before
    // start() runs. Their routines are cleared first, as created() may have started some whose
    // frames use the component's fields.
    std::erase_if(components_, [](const std::shared_ptr<Component>& c) {
        if (!c->removed_) return false;
        c->routines_.clear();
        c->engine_ = nullptr;
        return true;
    });
    runEach(&Component::start, "start");
    // The numbers last only through created() and start(); a component that needs them later must
    // keep a copy.
    handedOver_.clear();
}

std::string Engine::currentScreenName() const { return screen_ ? screen_->name() : std::string(); }

std::shared_ptr<Component> Engine::component(std::string_view className) const {
    for (const auto& c : components_)
        if (c->isLive() && c->className() == className) return c;
    return nullptr;
}

std::shared_ptr<Component> Engine::singleInstance(std::string_view className) const {
    auto it = singleInstances_.find(className);
    return it == singleInstances_.end() ? nullptr : it->second.lock();
}

// Splits at the first dot: "Menu.open" runs `open` on the first live Menu. False means that
// nothing was run; true means that the operation was run, even if it ended in a reported error.
bool Engine::call(std::string_view qualified) {
    if (quit_) return false;
    auto dot = qualified.find('.');
    if (dot == std::string_view::npos) return false;
    auto target = component(qualified.substr(0, dot));
    if (!target) return false;
    const auto* op = target->declaration().findOperation(qualified.substr(dot + 1));
    if (!op) return false;
    // Copied because `op` points into the component's declaration, which a load inside dispatch()
    // can destroy while the function object is still in use.
    auto run = op->run;
    // The screen may be replaced when the operation returns: hold nothing of it then.
    target.reset();
    dispatch(run);
    return true;
}

Ref<SceneNode> Engine::findActive(const std::string& name) const {
    return screen_ ? screen_->findActive(name) : Ref<SceneNode>();
}

Ref<SceneNode> Engine::root() const { return screen_ ? screen_->root() : Ref<SceneNode>(); }

// running_ is a stack because a step may start another routine, whose first step runs inside it.
// endRoutines() uses it to recognise frames that are in use.
void Engine::runStep(StepRoutine& routine) {
    running_.push_back(&routine);
    auto error = routine.resume();
    running_.pop_back();
    // A step that ended its own group was only marked. Now that it has returned to a wait, its
    // frame can be released.
    if (!routine.finished() && routine.promise().ended) {
        routine = StepRoutine();
        return;
    }
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const NullReferenceError& e) {
            report("step", e);
        }
        // Anything else is a defect and propagates.
        return;
    }
    if (routine.finished()) return;
    auto& p = routine.promise();
    // Read from the clock after the step, so the step's own running time is not taken out of the
    // next wait: a step that returns at 2.1 in a frame begun at 2.0 stamps 2.1.
    p.waitBegan = services_.clock.now();
}

void Engine::startRoutine(Component& owner, StepRoutine routine) {
    ++routinesStarted_;
    // The list keeps element addresses stable, which running_ and the loop in frame() depend on
    // when a step starts further routines.
    owner.routines_.push_back(std::move(routine));
    DepthGuard guard(dispatchDepth_);
    runStep(owner.routines_.back());
}

// Ended routines are emptied in place, not erased, because frame() may be walking this same list.
// Its sweep removes them later.
void Engine::endRoutines(Component& owner, int group) {
    for (auto& routine : owner.routines_) {
        if (routine.finished() || routine.promise().group != group) continue;
        // Its frame is in use: let the step return first.
        if (std::find(running_.begin(), running_.end(), &routine) != running_.end())
            routine.promise().ended = true;
        else
            routine = StepRoutine();
    }
}

void Engine::frame() {
    if (quit_) return;
    if (!screen_) {
        // A press belongs to this frame even with nothing to show.
        services_.backKey.frameEnded();
        return;
    }
    ++frames_;
    const auto generation = screenGeneration_;
    // Read once, so that the routines of this frame are judged against the same moment however
    // long the steps take.
    const double now = services_.clock.now();
    auto stillHere = [&] { return generation == screenGeneration_ && !quit_; };

    // Copies: a handler may start routines, and a load replaces the list.
    auto snapshot = components_;
    for (auto& component : snapshot) {
        if (!stillHere()) break;
        if (!component->isLive()) continue;
        dispatch([&] { component->frame(); });
    }
    for (auto& component : snapshot) {
        if (!stillHere()) break;
        // dispatch() is not used for steps, so this loop raises the depth, applies a parked load
        // and checks for a replaced screen itself.
        auto& routines = component->routines_;
        for (auto& routine : routines) {
            if (routine.finished()) continue;
            const auto& p = routine.promise();
            // Routines started during this frame began their wait now and are not yet due.
            if (!p.isDue(now)) continue;
            {
                DepthGuard guard(dispatchDepth_);
                if (stepObserver_) {
                    // Taken before the step, which stamps a new wait or may release the promise. A
                    // step due at 1.50 in a frame at 1.52 is reported as 0.02 late.
                    const double dueAt = p.dueAt(now);
                    const auto began = std::chrono::steady_clock::now();
                    runStep(routine);
                    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
                    stepObserver_({now - dueAt, took.count()});
                } else {
                    runStep(routine);
                }
            }
            // Placed after the guard's block, so no step is on the stack when the load destroys
            // the routines.
            applyPendingLoad();
            // A load cleared this list: `routine` is gone with it.
            if (!stillHere()) break;
        }
        if (stillHere()) routines.remove_if([](const StepRoutine& r) { return r.finished(); });
    }
    services_.backKey.frameEnded();
}

bool Engine::hasRunningRoutines() const {
    return std::any_of(components_.begin(), components_.end(), [](const auto& c) { return c->hasRunningRoutines(); });
}

std::optional<double> Engine::nextWakeTime() const {
    std::optional<double> next;
    for (const auto& component : components_) {
        for (const auto& routine : component->routines_) {
            if (routine.finished()) continue;
            const double due = routine.promise().dueAt(services_.clock.now());
            if (!next || due < *next) next = due;
        }
    }
    return next;
}

}  // namespace platform
