#pragma once

#include <span>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/render/renderer.h"

namespace platform {

enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

// A particle emitter kept as numbers: how many particles live and for how
// long, so "is it still playing" and its stop action behave as in a game.
class ParticleSystem final : public Component {
public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        float startDelay = 0;
        float startLifetime = 5;
        float startSpeed = 5;
        float startSize = 1;
        Color startColor = Color::White();
        float simulationSpeed = 1;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int maxParticles = 1000;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    struct Burst {
        float time = 0;
        int count = 30;
        // Repeats of the burst, `repeatInterval` seconds apart.
        int cycleCount = 1;
        float repeatInterval = 0.01f;
    };
    // One live particle as callers read and replace it.
    struct Particle {
        float remainingLifetime = 0;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        float radius = 1;
    };
    // The particles' size over their lifetime, scaled per axis and as a whole.
    struct SizeOverLifetimeModule {
        bool enabled = false;
        float xMultiplier = 1;
        float yMultiplier = 1;
        float zMultiplier = 1;
        float sizeMultiplier = 1;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    SizeOverLifetimeModule sizeOverLifetime;
    float sizeMultiplier = 1;
    // Played with this system.
    std::vector<Ref<ParticleSystem>> subEmitters;
    Event<> stopped;  // the Callback stop action

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Sets burst `index` (the list grows to hold it).
    void SetBurst(int index, const Burst& burst);
    // Copies up to `out.size()` live particles; returns how many.
    int GetParticles(std::span<Particle> out) const;
    // Replaces the live particles with the first `size` records; records
    // whose lifetime is spent are dropped.
    void SetParticles(std::span<const Particle> records, int size);
    // Fires sub-emitter `index` once for every live particle.
    void TriggerSubEmitter(int index);
    // Advances the simulation by `seconds` (also used by the per-frame step).
    void Simulate(float seconds);

    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] bool isEmitting() const { return playing_ && emitting_; }
    [[nodiscard]] bool isPaused() const { return paused_; }
    [[nodiscard]] bool isStopped() const { return !playing_ && !paused_; }
    [[nodiscard]] bool IsAlive(bool withChildren = true) const;
    [[nodiscard]] int particleCount() const { return static_cast<int>(ages_.size()); }
    [[nodiscard]] float time() const { return time_; }
    [[nodiscard]] int playCount() const { return playCount_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);
    void FinishIfDone();

    std::vector<float> ages_;  // remaining lifetime of each particle
    float time_ = 0;
    float emitCarry_ = 0;
    std::size_t nextBurst_ = 0;
    int burstCycle_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    int playCount_ = 0;
};

}  // namespace platform
