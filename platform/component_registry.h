// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/component.h"

namespace platform {

// The component classes a screen design may carry, by class name.
class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;

    template <class T>
    ComponentRegistry& add() {
        static_assert(std::is_same_v<typename T::Self, T>, "PASO_COMPONENT names another class");
        factories_[std::string(T::kClassName)] = [] { return std::make_shared<T>(); };
        return *this;
    }
    ComponentRegistry& add(const std::string& className, Factory factory) {
        factories_[className] = std::move(factory);
        return *this;
    }

    // Null for a class the registry does not hold.
    std::shared_ptr<Component> create(const std::string& className) const {
        auto it = factories_.find(className);
        return it == factories_.end() ? nullptr : it->second();
    }

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace platform
