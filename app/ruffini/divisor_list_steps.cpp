// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/ruffini/calculadora_ruffini.h"

#include <string>
#include <vector>

#include "app/ruffini/divisors.h"

namespace app::ruffini {

using platform::wait;

namespace {
constexpr float kFind = 0.1f;
constexpr float kClear = 0.3f;
constexpr float kLast = 0.3f;
constexpr float kEntryStep = 40;
}  // namespace

platform::StepRoutine CalculadoraRuffini::DivisoresDeP(double Dp) { return DivisorRoutine(listP, Dp, false); }

platform::StepRoutine CalculadoraRuffini::DivisoresDeQ(double Dq) { return DivisorRoutine(listQ, Dq, true); }

platform::StepRoutine CalculadoraRuffini::DivisorRoutine(DivisorList& list, double value, bool independent) {
    // A new run of a list ends the one still running: the older run sees the number change
    // when it wakes and stops before it touches anything.
    const std::uint64_t run = ++list.run;
    platform::Ref<platform::SceneNode> father = find(list.nodeName);
    co_await wait(kFind);
    if (list.run != run) co_return;

    list.Divisores = list.start;
    for (std::size_t index = father->childCount(); index > 0; --index) father->child(index - 1)->destroy();
    co_await wait(kClear);
    if (list.run != run) co_return;

    if (value < 0) value = -value;
    const ShownDivisors shown = shownDivisors(value);
    std::vector<std::string> texts;
    for (auto divisor : shown.smallest) texts.push_back(plain(static_cast<double>(divisor)));
    if (shown.gap) texts.emplace_back("…");
    for (auto divisor : shown.largest) texts.push_back(plain(static_cast<double>(divisor)));
    if (texts.empty()) co_return;

    // A copy takes the template's text at the moment it is made.
    const platform::Rotation orientation = node()->rotation();
    for (std::size_t index = 0; index + 1 < texts.size(); ++index) {
        list.Divisores.y -= kEntryStep;
        TextDp->label()->setText(texts[index]);
        TextDp->copyAt(list.Divisores, orientation)->setParent(father, true);
    }
    const std::string last = texts.back();
    TextDp->label()->setText(last);
    list.Divisores = list.start;
    co_await wait(kLast);
    if (list.run != run) co_return;

    // The other list may have used the shared template meanwhile; this list's text is its own.
    TextDp->label()->setText(last);
    auto copy = TextDp->copyAt(list.Divisores, node()->rotation());
    TextDp->label()->setText(plain(independent ? independentTerm() : a));
    copy->setParent(father, true);
}

}  // namespace app::ruffini
