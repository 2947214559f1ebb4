// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

// The text of a double and back, as std::to_chars and std::from_chars write and read it, for a
// standard library that has them for integers only (emscripten's libc++ 13). Built from the C
// library's exactly rounded printf and strtod, so the web build writes and reads every double
// as the desktop does. Standard C++ only; the desktop tests compare it with its std::to_chars.

#include <charconv>

namespace platform::web {

// std::to_chars(first, last, value) with format = chars_format{}, and with a format: the fewest
// significant digits that read back as value. chars_format::hex is not provided
// (errc::not_supported).
std::to_chars_result shortestText(char* first, char* last, double value, std::chars_format format = {});

// std::to_chars(first, last, value, format, precision). Not for chars_format::hex.
std::to_chars_result precisionText(char* first, char* last, double value, std::chars_format format, int precision);

// std::from_chars(first, last, value, format). Not for chars_format::hex (errc::invalid_argument).
std::from_chars_result readDouble(const char* first, const char* last, double& value,
                                  std::chars_format format = std::chars_format::general);

}  // namespace platform::web
