/*
 * Draws a beam between two points for as long as it is switched on. Initialize must run first to
 * collect the line and the particles; TurnOn then opens the gate, SetPositions moves the beam, and
 * TurnOff closes it. All three hinge on _active, so repeated switching and positions sent to a
 * dark beam do nothing.
 */
#include "boss/boss_gameplay_laser.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/vector4.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"

void BossGameplay_Laser::Initialize() {
    _lineRenderer = gameObject().GetComponent<platform::LineRenderer>();
    Effects.clear();
    Hit.clear();
    for (auto* p : gameObject().GetComponentsInChildren<platform::ParticleSystem>(true)) Effects.emplace_back(p);
    if (platform::Transform* hit = HitEffect.get())
        for (auto* p : hit->gameObject().GetComponentsInChildren<platform::ParticleSystem>(true)) Hit.emplace_back(p);
    // _active starts out true, so this first TurnOff gets past its own check and really hides the
    // line.
    TurnOff();
}

void BossGameplay_Laser::TurnOn(platform::Vector3 hitPosition) {
    if (_active) return;
    _active = true;
    if (auto* line = _lineRenderer.get()) line->SetEnabled(true);
    if (platform::Transform* hit = HitEffect.get()) hit->SetPosition(hitPosition);
}

void BossGameplay_Laser::TurnOff() {
    if (!_active) return;
    _active = false;
    if (auto* line = _lineRenderer.get()) line->SetEnabled(false);
    for (auto* list : {&Effects, &Hit})
        for (auto& p : *list)
            if (p && p->isPlaying()) p->Stop(true);
}

void BossGameplay_Laser::SetPositions(platform::Vector3 originPosition, platform::Vector3 hitPosition) {
    if (!_active) return;
    platform::LineRenderer* line = _lineRenderer.get();
    if (line)
        if (auto material = line->sharedMaterial()) {
            material->SetVector(kMainTex, {Length[0], Length[1], 0, 0});
            material->SetVector(kNoise, {Length[2], Length[3], 0, 0});
        }
    transform().SetPosition(originPosition);
    if (line) {
        if (line->positionCount() < 2) line->SetPositionCount(2);
        line->SetPosition(0, originPosition);
        line->SetPosition(1, hitPosition);
    }
    if (platform::Transform* hit = HitEffect.get()) hit->SetPosition(hitPosition);
    // The effects start here and not in TurnOn, so they first play once the beam has its place.
    for (auto& p : Effects)
        if (p && !p->isPlaying()) p->Play(true);
    // With MainTextureLength 0.5, a beam 12 long stores 6 in Length[0], which the next call hands
    // to the material.
    const float length = platform::Vector3::Distance(originPosition, hitPosition);
    Length[0] = length * MainTextureLength;
    Length[2] = length * NoiseTextureLength;
}
