// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rational.h"

namespace platform {

// What kind of mathematics a value of the working is, so that a front end draws it (a fraction
// bar, a root sign, a boxed remainder) instead of re-reading the text written for its element.
enum class ValueKind {
    none,      // the step shows or hides only
    number,    // one number: `number` is the double the working computed, `exact` its exact value
    fraction,  // parts "numerator" and "denominator"
    radical,   // (lead sign coefficient √radicand) / denominator: the parts of those names
    sign,      // an operator or relation: "+", "-", "x", "=", …
    text,      // words
    picture,   // `text` names the picture asset shown
    list,      // `parts` are the items in order (a divisor list)
};

const char* toString(ValueKind kind);

// A named piece of a value: a fraction's numerator, a radical's radicand, a list's item.
struct ValuePart {
    std::string name;
    std::string text;
    std::optional<double> number;
    std::optional<Rational> exact;
    friend bool operator==(const ValuePart&, const ValuePart&) = default;
};

struct Value {
    ValueKind kind = ValueKind::none;
    // The element's text, byte for byte as the screen shows it.
    std::string text;
    std::optional<double> number;
    std::optional<Rational> exact;
    std::vector<ValuePart> parts;
    // For a sign drawn turned (the crossed multiplication of fractions), degrees.
    std::optional<float> rotation;

    const ValuePart* part(std::string_view name) const;
    friend bool operator==(const Value&, const Value&) = default;

    static Value numberValue(std::string text, std::optional<double> number, std::optional<Rational> exact = {});
    static Value textValue(std::string text);
    static Value signValue(std::string text);
    static Value pictureValue(std::string assetField);
};

// Something a step shows or hides: a label, picture or panel (shown), a scene node (active).
struct Visibility {
    std::string element;
    bool shown = true;
    friend bool operator==(const Visibility&, const Visibility&) = default;
};

// A component field that other code reads while the working is revealed (a flag, a root),
// set at the step where the routine sets it.
struct FieldSetting {
    std::string field;
    double value = 0;
    friend bool operator==(const FieldSetting&, const FieldSetting&) = default;
};

// One moment of a working. The presenter waits `delay` seconds of the step clock after the
// previous step (0: in the same frame), applies `visibility` in order, writes `value` into
// `element` (if it names one), then sets `fields` and writes `log` to the developer log.
struct Step {
    float delay = 0;
    std::string element;
    Value value;
    std::vector<Visibility> visibility;
    std::vector<FieldSetting> fields;
    std::string log;
    friend bool operator==(const Step&, const Step&) = default;
};

// The structured answer: named entries, each a list of values (the roots, the factors, the
// result in lowest terms), and the answer line as the screen writes it.
struct AnswerEntry {
    std::string name;
    std::vector<Value> values;
    friend bool operator==(const AnswerEntry&, const AnswerEntry&) = default;
};

struct Answer {
    std::string kind;  // "roots", "fraction", "determinant", "area", "division", …
    std::vector<AnswerEntry> entries;
    const AnswerEntry* entry(std::string_view name) const;
    friend bool operator==(const Answer&, const Answer&) = default;
};

// A worked solution as data: what a calculator's pure function returns from its inputs. No
// clock and no element in it; the presenter reveals it, the script driver prints it.
struct Working {
    // Which working of the screen this is ("formula", "division", "divisors", …).
    std::string name;
    std::vector<Step> steps;
    std::optional<Answer> answer;

    // Builders, so that a calculator's function reads as its steps do.
    // Starts a step `delay` seconds after the last; the next call fills it. Each wait is kept
    // as its own step, a last one too, so the reveal takes the frames the routine took.
    Working& after(float delay);
    // Adds a step in the same frame writing `value` into `element`.
    Working& write(std::string element, Value value);
    Working& write(std::string element, std::string text);
    Working& show(std::string element, bool shown = true);
    Working& hide(std::string element) { return show(std::move(element), false); }
    Working& set(std::string field, double value);
    Working& log(std::string line);

    // The text the working last wrote into `element`, as the design would show it.
    std::optional<std::string> textOf(std::string_view element) const;

private:
    Step& current();
    bool blankTail_ = false;
};

// The working as the script driver and the web app read it: one JSON object per step that
// writes a value, in order.
std::string toJsonLines(const Working& working);
std::string toJson(const Answer& answer);
// An exact value as text: "-7/3", "4".
std::string toString(const Rational& value);

}  // namespace platform
