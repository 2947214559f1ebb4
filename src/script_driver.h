// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

// The script driver (`pasoapaso --script`): the commands, run once for every front end against
// what a front end shows it, an element tree and its session on a virtual clock. Standard C++
// only, so that the desktop and the web build run the same driver.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "script_reader.h"

namespace platform {
class Engine;
}

namespace app_main {

// One element of the tree a front end shows, as a person meets it.
class ScriptElement {
public:
    virtual ~ScriptElement() = default;
    // What the design says it is ("EntryField", "ChoiceList", "Switch", "Picture", …); empty
    // for an item that says nothing.
    virtual std::string kind() const = 0;
    // A label of any kind: an item with a text a person reads.
    virtual bool isText() const = 0;
    // Shown: its own flag and every ancestor's.
    virtual bool isShown() const = 0;
    // What the code last wrote into a label; what an entry field shows.
    virtual std::string text() const = 0;
    // The entry a choice list shows.
    virtual std::string shownChoice() const = 0;
    virtual bool isChecked() const = 0;
    // The name of a picture's asset; empty when it shows none.
    virtual std::string assetName() const = 0;
    // How many characters (UTF-16 units, as the fields count) an entry field takes; 0: any.
    virtual int maximumLength() const = 0;
    // As a person would: types the text into a field, picks an entry (false when the list
    // has none at that index), turns a switch.
    virtual void type(const std::string& text) = 0;
    virtual bool choose(int index) = 0;
    virtual void turn(bool on) = 0;
};

// Takes the texts of the tree, each with the name of its element (empty for the design's own
// words).
class TextSink {
public:
    virtual void text(std::string_view name, std::string_view text) = 0;

protected:
    ~TextSink() = default;
};

// A front end as the driver drives it: its session on the virtual clock and its element tree.
class ScriptFrontEnd {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    virtual ~ScriptFrontEnd() = default;

    virtual platform::Engine& engine() = 0;
    // The screens it has designs for, sorted, with a comma between two.
    virtual std::string screenNames() = 0;
    virtual void loadScreen(const std::string& name) = 0;
    virtual void callOperation(const std::string& qualified) = 0;
    // Advances the clock by one frame and runs it.
    virtual void stepFrame() = 0;
    // Lets the front end deliver what it has queued (events, deferred deletes).
    virtual void settle() {}
    virtual bool hasFinished() const = 0;
    virtual int exitCode() const = 0;
    virtual void setBackKeyDown(bool down) = 0;
    // The ad and review stand-ins, as a person or the network would answer them.
    virtual void closeShownAd() = 0;
    virtual void setAdLoadsFail(bool fail) = 0;
    virtual void closeReviewSheet() = 0;
    virtual void setReviewRequestsFail(bool fail) = 0;
    // The developer log's lines since the last call.
    virtual std::vector<std::string> takeLogLines() = 0;

    // The element of that name on the current screen (or, with overOverlays, anywhere in the
    // window, the services' overlays included); with activeOnly, elements not shown are passed
    // by with all they hold. Null if none.
    virtual std::unique_ptr<ScriptElement> find(const std::string& name, bool activeOnly, bool overOverlays) = 0;
    // The current screen's named labels, shown ones only, in tree order, with what the code
    // last wrote into them.
    virtual void screenLabels(TextSink& sink) = 0;
    // Everything a person reads, in tree order: the screen, then the overlays.
    virtual void readableTexts(TextSink& sink) = 0;

    // The words a screen reader is told of the screen's answer; empty before a solve.
    virtual std::string spokenAnswer() = 0;
    // The shown named texts of the screen a screen reader comes to, in the order it comes to
    // them, each with its accessible name. Empty when listed, else why the front end cannot.
    virtual std::string accessibleNames(TextSink& sink) = 0;

    // `shot FILE`: a picture of the window. Empty when written, else why not.
    virtual std::string takePicture(const std::string& file) = 0;
};

// The session's part of a front end, for the sessions that name it alike (the desktop's and the
// web's): the engine, loads, calls, frames, the back key, the stand-ins and the log.
template <class Session>
class SessionFrontEnd : public ScriptFrontEnd {
public:
    static_assert(Session::kFrameSeconds == kFrameSeconds);

    explicit SessionFrontEnd(Session& session) : session_(session) {}

    platform::Engine& engine() override { return session_.engine(); }
    void loadScreen(const std::string& name) override { session_.loadScreen(name); }
    void callOperation(const std::string& qualified) override { session_.callOperation(qualified); }
    void stepFrame() override { session_.stepVirtualFrame(); }
    bool hasFinished() const override { return session_.hasFinished(); }
    int exitCode() const override { return session_.exitCode(); }
    void setBackKeyDown(bool down) override {
        if (down)
            session_.backKey().press();
        else
            session_.backKey().release();
    }
    void closeShownAd() override { session_.ads().closeShownAd(); }
    void setAdLoadsFail(bool fail) override { session_.ads().failLoads = fail; }
    void closeReviewSheet() override { session_.review().closeSheet(); }
    void setReviewRequestsFail(bool fail) override { session_.review().failRequests = fail; }
    std::vector<std::string> takeLogLines() override { return session_.log().takeLines(); }

protected:
    Session& session_;
};

// Where the driver writes what the script prints and its errors.
class ScriptOutput {
public:
    virtual ~ScriptOutput() = default;
    // False when it could not be written (the script then stops).
    virtual bool print(const std::string& text) = 0;
    virtual void complain(const std::string& text) = 0;
};

// Runs a script of user actions against a front end on a virtual clock at 60 frames per second
// and prints one line per query (see the README).
class ScriptDriver {
public:
    ScriptDriver(ScriptFrontEnd& frontEnd, ScriptOutput& output) : frontEnd_(frontEnd), output_(output) {}
    // Returns the exit status: 0 when the script ran (or the app quit), 2 for a bad line or
    // output that could not be written, 1 when the app failed (a screen did not load). Each
    // line runs as soon as it is read.
    int run(ScriptLineReader& script);
    int run(std::string_view script);

private:
    class Lines;
    // Returns an error text for a bad line, or empty.
    std::string execute(std::string_view line);
    void frames(long long count);
    void say(const std::string& line);
    void complain(int line, const std::string& why);

    ScriptFrontEnd& frontEnd_;
    ScriptOutput& output_;
    bool outputFailed_ = false;
};

// How many UTF-16 units the UTF-8 text takes, as the fields count characters.
std::size_t utf16Length(std::string_view text);
// The longest start of the UTF-8 text that takes at most `units` UTF-16 units, never half a
// character.
std::string_view utf16Prefix(std::string_view text, std::size_t units);

}  // namespace app_main
