#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

// The boss fight's screens, through the events its win panel hears: the win
// itself, the panel shown (1.5 s later) and the end of a super weapon's demo.
class BossGameplay_UIManager : public platform::Component {
public:
    static constexpr float kAfterWinDelay = 1.5f;

    static inline platform::Ref<BossGameplay_UIManager> Instance;

    platform::Event<> OnWin;
    platform::Event<> AfterWin;
    platform::Event<> OnDemoEnd;
    // The intro has ended: what waits for it starts at once.
    bool demoEnded = false;

    // Raises OnWin now and AfterWin once the panel shows.
    void Win();
    // The end of the boss intro.
    void DemoEnd();

    void Awake() override;
};
