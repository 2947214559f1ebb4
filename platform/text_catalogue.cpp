// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/text_catalogue.h"

namespace platform {

// Copies the text left to right, swapping in values and marking each one used, then lists the
// unmarked numbers in ascending order.
FilledText fillPlaceholders(std::string_view text, std::initializer_list<std::string_view> values) {
    FilledText filled;
    filled.text.reserve(text.size());
    std::vector<bool> used(values.size(), false);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Just one digit counts: "%12" gives the first value, then "2". A "%" ending the text is
        // copied as it is.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto number = static_cast<std::size_t>(text[i + 1] - '0');
            // With two values, "%3" fails here and stays in the text.
            if (number <= values.size()) {
                filled.text += values.begin()[number - 1];
                used[number - 1] = true;
                ++i;
                continue;
            }
        }
        filled.text += text[i];
    }
    for (std::size_t n = 0; n < used.size(); ++n)
        if (!used[n]) filled.missing.push_back(static_cast<int>(n + 1));
    return filled;
}

}  // namespace platform
