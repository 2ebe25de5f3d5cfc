#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>

namespace Keldrath_Game::Gameplay {

// A multicast event whose listeners cannot stop one another: an exception out
// of one is handed to the error hook and the later listeners still run. The
// death and damage events use it, since quests, bars, reinforcements and the
// turn keeper all listen and one failing must not leave the others untold.
// Raise calls the listeners registered when it began (one removed meanwhile
// is skipped); it allocates nothing.
template <class... Args>
class GuardedEvent {
public:
    using Fn = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Add(Fn fn) {
        listeners_.push_back({++next_, std::move(fn), nullptr, false});
        return next_;
    }
    // Registered with an owner so the owner can leave with RemoveOwner.
    Id Add(const void* owner, Fn fn) {
        listeners_.push_back({++next_, std::move(fn), owner, false});
        return next_;
    }
    bool Remove(Id id) {
        for (auto& l : listeners_)
            if (l.id == id && !l.removed) return Drop(l);
        return false;
    }
    bool RemoveOwner(const void* owner) {
        bool any = false;
        for (auto& l : listeners_)
            if (owner && l.owner == owner && !l.removed) any = Drop(l) || any;
        return any;
    }
    void Clear() {
        for (auto& l : listeners_) Drop(l);
    }

    // `onError` hears each exception; without one they are dropped.
    void Raise(const std::function<void(const std::exception*)>& onError, Args... args) {
        const std::size_t n = listeners_.size();
        ++depth_;
        for (std::size_t i = 0; i < n; ++i) {
            if (listeners_[i].removed) continue;
            try {
                listeners_[i].fn(args...);
            } catch (const std::exception& e) {
                if (onError) onError(&e);
            } catch (...) {
                if (onError) onError(nullptr);
            }
        }
        if (--depth_ == 0 && dead_ > 0) Compact();
    }
    void Raise(Args... args) { Raise(nullptr, args...); }

    [[nodiscard]] std::size_t Count() const noexcept { return listeners_.size() - dead_; }
    [[nodiscard]] bool Empty() const noexcept { return Count() == 0; }

private:
    struct Listener {
        Id id;
        Fn fn;
        const void* owner;
        bool removed;
    };
    bool Drop(Listener& l) {
        if (l.removed) return false;
        l.removed = true;
        ++dead_;
        if (depth_ == 0) Compact();
        return true;
    }
    void Compact() {
        std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
        dead_ = 0;
    }

    // A deque keeps a running listener in place while others are added.
    std::deque<Listener> listeners_;
    std::size_t dead_ = 0;
    int depth_ = 0;
    Id next_ = 0;
};

}  // namespace Keldrath_Game::Gameplay
