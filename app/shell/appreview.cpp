// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/shell/appreview.h"

namespace app::shell {

void appreview::declare(platform::Declaration& d) { d.operation(PASO_OPERATION(MostrarResena)); }

void appreview::created() { registerSingleInstance(); }

void appreview::MostrarResena() {
    _reviewManager = reviewService().createClient();
    startRoutine(review());
}

platform::StepRoutine appreview::review() {
    co_await platform::wait(1.0f);
    // Every step reads the newest client: a second MostrarResena replaces it for both flows.
    if (!_reviewManager) throw platform::NullReferenceError("appreview has no review client");
    auto request = _reviewManager->requestReviewFlow();
    co_await platform::until(request);
    if (request->errorCode() != 0) co_return;
    _playReviewInfo = request->result();
    if (!_playReviewInfo) co_return;
    if (!_reviewManager) throw platform::NullReferenceError("appreview has no review client");
    auto launch = _reviewManager->launchReviewFlow(*_playReviewInfo);
    co_await platform::until(launch);
    _playReviewInfo.reset();
}

}  // namespace app::shell
