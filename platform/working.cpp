// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/working.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace platform {

// Builds a worked solution step by step and writes it and its answer as JSON. Each write, show,
// set or log adds a step, except right after after(), whose blank delayed step takes the first of
// them; blankTail_ carries that from call to call. textOf looks back through the steps for an
// element's latest text. toJsonLines and toJson share the append helpers, which extend one string
// and decide on commas by its last character. The kind names returned here go into that JSON, so
// its readers depend on them.
const char* toString(ValueKind kind) {
    switch (kind) {
        case ValueKind::none:
            return "none";
        case ValueKind::number:
            return "number";
        case ValueKind::fraction:
            return "fraction";
        case ValueKind::radical:
            return "radical";
        case ValueKind::sign:
            return "sign";
        case ValueKind::text:
            return "text";
        case ValueKind::picture:
            return "picture";
        case ValueKind::list:
            return "list";
    }
    // Reached only by a value outside the enum. With no default in the switch, a compiler can warn
    // about a kind left out.
    return "none";
}

// The pointer leads into parts and holds only until that vector changes. Of two parts with one
// name, the first is found.
const ValuePart* Value::part(std::string_view name) const {
    for (const auto& p : parts)
        if (p.name == name) return &p;
    return nullptr;
}

// The text is taken as given and not derived from the number. Either number may be absent, and the
// JSON then lacks its key.
Value Value::numberValue(std::string text, std::optional<double> number, std::optional<Rational> exact) {
    Value v;
    v.kind = ValueKind::number;
    v.text = std::move(text);
    v.number = number;
    v.exact = exact;
    return v;
}

Value Value::textValue(std::string text) {
    Value v;
    v.kind = ValueKind::text;
    v.text = std::move(text);
    return v;
}

Value Value::signValue(std::string text) {
    Value v;
    v.kind = ValueKind::sign;
    v.text = std::move(text);
    return v;
}

// The asset's field name is kept as the text, so it needs no key of its own in the JSON.
Value Value::pictureValue(std::string assetField) {
    Value v;
    v.kind = ValueKind::picture;
    v.text = std::move(assetField);
    return v;
}

