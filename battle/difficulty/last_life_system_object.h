#pragma once

#include <memory>
#include <string>

#include "platform/math/vector2.h"

// Maps the share of health the player's army has left to the factor on the
// damage its units take (authored in "config/LastLifeSystemObject.json").
class LastLifeSystemObject {
public:
    static constexpr const char* kAssetName = "LastLifeSystemObject";

    struct Range {
        float min = 1;
        float max = 1;
        template <class V>
        void Visit(V& v) {
            v("min", min);
            v("max", max);
        }
    };

    struct Vector2Ref {
        platform::Vector2& value;
        template <class V>
        void Visit(V& v) {
            v("x", value.x);
            v("y", value.y);
        }
    };

    // The band of the health fraction in which the factor moves from min to max.
    platform::Vector2 workRange{0, 0};
    Range damageModify;
    // How strongly the factor acts; 0 switches the system off.
    float activeBlend = 1;
    bool isDebugSO = false;

    [[nodiscard]] float GetDamageModify(float healthPercent) const;

    [[nodiscard]] static std::shared_ptr<LastLifeSystemObject> Load(const std::string& name = kAssetName);

    template <class V>
    void Visit(V& v) {
        Vector2Ref band{workRange};
        v("workRange", band);
        v("damageModify", damageModify);
        v("activeBlend", activeBlend);
        v("isDebugSO", isDebugSO);
    }
};
