// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <string>
#include <string_view>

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

}  // namespace platform

// Marks a source text written outside its component's member functions (in a table), so that
// Qt's lupdate collects it under `context`; it is translated where it is written, with tr().
#define PASO_TEXT(context, source) source