const AnswerEntry* Answer::entry(std::string_view name) const {
    for (const auto& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}

namespace {

// A working is built step by step in one go: room for a usual one from its first step, so
// that the steps are not moved again and again while it grows.
constexpr std::size_t kUsualSteps = 32;
constexpr std::size_t kUsualChanges = 8;

// Reserves only while nothing is allocated; after that the vector grows by itself. The reference
// holds only until the next step is added, which may move the steps.
Step& newStep(std::vector<Step>& steps) {
    if (steps.capacity() == 0) steps.reserve(kUsualSteps);
    return steps.emplace_back();
}

}  // namespace

// Reading the mark also clears it: after(0.5), write a, write b gives two steps, a with the delay
// and b without.
Step& Working::current() {
    // The step after() began takes the first thing written after it.
    if (std::exchange(blankTail_, false)) return steps.back();
    return newStep(steps);
}

Working& Working::after(float delay) {
    // A new step even if the last one is still blank, so two calls in a row leave two steps, each
    // with its own delay.
    newStep(steps);
    steps.back().delay = delay;
    blankTail_ = true;
    return *this;
}

Working& Working::write(std::string element, Value value) {
    Step& step = current();
    step.element = std::move(element);
    step.value = std::move(value);
    return *this;
}

// Moves the text into a plain text value and leaves the step to the other overload, so one call
// still makes one step.
Working& Working::write(std::string element, std::string text) {
    return write(std::move(element), Value::textValue(std::move(text)));
}

Working& Working::show(std::string element, bool shown) {
    auto& changes = current().visibility;
    if (changes.capacity() == 0) changes.reserve(kUsualChanges);
    changes.push_back({std::move(element), shown});
    return *this;
}

// Names no element, so a step made here does not appear in toJsonLines.
Working& Working::set(std::string field, double value) {
    current().fields.push_back({std::move(field), value});
    return *this;
}

Working& Working::log(std::string line) {
    current().log = std::move(line);
    return *this;
}

std::optional<std::string> Working::textOf(std::string_view element) const {
    // Searched from the end because a later write replaces an earlier one: "2" and then "3"
    // written to one element gives "3".
    const auto last =
        std::find_if(steps.rbegin(), steps.rend(), [element](const Step& step) { return step.element == element; });
    // Nothing was written to the element, which differs from an empty text written to it.
    if (last == steps.rend()) return std::nullopt;
    return last->value.text;
}

namespace {

// NOLINTNEXTLINE(modernize-use-using): a using-declaration cannot carry __extension__.
__extension__ typedef unsigned __int128 Magnitude;

std::string wholeText(Whole value) {
    // The loop below makes no digit for 0.
    if (value == 0) return "0";
    const bool negative = value < 0;
    // The magnitude as unsigned: the most negative value has none as a signed number.
    Magnitude magnitude = negative ? -static_cast<Magnitude>(value) : static_cast<Magnitude>(value);
    std::string digits;
    while (magnitude > 0) {
        // Digits come from the low end and go in front: 305 grows as "5", "05", "305".
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    }
    return negative ? "-" + digits : digits;
}

void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        // Where char is signed, the bytes of UTF-8 text beyond ASCII are negative and would pass
        // for control characters below.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (byte < 0x20) {
                    static constexpr char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[byte >> 4];
                    out += hex[byte & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void appendNumber(std::string& out, double value) {
    // JSON has no infinity or not-a-number.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    // Gives the shortest text that reads back as the same double, whatever the locale: 0.1 stays
    // 0.1. It writes no closing null, so the end is taken from the result.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// The first key after an opening brace gets no comma. A text that ends in a brace does not mislead
// the check, since its closing quote comes last. The string must not be empty.
void appendKey(std::string& out, std::string_view key) {
    if (out.back() != '{') out += ',';
    appendQuoted(out, key);
    out += ':';
}

void appendNumberFields(std::string& out, const std::optional<double>& number, const std::optional<Rational>& exact) {
    if (number) {
        appendKey(out, "number");
        appendNumber(out, *number);
    }
    if (exact) {
        appendKey(out, "exact");
        // Quoted because a fraction is no JSON number: one third goes out as "1/3".
        appendQuoted(out, toString(*exact));
    }
}

// Writes into an object that the caller opens and closes, which lets toJsonLines put its own keys
// first.
void appendValue(std::string& out, const Value& value) {
    appendKey(out, "kind");
    appendQuoted(out, toString(value.kind));
    appendKey(out, "text");
    appendQuoted(out, value.text);
    appendNumberFields(out, value.number, value.exact);
    if (value.rotation) {
        appendKey(out, "rotation");
        appendNumber(out, static_cast<double>(*value.rotation));
    }
    // Without parts the key is left out, so a reader must take its absence as none.
    if (value.parts.empty()) return;
    appendKey(out, "parts");
    out += '[';
    for (const auto& part : value.parts) {
        if (out.back() != '[') out += ',';
        out += '{';
        appendKey(out, "name");
        appendQuoted(out, part.name);
        appendKey(out, "text");
        appendQuoted(out, part.text);
        appendNumberFields(out, part.number, part.exact);
        out += '}';
    }
    out += ']';
}

}  // namespace

// Printed as it stands, not reduced: 6 over 1 gives "6", and 4 over 2 gives "4/2".
std::string toString(const Rational& value) {
    return value.den == 1 ? wholeText(value.num) : wholeText(value.num) + "/" + wholeText(value.den);
}

std::string toJsonLines(const Working& working) {
    std::string out;
    for (const auto& step : working.steps) {
        // A step with only a delay, a visibility change, a field or a log line has no value to
        // write.
        if (step.element.empty()) continue;
        out += '{';
        appendKey(out, "working");
        appendQuoted(out, working.name);
        appendKey(out, "element");
        appendQuoted(out, step.element);
        appendValue(out, step.value);
        // One object to a line: line breaks inside texts are escaped, so a reader can split at
        // them.
        out += "}\n";
    }
    return out;
}

std::string toJson(const Answer& answer) {
    std::string out = "{";
    appendKey(out, "kind");
    appendQuoted(out, answer.kind);
    for (const auto& entry : answer.entries) {
        appendKey(out, entry.name);
        // An entry without values still gets its key, with an empty list.
        out += '[';
        for (const auto& value : entry.values) {
            if (out.back() != '[') out += ',';
            out += '{';
            appendValue(out, value);
            out += '}';
        }
        out += ']';
    }
    out += '}';
    return out;
}

}  // namespace platform
