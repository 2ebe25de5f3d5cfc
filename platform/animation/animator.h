#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/animation/animation_event.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/animator_state_info.h"
#include "platform/animation/animator_update_mode.h"
#include "platform/core/component.h"
#include "platform/core/event.h"

namespace platform {

struct Time;

// Runs an AnimatorController on an object: parameters, layers of states with
// their normalized times, transitions and cross-fades, animation events (sent
// as messages to the object's components) and optional root motion. Nothing
// is drawn. Stepped by the AnimationSystem after the frame-stepped routines
// (or on physics steps with AnimatePhysics).
//
// Disabling the component or deactivating its object resets every layer to its
// default state and every parameter to its default, unless
// keepAnimatorStateOnDisable is set.
class Animator final : public Component {
public:
    static constexpr float kUnsetTime = -std::numeric_limits<float>::infinity();

    // Stable id of a state, layer-qualified state or parameter name (CRC-32).
    [[nodiscard]] static int StringToHash(std::string_view name);

    [[nodiscard]] const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const noexcept {
        return controller_;
    }
    // Swapping rebuilds the run-time state from the new controller's defaults.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    [[nodiscard]] bool isInitialized() const noexcept { return controller_ != nullptr; }

    float speed = 1;  // 0 pauses
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool applyRootMotion = false;
    bool keepAnimatorStateOnDisable = false;

    // Jumps to a state; a layer of -1 finds the first layer holding it. With no
    // time given the state starts over unless it is already the current one.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kUnsetTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = kUnsetTime);
    // Blends into a state over a fraction of the current state's length.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kUnsetTime);
    void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kUnsetTime);
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0);
    void CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0);

    // Parameters by name or by StringToHash id. Unknown ones are ignored (and read as 0).
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    // Stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    [[nodiscard]] float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    [[nodiscard]] float GetFloat(int id) const;
    [[nodiscard]] int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    [[nodiscard]] int GetInteger(int id) const;
    [[nodiscard]] bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    [[nodiscard]] bool GetBool(int id) const;
    [[nodiscard]] bool HasParameter(int id) const { return paramIndex_.count(id) > 0; }
    [[nodiscard]] int parameterCount() const noexcept { return static_cast<int>(params_.size()); }

    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    [[nodiscard]] AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    [[nodiscard]] bool IsInTransition(int layer) const;
    [[nodiscard]] bool HasState(int layer, int stateHash) const;

    [[nodiscard]] int layerCount() const noexcept { return static_cast<int>(layers_.size()); }
    [[nodiscard]] std::string GetLayerName(int layer) const;
    [[nodiscard]] int GetLayerIndex(std::string_view name) const;
    [[nodiscard]] float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Back to the controller's defaults.
    void Rebind();
    // Advances by deltaTime (scaled by speed) at once, whatever the update mode.
    using Component::Update;
    void Update(float deltaTime);

    // Raised for each animation event after its message was sent.
    Event<const AnimationEvent&> eventFired;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Internal: from the AnimationSystem.
    void Tick(const Time& time, bool physicsStep);

private:
    struct Condition {
        int param;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Transition {
        const AnimatorStateTransition* data;
        int destination;
        std::vector<Condition> conditions;
    };
    struct State {
        const AnimatorState* data;
        int shortHash;
        int fullHash;
        int tagHash;
        int speedParam;
        std::vector<Transition> transitions;
        std::vector<AnimationEvent> events;  // by time
    };
    struct Layer {
        std::string name;
        std::vector<State> states;
        std::unordered_map<int, int> stateIndex;  // short and full hashes
        std::vector<Transition> anyState;
        int defaultState = -1;
    };
    struct Playing {
        int state = -1;
        float time = 0;
        float previous = 0;
        bool fresh = true;  // events at the start time still due
    };
    struct LayerRun {
        Playing current;
        Playing next;
        bool inTransition = false;
        float transitionElapsed = 0;
        float transitionDuration = 0;
        float weight = 1;
    };
    struct Param {
        AnimatorControllerParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };

    void Bind();
    void ResetRuntime();
    void Step(float dt);
    void StepLayer(int layer, float dt);
    void Advance(int layer, Playing& p, float dt);
    bool FireEvents(int layer, const State& s, float from, float to, bool inclusive);
    bool EvaluateTransitions(int layer);
    [[nodiscard]] bool Passes(const Transition& t, const Playing& p) const;
    void Take(int layer, const Transition& t);
    void StartTransition(int layer, int state, float seconds, float normalizedOffset);
    void ApplyRootMotion(float dt);
    [[nodiscard]] float StateSpeed(const State& s) const;
    [[nodiscard]] int ResolveLayer(int stateHash, int layer) const;
    [[nodiscard]] AnimatorStateInfo Info(int layer, const Playing& p) const;
    [[nodiscard]] Param* FindParam(int id);
    [[nodiscard]] const Param* FindParam(int id) const;
    void Missing(int id, const char* what) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Layer> layerDefs_;
    std::vector<LayerRun> layers_;
    std::vector<Param> params_;
    std::unordered_map<int, int> paramIndex_;
    mutable std::unordered_set<int> reported_;
    unsigned generation_ = 0;  // bumped on every state change, so events can tell
    bool registered_ = false;
};

}  // namespace platform
