#include "platform/render/particle_system.h"

#include <algorithm>

#include "platform/core/world.h"

namespace platform {

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Awake() {}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake && !playing_) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (p.paused_) {
            p.paused_ = false;
            p.playing_ = true;
            return;
        }
        if (p.playing_ && p.emitting_) return;
        p.playing_ = p.emitting_ = true;
        p.time_ = -p.main.startDelay;
        p.emitCarry_ = 0;
        p.nextBurst_ = 0;
        ++p.playCount_;
        for (auto& sub : p.subEmitters)
            if (sub) sub->Play(false);
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
        p.emitting_ = false;
        p.paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.ages_.clear();
        p.FinishIfDone();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (!p.playing_) return;
        p.playing_ = false;
        p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.ages_.clear(); });
}

void ParticleSystem::Emit(int count) {
    const float life = main.startLifetime;
    for (int i = 0; i < count && static_cast<int>(ages_.size()) < main.maxParticles; ++i) ages_.push_back(life);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& p) { return (p.playing_ && p.emitting_) || !p.ages_.empty(); };
    if (!withChildren) return alive(*this);
    for (const ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        if (alive(*p)) return true;
    return false;
}

void ParticleSystem::Simulate(float seconds) {
    if (!playing_) return;
    const float dt = seconds * main.simulationSpeed;
    for (float& a : ages_) a -= dt;
    std::erase_if(ages_, [](float a) { return a <= 0; });
    if (emitting_) {
        time_ += dt;
        if (time_ > 0 && emission.enabled) {
            emitCarry_ += emission.rateOverTime * std::min(dt, time_);
            const int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
            while (nextBurst_ < emission.bursts.size() && emission.bursts[nextBurst_].time <= time_) {
                Emit(emission.bursts[nextBurst_++].count);
            }
        }
        if (time_ >= main.duration) {
            if (main.loop && main.duration > 0) {
                time_ -= main.duration;
                nextBurst_ = 0;
            } else {
                emitting_ = false;
            }
        }
    }
    FinishIfDone();
}

void ParticleSystem::FinishIfDone() {
    if (!playing_ || emitting_ || !ages_.empty()) return;
    playing_ = false;
    switch (main.stopAction) {
        case ParticleSystemStopAction::Disable: gameObject().SetActive(false); break;
        case ParticleSystemStopAction::Destroy: world().Destroy(gameObject()); break;
        case ParticleSystemStopAction::Callback: stopped.Raise(); break;
        case ParticleSystemStopAction::None: break;
    }
}

void ParticleSystem::Update() {
    const Time& t = world().time();
    Simulate(main.useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

}  // namespace platform
