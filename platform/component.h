// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/elements.h"
#include "platform/number_format.h"
#include "platform/rational.h"
#include "platform/ref.h"
#include "platform/services.h"
#include "platform/step_routine.h"
#include "platform/text_catalogue.h"
#include "platform/working.h"

// Each name is written once: the design's name for a class, field or operation is the C++
// name itself, spelled by the macro, so the two cannot drift apart.
// lupdate reads PASO_COMPONENT as Q_DECLARE_TR_FUNCTIONS: the class name is the context of tr().
#define PASO_COMPONENT(Class)                              \
    using Self = Class;                                    \
    static constexpr std::string_view kClassName = #Class; \
    std::string_view className() const override { return kClassName; }
#define PASO_FIELD(member) #member, member
#define PASO_OPERATION(member) #member, [this] { member(); }

namespace platform {

class Engine;

// The one list of what a component exposes: the element fields the screen design sets,
// and the operations its controls may call by name.
class Declaration {
public:
    struct Field {
        std::string name;
        ElementKind kind;
        std::function<bool(const std::shared_ptr<Element>&)> bind;
        // The element bound now, or nullptr.
        std::function<std::shared_ptr<Element>()> bound;
    };
    struct Operation {
        std::string name;
        std::function<void()> run;
    };

    template <class T>
    Declaration& field(std::string name, Ref<T>& ref) {
        fields_.push_back({std::move(name), kindOf<T>(),
                           [&ref](const std::shared_ptr<Element>& element) {
                               auto typed = std::dynamic_pointer_cast<T>(element);
                               if (!typed) return false;
                               ref = Ref<T>(typed);
                               return true;
                           },
                           [&ref]() -> std::shared_ptr<Element> { return ref.lock(); }});
        return *this;
    }

    Declaration& operation(std::string name, std::function<void()> run) {
        operations_.push_back({std::move(name), std::move(run)});
        return *this;
    }

    const std::vector<Field>& fields() const { return fields_; }
    const std::vector<Operation>& operations() const { return operations_; }
    const Operation* findOperation(std::string_view name) const;

private:
    template <class T>
    static constexpr ElementKind kindOf();

    std::vector<Field> fields_;
    std::vector<Operation> operations_;
};

template <class T>
constexpr ElementKind Declaration::kindOf() {
    if constexpr (std::is_same_v<T, Label>)
        return ElementKind::Label;
    else if constexpr (std::is_same_v<T, EntryField>)
        return ElementKind::EntryField;
    else if constexpr (std::is_same_v<T, ChoiceList>)
        return ElementKind::ChoiceList;
    else if constexpr (std::is_same_v<T, Switch>)
        return ElementKind::Switch;
    else if constexpr (std::is_same_v<T, Picture>)
        return ElementKind::Picture;
    else if constexpr (std::is_same_v<T, PictureAsset>)
        return ElementKind::PictureAsset;
    else if constexpr (std::is_same_v<T, Panel>)
        return ElementKind::Panel;
    else {
        static_assert(std::is_same_v<T, SceneNode>, "not an element type");
        return ElementKind::SceneNode;
    }
}

// A screen component. The engine creates it when its screen loads, binds its declared
// fields, runs created() (where single instances register), then start() once every
// component exists, then frame() every frame; it is destroyed with its screen, and its
// step routines with it.
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    virtual std::string_view className() const = 0;
    virtual void declare(Declaration&) {}
    virtual void created() {}
    virtual void start() {}
    virtual void frame() {}

    // False once it removed itself or its screen was replaced.
    bool isLive() const { return engine_ != nullptr && !removed_; }
    const Declaration& declaration() const { return declaration_; }
    bool hasRunningRoutines() const;

protected:
    Engine& engine() const;
    // Shorthands for the platform services this component's screen runs on.
    const NumberFormat& currentFormat() const;
    DeveloperLog& developerLog() const;
    Display& display() const;
    BackKey& backKey() const;
    AdService& adService() const;
    ReviewService& reviewService() const;
    // This component's own words in the person's language: `source` is the English text, the
    // context this class's name (lupdate reads PASO_COMPONENT as the context of tr()).
    std::string tr(std::string_view source) const;
    // `text` (a tr() result) with its %1, %2, … filled by `values`. A placeholder the text
    // lacks leaves it as it is and is said on the error channel; the handler goes on.
    std::string fillTemplate(std::string_view text, std::initializer_list<std::string_view> values) const;
    // Deferred until the running handler or step returns. `handOver`: exact numbers for the
    // next screen, which its components read in created() and start() through handedOver().
    void loadScreen(const std::string& name, std::vector<Rational> handOver = {}) const;
    const std::vector<Rational>& handedOver() const;
    void quitApp() const;

    // Runs the routine's first step now; the scheduler resumes the rest.
    void startRoutine(StepRoutine routine, int group = 0);
    // Ends this component's running routines of `group`: no later step of theirs runs.
    void endRoutines(int group);

    // Reveals `working` on the step clock as a routine of `group` (see Step), and makes it this
    // screen's working for the script driver and the front ends: `fresh` begins the screen's
    // list of workings anew (a new solve); otherwise it follows the ones before (a further
    // division). Element names are fields of this screen's components, this one's first.
    void present(std::shared_ptr<const Working> working, int group = 0, bool fresh = true);
    // A field a step sets. The default says on the error channel that this component has none.
    virtual void setWorkingField(const FieldSetting& setting);
    // For an element the presenter cannot write by its kind alone (a list of copied nodes):
    // true when this component wrote the step's value itself.
    virtual bool writeWorkingValue(const Step&) { return false; }
    // The element bound to the field of that name on this screen, this component's first.
    std::shared_ptr<Element> declaredElement(std::string_view name) const;
    // The element a working names: by default the declared field of that name; a component
    // whose elements are found by name when its screen starts names them here too.
    virtual std::shared_ptr<Element> workingElement(std::string_view name) const { return declaredElement(name); }

    // Destroys this component only: its node and the node's other components stay.
    void removeSelf();

    // The single-instance rule: the first live component of its class on this component's
    // engine wins; a later one removes itself. A destroyed one counts as absent.
    bool registerSingleInstance();
    // The single instance of T on this component's engine; empty when there is none, so
    // a call through it ends the handler with the null-reference error.
    template <class T>
    Ref<T> instance() const {
        return Ref<T>(std::dynamic_pointer_cast<T>(singleInstance(T::kClassName)));
    }

    // The scene node of this component (the screen's root).
    Ref<SceneNode> node() const;
    // Among the active nodes, case-sensitive; empty if none.
    Ref<SceneNode> find(const std::string& name) const;

private:
    friend class Engine;
    std::shared_ptr<Component> singleInstance(std::string_view className) const;
    StepRoutine reveal(std::shared_ptr<const Working> working);
    void applyStep(const Step& step);
    Engine* engine_ = nullptr;
    bool removed_ = false;
    Declaration declaration_;
    std::list<StepRoutine> routines_;
};

}  // namespace platform
