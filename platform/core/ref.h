#pragma once

#include <memory>

#include "platform/core/object.h"

namespace platform {

// Weak handle to a scene object or component. Reads as null once the target is
// destroyed, wherever the handle is kept (fields, lists, statics).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) cell_ = static_cast<const Object*>(target)->cell();
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    // Needs no complete T, so headers may keep handles to declared types.
    [[nodiscard]] T* get() const noexcept { return cell_ && cell_->object ? target_ : nullptr; }
    T* operator->() const noexcept { return get(); }
    T& operator*() const noexcept { return *get(); }
    explicit operator bool() const noexcept { return get() != nullptr; }
    operator T*() const noexcept { return get(); }

    void Reset() noexcept {
        cell_.reset();
        target_ = nullptr;
    }
    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.get() == nullptr; }

private:
    T* target_ = nullptr;
    std::shared_ptr<ObjectCell> cell_;
};

}  // namespace platform
