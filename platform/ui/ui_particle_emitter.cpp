/*
 * Emit appends particles and a burst record, and the per-frame step ages the particles, moves them
 * towards the target and drops those that landed. Advance works in two passes: the first moves
 * particles and collects arrivals in a local list, the second raises the events from that list.
 * The passes are tied together by burst id, not by pointer or index, because listeners may change
 * both vectors.
 */
#include "platform/ui/ui_particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/ui/rect_transform.h"

namespace platform {

Vector3 UIParticleEmitter::Origin() const {
    if (const auto* rt = GetComponent<RectTransform>()) return rt->worldCenter();
    return transform().position();
}

Vector3 UIParticleEmitter::Destination() const {
    if (const RectTransform* t = target.get()) return t->worldCenter();
    return Origin();
}

int UIParticleEmitter::Emit(int count) {
    // The id is used up even when count is zero or less; such a burst gets no record and raises no
    // events.
    const int id = ++nextBurst_;
    if (count <= 0) return id;
    Random& random = world().random();
    const Vector3 origin = Origin();
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.start = origin;
        if (startSpread > 0) {
            const float angle = random.Range(0.0f, 2.0f * Mathf::PI);
            // The square root spreads the points evenly over the disc: a draw of 0.25 gives half
            // the radius, which encloses a quarter of the area.
            const float radius = startSpread * std::sqrt(random.Value());
            p.start += Vector3{std::cos(angle) * radius, std::sin(angle) * radius, 0};
        }
        p.position = p.start;
        p.delay = spawnInterval * static_cast<float>(i);
        p.duration = std::max(0.0f, duration + (durationSpread > 0 ? random.Range(0.0f, durationSpread) : 0.0f));
        p.burst = id;
        particles_.push_back(p);
    }
    bursts_.push_back({id, count, 0});
    return id;
}

void UIParticleEmitter::Clear() {
    particles_.clear();
    bursts_.clear();
}

void UIParticleEmitter::Update() {
    const Time& t = world().time();
    Advance(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void UIParticleEmitter::Advance(float dt) {
    if (particles_.empty()) return;
    // Read anew each step, so particles in flight follow a target that moves.
    const Vector3 destination = Destination();
    std::vector<std::pair<int, int>> arrivals;  // burst, arrival number
    for (Particle& p : particles_) {
        p.age += dt;
        const float flight = p.age - p.delay;
        if (flight <= 0) continue;
        const float progress = p.duration > 0 ? Mathf::Clamp01(flight / p.duration) : 1.0f;
        const float travel = ease ? ease(progress) : progress;
        p.position = Vector3::LerpUnclamped(p.start, destination, travel);
        if (progress >= 1.0f && !p.arrived) {
            p.arrived = true;
            p.position = destination;
            auto burst = std::find_if(bursts_.begin(), bursts_.end(), [&](const Burst& b) { return b.id == p.burst; });
            // The number is taken before the increment, so a burst's first arrival is 0.
            if (burst != bursts_.end()) arrivals.emplace_back(p.burst, burst->arrived++);
        }
    }
    std::erase_if(particles_, [](const Particle& p) { return p.arrived; });
    // Listeners may emit or clear, so the events go out after the bookkeeping.
    Ref<Component> alive(this);
    for (const auto& arrival : arrivals) {
        // Named copies: clang 14 cannot capture structured bindings in a lambda.
        const auto id = arrival.first;
        const auto number = arrival.second;
        // Looked up again for each arrival, since a listener may have cleared or added bursts
        // since the last one.
        auto burst = std::find_if(bursts_.begin(), bursts_.end(), [&](const Burst& b) { return b.id == id; });
        if (burst == bursts_.end()) continue;
        const bool last = --burst->left == 0;
        if (last) bursts_.erase(burst);
        if (number == 0) onFirstArrival.Raise();
        // A listener may have destroyed this component, and then no member may be touched.
        if (!alive) return;
        onParticleArrived.Raise(number);
        if (!alive) return;
        if (last) onAllArrived.Raise();
        if (!alive) return;
    }
}

}  // namespace platform
