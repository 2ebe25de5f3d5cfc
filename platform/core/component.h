#pragma once

#include <string_view>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform {

class Collider;
class Collision;
class GameObject;
class Transform;
class World;

// Base of every scene component. The world calls the steps below; see
// docs/architecture.md for the frame order.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    [[nodiscard]] GameObject& gameObject() const noexcept { return *gameObject_; }
    [[nodiscard]] Transform& transform() const noexcept;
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

    [[nodiscard]] int executionOrder() const noexcept { return executionOrder_; }
    [[nodiscard]] bool awoken() const noexcept { return awoken_; }
    [[nodiscard]] bool started() const noexcept { return started_; }

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    int executionOrder_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool pendingStart_ = false;
    int liveIndex_ = -1;
};

}  // namespace platform
