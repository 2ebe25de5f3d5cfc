#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/routine.h"

namespace content {

// The level's opening sequence as authored events: `OnFirstFrame` at the
// scene's first frame, before the battle collects its archers, and
// `OnOpening` `delay` seconds later.
class LevelOpening : public platform::Component {
public:
    float delay = 0.1f;
    platform::Event<> OnFirstFrame;
    platform::Event<> OnOpening;

    void Start() override {
        OnFirstFrame.Raise();
        StartCoroutine(Open());
    }
    void OnDestroy() override {
        OnFirstFrame.Clear();
        OnOpening.Clear();
    }

private:
    platform::Routine Open() {
        co_await platform::WaitSeconds(delay);
        OnOpening.Raise();
    }
};

}  // namespace content
