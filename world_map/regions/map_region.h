/*
 * Declares the land component of a region. Highlight and outline are separate switches: the first
 * makes the region touchable, the second marks it and plays its decorations.
 */
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"

namespace platform {
class Animator;
class Renderer;
}  // namespace platform
class mapManager;

// A region's land: its highlight (touchable), its outline and the
// decorations that pop up while it is outlined.
class mapRegion final : public platform::Component {
public:
    static int IsReverse();
    static int TimeScale();
    static int ResetPlay();

    int arrNumb = 0;
    platform::Ref<platform::Renderer> myRender;
    platform::Ref<mapManager> manager;
    std::vector<platform::Ref<platform::Animator>> animators;
    // Animators from the list above that are not shrunk when the outline goes off.
    std::vector<platform::Ref<platform::Animator>> dontScale;
    // Seconds over which the decorations' starts are spread, not the length of one animation.
    float animationTime = 1.25f;
    // Parallel to animators: filled by Init, so that list must not grow afterwards.
    std::vector<platform::Vector3> startScales;
    bool currentState = false;

    void Init(int number, platform::Renderer* renderer, mapManager& owner);
    [[nodiscard]] int GetArrNumb() const noexcept { return arrNumb; }
    void ActivateHighlight(bool on);
    void ActivateOutline(bool on, bool hideBubble);
    [[nodiscard]] bool Highlighted() const;

private:
    platform::Routine Decorations(bool on);
    platform::RoutineHandle decorations_;
};
