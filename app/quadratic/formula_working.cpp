// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/quadratic/formula_working.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/quadratic/answer_line.h"
#include "app/shell/exact.h"

namespace app::quadratic {

namespace {

using platform::Value;
using platform::ValuePart;
using platform::Working;
using shell::Rational;

constexpr const char* kRootSymbols[] = {"Raiz1", "Raiz2", "Raiz3", "Raiz4", "Raiz5", "Raiz6", "Slide1", "Slide2"};
constexpr const char* kPanels[] = {"SegundaParte", "TerceraParte", "CuartaParte", "QuintaParte", "SextaParte"};
// One line a distinct rational root: a double root has one.
constexpr const char* kCheckLines[] = {"checkLine1", "checkLine2"};

void hideChecks(Working& w) {
    for (const char* name : kCheckLines) w.hide(name);
}

void hideRootSymbols(Working& w) {
    for (const char* name : kRootSymbols) w.hide(name);
}

// Every panel, sign and message of a solution hidden; the message that a is 0 shown.
void hideAll(Working& w) {
    hideRootSymbols(w);
    for (const char* name : kPanels) w.hide(name);
    hideChecks(w);
    w.hide("OneSolution").hide("NoSolution").show("AEqualNull");
}

bool isWhole(double value) { return std::fmod(value, 1.0) == 0.0; }

// The largest n from 1000 down to 2 for which value / n² is whole. An n whose square passes
// a value of at least 1 leaves a quotient between 0 and 1, never whole: the search starts
// just above the root.
std::optional<int> largestSquareFactor(double value) {
    int from = 1000;
    if (const double magnitude = std::fabs(value); magnitude >= 1 && magnitude < 1e6)
        from = std::min(from, static_cast<int>(std::sqrt(magnitude)) + 1);
    for (int n = from; n >= 2; --n)
        if (isWhole(value / static_cast<double>(n * n))) return n;
    return std::nullopt;
}

// The same on a whole number held exactly: below 2^53 it finds what the search above finds.
// Where it fits, in 64 bits, whose division is many times cheaper than that of 128.
std::optional<int> largestSquareFactor(shell::Whole value) {
    constexpr shell::Whole kFits = shell::Whole{1} << 62;
    if (value > -kFits && value < kFits) {
        const auto small = static_cast<std::int64_t>(value);
        const auto magnitude = static_cast<std::uint64_t>(small < 0 ? -small : small);
        int from = 1000;
        if (magnitude != 0 && magnitude < 1000000)
            from = static_cast<int>(shell::integerSquareRoot(static_cast<shell::Whole>(magnitude)));
        for (int n = from; n >= 2; --n)
            if (magnitude % static_cast<std::uint64_t>(n * n) == 0) return n;
        return std::nullopt;
    }
    for (int n = 1000; n >= 2; --n)
        if (value % (shell::Whole{n} * n) == 0) return n;
    return std::nullopt;
}

std::optional<Rational> whole(shell::Whole n) { return Rational{n, 1}; }

// The values after each equals sign the design draws, the last of them carrying the sign: the
// formula with a, b and c put in, −b, b² − 4ac, 2a, the formula with the discriminant, then for
// each root its formula, the numerator over 2a, the final form and the decimal.
struct Relation {
    std::vector<const char*> values;
    const char* carrier;
};
const Relation kRelations[] = {
    {{"aNumber2", "aNumber3", "bNumber2", "bNumber3", "cNumber2"}, "cNumber2"},
    {{"dNumber"}, "dNumber"},
    {{"eNumber", "fNumber"}, "fNumber"},
    {{"gNumber"}, "gNumber"},
    {{"dNumber2", "hNumber", "gNumber2"}, "gNumber2"},
    {{"dNumber3", "iNumber", "gNumber3"}, "gNumber3"},
    {{"jNumber", "gNumber4"}, "gNumber4"},
    {{"kNumber", "kNumber2"}, "kNumber"},
    {{"Result1"}, "Result1"},
    {{"dNumber4", "iNumber2", "gNumber5"}, "gNumber5"},
    {{"lNumber", "gNumber6"}, "gNumber6"},
    {{"mNumber", "mNumber2"}, "mNumber"},
    {{"Result2"}, "Result2"},
};

// The texts the working has written, each read back once: the same number stands after many
// equals signs.
class ReadBack {
public:
    explicit ReadBack(const platform::NumberFormat& format) : format_(format) {}
    const shell::TypedNumber& operator()(std::string_view text) {
        for (const auto& [written, read] : reads_)
            if (written == text) return read;
        return reads_.emplace_back(std::string(text), shell::readLocal(text, format_)).second;
    }

private:
    const platform::NumberFormat& format_;
    std::vector<std::pair<std::string, shell::TypedNumber>> reads_;
};

// A text that reads back as another value than the one it was written from is a rounding.
// The parentheses around a quoted number and the spaces before a root are not part of it.
bool shownRounded(std::string_view text, const std::optional<double>& number, const std::optional<Rational>& exact,
                  ReadBack& readBack) {
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') text = text.substr(1, text.size() - 2);
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return false;
    const auto& read = readBack(text.substr(start));
    if (exact) return read.exact != exact;
    if (!number || !std::isfinite(*number)) return false;
    return read.value != *number;
}

bool shownRounded(const Value& value, ReadBack& readBack) {
    switch (value.kind) {
        case platform::ValueKind::number:
            return shownRounded(value.text, value.number, value.exact, readBack);
        case platform::ValueKind::fraction:
        case platform::ValueKind::radical:
            for (const auto& part : value.parts)
                if (part.name != "sign" && shownRounded(part.text, part.number, part.exact, readBack)) return true;
            return false;
        default:
            return false;
    }
}

// Each carrier gets the part "relation": "≈" where a value after its sign is shown rounded,
// "=" where every one is shown as it is. Each element belongs to one relation at most: one
// pass over the steps finds them all, and a relation already rounded reads no value back.
void relate(Working& w, const platform::NumberFormat& format) {
    constexpr std::size_t kCount = std::size(kRelations);
    std::array<bool, kCount> rounded{};
    std::array<Value*, kCount> carriers{};
    // Every name of a value ends in a letter or digit of few kinds: its length and last
    // character pass most elements by before any comparison.
    auto relationOf = [](std::string_view element) -> std::optional<std::size_t> {
        for (std::size_t r = 0; r < kCount; ++r)
            for (std::string_view name : kRelations[r].values)
                if (name.size() == element.size() && name.back() == element.back() && name == element) return r;
        return std::nullopt;
    };
    ReadBack readBack(format);
    for (auto& step : w.steps) {
        if (step.element.empty()) continue;
        const auto r = relationOf(step.element);
        if (!r) continue;
        if (!rounded[*r] && shownRounded(step.value, readBack)) rounded[*r] = true;
        if (step.element == kRelations[*r].carrier) carriers[*r] = &step.value;
    }
    for (std::size_t r = 0; r < kCount; ++r)
        if (carriers[r]) carriers[r]->parts.push_back({"relation", rounded[r] ? "\xE2\x89\x88" : "=", {}, {}});
}

// The steps' texts and values, in the screen's format.
class Formula {
public:
    Formula(const Coefficients& k, const platform::NumberFormat& format, const FormulaTexts& texts)
        : k_(k), format_(format), texts_(texts) {}

