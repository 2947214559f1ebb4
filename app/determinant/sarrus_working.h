// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "app/shell/number_text.h"
#include "platform/number_format.h"
#include "platform/working.h"

namespace app::determinant {

// The nine entries as read, line by line: a, b, c, then d, e, f, then g, h, i.
using Entries = std::array<shell::TypedNumber, 9>;

// The words of the determinant's working, in the person's language.
struct SarrusTexts {
    // "e is too large to work with", "e is too small to work with", for the entry named.
    std::function<std::string(std::string_view entry)> tooLarge;
    std::function<std::string(std::string_view entry)> tooSmall;
};

// What a solve shows at once, before it reads the entries: the copies of the first two lines,
// the bars and the two nodes of the scheme; 0.1 s later the two total lines, still with the
// texts they had.
platform::Working workScheme();

// Sarrus' rule on the entries, from the moment they are read: the copies of a..f in that frame,
// 0.2 s later the difference of the sums, then the determinant line, the six products (each a
// number whose parts are its three factors, named by their entries, and its result), the two
// sums (parts: the products summed, and the result) and the copies of the sums and of the
// determinant line. Every value carries the double computed beside the exact value of the
// digits typed, where that fits in 128 bits. The answer (kind "determinant") is the
// determinant, as its line writes it. An entry beyond the double range works nothing: the
// determinant line names it, the difference line is emptied, and there is no answer.
platform::Working workDeterminant(const Entries& entries, const platform::NumberFormat& format,
                                  const SarrusTexts& texts);

}  // namespace app::determinant
