/*
 * Runs layered state machines from a shared controller: state times, transitions, clip events and
 * root motion. Bind turns the controller's names into hashes and indices, and the run state in
 * layers_ and params_ is kept apart from those definitions so that ResetRuntime can restart
 * without binding again. Each Step advances the layers in order, fires the events passed, then
 * looks for a transition, and moves the transform last. Event handlers may call back into the
 * animator, so generation_ is raised whenever the run state is replaced or redirected, and code
 * that has sent an event compares it before touching that state again.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/animation/animation_system.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace platform {
namespace {

// Builds the byte table of the standard reflected CRC-32 at compile time, so StringToHash needs
// one lookup per character.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto kCrcTable = MakeCrcTable();

// Negative infinity marks a time argument that was not given, which leaves zero and negative times
// usable as real values.
bool IsUnset(float t) { return std::isinf(t) && t < 0; }

}  // namespace

// This is plain CRC-32, so ids can be computed ahead of time: "123456789" gives 0xCBF43926, which
// as an int is negative. Ids must therefore not be tested for validity by their sign.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char ch : name) c = kCrcTable[(c ^ ch) & 0xFF] ^ (c >> 8);
    return static_cast<int>(c ^ 0xFFFFFFFFu);
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Bind();
}

// Rebuilds all lookup data from the controller. States and transitions keep pointers into the
// controller's own data, so controller_ must stay alive and unchanged for as long as layerDefs_ is
// in use.
void Animator::Bind() {
    ++generation_;
    layerDefs_.clear();
    params_.clear();
    paramIndex_.clear();
    if (!controller_) {
        layers_.clear();
        return;
    }
    const AnimatorController& c = *controller_;
    for (const auto& p : c.parameters) {
        // With a repeated name, emplace keeps the first entry. The parameter is still pushed
        // below, so params_ stays index for index with the controller's list, which ResetRuntime
        // relies on.
        paramIndex_.emplace(StringToHash(p.name), static_cast<int>(params_.size()));
        params_.push_back(Param{p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    auto paramOf = [&](const std::string& n) {
        auto it = paramIndex_.find(StringToHash(n));
        return it == paramIndex_.end() ? -1 : it->second;
    };
    for (const auto& l : c.layers) {
        Layer layer;
        layer.name = l.name;
        for (const auto& s : l.states) {
            State st;
            st.data = &s;
            st.shortHash = StringToHash(s.name);
            st.fullHash = StringToHash(l.name + "." + s.name);
            st.tagHash = StringToHash(s.tag);
            // -1 stands for no parameter, whether none was named or the name is unknown;
            // StateSpeed then multiplies by 1.
            st.speedParam = s.speedParameter.empty() ? -1 : paramOf(s.speedParameter);
            st.events = s.clip.events;
            // Sorted so that events passed in one step fire in time order; events at the same time
            // keep their authored order.
            std::stable_sort(st.events.begin(), st.events.end(),
                             [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
            const int index = static_cast<int>(layer.states.size());
            // A state is found by its short name or by "layer.state". On a repeated name the first
            // state keeps the entry.
            layer.stateIndex.emplace(st.shortHash, index);
            layer.stateIndex.emplace(st.fullHash, index);
            layer.states.push_back(std::move(st));
        }
        auto resolve = [&](const AnimatorStateTransition& t) {
            Transition r{&t, -1, {}};
            // An unknown destination stays -1 and an unknown condition parameter becomes -1;
            // Passes refuses both, so a broken link never fires instead of indexing out of range.
            auto it = layer.stateIndex.find(StringToHash(t.destinationState));
            if (it != layer.stateIndex.end()) r.destination = it->second;
            for (const auto& cond : t.conditions) r.conditions.push_back({paramOf(cond.parameter), cond.mode, cond.threshold});
            return r;
        };
        // Done in a second pass because a transition may lead to a state listed later, which has
        // no index until all states of the layer are in.
        for (std::size_t i = 0; i < l.states.size(); ++i)
            for (const auto& t : l.states[i].transitions) layer.states[i].transitions.push_back(resolve(t));
        for (const auto& t : l.anyStateTransitions) layer.anyState.push_back(resolve(t));
        if (!layer.states.empty()) {
            // The first state is the default unless a named one is found.
            layer.defaultState = 0;
            if (!l.defaultState.empty()) {
                auto it = layer.stateIndex.find(StringToHash(l.defaultState));
                if (it != layer.stateIndex.end()) layer.defaultState = it->second;
            }
        }
        layerDefs_.push_back(std::move(layer));
    }
    layers_.assign(layerDefs_.size(), LayerRun{});
    ResetRuntime();
}

// Puts each layer back in its default state and each parameter back to its default value, keeping
// the bound definitions. Raising the generation makes an event loop further up the call stack
// stop.
void Animator::ResetRuntime() {
    ++generation_;
    if (!controller_) return;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        LayerRun& run = layers_[i];
        run = LayerRun{};
        run.current.state = layerDefs_[i].defaultState;
        // The first layer starts at full weight whatever the controller says.
        run.weight = i == 0 ? 1.0f : controller_->layers[i].defaultWeight;
    }
    for (std::size_t i = 0; i < params_.size(); ++i) {
        const auto& p = controller_->parameters[i];
        params_[i] = Param{p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
    }
}

void Animator::Rebind() { ResetRuntime(); }

void Animator::OnEnable() {
    if (!registered_) {
        world().Module<AnimationSystem>().Add(*this);
        registered_ = true;
    }
}

void Animator::OnDisable() {
    if (registered_) {
        world().Module<AnimationSystem>().Remove(*this);
        registered_ = false;
    }
    // Runs after the removal, and drops parameters and state times unless the owner asked to keep
    // them.
    if (!keepAnimatorStateOnDisable) ResetRuntime();
}

void Animator::OnDestroy() {
    if (registered_) {
        world().Module<AnimationSystem>().Remove(*this);
        registered_ = false;
    }
}

void Animator::Tick(const Time& time, bool physicsStep) {
    // The system ticks every animator in both phases; this lets each one through in just one of
    // them, so time is not counted twice.
    if (physicsStep != (updateMode == AnimatorUpdateMode::AnimatePhysics)) return;
    if (physicsStep) {
        Step(time.fixedDeltaTime);
    } else {
        Step(updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    }
}

void Animator::Update(float deltaTime) { Step(deltaTime); }

void Animator::Step(float dt) {
    if (!controller_) return;
    // Held so an event that swaps the controller cannot free what is being read.
    const auto keep = controller_;
    const float scaled = dt * speed;
    // Size and controller are read again on each turn, since an event in one layer may swap the
    // controller and replace layers_.
    for (std::size_t i = 0; i < layers_.size() && controller_ == keep; ++i) StepLayer(static_cast<int>(i), scaled);
    if (applyRootMotion && controller_ == keep) ApplyRootMotion(scaled);
}

float Animator::StateSpeed(const State& s) const {
    float mult = 1;
    if (s.speedParam >= 0) mult = params_[static_cast<std::size_t>(s.speedParam)].f;
    return s.data->speed * mult;
}

// Advances one layer and then either continues its running transition or looks for a new one.
// While a transition runs, both states advance and no other transition is evaluated.
void Animator::StepLayer(int layer, float dt) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    if (run.current.state < 0) return;
    const unsigned gen = generation_;
    Advance(layer, run.current, dt);
    // An event handler may have rebuilt layers_, which would leave `run` dangling, so nothing may
    // use it before this check.
    if (gen != generation_) return;
    if (run.inTransition) {
        Advance(layer, run.next, dt);
        if (gen != generation_) return;
        // Counts time scaled by the animator's speed but not by the speeds of the states, and
        // takes the absolute value so that playing backwards still finishes the transition.
        run.transitionElapsed += std::abs(dt);
        // The small margin absorbs rounding in the sum. A 0.25 s transition stepped by 0.1 s ends
        // on the third step.
        if (run.transitionElapsed + 1e-6f >= run.transitionDuration) {
            // The copy brings along the time the next state has already played, so it continues
            // without a jump.
            run.current = run.next;
            run.inTransition = false;
            ++generation_;
        }
        return;
    }
    EvaluateTransitions(layer);
}

// Moves a state's time, which is measured in clip lengths and never wrapped: 2.25 means two full
// passes and a quarter. A 2 s clip stepped by 0.5 s at speed 1 moves by 0.25.
void Animator::Advance(int layer, Playing& p, float dt) {
    const State& s = layerDefs_[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(p.state)];
    const float length = s.data->clip.length;
    const float move = dt * StateSpeed(s);
    // A clip without length counts as one whole pass per forward step, which also avoids dividing
    // by zero.
    const float delta = length > 0 ? move / length : (move > 0 ? 1.0f : 0.0f);
    p.previous = p.time;
    p.time += delta;
    // Only forward movement fires events. `fresh` is read and cleared before the call, because a
    // handler may replace the data that `p` refers to.
    if (delta > 0 && !s.events.empty()) {
        const bool inclusive = p.fresh;
        p.fresh = false;
        FireEvents(layer, s, p.previous, p.time, inclusive);
    } else if (delta > 0) {
        p.fresh = false;
    }
}

// Sends the events that lie after `from` and up to `to`, so one on the border of two steps fires
// once; `inclusive` also admits one exactly at `from`. Returns false when a handler changed the
// run state or disabled the animator, which drops the remaining events.
bool Animator::FireEvents(int layer, const State& s, float from, float to, bool inclusive) {
    (void)layer;
    const unsigned gen = generation_;
    const float length = s.data->clip.length;
    const bool loop = s.data->clip.isLooping();
    const int firstLoop = loop ? std::max(0, static_cast<int>(std::floor(from))) : 0;
    const int lastLoop = loop ? static_cast<int>(std::floor(to)) : 0;
    const auto due = [&](int k, const AnimationEvent& e) {
        // Event positions are in clip lengths plus the loop number. In a looping 2 s clip, an
        // event at 0.5 s sits at 0.25, 1.25 and so on, so a step from 0.9 to 1.3 fires it with k =
        // 1.
        const float at = static_cast<float>(k) + (length > 0 ? e.time / length : 0.0f);
        return (inclusive ? at >= from : at > from) && at <= to;
    };
    // Most steps fire nothing: the list is copied (a message may rebind the
    // controller) only for a step that fires.
    bool any = false;
    for (int k = firstLoop; k <= lastLoop && !any; ++k)
        for (const AnimationEvent& e : s.events)
            if (due(k, e)) {
                any = true;
                break;
            }
    if (!any) return true;
    const std::vector<AnimationEvent> events = s.events;
    for (int k = firstLoop; k <= lastLoop; ++k) {
        for (const AnimationEvent& e : events) {
            if (!due(k, e)) continue;
            gameObject().SendMessage(e.functionName);
            eventFired.Raise(e);
            // After a handler has run, `s` may no longer exist; from here on the loop uses just
            // the copied events and local values.
            if (gen != generation_ || !isActiveAndEnabled()) return false;
        }
    }
    return true;
}

// Decides whether a transition may start now: its destination must exist, its exit time must be
// reached and every condition must hold. With neither exit time nor conditions it passes at once.
bool Animator::Passes(const Transition& t, const Playing& p) const {
    if (t.destination < 0) return false;
    if (t.data->hasExitTime) {
        const float exit = t.data->exitTime;
        if (exit < 1) {
            // Once per loop, at that fraction of it.
            const float k = std::floor(p.time - exit);
            const float at = k + exit;
            if (!(at > p.previous && at <= p.time)) return false;
        } else if (p.time < exit) {
            return false;
        }
    }
    for (const Condition& c : t.conditions) {
        if (c.param < 0) return false;
        const Param& v = params_[static_cast<std::size_t>(c.param)];
        // Integers are compared as floats, so one threshold type serves both kinds.
        const float number = v.type == AnimatorControllerParameterType::Float ? v.f : static_cast<float>(v.i);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v.b; break;
            case AnimatorConditionMode::IfNot: ok = !v.b; break;
            case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
            case AnimatorConditionMode::Less: ok = number < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = number == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = number != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Takes the first transition that passes, so list order is priority, and those from any state come
// before the current state's own.
bool Animator::EvaluateTransitions(int layer) {
    const Layer& def = layerDefs_[static_cast<std::size_t>(layer)];
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    for (const Transition& t : def.anyState) {
        if (!t.data->canTransitionToSelf && t.destination == run.current.state) continue;
        if (Passes(t, run.current)) {
            Take(layer, t);
            return true;
        }
    }
    for (const Transition& t : def.states[static_cast<std::size_t>(run.current.state)].transitions) {
        if (Passes(t, run.current)) {
            Take(layer, t);
            return true;
        }
    }
    return false;
}

void Animator::Take(int layer, const Transition& t) {
    // Triggers are used up here and not in Passes, so one stays set while another condition or the
    // exit time still blocks. Passes has already ensured that the indices are valid.
    for (const Condition& c : t.conditions) {
        Param& p = params_[static_cast<std::size_t>(c.param)];
        if (p.type == AnimatorControllerParameterType::Trigger) p.b = false;
    }
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    const State& from = layerDefs_[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(run.current.state)];
    // A duration that is not fixed is a fraction of the current clip's length: 0.25 of a 2 s clip
    // gives 0.5 s.
    const float seconds = t.data->hasFixedDuration ? t.data->duration : t.data->duration * from.data->clip.length;
    StartTransition(layer, t.destination, seconds, t.data->offset);
}

// Starts a timed transition, or switches at once when there is no time to spend or no state to
// leave. During a running transition it replaces the target and restarts the clock, while the
// current state plays on.
void Animator::StartTransition(int layer, int state, float seconds, float normalizedOffset) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    ++generation_;
    Playing next;
    next.state = state;
    next.time = normalizedOffset;
    next.previous = normalizedOffset;
    if (seconds <= 0 || run.current.state < 0) {
        run.current = next;
        run.inTransition = false;
        return;
    }
    run.next = next;
    run.inTransition = true;
    run.transitionElapsed = 0;
    run.transitionDuration = seconds;
}

// A layer of zero or more must itself contain the state; a negative one searches all layers and
// takes the first match. Callers may use stateIndex.at afterwards, as a result other than -1
// guarantees the entry.
int Animator::ResolveLayer(int stateHash, int layer) const {
    if (layer >= 0) {
        if (layer >= static_cast<int>(layerDefs_.size())) return -1;
        return layerDefs_[static_cast<std::size_t>(layer)].stateIndex.count(stateHash) ? layer : -1;
    }
    for (std::size_t i = 0; i < layerDefs_.size(); ++i)
        if (layerDefs_[i].stateIndex.count(stateHash)) return static_cast<int>(i);
    return -1;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    const int l = ResolveLayer(stateHash, layer);
    if (l < 0) {
        Missing(stateHash, "state");
        return;
    }
    const int state = layerDefs_[static_cast<std::size_t>(l)].stateIndex.at(stateHash);
    LayerRun& run = layers_[static_cast<std::size_t>(l)];
    ++generation_;
    // Without a given time, playing the current state again does not restart it; it only drops a
    // running transition.
    if (IsUnset(normalizedTime) && run.current.state == state) {
        run.inTransition = false;
        return;
    }
    Playing p;
    p.state = state;
    p.time = IsUnset(normalizedTime) ? 0.0f : normalizedTime;
    p.previous = p.time;
    run.current = p;
    run.inTransition = false;
}

void Animator::CrossFade(std::string_view stateName, float duration, int layer, float offset) {
    CrossFade(StringToHash(stateName), duration, layer, offset);
}

// Here the duration is a fraction of the current clip's length and the offset a fraction of the
// target's; CrossFadeInFixedTime takes both in seconds.
void Animator::CrossFade(int stateHash, float duration, int layer, float offset) {
    const int l = ResolveLayer(stateHash, layer);
    if (l < 0) {
        Missing(stateHash, "state");
        return;
    }
    const Layer& def = layerDefs_[static_cast<std::size_t>(l)];
    const LayerRun& run = layers_[static_cast<std::size_t>(l)];
    const float length =
        run.current.state >= 0 ? def.states[static_cast<std::size_t>(run.current.state)].data->clip.length : 0.0f;
    StartTransition(l, def.stateIndex.at(stateHash), duration * length, IsUnset(offset) ? 0.0f : offset);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float duration, int layer, float offset) {
    CrossFadeInFixedTime(StringToHash(stateName), duration, layer, offset);
}

void Animator::CrossFadeInFixedTime(int stateHash, float duration, int layer, float offset) {
    const int l = ResolveLayer(stateHash, layer);
    if (l < 0) {
        Missing(stateHash, "state");
        return;
    }
    const Layer& def = layerDefs_[static_cast<std::size_t>(l)];
    const int state = def.stateIndex.at(stateHash);
    const float length = def.states[static_cast<std::size_t>(state)].data->clip.length;
    // Converts the offset from seconds into clip lengths of the target state: 0.5 s into a 2 s
    // clip starts at 0.25.
    StartTransition(l, state, duration, length > 0 ? offset / length : 0.0f);
}

// Used by the setters and reports an unknown id; the const overload behind the getters stays
// silent and lets them return zero or false. The pointer is good only until the next Bind.
Animator::Param* Animator::FindParam(int id) {
    auto it = paramIndex_.find(id);
    if (it == paramIndex_.end()) {
        Missing(id, "parameter");
        return nullptr;
    }
    return &params_[static_cast<std::size_t>(it->second)];
}

const Animator::Param* Animator::FindParam(int id) const {
    auto it = paramIndex_.find(id);
    return it == paramIndex_.end() ? nullptr : &params_[static_cast<std::size_t>(it->second)];
}

void Animator::Missing(int id, const char* what) const {
    // Logs each id once per animator, so a call repeated every frame does not flood the log.
    // Without a controller nothing is reported.
    if (!controller_ || !reported_.insert(id).second) return;
    if (World* w = World::TryCurrent())
        w->log().Warning(std::string("Animator on ") + gameObject().name + ": no " + what + " with id " +
                         std::to_string(id));
}

void Animator::SetFloat(int id, float value) {
    if (Param* p = FindParam(id)) p->f = value;
}

void Animator::SetInteger(int id, int value) {
    if (Param* p = FindParam(id)) p->i = value;
}

void Animator::SetBool(int id, bool value) {
    if (Param* p = FindParam(id)) p->b = value;
}

void Animator::SetTrigger(int id) {
    // Triggers share the bool field, so conditions read both alike; what sets a trigger apart is
    // that Take clears it.
    if (Param* p = FindParam(id)) p->b = true;
}

void Animator::ResetTrigger(int id) {
    if (Param* p = FindParam(id)) p->b = false;
}

float Animator::GetFloat(int id) const {
    const Param* p = FindParam(id);
    return p ? p->f : 0.0f;
}

int Animator::GetInteger(int id) const {
    const Param* p = FindParam(id);
    return p ? p->i : 0;
}

bool Animator::GetBool(int id) const {
    const Param* p = FindParam(id);
    return p && p->b;
}

AnimatorStateInfo Animator::Info(int layer, const Playing& p) const {
    AnimatorStateInfo info;
    if (p.state < 0) return info;
    const State& s = layerDefs_[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(p.state)];
    info.shortNameHash = s.shortHash;
    info.fullPathHash = s.fullHash;
    info.nameHash = s.fullHash;
    info.tagHash = s.tagHash;
    info.normalizedTime = p.time;
    info.speed = s.data->speed;
    info.speedMultiplier = s.speedParam >= 0 ? params_[static_cast<std::size_t>(s.speedParam)].f : 1.0f;
    // Length is reported as playing time at the state's speed, so a 2 s clip at speed 2 gives 1 s.
    // The absolute value keeps it positive in reverse, and a zero rate falls back to the clip's
    // own length.
    const float rate = std::abs(info.speed * info.speedMultiplier);
    info.length = rate > 0 ? s.data->clip.length / rate : s.data->clip.length;
    info.loop = s.data->clip.isLooping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return Info(layer, layers_[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    // `next` keeps old data after a transition ends, so it is shown only while one is running.
    if (layer < 0 || layer >= layerCount() || !layers_[static_cast<std::size_t>(layer)].inTransition) return {};
    return Info(layer, layers_[static_cast<std::size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].inTransition;
}

bool Animator::HasState(int layer, int stateHash) const {
    return layer >= 0 && layer < layerCount() && layerDefs_[static_cast<std::size_t>(layer)].stateIndex.count(stateHash) > 0;
}

std::string Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return layerDefs_[static_cast<std::size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (std::size_t i = 0; i < layerDefs_.size(); ++i)
        if (layerDefs_[i].name == name) return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    return layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) return;
    layers_[static_cast<std::size_t>(layer)].weight = weight;
}

// Moves the object by the first layer's root velocities, after all layers have stepped. `dt`
// already includes the animator's speed, and StateSpeed adds that of the state.
void Animator::ApplyRootMotion(float dt) {
    if (layers_.empty() || layers_[0].current.state < 0) return;
    const Layer& def = layerDefs_[0];
    const LayerRun& run = layers_[0];
    auto motion = [&](const Playing& p, Vector3& v, Vector3& w) {
        const State& s = def.states[static_cast<std::size_t>(p.state)];
        const float k = StateSpeed(s);
        v = s.data->rootVelocity * k;
        w = s.data->rootAngularVelocity * k;
    };
    Vector3 velocity;
    Vector3 angular;
    motion(run.current, velocity, angular);
    if (run.inTransition && run.transitionDuration > 0) {
        Vector3 nv;
        Vector3 nw;
        motion(run.next, nv, nw);
        // Weighs the two states by the share of the transition done: 0.1 s into 0.4 s gives a
        // quarter of the next state's motion.
        const float blend = std::clamp(run.transitionElapsed / run.transitionDuration, 0.0f, 1.0f);
        velocity = Vector3::LerpUnclamped(velocity, nv, blend);
        angular = Vector3::LerpUnclamped(angular, nw, blend);
    }
    if (velocity.SqrMagnitude() == 0 && angular.SqrMagnitude() == 0) return;
    Transform& t = transform();
    // The velocity is in the object's own space, so the rotation turns it into world space. The
    // position is set first and thus uses the heading from before this step's turn.
    t.SetPosition(t.position() + t.rotation() * (velocity * dt));
    t.SetRotation(t.rotation() * Quaternion::Euler(angular * dt));
}

}  // namespace platform
