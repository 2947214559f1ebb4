// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/web/session.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/errors.h"
#include "platform/web/bridge.h"

namespace platform::web {

// ---- Clock, timers, keys ----

WebClock::WebClock(bool virtualTime) : virtual_(virtualTime), start_(emscripten_get_now()) {}

// Virtual time is what set() last gave, from 0 on. Real time is in seconds since construction,
// while the browser counts milliseconds: 2500 ms after the start reads as 2.5.
double WebClock::now() const { return virtual_ ? now_ : (emscripten_get_now() - start_) / 1000.0; }

void WebBackKey::press() {
    // A key held down repeats its press event; without this check each repeat would count as a new
    // press in a later frame.
    if (held_) return;
    held_ = true;
    pressed_ = true;
}

void WebDisplay::setOrientation(ScreenOrientation orientation) {
    orientation_ = orientation;
    // Handle 0 addresses the page itself and not a node of a screen. An orientation other than
    // LandscapeLeft is laid out as portrait.
    paDomSet(0, "orientation", orientation == ScreenOrientation::LandscapeLeft ? "landscape" : "portrait");
}

void WebLog::write(const std::string& message) {
    paLog(message.c_str(), 0);
    // Kept besides being sent to the page, until takeLines hands the lines over and empties the
    // list.
    unread_.push_back(message);
}

void WebErrors::report(const std::string& message) {
    paLog(message.c_str(), 1);
    lines_.push_back(message);
}

std::string WebTexts::translate(std::string_view context, std::string_view source) const {
    // A string_view need not end in a null character, which the bridge's C strings need, hence the
    // copies.
    const std::string c(context), s(source);
    return taken(paTranslate(c.c_str(), s.c_str()));
}

// ---- The stand-ins' overlays ----

OverlaySurface::Overlay WebOverlays::show(const std::string& kind, const std::string& unitId,
                                          std::function<void()> closeRequested) {
    const int handle = paDomOverlay(kind.c_str(), unitId.c_str());
    // The page made no overlay: nothing is recorded, and the callback is dropped without being
    // called.
    if (handle <= 0) return 0;
    const auto overlay = static_cast<Overlay>(handle);
    shown_.push_back({overlay, std::move(closeRequested)});
    return overlay;
}

void WebOverlays::remove(Overlay overlay) {
    // The page's node goes only if the entry was still here, so a second remove of the same
    // overlay does nothing.
    if (std::erase_if(shown_, [overlay](const Shown& s) { return s.overlay == overlay; }))
        paDomRemove(static_cast<int>(overlay));
}

bool WebOverlays::isShown(Overlay overlay) const {
    return std::any_of(shown_.begin(), shown_.end(), [overlay](const Shown& s) { return s.overlay == overlay; });
}

bool WebOverlays::requestClose(Overlay overlay) {
    for (const auto& s : shown_) {
        if (s.overlay != overlay) continue;
        // A copy: closing removes the entry.
        const auto close = s.closeRequested;
        if (close) close();
        // Leaves at once, since the callback may have changed shown_ and made the loop's iterators
        // invalid. An overlay without a callback still counts as found.
        return true;
    }
    return false;
}

// ---- Session ----

Session::Session(const ComponentRegistry& registry, SessionOptions options)
    : options_(std::move(options)),
      clock_(options_.virtualTime),
      timers_(clock_),
      ads_(timers_, overlays_,
           [this](const std::function<void()>& handler) { guarded([&] { engine_->dispatch(handler); }); }),
      review_(timers_, overlays_) {
    // Set before the engine is built, so that it meets the chosen format from its first use.
    formats_.setCurrent(options_.format);
    PlatformServices services{clock_, loader_, backKey_, display_, formats_, ads_, review_, log_, errors_, texts_};
    // Built last, as it works over the services above. The ad handler given to ads_ reads engine_
    // only when it is called, so it may be set up while engine_ is still null.
    engine_ = std::make_unique<Engine>(services, registry);
    engine_->setWorkingObserver([this] { followWorkings(); });
}

void Session::followWorkings() {
    const auto& presented = engine_->workings();
    if (presented.empty()) {
        // Sent only if something was followed, so repeated calls with no workings tell the page
        // once.
        if (!followed_.empty()) paDomSet(0, "workingsCleared", "1");
        followed_.clear();
        answerSource_.reset();
        return;
    }
    // The answer as the desktop's working model offers it to the designs: the newest one.
    std::shared_ptr<const Working> answered;
    // With answers in the first and second of three workings, the second's is taken: a later stage
    // without an answer leaves the earlier one standing.
    for (auto at = presented.rbegin(); at != presented.rend() && !answered; ++at)
        if (at->working->answer) answered = at->working;
    // Compared by working, so the same answer is not sent at each call. An empty text withdraws it
    // when no working has one.
    if (answered != answerSource_) {
        answerSource_ = answered;
        paDomSet(0, "answer", answered ? toJson(*answered->answer).c_str() : "");
    }
    // A fresh solve begins the list anew; a further stage follows the ones before. The values
    // written stay until a new step writes its element, as the elements keep their texts.
    bool same = followed_.size() <= presented.size();
    for (std::size_t i = 0; same && i < followed_.size(); ++i) same = followed_[i].working == presented[i].working;
    // Followed A, B and presented A, B, C keeps both and adds C; presented A, D, or A alone,
    // starts over. The pointers can be compared because followed_ shares ownership, which keeps an
    // address from being reused.
    if (!same) followed_.clear();
    for (std::size_t i = followed_.size(); i < presented.size(); ++i) followed_.push_back({presented[i].working, 0});
    for (std::size_t i = 0; i < presented.size(); ++i) {
        auto& followed = followed_[i];
        // With 5 steps revealed and 3 applied, the steps at indexes 3 and 4 are sent, and the next
        // call goes on from 5. The second bound stops at the steps there are.
        while (followed.applied < presented[i].revealed && followed.applied < followed.working->steps.size()) {
            const Step& step = followed.working->steps[followed.applied++];
            if (step.element.empty()) continue;
            // A working of one step, so that toJsonLines can write it under the whole working's
            // name.
            Working one;
            one.name = followed.working->name;
            one.steps.push_back(step);
            paDomSet(0, "written", toJsonLines(one).c_str());
        }
    }
}

// followed_ and answerSource_ are declared after engine_ and would be destroyed before it.
// Resetting the engine first keeps them alive for an observer call made while it goes.
Session::~Session() { engine_.reset(); }

// Runs a call into the engine and then looks at what it changed. A ScreenLoadError is reported and
// ends the session with code 1; other exceptions pass through. True means that the session goes
// on, not that the call found what it looked for.
template <class F>
bool Session::guarded(F&& run) {
    if (exitCode_) return false;
    try {
        run();
    } catch (const ScreenLoadError& error) {
        fail(error.what());
        return false;
    }
    afterEngine();
    return !exitCode_;
}

void Session::fail(const std::string& why) {
    errors_.report(why);
    finish(1);
}

void Session::finish(int code) {
    // The first code stands: a quit that follows a failure cannot turn its 1 into 0.
    if (exitCode_) return;
    exitCode_ = code;
    paWantFrame(-1);
    paAppQuit(code);
}

void Session::afterEngine() {
    if (exitCode_) return;
    if (engine_->hasQuit()) {
        finish(0);
        return;
    }
    auto* current = engine_->currentScreen();
    if (current != seenScreen_ || loader_.loads() != seenLoads_) {
        seenScreen_ = current;
        seenLoads_ = loader_.loads();
        // Missing elements end the session, and one report names all of them.
        if (current && !engine_->unboundFields().empty()) {
            std::string why = "screen " + current->name() + " lacks elements its components bind:";
            for (const auto& field : engine_->unboundFields()) why += "\n  " + field;
            fail(why);
            return;
        }
        // A screen opens like a form: the focus in its first field.
        if (auto* shown = screen()) paDomSet(shown->rootHandle(), "opened", "1");
        inputFramePending_ = true;
    }
    planFrame();
}

void Session::planFrame() {
    if (options_.virtualTime || exitCode_) return;
    std::optional<double> due;
    // A wake is held back to one frame after the last: with a frame at 2.000 and a wake at 2.001,
    // the next is due at about 2.017. A timer is not held back, so one due at 2.010 wins. Pending
    // input overrides both.
    if (auto wake = engine_->nextWakeTime()) due = std::max(*wake, lastFrame_ + kFrameSeconds);
    if (auto timer = timers_.nextDue()) due = due ? std::min(*due, *timer) : *timer;
    if (inputFramePending_) due = clock_.now();
    paWantFrame(due ? *due : -1);
}

void Session::inputCame() {
    inputFramePending_ = true;
    planFrame();
}

WebScreen* Session::screen() const {
    // Every screen of the engine comes from loader_, which makes WebScreens only.
    return static_cast<WebScreen*>(engine_->currentScreen());
}

bool Session::loadScreen(const std::string& name) {
    return guarded([&] { engine_->loadScreen(name); });
}

void Session::runFrame() {
    if (exitCode_) return;
    // Cleared before the engine runs, because a screen opened during the frame sets it again to
    // get a frame of its own.
    inputFramePending_ = false;
    lastFrame_ = clock_.now();
    const auto before = engine_->frameCount();
    guarded([&] { engine_->frame(); });
    // With no screen the engine skips the frame; a press still belongs to this one.
    if (engine_->frameCount() == before) backKey_.frameEnded();
    // The screen left behind goes once the new one has drawn its first frame.
    paDomSet(0, "frameDone", "1");
}

void Session::stepVirtualFrame() {
    if (!options_.virtualTime || exitCode_) return;
    ++virtualFrames_;
    // Multiplied from the count and not added up, so rounding does not pile up: frame 120 stands
    // at 2 seconds.
    clock_.set(static_cast<double>(virtualFrames_) * kFrameSeconds);
    // Fired at the new time and before the frame, so that the frame shows what they changed.
    timers_.fireDue();
    runFrame();
}

void Session::tick() {
    if (options_.virtualTime || exitCode_) return;
    timers_.fireDue();
    const double now = clock_.now();
    // Asked after the timers have fired, since a delay may have changed when the engine wants to
    // wake.
    const auto wake = engine_->nextWakeTime();
    // While the back key is down each tick runs a frame, even with no wake due.
    if (inputFramePending_ || (wake && *wake <= now) || backKey_.held())
        runFrame();
    else
        planFrame();
}

bool Session::callOperation(const std::string& qualified) {
    // Set before the call, so that the planning at the end of guarded already sees it.
    inputFramePending_ = true;
    bool found = false;
    guarded([&] { found = engine_->call(qualified); });
    // found also stays false when a failed load or a quit cut the call short; neither is a missing
    // operation.
    if (!found && !exitCode_ && !engine_->hasQuit())
        errors_.report("no operation " + qualified + " on screen " + engine_->currentScreenName());
    return found;
}

void Session::loadScreenFromDesign(const std::string& name) {
    inputFramePending_ = true;
    guarded([&] { engine_->dispatch([&] { engine_->loadScreen(name); }); });
}

void Session::closeOverlay(int overlay) {
    inputFramePending_ = true;
    // An overlay removed in the meantime is simply not found, and a frame is still planned.
    overlays_.requestClose(static_cast<OverlaySurface::Overlay>(overlay));
    planFrame();
}

}  // namespace platform::web
