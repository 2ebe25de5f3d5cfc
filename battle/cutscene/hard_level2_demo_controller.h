#pragma once

#include <vector>

#include "battle/cutscene/hard_level_demo_controller_base.h"
#include "platform/math/vector3.h"

class Door;

// The second intro: the featured unit walks in from `startPos` while the
// doors burst open.
class HardLevel2DemoController : public HardLevelDemoControllerBase {
public:
    platform::Ref<platform::Transform> startPos;
    platform::Vector3 endPos{};
    std::vector<platform::Ref<Door>> doors;

    void Awake() override;
    void Init() override;
};
