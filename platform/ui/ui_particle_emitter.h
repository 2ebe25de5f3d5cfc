#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {

class RectTransform;

// Particles that fly from this object to a target rectangle (coins into a
// counter). Each burst reports its first arrival, every arrival, and the last.
// Particles are plain data: their positions are world points, screen pixels
// on a screen-space canvas.
class UIParticleEmitter : public Component {
public:
    struct Particle {
        Vector3 start{};
        Vector3 position{};
        float delay = 0;     // seconds before it leaves
        float age = 0;       // seconds since the burst
        float duration = 1;  // flight time
        int burst = 0;
        bool arrived = false;
    };

    Ref<RectTransform> target;
    float duration = 1.0f;
    // Each particle's flight time is duration plus a draw from [0, durationSpread].
    float durationSpread = 0.0f;
    // Seconds between the departures of the particles of one burst.
    float spawnInterval = 0.0f;
    // Particles start at a random point this far around the emitter.
    float startSpread = 0.0f;
    bool useUnscaledTime = false;
    // Maps flight progress 0..1 to travel 0..1; none is linear.
    std::function<float(float)> ease;

    Event<> onFirstArrival;
    Event<int> onParticleArrived;  // the arrival's number within its burst, from 0
    Event<> onAllArrived;

    // Starts a burst of `count` particles; returns its id.
    int Emit(int count);
    void Clear();
    [[nodiscard]] bool isPlaying() const noexcept { return !particles_.empty(); }
    [[nodiscard]] int aliveCount() const noexcept { return static_cast<int>(particles_.size()); }
    [[nodiscard]] const std::vector<Particle>& particles() const noexcept { return particles_; }

    // Advances the flights by dt seconds (the per-frame step does this).
    void Advance(float dt);
    void Update() override;

private:
    struct Burst {
        int id = 0;
        int left = 0;
        int arrived = 0;
    };
    [[nodiscard]] Vector3 Origin() const;
    [[nodiscard]] Vector3 Destination() const;

    std::vector<Particle> particles_;
    std::vector<Burst> bursts_;
    int nextBurst_ = 0;
};

}  // namespace platform
