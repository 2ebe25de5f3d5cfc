#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/raycast_result.h"

namespace platform {

class Canvas;

// Finds the graphics of its canvas under a pointer. Goes on the canvas's
// object; a nested canvas needs its own to be hit.
class GraphicRaycaster final : public Component {
public:
    bool ignoreReversedGraphics = true;

    // Appends the hits, topmost first.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    [[nodiscard]] Canvas* canvas() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<RaycastResult> hits_;
};

}  // namespace platform
