// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The core's own words for people (titles, captions, messages) in the person's language.
// The source is the English text; the context is the class name of the component that writes
// it, so the same English word may read differently on two screens. Numbers and signs of
// mathematics never pass through here.
class TextCatalogue {
public:
    virtual ~TextCatalogue() = default;
    // The source itself when the catalogue has no entry for it.
    virtual std::string translate(std::string_view context, std::string_view source) const = 0;
};

// A text with placeholders %1 to %9, each filled with the value of its number, in one pass
// (a value that holds "%2" stays as it is). A placeholder the text lacks, as in a translation
// that dropped it, adds nothing: the text stays as it is and `missing` names its number. Never
// throws on any text.
struct FilledText {
    std::string text;
    std::vector<int> missing;
};
FilledText fillPlaceholders(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace platform

// Marks a source text written outside its component's member functions (in a table), so that
// Qt's lupdate collects it under `context`; it is translated where it is written, with tr().
#define PASO_TEXT(context, source) source
