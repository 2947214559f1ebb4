// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

// The area screen's worked calculation as data: from the lengths read off the current shape's
// panel to the second part revealed, the product, the result and the count of the press. No
// element and no clock in it: CalculadoraArea presents it, the tests read it.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell/number_text.h"
#include "platform/number_format.h"
#include "platform/working.h"

namespace app::area {

enum class Measure { area, perimeter };

// Where a panel's entry field goes on CalculadoraArea: its slot (the field reference and its
// text) and the value its text is converted into.
enum class Slot { b, h, H, B };
enum class Target { b, B, a, h, H, Perimetro };

struct PanelField {
    const char* name;
    Slot slot;
    Target target;
    // The letter beside the field on the panel, which the working names the length by.
    const char* letter;
};

// The entry fields a calculation reads for shape `figura`, in the order it reads them; none
// for a code outside 1..9.
std::span<const PanelField> panelFields(std::int32_t figura, Measure measure);

// A length as read from its field: the text typed and what it converts to.
struct Length {
    std::string text;
    shell::TypedNumber typed;
};

struct AreaInputs {
    std::int32_t figura = 1;
    Measure measure = Measure::area;
    // In the order of panelFields; fewer when the design lacks a field, and the working then
    // ends once the second part is revealed.
    std::vector<Length> lengths;
    // How many equal sides the perimeter multiplies (4, 5 or 6), read after the side.
    std::int32_t sides = 4;
    // Calculations counted before this one on this visit.
    std::int32_t review = 0;
};

// The calculator's words in the person's language, from their English source, with the
// placeholders %1, %2, … filled by `values`.
using Say = std::function<std::string(std::string_view source, std::initializer_list<std::string_view> values)>;

// The steps, all in the frame of the press: the second part shown, the product written into
// "BHNumber" where the shape has one, the result into the shape's result label (fields Area or
// Perimetro set after it), the prefix shown unless a message stands in place of the result
// (a length beyond the double range, or one of 0 or less, named by its letter),
// and last the field Review set to the new count. The answer is kind "area" or "perimeter".
platform::Working workArea(const AreaInputs& inputs, const platform::NumberFormat& format, const Say& say);

}  // namespace app::area
