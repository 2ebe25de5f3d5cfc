#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace platform {

using ListenerId = std::uint64_t;

// Multicast event. Raise calls the listeners registered when it began, in the
// order they were added, so a listener may add or remove others (or itself)
// while it runs. An exception from a listener stops the rest and reaches the
// raiser.
template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    ListenerId Add(Fn fn) { return Push(std::move(fn), nullptr, {}, false); }
    ListenerId AddOnce(Fn fn) { return Push(std::move(fn), nullptr, {}, true); }

    template <class T>
    ListenerId Add(T* owner, void (T::*method)(Args...)) {
        return Push([owner, method](Args... a) { (owner->*method)(a...); }, owner, KeyOf(method),
                    false);
    }

    bool Remove(ListenerId id) {
        return EraseIf([&](const Listener& l) { return l.id == id; });
    }
    // Removes the last registration of this owner and method, like a delegate.
    template <class T>
    bool Remove(T* owner, void (T::*method)(Args...)) {
        const MethodKey key = KeyOf(method);
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if (it->owner == owner && it->key == key) {
                listeners_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }
    // Removes every listener registered with this owner.
    bool RemoveOwner(const void* owner) {
        return EraseIf([&](const Listener& l) { return owner && l.owner == owner; });
    }

    void Clear() noexcept { listeners_.clear(); }
    // Back to a single listener that does nothing, as a freshly declared event
    // initialised with an empty handler.
    void Reset() {
        listeners_.clear();
        Add([](Args...) {});
    }

    void Raise(Args... args) {
        if (listeners_.empty()) return;
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& l : snapshot) {
            if (l.once) Remove(l.id);
            l.fn(args...);
        }
    }
    void operator()(Args... args) { Raise(args...); }

    [[nodiscard]] std::size_t Count() const noexcept { return listeners_.size(); }
    [[nodiscard]] bool Empty() const noexcept { return listeners_.empty(); }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Listener {
        ListenerId id;
        Fn fn;
        const void* owner;
        MethodKey key;
        bool once;
    };

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    ListenerId Push(Fn fn, const void* owner, MethodKey key, bool once) {
        const ListenerId id = ++next_;
        listeners_.push_back({id, std::move(fn), owner, key, once});
        return id;
    }

    template <class P>
    bool EraseIf(P pred) {
        const auto before = listeners_.size();
        std::erase_if(listeners_, pred);
        return listeners_.size() != before;
    }

    std::vector<Listener> listeners_;
    ListenerId next_ = 0;
};

}  // namespace platform
