// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Thrown by a call through an empty or destroyed reference. Whatever runs a handler or a
// step catches it, ends that handler or routine there and reports it; the app goes on.
class NullReferenceError : public std::runtime_error {
public:
    explicit NullReferenceError(const std::string& what) : std::runtime_error(what) {}
};

// Reported when a screen design cannot be loaded (missing file, QML error, unbound name).
class ScreenLoadError : public std::runtime_error {
public:
    explicit ScreenLoadError(const std::string& what) : std::runtime_error(what) {}
};

// The platform's error channel: where caught null-reference errors go (not the developer log).
class ErrorChannel {
public:
    virtual ~ErrorChannel() = default;
    virtual void report(const std::string& message) = 0;
};

}  // namespace platform
