#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Camera;
class Canvas;
class TimelinePlayer;
}  // namespace platform
namespace Keldrath_Game {
class DemoFixer;
}

// The bomb level's demo: a timeline with its own camera under the cut-scene
// lock; the bomb level's controller starts and ends it, the timeline's
// signals call `EndDemo` and `PlayShotSound`.
class BombDemo : public platform::Component {
public:
    static inline platform::Ref<BombDemo> Instance;

    platform::Ref<platform::TimelinePlayer> playableDirector;
    platform::Ref<platform::Camera> camera;
    platform::Ref<Keldrath_Game::DemoFixer> demoFixer;
    platform::Ref<platform::Canvas> canvas;
    platform::Event<> OnDemoFinished;

    void StartDemo();
    void EndDemo();
    // The level camera back and the bomb button's tutorial started.
    void ReturnAllBack();
    void PlayShotSound();

    void Awake() override;
    bool HandleMessage(std::string_view name) override;
};
