#pragma once

#include "platform/core/component.h"

// On a region's collider: the region number its touch reports.
class mapHighlightTouchRegion final : public platform::Component {
public:
    int arrNumb = 0;
};
