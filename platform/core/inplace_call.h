/*
 * Erases the type of a callable behind a static table of three functions that call, move and
 * destroy whatever buffer_ holds: the callable itself, or a pointer to one on the heap. A null
 * ops_ means empty, so the table pointer and the buffer must change together.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

// A call with no arguments kept in place: a callable of up to kCapacity bytes
// (a lambda holding a few handles) lives inside it, so storing one allocates
// nothing; a larger one goes to the heap. Move-only.
class InplaceCall {
public:
    static constexpr std::size_t kCapacity = 64;

    InplaceCall() noexcept = default;
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, InplaceCall> && std::invocable<std::remove_cvref_t<F>&>)
    InplaceCall(F&& f) {  // NOLINT(google-explicit-constructor): lambdas convert as to std::function
        using Fn = std::remove_cvref_t<F>;
        // Covers null function pointers too. A lambda without captures also gets here through its
        // conversion to a function pointer, which is never null.
        if constexpr (std::is_constructible_v<bool, const Fn&>) {
            if (!static_cast<bool>(f)) return;  // an empty std::function stays empty
        }
        // Moves of this class are noexcept, so a callable whose move may throw goes to the heap,
        // where only its pointer moves. By size, 64 bytes still fit and 72 do not.
        if constexpr (sizeof(Fn) <= kCapacity && alignof(Fn) <= alignof(std::max_align_t) &&
                      std::is_nothrow_move_constructible_v<Fn>) {
            ::new (static_cast<void*>(buffer_)) Fn(std::forward<F>(f));
            ops_ = &InlineOps<Fn>;
        } else {
            ::new (static_cast<void*>(buffer_)) Fn*(new Fn(std::forward<F>(f)));
            ops_ = &HeapOps<Fn>;
        }
    }
    InplaceCall(InplaceCall&& other) noexcept { MoveFrom(other); }
    InplaceCall& operator=(InplaceCall&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    InplaceCall(const InplaceCall&) = delete;
    InplaceCall& operator=(const InplaceCall&) = delete;
    ~InplaceCall() { Reset(); }

    explicit operator bool() const noexcept { return ops_ != nullptr; }
    // Must not be called while empty, as there is no table to call through.
    void operator()() { ops_->call(buffer_); }
    void Reset() noexcept {
        if (ops_) ops_->destroy(buffer_);
        ops_ = nullptr;
    }

private:
    struct Ops {
        void (*call)(void*);
        void (*move)(void* to, void* from) noexcept;
        void (*destroy)(void*) noexcept;
    };
    template <class Fn>
    static constexpr Ops InlineOps{
        [](void* p) { (*static_cast<Fn*>(p))(); },
        [](void* to, void* from) noexcept {
            ::new (to) Fn(std::move(*static_cast<Fn*>(from)));
            static_cast<Fn*>(from)->~Fn();
        },
        [](void* p) noexcept { static_cast<Fn*>(p)->~Fn(); }};
    template <class Fn>
    static constexpr Ops HeapOps{
        [](void* p) { (**static_cast<Fn**>(p))(); },
        [](void* to, void* from) noexcept { ::new (to) Fn*(*static_cast<Fn**>(from)); },
        [](void* p) noexcept { delete *static_cast<Fn**>(p); }};

    // Expects this call to be empty, since it overwrites ops_ without destroying anything. The
    // source is cleared because its content is already destroyed or handed over, and its
    // destructor must not free it again.
    void MoveFrom(InplaceCall& other) noexcept {
        ops_ = other.ops_;
        if (ops_) ops_->move(buffer_, other.buffer_);
        other.ops_ = nullptr;
    }

    alignas(std::max_align_t) unsigned char buffer_[kCapacity];
    const Ops* ops_ = nullptr;
};

}  // namespace platform
