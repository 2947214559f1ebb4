// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <functional>
#include <string>

#include "app/fractions/answer_line.h"
#include "app/shell/number_text.h"
#include "platform/number_format.h"
#include "platform/working.h"

namespace app::fractions {

// The four terms a/b and c/d as the conversion read them.
struct Terms {
    shell::TypedNumber a, b, c, d;
};

// The words of the answer line, already translated.
struct AnswerTexts {
    // "In lowest terms: %1" with the result filled in.
    std::function<std::string(const std::string& result)> inLowestTerms;
    std::string zeroDenominator;
    std::string divisionByZero;
};

// The field a working sets when the terms are to be read: its value is the operation's index.
// The pupil may still be typing between the press and that moment, so the operation's own
// working is only worked out then.
inline constexpr const char* kConvertField = "convert";

// The first step of every solution: the signs of the last one hidden, then the wait after
// which the terms are read.
platform::Working clearingWorking(Operation operation);

// The worked solution of a/b (operation) c/d from the terms read: which value each label
// shows, in which step, the signs, and the answer. The fields e to m of the screen are set
// at the steps that show them.
platform::Working operationWorking(Operation operation, const Terms& terms, const platform::NumberFormat& format,
                                   const AnswerTexts& texts);

}  // namespace app::fractions
