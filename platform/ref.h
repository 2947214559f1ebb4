// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/errors.h"

namespace platform {

// A checked reference to something the app does not own (an element of the screen design,
// a component). Using it while it is empty, or after its target was destroyed, throws
// NullReferenceError instead of touching freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const std::shared_ptr<U>& target) : target_(target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target_(other.weak()) {}

    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    T* get() const {
        auto locked = target_.lock();
        if (!locked) throw NullReferenceError(std::string("null reference to ") + typeid(T).name());
        // The owner (screen or engine) keeps the target alive for the whole dispatch.
        return locked.get();
    }

    // True while the target exists.
    bool alive() const { return !target_.expired(); }
    explicit operator bool() const { return alive(); }

    std::shared_ptr<T> lock() const { return target_.lock(); }
    const std::weak_ptr<T>& weak() const { return target_; }

    void reset() { target_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) {
        return !a.target_.owner_before(b.target_) && !b.target_.owner_before(a.target_);
    }

private:
    std::weak_ptr<T> target_;
};

}  // namespace platform
