#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace SkinsView {

class SkinViewManager;

// One hammer of the tower view: while it swings it strikes once a cycle,
// and a strike sounds only while the hammer is out (grown) and the view shows.
class Hammer : public platform::Component {
public:
    platform::Ref<SkinViewManager> manager;
    // Seconds from one strike to the next.
    float cycle = 0.6f;
    // Where in its cycle the hammer is, 0 to 1.
    float phase = 0;
    bool swinging = false;

    // Swings from `at` (0 to 1) of its cycle, or stops.
    void Play(float at);
    void Stop() { swinging = false; }
    // The strike's sound; true when it played.
    bool PlaySound();

    void Update() override;
};

}  // namespace SkinsView
