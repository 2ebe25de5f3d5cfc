#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/object.h"

namespace platform {

using ListenerId = std::uint64_t;

// Multicast event. Raise calls the listeners registered when it began, in the
// order they were added, so a listener may add or remove others (or itself)
// while it runs: one removed meanwhile is still called by the raises already
// under way, one added joins from the next raise. A listener added with an
// owner that is a scene object or component holds a weak handle to it and is
// skipped and dropped once the owner is destroyed, also during a raise, so a
// scene component listening to a static, an asset or a service is never
// called after it was freed. An exception from a listener stops the rest and
// reaches the raiser. Raising allocates nothing.
template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    Event() = default;
    // A copy takes the live listeners, not a raise under way.
    Event(const Event& other) { CopyFrom(other); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    ~Event() {
        // A raise under way on this event stops after the listener running.
        for (Raising* r = raising_; r; r = r->outer) r->gone = true;
    }

    ListenerId Add(Fn fn) { return Push(std::move(fn), nullptr, {}, {}, false); }
    ListenerId AddOnce(Fn fn) { return Push(std::move(fn), nullptr, {}, {}, true); }
    // A function listener owned by `owner`: dropped once the owner is
    // destroyed, removed with RemoveOwner(owner).
    ListenerId Add(const Object* owner, Fn fn) {
        return Push(std::move(fn), owner, {}, owner ? owner->cell() : nullptr, false);
    }

    template <class T>
    ListenerId Add(T* owner, void (T::*method)(Args...)) {
        std::shared_ptr<ObjectCell> cell;
        if constexpr (std::is_base_of_v<Object, T>) {
            if (owner) cell = static_cast<const Object*>(owner)->cell();
        }
        return Push([owner, method](Args... a) { (owner->*method)(a...); }, owner, KeyOf(method),
                    std::move(cell), false);
    }

    bool Remove(ListenerId id) {
        return EraseIf([&](const Listener& l) { return l.id == id; }, true);
    }
    // Removes the last registration of this owner and method, like a delegate.
    template <class T>
    bool Remove(T* owner, void (T::*method)(Args...)) {
        const MethodKey key = KeyOf(method);
        const void* o = owner;
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            Listener& l = **it;
            if (!l.removed && l.owner == o && l.key == key) {
                Drop(std::prev(it.base()));
                return true;
            }
        }
        return false;
    }
    // Removes every listener registered with this owner.
    bool RemoveOwner(const void* owner) {
        return EraseIf([&](const Listener& l) { return owner && l.owner == owner; }, false);
    }

    void Clear() noexcept {
        if (!raising_) {
            listeners_.clear();
            return;
        }
        for (auto& l : listeners_) MarkRemoved(*l);
    }
    // Back to a single listener that does nothing, as a freshly declared event
    // initialised with an empty handler.
    void Reset() {
        Clear();
        Add([](Args...) {});
    }

    void Raise(Args... args) {
        if (listeners_.empty()) return;
        Raising frame{++sequence_, raising_};
        raising_ = &frame;
        struct Done {
            Event* event;
            Raising* frame;
            ~Done() {
                if (frame->gone) return;
                event->raising_ = frame->outer;
                if (!event->raising_) event->Compact();
            }
        } done{this, &frame};
        // Listeners added during the raise lie beyond `count`. Each runs through
        // its own handle, so it outlives its removal and even this event being
        // destroyed while it runs.
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::shared_ptr<Listener> l = listeners_[i];
            if (l->removed && l->removedAt < frame.started) continue;
            if (l->cell && !l->cell->object) {
                MarkRemoved(*l);
                continue;
            }
            if (l->once) MarkRemoved(*l);
            l->fn(args...);
            if (frame.gone) return;
        }
    }
    void operator()(Args... args) { Raise(args...); }

    [[nodiscard]] std::size_t Count() const noexcept {
        return static_cast<std::size_t>(
            std::count_if(listeners_.begin(), listeners_.end(), [](const auto& l) { return l->Live(); }));
    }
    [[nodiscard]] bool Empty() const noexcept { return Count() == 0; }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Listener {
        ListenerId id;
        Fn fn;
        const void* owner;
        MethodKey key;
        std::shared_ptr<ObjectCell> cell;  // the owner's weak handle, when it is an object
        bool once;
        bool removed = false;
        std::uint64_t removedAt = 0;

        [[nodiscard]] bool Live() const noexcept { return !removed && (!cell || cell->object); }
    };
    // One raise under way; raises nest when a listener raises the same event.
    struct Raising {
        std::uint64_t started;
        Raising* outer;
        bool gone = false;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    ListenerId Push(Fn fn, const void* owner, MethodKey key, std::shared_ptr<ObjectCell> cell, bool once) {
        if (!raising_) Compact();
        const ListenerId id = ++next_;
        listeners_.push_back(std::make_shared<Listener>(
            Listener{id, std::move(fn), owner, key, std::move(cell), once}));
        return id;
    }

    void MarkRemoved(Listener& l) noexcept {
        if (l.removed) return;
        l.removed = true;
        l.removedAt = ++sequence_;
    }

    // While a raise is under way an entry is only marked: the raises that
    // began before still call it, and the list must not shift under them.
    void Drop(typename List::iterator it) {
        if (raising_)
            MarkRemoved(**it);
        else
            listeners_.erase(it);
    }

    template <class P>
    bool EraseIf(P pred, bool first) {
        bool any = false;
        for (auto it = listeners_.begin(); it != listeners_.end();) {
            Listener& l = **it;
            if (l.removed || !pred(l)) {
                ++it;
                continue;
            }
            any = true;
            if (raising_) {
                MarkRemoved(l);
                ++it;
            } else {
                it = listeners_.erase(it);
            }
            if (first) break;
        }
        return any;
    }

    void CopyFrom(const Event& other) {
        for (const auto& l : other.listeners_)
            if (l->Live()) listeners_.push_back(std::make_shared<Listener>(*l));
        next_ = std::max(next_, other.next_);
    }

    void Compact() noexcept {
        std::erase_if(listeners_, [](const auto& l) { return !l->Live(); });
    }

    List listeners_;
    Raising* raising_ = nullptr;
    std::uint64_t sequence_ = 0;
    ListenerId next_ = 0;
};

}  // namespace platform
