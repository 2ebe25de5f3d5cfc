#pragma once

#include "platform/core/component.h"

namespace platform {

class GameObject;

// Fades, disables or lets clicks through a whole subtree of UI.
class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Stops the groups above from affecting this subtree.
    bool ignoreParentGroups = false;

    // Whether the groups over `object` let its controls be used.
    [[nodiscard]] static bool AllowsInteraction(const GameObject& object);
    // The product of the alphas of the groups over `object`.
    [[nodiscard]] static float EffectiveAlpha(const GameObject& object);
};

}  // namespace platform
