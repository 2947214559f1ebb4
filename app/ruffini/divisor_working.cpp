// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <cmath>
#include <utility>
#include <vector>

#include "app/ruffini/divisors.h"
#include "app/ruffini/ruffini_working.h"

namespace app::ruffini {

using platform::Value;
using platform::ValuePart;

namespace {

constexpr float kFind = 0.1f;
constexpr float kClear = 0.3f;
constexpr float kLast = 0.3f;

// The list as it stands: its entries one a line, as the column reads.
Value listOf(std::vector<ValuePart> parts) {
    Value value;
    value.kind = platform::ValueKind::list;
    std::size_t length = 0;
    for (const auto& part : parts) length += part.text.size() + 1;
    value.text.reserve(length);
    for (const auto& part : parts) {
        if (!value.text.empty()) value.text += '\n';
        value.text += part.text;
    }
    value.parts = std::move(parts);
    return value;
}

}  // namespace

platform::Value candidateList(const RationalCandidates& candidates, const std::vector<TriedRoot>& tried,
                              const platform::NumberFormat& format) {
    std::vector<ValuePart> parts;
    for (const auto& candidate : candidates.listed) {
        ValuePart part{"candidate", verdictNumber(candidate, true, format), shell::toDouble(candidate), candidate};
        for (const auto& trial : tried) {
            if (trial.value != candidate) continue;
            // Found a root once, it stays one, whatever a later quotient says.
            if (trial.isRoot) {
                part.name = "root";
                break;
            }
            part.name = "not a root";
        }
        if (part.name == "root") part.text += " \xE2\x9C\x93";
        if (part.name == "not a root") part.text += " \xE2\x9C\x97";
        parts.push_back(std::move(part));
    }
    Value value = listOf(parts);
    // A paragraph that wraps, not a column.
    value.text.clear();
    for (const auto& part : parts) value.text += (value.text.empty() ? "" : ",  ") + part.text;
    return value;
}

void writeCandidates(platform::Working& w, const CandidateView* view, const platform::NumberFormat& format) {
    if (!view) return;
    if (view->candidates.count == 0) {
        w.write("candidatesCount", "");
        w.write("candidatesList", listOf({}));
        return;
    }
    const bool listed = !view->candidates.listed.empty();
    w.write("candidatesCount", view->caption(view->candidates.count, listed));
    w.write("candidatesList", candidateList(view->candidates, view->tried, format));
}

platform::Working workDivisorList(const std::string& listNode, bool independentTerm, double value,
                                  const platform::NumberFormat& format, const CandidateView* candidates) {
    platform::Working w;
    w.name = independentTerm ? "divisors of the independent term" : "divisors of the leading coefficient";
    w.after(kFind).write(listNode, listOf({}));
    w.after(kClear);

    const ShownDivisors shown = shownDivisors(std::fabs(value));
    std::vector<ValuePart> parts;
    parts.reserve(shown.smallest.size() + shown.largest.size() + 1);
    for (const auto divisor : shown.smallest) {
        const double number = static_cast<double>(divisor);
        parts.push_back({"divisor", shell::formatPlain(number, format), number,
                         shell::Rational{static_cast<platform::Whole>(divisor), 1}});
    }
    if (shown.gap) parts.push_back({"gap", "\xE2\x80\xA6", std::nullopt, std::nullopt});
    for (const auto divisor : shown.largest) {
        const double number = static_cast<double>(divisor);
        parts.push_back({"divisor", shell::formatPlain(number, format), number,
                         shell::Rational{static_cast<platform::Whole>(divisor), 1}});
    }
    // A value without whole divisors leaves the list empty: the wait stays, nothing else is
    // written but the candidates.
    if (parts.empty()) {
        writeCandidates(w, candidates, format);
        return w;
    }

    // Every entry but the last rises from the list's start; the last, the value itself, closes
    // the list at the start a moment later.
    std::vector<ValuePart> rising(parts.begin(), parts.end() - 1);
    w.write(listNode, listOf(std::move(rising)));
    w.after(kLast).write(listNode, listOf(std::move(parts)));
    writeCandidates(w, candidates, format);
    return w;
}

}  // namespace app::ruffini
