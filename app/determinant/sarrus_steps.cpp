// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The worked determinant: Sarrus' scheme revealed one value at a time.
#include <memory>

#include "app/ads/ad_managers.h"
#include "app/determinant/calculadora_sarrus.h"
#include "app/determinant/sarrus_working.h"
#include "app/shell/routine_groups.h"
#include "platform/engine.h"

namespace app::determinant {

namespace {

// After the scheme's last line, before the entries are read.
constexpr float kReadPause = 0.2f;
// After the working's last line, before the full-screen ad.
constexpr float kAdPause = 0.2f;

}  // namespace

bool CalculadoraSarrus::revealedWhole(const platform::Working& working) const {
    for (const auto& presented : engine().workings())
        if (presented.working.get() == &working) return presented.revealed == working.steps.size();
    return false;
}

// The scheme shows at once; the entries are read 0.3 s later, when its waits are over, so an
// edit made before then is used; the full-screen ad comes 0.2 s after the last line. A step
// that failed (an element or the bars' controller missing) ends the solve there.
platform::StepRoutine CalculadoraSarrus::Calcular() {
    const auto scheme = std::make_shared<const platform::Working>(workScheme());
    present(scheme, shell::kSolutionRoutines);
    for (const auto& step : scheme->steps)
        if (step.delay > 0) co_await platform::wait(step.delay);
    co_await platform::wait(kReadPause);
    if (!revealedWhole(*scheme)) co_return;

    ActualizarNumeros();
    ConvertirDouble();
    const SarrusTexts texts{
        [this](std::string_view entry) { return fillTemplate(tr("%1 is too large to work with"), {entry}); },
        [this](std::string_view entry) { return fillTemplate(tr("%1 is too small to work with"), {entry}); }};
    const auto worked = std::make_shared<const platform::Working>(workDeterminant(typed_, currentFormat(), texts));
    present(worked, shell::kSolutionRoutines, false);
    if (!worked->answer) co_return;
    for (const auto& step : worked->steps)
        if (step.delay > 0) co_await platform::wait(step.delay);
    co_await platform::wait(kAdPause);
    if (!revealedWhole(*worked)) co_return;

    instance<ads::AdManagerSarrus>()->ShowPantallaCompleta();
}

}  // namespace app::determinant
