/*
 * Holds three independent settings, each a switch paired with its values, which readers query
 * through the getters. Nothing here applies them to a projectile. The data setters change values
 * only, so a reader that checks a have flag sees no difference until that flag is set as well.
 */
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/render/gradient.h"

// Changes the projectiles its archer launches: damage, trail and scale.
class ArrowsModifier : public platform::Component {
public:
    bool haveTrail = false;
    std::vector<platform::Gradient> trailColor;
    float trailLength = 2;
    bool haveDamage = false;
    float damageModify = 1;
    bool haveScale = false;
    float scaleModify = 1;

    [[nodiscard]] float DamageModify() const noexcept { return damageModify; }
    [[nodiscard]] bool HaveDamage() const noexcept { return haveDamage; }
    [[nodiscard]] bool HaveTrail() const noexcept { return haveTrail; }
    [[nodiscard]] float TrailLength() const noexcept { return trailLength; }
    [[nodiscard]] bool HaveScale() const noexcept { return haveScale; }
    [[nodiscard]] float ScaleModify() const noexcept { return scaleModify; }
    [[nodiscard]] const std::vector<platform::Gradient>& TrailColors() const noexcept { return trailColor; }
    // One of the gradients, drawn anew on every read.
    [[nodiscard]] platform::Gradient TrailColor() const;

    // Replaces the whole list, dropping earlier gradients. An empty list is accepted and makes
    // TrailColor return a default gradient.
    void SetTrailData(std::vector<platform::Gradient> gradients, float trailTime) {
        trailColor = std::move(gradients);
        trailLength = trailTime;
    }
    void SetDamageData(float dmg) noexcept { damageModify = dmg; }
    void SetScaleData(float scale) noexcept { scaleModify = scale; }
};
