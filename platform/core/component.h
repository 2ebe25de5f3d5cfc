#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform {

class Collider;
class Collision;
class GameObject;
class Transform;
class World;

namespace detail {
// One address per component type: the type a component was added as.
template <class T>
struct ExactType {
    static inline char key = 0;
};
}  // namespace detail

// Base of every scene component. The world calls the steps below; see
// docs/architecture.md for the frame order.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    [[nodiscard]] GameObject& gameObject() const noexcept { return *gameObject_; }
    [[nodiscard]] Transform& transform() const noexcept { return *objectTransform_; }
    [[nodiscard]] World& world() const noexcept;

    [[nodiscard]] bool enabled() const noexcept { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    [[nodiscard]] bool isActiveAndEnabled() const noexcept;

    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Defined here so that every caller has it; the object type is named
    // through G so that only callers that use it need GameObject complete.
    template <class T, class G = GameObject>
    T* GetComponent() const {
        return static_cast<const G*>(gameObject_)->template GetComponent<T>();
    }

    // Steps.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Physics callbacks, after the simulation step.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // A named operation called by authored events (animation events, timeline
    // signals, button bindings). Returns whether this component handled it.
    virtual bool HandleMessage(std::string_view /*name*/) { return false; }

    // `c` as a T, or null. A final T is matched by the type the component was
    // added as: the same answer as a dynamic_cast, without walking the type
    // tables on every miss (lookups run per node and per frame in the UI).
    // Any other T is found once per component type and remembered: where the
    // T part of an object lies is fixed by the object's type.
    template <class T>
    [[nodiscard]] static T* As(Component* c) noexcept {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            if (c->exactType_) {
                const bool same = c->exactType_ == &detail::ExactType<std::remove_cv_t<T>>::key;
                return same ? static_cast<T*>(c) : nullptr;
            }
        } else {
            if (c->exactType_) {
                struct Seen {
                    const void* type = nullptr;
                    std::ptrdiff_t offset = 0;
                    bool has = false;
                };
                // Two ways per set: a walk over a UI tree asks about a few
                // dozen types in turn, and two of them sharing one slot would
                // cast on every node.
                static thread_local Seen seen[128][2];
                const auto key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(c->exactType_));
                Seen* set = seen[(key * 0x9E3779B97F4A7C15ull) >> 57];
                if (set[0].type != c->exactType_) {
                    if (set[1].type == c->exactType_) {
                        std::swap(set[0], set[1]);
                    } else {
                        T* t = dynamic_cast<T*>(c);
                        const auto at = [](const void* p) { return static_cast<const char*>(p); };
                        set[1] = set[0];
                        set[0] = {c->exactType_, t ? at(t) - at(c) : 0, t != nullptr};
                        return t;
                    }
                }
                const Seen& s = set[0];
                return s.has ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + s.offset) : nullptr;
            }
        }
        return dynamic_cast<T*>(c);
    }

    [[nodiscard]] int executionOrder() const noexcept { return executionOrder_; }
    [[nodiscard]] bool awoken() const noexcept { return awoken_; }
    [[nodiscard]] bool started() const noexcept { return started_; }

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    Transform* objectTransform_ = nullptr;  // its object's, kept here since every step asks for it
    const void* exactType_ = nullptr;       // set by AddComponent
    // The frame steps its type overrides (set by AddComponent; a component made otherwise takes all):
    // most components have no Update, LateUpdate or FixedUpdate, and the frame calls only those that do.
    enum Step : unsigned char { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4, kAllSteps = 7 };
    unsigned char steps_ = kAllSteps;
    int executionOrder_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool pendingStart_ = false;
    int liveIndex_ = -1;
    int steppingIndex_ = -1;
};

}  // namespace platform
