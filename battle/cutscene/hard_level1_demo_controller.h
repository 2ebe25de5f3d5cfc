#pragma once

#include <vector>

#include "battle/cutscene/hard_level_demo_controller_base.h"
#include "platform/math/vector3.h"

// The first intro: the featured unit drops from the sky and lands with dust
// and a camera shake, about 1.82 s in.
class HardLevel1DemoController : public HardLevelDemoControllerBase {
public:
    std::vector<platform::Ref<platform::GameObject>> particles;
    platform::Ref<platform::Transform> shakeCamera;

    void Init() override;
    void Callback() override;
    // The landing.
    void ONComplete();

private:
    void SetRig(bool on);
    platform::Vector3 landing_{};
};
