// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/determinant/sarrus_working.h"

#include <optional>
#include <utility>
#include <vector>

#include "app/shell/exact.h"

namespace app::determinant {

namespace {

using Exact = std::optional<shell::Rational>;
using platform::Value;
using platform::ValuePart;

constexpr const char* kApproximately = "\xE2\x89\x88";  // U+2248
constexpr std::string_view kNames[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
constexpr const char* kCopies[] = {"a2Number", "b2Number", "c2Number", "d2Number", "e2Number", "f2Number"};

// A product of three entries, down or up one diagonal of the scheme, factors in that order.
struct Diagonal {
    const char* element;
    const char* name;
    std::array<std::size_t, 3> factors;
};
constexpr Diagonal kAdded[] = {
    {"aeiNum", "aei", {0, 4, 8}}, {"dhc2Num", "dhc2", {3, 7, 2}}, {"gb2f2Num", "gb2f2", {6, 1, 5}}};
constexpr Diagonal kSubtracted[] = {
    {"cegNum", "ceg", {2, 4, 6}}, {"fha2Num", "fha2", {5, 7, 0}}, {"ib2d2Num", "ib2d2", {8, 1, 3}}};

// A value of the working: the double computed, the exact value where it is held, the text
// every line writes it with, and the sign a line writes before it: "=" where that text is the
// value itself, "≈" where it is rounded (or the value is known in floating point only).
struct Worked {
    double number = 0;
    Exact exact;
    std::string text;
    std::string relation = "=";
};

class Sarrus {
public:
    Sarrus(const Entries& entries, const platform::NumberFormat& format) : entries_(entries), format_(format) {}

    // An entry as the copies and the factors write it: from its double, as read.
    Worked entry(std::size_t index) const {
        const auto& typed = entries_[index];
        return {typed.value, typed.exact, shell::formatTwoDecimals(typed.value, format_)};
    }
    Worked worked(double number, const Exact& exact) const {
        std::string text = shell::twoDecimalsText(number, exact, format_);
        // Read back in the format it was written in: the same value exactly, or not.
        const auto shown = shell::readLocal(text, format_);
        const bool whole = exact && shown.kind == shell::TypedNumber::Kind::number && shown.exact == exact;
        return {number, exact, std::move(text), whole ? "=" : kApproximately};
    }
    Worked product(const Diagonal& diagonal) const {
        const auto& [x, y, z] = diagonal.factors;
        return worked((entries_[x].value * entries_[y].value) * entries_[z].value,
                      shell::productOf(shell::productOf(entries_[x].exact, entries_[y].exact), entries_[z].exact));
    }

private:
    const Entries& entries_;
    const platform::NumberFormat& format_;
};

ValuePart part(std::string name, const Worked& value) {
    return {std::move(name), value.text, value.number, value.exact};
}
// The sign between a line's working and its value, as a part a front end draws.
ValuePart relation(const Worked& value) { return {"relation", value.relation, std::nullopt, std::nullopt}; }

Value number(std::string text, const Worked& value, std::vector<ValuePart> parts = {}) {
    Value v = Value::numberValue(std::move(text), value.number, value.exact);
    v.parts = std::move(parts);
    return v;
}

// "(1)X(5)X(9)= 45", "(-1)X(-0.5)X(0.25)≈ 0.13".
Value productLine(const Sarrus& sarrus, const Diagonal& diagonal, const Worked& result) {
    std::string text;
    std::vector<ValuePart> parts;
    for (const auto index : diagonal.factors) {
        const Worked factor = sarrus.entry(index);
        text += (text.empty() ? "(" : ")X(") + factor.text;
        parts.push_back(part(std::string(kNames[index]), factor));
    }
    parts.push_back(relation(result));
    parts.push_back(part("result", result));
    return number(text + ")" + result.relation + " " + result.text, result, std::move(parts));
}

// "(45) + (96) + (84)= 225".
Value sumLine(const Diagonal (&diagonals)[3], const std::array<Worked, 3>& products, const Worked& sum) {
    std::string text;
    std::vector<ValuePart> parts;
    for (std::size_t k = 0; k < products.size(); ++k) {
        text += (text.empty() ? "(" : ") + (") + products[k].text;
        parts.push_back(part(diagonals[k].name, products[k]));
    }
    parts.push_back(relation(sum));
    parts.push_back(part("result", sum));
    return number(text + ")" + sum.relation + " " + sum.text, sum, std::move(parts));
}

}  // namespace

platform::Working workScheme() {
    platform::Working working;
    working.name = "scheme";
    for (const auto* copy : kCopies) working.show(copy);
    for (const auto* picture : {"Bar", "Bar2", "Bar3", "Bar4", "Bar5", "Bar6"}) working.show(picture);
    working.show("Steps").show("ScrollTotal");
    working.after(0.1f).show("TotalABText").show("TOTALText");
    return working;
}

platform::Working workDeterminant(const Entries& entries, const platform::NumberFormat& format,
                                  const SarrusTexts& texts) {
    const Sarrus sarrus(entries, format);
    platform::Working working;
    working.name = "determinant";
    for (std::size_t k = 0; k < std::size(kCopies); ++k) {
        const Worked copy = sarrus.entry(k);
        working.write(kCopies[k], number(copy.text, copy));
    }
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (!entries[k].outOfRange()) continue;
        // Such a number is no 0: the determinant line says what it is, and nothing is worked.
        const bool tooLarge = entries[k].kind == shell::TypedNumber::Kind::tooLarge;
        working.write("TotalABText", "");
        working.write("TOTALText", tooLarge ? texts.tooLarge(kNames[k]) : texts.tooSmall(kNames[k]));
        return working;
    }

    std::array<Worked, 3> added, subtracted;
    for (std::size_t k = 0; k < 3; ++k) {
        added[k] = sarrus.product(kAdded[k]);
        subtracted[k] = sarrus.product(kSubtracted[k]);
    }
    auto sum = [&sarrus](const std::array<Worked, 3>& p) {
        return sarrus.worked((p[0].number + p[1].number) + p[2].number,
                             shell::sumOf(shell::sumOf(p[0].exact, p[1].exact), p[2].exact));
    };
    const Worked totalA = sum(added), totalB = sum(subtracted);
    const Worked determinant =
        sarrus.worked(totalA.number - totalB.number, shell::differenceOf(totalA.exact, totalB.exact));

    working.after(0.2f).write("TotalABText", number("(" + totalA.text + ") - (" + totalB.text + ")", determinant,
                                                    {part("TotalA", totalA), part("TotalB", totalB)}));
    const Value line = number("|A|" + determinant.relation + " " + determinant.text, determinant,
                              {relation(determinant), part("result", determinant)});
    working.after(0.1f).write("TOTALText", line);
    working.after(0.4f);
    for (std::size_t k = 0; k < 3; ++k) working.write(kAdded[k].element, productLine(sarrus, kAdded[k], added[k]));
    working.after(0.1f);
    for (std::size_t k = 0; k < 3; ++k)
        working.write(kSubtracted[k].element, productLine(sarrus, kSubtracted[k], subtracted[k]));
    working.after(0.1f)
        .write("TotalANum", sumLine(kAdded, added, totalA))
        .write("TotalBNum", sumLine(kSubtracted, subtracted, totalB))
        .write("TotalANum2", number("(" + totalA.text + ")", totalA))
        .write("TotalBNum2", number("(" + totalB.text + ")", totalB))
        .write("TotalAB", line);

    working.answer = platform::Answer{
        "determinant", {{"determinant", {number(determinant.text, determinant, {relation(determinant)})}}}};
    return working;
}

}  // namespace app::determinant
