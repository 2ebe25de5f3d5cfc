/*
 * Turns a health fraction into a damage factor with a linear ramp, then blends that factor toward
 * 1. Load looks in the config cache first and reads the asset by name only on a miss; after a
 * failed read it logs a warning and stores the default-built object.
 */
#include "battle/difficulty/last_life_system_object.h"

#include "framework/config/config_assets.h"
#include "framework/log/print.h"
#include "platform/math/mathf.h"

float LastLifeSystemObject::GetDamageModify(float healthPercent) const {
    if (activeBlend == 0) return 1;
    const float x = workRange.x;
    const float y = workRange.y;
    const float lo = damageModify.min;
    const float hi = damageModify.max;
    if (healthPercent > y) return 1;
    float f = lo;
    if (healthPercent >= x) {
        // With a band of 0.2 to 0.6 and factors 0.5 to 1, health 0.4 gives t = 0.5 and a factor of
        // 0.75. A band of zero width would divide by zero, so it takes the low factor.
        const float t = x == y ? 0.0f : platform::Mathf::Clamp01((healthPercent - x) / (y - x));
        f = lo + (hi - lo) * t;
    }
    // Blend 0.5 leaves k = 0.5, which turns a factor of 0.5 into 0.75; a blend above 1 acts like
    // 1.
    const float k = platform::Mathf::Clamp01(1 - activeBlend);
    return f + k * (1 - f);
}

std::shared_ptr<LastLifeSystemObject> LastLifeSystemObject::Load(const std::string& name) {
    if (auto found = ConfigAssets::Find<LastLifeSystemObject>(name)) return found;
    auto asset = std::make_shared<LastLifeSystemObject>();
    if (!ConfigAssets::Read(name, *asset)) Print::LogWarning("LastLifeSystemObject: asset " + name + " missing");
    return ConfigAssets::Put(name, asset);
}