    Working work();

private:
    // The same few numbers are written all over the working: each is formatted once.
    std::string two(double value) const {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        for (const auto& [seen, text] : twos_)
            if (seen == bits) return text;
        return twos_.emplace_back(bits, shell::formatTwoDecimals(value, format_)).second;
    }
    // Single precision is formatted widened.
    std::string two(float value) const { return two(static_cast<double>(value)); }
    std::string two(double value, const std::optional<Rational>& exact) const {
        return shell::twoDecimalsText(value, exact, format_);
    }
    // A number written without its exact value, which the value still carries.
    Value number(double value, const std::optional<Rational>& exact = {}) const {
        return Value::numberValue(two(value), value, exact);
    }
    static ValuePart part(std::string name, std::string text, std::optional<double> number = {},
                          std::optional<Rational> exact = {}) {
        return {std::move(name), std::move(text), number, exact};
    }
    // A root's numerator over the denominator written apart: (lead sign coefficient √radicand) / denominator.
    static Value radical(std::string text, std::optional<double> number, std::vector<ValuePart> parts) {
        Value v;
        v.kind = platform::ValueKind::radical;
        v.text = std::move(text);
        v.number = number;
        v.parts = std::move(parts);
        return v;
    }

    void plusRootOverTwoA(Working& w);
    void wholeRoots(Working& w);
    void radicalRoots(Working& w);
    void radicalRoot(Working& w, bool first);
    void answer(Working& w);

