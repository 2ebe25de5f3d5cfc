#include "level_ui/tutorials/hand_gesture.h"

#include <cmath>

#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/vector3.h"
#include "platform/ui/rect_transform.h"

namespace Keldrath_Game {

void HandGesture::Update() {
    platform::RectTransform* p = picture.get();
    if (!p || period <= 0) return;
    const float now = world().time().unscaledTime;
    if (started_ < 0) started_ = now;
    const float phase = std::fmod(now - started_, period) / period;
    // 0 at the start and the end of each period, 1 half-way.
    const float t = 0.5f - 0.5f * std::cos(phase * 2 * 3.14159265f);
    p->SetAnchoredPosition(offset * t);
    const float s = 1 + (pressScale - 1) * t;
    p->transform().SetLocalScale({s, s, 1});
}

}  // namespace Keldrath_Game
