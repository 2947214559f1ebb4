// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <memory>
#include <optional>

#include "platform/component.h"

namespace app::shell {

// Asks the store for its in-app review prompt. Fire and forget.
class appreview : public platform::Component {
public:
    PASO_COMPONENT(appreview)

    void declare(platform::Declaration& d) override;
    void created() override;

    void MostrarResena();

    // For tests.
    const std::shared_ptr<platform::ReviewClient>& reviewManager() const { return _reviewManager; }
    const std::optional<platform::ReviewToken>& playReviewInfo() const { return _playReviewInfo; }

private:
    platform::StepRoutine review();

    std::shared_ptr<platform::ReviewClient> _reviewManager;
    std::optional<platform::ReviewToken> _playReviewInfo;
};

}  // namespace app::shell