    const Coefficients& k_;
    const platform::NumberFormat& format_;
    const FormulaTexts& texts_;
    mutable std::vector<std::pair<std::uint64_t, std::string>> twos_;

    // The working's own numbers, in floating point as the method computes them, and exactly
    // where the decimals typed allow.
    double d = 0, e = 0, f = 0, g = 0, h = 0, i = 0, j = 0, l = 0;
    float hSquare = 0;
    std::optional<Rational> dExact, eExact, fExact, gExact, hExact, iExact, jExact, lExact;
};

Working Formula::work() {
    const double a = k_.a.value, b = k_.b.value, c = k_.c.value;
    Working w;
    w.name = "formula";
    // Room for the longest solution's steps, so that none is moved while the working grows.
    w.steps.reserve(80);

    hideRootSymbols(w);
    w.hide("OneSolution").hide("NoSolution").hide("AEqualNull");
    w.set("Slides", 0);
    w.hide("Result1").hide("Result2");
    hideChecks(w);
    w.write("answerLine", "");
    w.after(0.1f);

    w.show("SegundaParte");
    w.after(0.1f);

    w.write("aNumber2", number(a, k_.a.exact));
    w.write("aNumber3", number(a, k_.a.exact));
    w.write("bNumber2", Value::numberValue("(" + two(b) + ")", b, k_.b.exact));
    w.write("bNumber3", number(b, k_.b.exact));
    w.write("cNumber2", number(c, k_.c.exact));
    w.after(0.1f);

    w.show("TerceraParte");
    w.after(0.1f);

    d = -b;
    dExact = shell::productOf(k_.b.exact, Rational{-1, 1});
    w.write("dNumber", number(d, dExact));
    w.after(0.1f);

    e = b * b;
    eExact = shell::productOf(k_.b.exact, k_.b.exact);
    w.write("eNumber", Value::numberValue(two(e, eExact), e, eExact));
    w.after(0.1f);

    f = (a * -4) * c;
    fExact = shell::productOf(shell::productOf(k_.a.exact, k_.c.exact), Rational{-4, 1});
    // A negative f writes its own sign.
    w.write("SimboloPosNe", Value::signValue(f >= 0 ? "+" : ""));
    w.write("fNumber", Value::numberValue(two(f, fExact), f, fExact));
    w.after(0.1f);

    g = 2 * a;
    gExact = shell::productOf(k_.a.exact, Rational{2, 1});
    w.write("gNumber", number(g, gExact));
    w.after(0.1f);

    w.show("CuartaParte");
    w.after(0.1f);

    w.write("dNumber2", number(d, dExact));
    h = e + f;
    // The verdict is taken on the exact discriminant of the decimals typed, rounded once.
    hExact = shell::sumOf(eExact, fExact);
    if (hExact)
        h = shell::toDouble(*hExact);
    else
        w.log("quadratic: b² − 4ac leaves 128 bits; the verdict is taken in floating point");
    w.write("hNumber", Value::numberValue(two(h, hExact), h, hExact));
    w.write("gNumber2", number(g, gExact));
    w.after(0.3f);

    // The verdict.
    const bool doubleRoot = h == 0;
    if (h > 0) {
        w.write("SimboloBien", Value::pictureValue("Bien"));
        w.show("QuintaParte").show("SextaParte");
    } else if (doubleRoot) {
        w.show("QuintaParte").hide("SextaParte");
        w.write("SimboloBien", Value::pictureValue("Bien"));
    } else if (h < 0) {
        w.write("SimboloBien", Value::pictureValue("Mal"));
        w.show("NoSolution").hide("QuintaParte").hide("SextaParte");
        answer(w);
        return w;
    } else {
        return w;  // not a number
    }
    w.after(0.3f);

    if (doubleRoot) {
        hSquare = shell::parseLocalSingle(shell::formatPlain(h, format_), format_);
        i = static_cast<double>(std::sqrt(hSquare));
        if (hExact) iExact = whole(0);
        plusRootOverTwoA(w);

        const double k = j / g;
        const auto rootExact = shell::quotientOf(jExact, gExact);
        w.write("kNumber2", "");
        w.write("kNumber", number(k, rootExact));
        w.show("OneSolution");
        w.set("R1", j / g);
        w.write("Result1", number(j / g, rootExact));
        w.set("Controller", 0);
        w.show("kNumber").show("kNumber2");
        answer(w);
        return w;
    }

    // A discriminant beyond single precision becomes 0 here and is taken as a whole root.
    hSquare = shell::parseLocalSingle(shell::formatPlain(h, format_), format_);
    float r = std::sqrt(hSquare);
    // A whole discriminant is a perfect square only if its integer root squared gives it back.
    std::optional<shell::Whole> wholeRoot;
    if (hExact && hExact->isWhole() && hExact->num > 0) {
        const shell::Whole root = shell::integerSquareRoot(hExact->num);
        if (root * root == hExact->num) wholeRoot = root;
        r = wholeRoot ? static_cast<float>(root) : 0.5f;
    }
    if (isWhole(static_cast<double>(r))) {
        // Single precision would round a root beyond 2^24 (94906264 for 94906261).
        i = wholeRoot ? static_cast<double>(*wholeRoot) : static_cast<double>(r);
        if (wholeRoot) iExact = whole(*wholeRoot);
        wholeRoots(w);
    } else {
        i = h;
        iExact = hExact;
        radicalRoots(w);
    }
    answer(w);
    return w;
}

// Two fractions, each reduced once.
// −b + √Δ over 2a, term by term, then summed: the first root's fraction before it is reduced.
void Formula::plusRootOverTwoA(Working& w) {
    w.after(0.1f);

    w.write("dNumber3", number(d, dExact));
    w.write("iNumber", number(i, iExact));
    w.write("gNumber3", number(g, gExact));
    w.after(0.1f);

    j = d + i;
    jExact = shell::sumOf(dExact, iExact);
    w.write("jNumber", number(j, jExact));
    w.write("gNumber4", number(g, gExact));
    w.after(0.1f);
}

void Formula::wholeRoots(Working& w) {
    plusRootOverTwoA(w);

    // The fraction of `top` over 2a reduced once, as its numerator's element shows it.
    auto reduced = [&](double top, const std::optional<Rational>& topExact) {
        const shell::Fraction once = shell::reduceOnce(top, g);
        const auto divisor = shell::reductionDivisor(top, g);
        const std::optional<Rational> by = whole(divisor.value_or(1));
        Value v;
        v.kind = platform::ValueKind::fraction;
        v.text = "   " + two(once.numerator);
        v.number = once.numerator / once.denominator;
        v.exact = shell::quotientOf(topExact, gExact);
        v.parts = {part("numerator", two(once.numerator), once.numerator, shell::quotientOf(topExact, by)),
                   part("denominator", two(once.denominator), once.denominator, shell::quotientOf(gExact, by))};
        return std::pair{v, once};
    };

    const auto [first, k] = reduced(j, jExact);
    w.write("kNumber", first);
    w.show("Slide1");
    w.write("kNumber2", number(k.denominator, first.parts[1].exact));
    w.after(0.1f);

    w.write("dNumber4", number(d, dExact));
    w.write("iNumber2", number(i, iExact));
    w.write("gNumber5", number(g, gExact));
    w.after(0.1f);

    l = d - i;
    lExact = shell::differenceOf(dExact, iExact);
    w.write("lNumber", number(l, lExact));
    w.write("gNumber6", number(g, gExact));
    const auto [second, m] = reduced(l, lExact);
    w.write("mNumber", second);
    w.show("Slide2");
    w.write("mNumber2", number(m.denominator, second.parts[1].exact));
    w.set("R1", k.numerator / k.denominator);
    w.write("Result1", number(k.numerator / k.denominator, first.exact));
    w.set("R2", m.numerator / m.denominator);
    w.write("Result2", number(m.numerator / m.denominator, second.exact));
    w.set("Controller", 0);
    w.show("kNumber").show("kNumber2").show("mNumber").show("mNumber2");
}

// Two roots in radical form: −b ± √(b² − 4ac), then the square factor taken out.
void Formula::radicalRoots(Working& w) {
    w.after(0.1f);

    // −b followed by ± and the root of the discriminant, over 2a.
    auto formula = [&](const char* sign) {
        return radical(two(d) + sign + "  " + two(i), std::nullopt,
                       {part("lead", two(d), d, dExact), part("sign", sign), part("coefficient", "", 1.0, whole(1)),
                        part("radicand", two(i), i, iExact), part("denominator", two(g), g, gExact)});
    };

    // One root's row: −b, the root of the discriminant and 2a, then the numerator over 2a, then
    // its radical form. The second root's is the first's with "-" for "+".
    struct Row {
        const char *d, *rootOfDiscriminant, *i, *g, *rootOfNumerator, *numerator, *g2, *sign;
    };
    auto row = [&](const Row& r, bool first) {
        w.write(r.d, number(d, dExact));
        w.show(r.rootOfDiscriminant);
        w.write(r.i, number(i, iExact));
        w.write(r.g, number(g, gExact));
        w.after(0.1f);

        (first ? j : l) = d;
        (first ? jExact : lExact) = dExact;
        w.show(r.rootOfNumerator);
        w.write(r.numerator, formula(r.sign));
        w.write(r.g2, number(g, gExact));
        w.after(0.1f);

        radicalRoot(w, first);
    };
    row({"dNumber3", "Raiz1", "iNumber", "gNumber3", "Raiz2", "jNumber", "gNumber4", "+"}, true);
    w.after(0.1f);
    row({"dNumber4", "Raiz4", "iNumber2", "gNumber5", "Raiz5", "lNumber", "gNumber6", "-"}, false);
    w.set("Controller", 1);
    w.show("kNumber").show("kNumber2").show("mNumber").show("mNumber2");
}

// One root in radical form, the square factor taken out of the root where one up to 1000²
// divides the discriminant. The texts leave two spaces where the root sign stands.
void Formula::radicalRoot(Working& w, bool first) {
    const std::string sign = first ? "+" : "-";
    const char* rootSign = first ? "Raiz3" : "Raiz6";
    const char* bar = first ? "Slide1" : "Slide2";
    const char* numerator = first ? "kNumber" : "mNumber";
    const char* denominator = first ? "kNumber2" : "mNumber2";
    const char* result = first ? "Result1" : "Result2";
    const char* rootField = first ? "R1" : "R2";

    w.show(rootSign).show(bar);
    // A whole discriminant is searched exactly, not rounded to single precision: beyond 2^24
    // every single is a multiple of a power of 2, which the search would take for a square.
    const bool exactWhole = hExact && hExact->isWhole();
    const double radicand = exactWhole ? shell::toDouble(*hExact) : static_cast<double>(hSquare);
    if (const auto n = exactWhole ? largestSquareFactor(hExact->num) : largestSquareFactor(radicand)) {
        const int square = *n * *n;
        const double y =
            exactWhole ? shell::toDouble({hExact->num / square, 1}) : radicand / static_cast<double>(square);
        const std::optional<Rational> yExact = exactWhole ? whole(hExact->num / square) : std::optional<Rational>{};
        const float z = std::sqrt(static_cast<float>(square));
        const float ySquare = shell::parseLocalSingle(two(y), format_);
        // Formed in single precision, then widened.
        const float taken = z * std::sqrt(ySquare);
        const double root = first ? (d + static_cast<double>(taken)) / g : (d - static_cast<double>(taken)) / g;
        w.set(rootField, root);
        w.write(result, number(root));
        const ValuePart under = part("radicand", two(y), y, yExact);
        if (std::fmod(d, g) != 0 || std::fmod(static_cast<double>(z), g) != 0) {
            w.write(numerator, radical(two(d) + sign + two(z) + "  " + two(y), root,
                                       {part("lead", two(d), d, dExact), part("sign", sign),
                                        part("coefficient", two(z), z, whole(*n)), under,
                                        part("denominator", two(g), g, gExact)}));
            w.write(denominator, number(g, gExact));
        } else {
            const double t0 = d / g;
            const double t1 = static_cast<double>(z) / g;
            const std::string coefficient = t1 == 1 ? std::string() : two(t1);
            w.write(numerator,
                    radical(two(t0) + sign + coefficient + "  " + two(y), root,
                            {part("lead", two(t0), t0, shell::quotientOf(dExact, gExact)), part("sign", sign),
                             part("coefficient", coefficient, t1, shell::quotientOf(whole(*n), gExact)), under,
                             part("denominator", "", 1.0, whole(1))}));
            w.write(denominator, "");
            w.hide(bar);
            if (first) w.set("Slides", 1);
        }
    } else {
        const double lead = first ? j : l;
        const auto& leadExact = first ? jExact : lExact;
        const double r =
            radicand != static_cast<double>(hSquare) ? std::sqrt(radicand) : static_cast<double>(std::sqrt(hSquare));
        const double root = first ? (lead + r) / g : (lead - r) / g;
        w.write(numerator, radical(" " + two(lead) + sign + "  " + two(h), root,
                                   {part("lead", two(lead), lead, leadExact), part("sign", sign),
                                    part("coefficient", "", 1.0, whole(1)), part("radicand", two(h), h, hExact),
                                    part("denominator", two(g), g, gExact)}));
        w.set(rootField, root);
        w.write(result, number(root));
        w.write(denominator, number(g, gExact));
    }
}

// The last line of the working: the roots as a teacher writes them.
void Formula::answer(Working& w) {
    auto roots = exactRoots(k_.a, k_.b, k_.c, format_, texts_.noRealRoot);
    if (!roots) {
        w.log(
            "quadratic: the exact values do not fit in 128 bits; the answer line is written from the coefficients in "
            "extended precision");
        // The working's own floating point may have run out of range; the answer line has not.
        roots = approximateRoots(k_.a.value, k_.b.value, k_.c.value, format_, texts_.noRealRoot);
    }
    const std::string line = roots ? roots->line : std::string();
    w.write("answerLine", line);

    platform::Answer answer;
    answer.kind = "roots";
    answer.entries.push_back({"roots", roots ? roots->roots : std::vector<Value>{}});
    answer.entries.push_back({"line", {Value::textValue(line)}});
    Value verdict = Value::textValue(h > 0 ? "positive" : h == 0 ? "zero" : "negative");
    verdict.number = h;
    verdict.exact = hExact;
    answer.entries.push_back({"discriminant", {verdict}});
    // Each rational root put back into the equation, after the answer line.
    if (roots) {
        auto checks = substitutionChecks(k_.a, k_.b, k_.c, roots->roots, format_, texts_.check);
        for (std::size_t n = 0; n < checks.size() && n < std::size(kCheckLines); ++n)
            w.write(kCheckLines[n], checks[n]).show(kCheckLines[n]);
        if (!checks.empty()) answer.entries.push_back({"checks", std::move(checks)});
    }
    w.answer = std::move(answer);
}

}  // namespace

platform::Working workFormula(const Coefficients& coefficients, const platform::NumberFormat& format,
                              const FormulaTexts& texts) {
    Working w = Formula(coefficients, format, texts).work();
    relate(w, format);
    return w;
}

platform::Working clearedWorking(const std::string& line) {
    Working w;
    w.name = "formula";
    hideAll(w);
    w.hide("AEqualNull");
    w.write("answerLine", line);
    return w;
}

platform::Working linearWorking(const shell::TypedNumber& b, const shell::TypedNumber& c,
                                const platform::NumberFormat& format, const LinearTexts& texts,
                                const CheckTexts& checkTexts) {
    RootsLine root = linearRoot(b, c, format, texts);
    Working w;
    w.name = "formula";
    hideAll(w);
    w.write("answerLine", root.line);
    // The root put back into b x + c, as a quadratic's roots are into its equation.
    shell::TypedNumber a;
    a.kind = shell::TypedNumber::Kind::number;
    a.exact = Rational{0, 1};
    auto checks = substitutionChecks(a, b, c, root.roots, format, checkTexts);
    if (!checks.empty()) w.write(kCheckLines[0], checks[0]).show(kCheckLines[0]);
    const bool bIsZero = root.roots.empty();
    const bool cIsZero = c.value == 0 && c.exact.value_or(Rational{0, 1}).num == 0;
    platform::Answer answer;
    answer.kind = "linear";
    answer.entries.push_back({"roots", std::move(root.roots)});
    answer.entries.push_back({"line", {Value::textValue(root.line)}});
    answer.entries.push_back({"solutions", {Value::textValue(!bIsZero ? "one" : cIsZero ? "every" : "none")}});
    if (!checks.empty()) answer.entries.push_back({"checks", std::move(checks)});
    w.answer = std::move(answer);
    return w;
}

}  // namespace app::quadratic
