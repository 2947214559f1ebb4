// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include "platform/text_catalogue.h"

namespace {

// Checks that filling goes through the text once: an inserted value is not searched again, so
// "b%2" keeps its own %2. Placeholders without a value and lone percent signs stay as written.
TEST(TextTemplate, FillsEachPlaceholderOnceAndNamesTheOnesTheTextLacks) {
    struct Case {
        const char* text;
        const char* filled;
        std::vector<int> missing;
    };
    // Values: %1 = "A", %2 = "b%2".
    const Case cases[] = {
        {"left %1; right %2", "left A; right b%2", {}},
        {"%2 before %1", "b%2 before A", {}},
        {"%1 and %1 again", "A and A again", {2}},
        {"only %2", "only b%2", {1}},
        {"no placeholder", "no placeholder", {1, 2}},
        {"", "", {1, 2}},
        {"%3 has no value, %0 is none", "%3 has no value, %0 is none", {1, 2}},
        {"100% of %1, ends in %", "100% of A, ends in %", {2}},
        {"%%1%2", "%Ab%2", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The missing list holds the numbers, counted from 1, of values the text does not use;
        // using one twice is no error.
        const auto result = platform::fillPlaceholders(c.text, {"A", "b%2"});
        EXPECT_EQ(result.text, c.filled);
        EXPECT_EQ(result.missing, c.missing);
    }
}

}  // namespace
