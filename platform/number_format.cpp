// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/number_format.h"

namespace platform {

const NumberFormat& NumberFormat::invariant() {
    // The currency sign U+00A4 is spelled as UTF-8 bytes so the text does not
    // depend on the compiler's execution character set.
    static const NumberFormat format{
        ".", ",", "-", "+", "\xC2\xA4", "Infinity", "-Infinity", "NaN",
    };
    return format;
}

}  // namespace platform
