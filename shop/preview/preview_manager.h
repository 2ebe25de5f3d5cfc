#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/render/render_settings.h"

namespace platform {
class Camera;
class GameObject;
}  // namespace platform

namespace Keldrath_Game {
class Destroyable;
}
namespace Keldrath_Game::Gameplay {
class Arrowman;
}

namespace Preview {

// The look a preview scene plays in: fog, ambient light and time scale.
struct LocalFog {
    platform::Vector2 fog{0, 300};  // start and end distance
    platform::Color fogColor{0.5f, 0.5f, 0.5f, 1};
    platform::Color ambientColor{0.21f, 0.23f, 0.26f, 1};
    platform::FogMode fogMode = platform::FogMode::Linear;
    float timeScale = 1;
};

// The director of an authored preview scene: archers fall and bombs go off
// on the scene animation's cues. The scene brings its own fog, ambient light
// and time scale; the ones it found are put back when it goes.
class PreviewManager : public platform::Component {
public:
    using LocalFog = Preview::LocalFog;

    static inline platform::Ref<PreviewManager> Instance;
    // The settings in force before the scene's own.
    static inline LocalFog globalFog;

    platform::Event<> OnEndAnimation;
    platform::Ref<platform::Camera> camera;
    std::vector<platform::Ref<Keldrath_Game::Gameplay::Arrowman>> arrowmans, towerKilled;
    std::vector<platform::Ref<platform::GameObject>> bombs, explosions;
    std::vector<platform::Ref<Keldrath_Game::Destroyable>> destroyables;
    LocalFog localFog;

    [[nodiscard]] platform::Camera* Camera() const { return camera.get(); }

    void Awake() override;
    void OnDestroy() override;

    // The animation's cues.
    void TowerKill();
    void ExplodeBombs();
    void End() { OnEndAnimation.Raise(); }

    // The world's fog, ambient light and time scale as one record, and back.
    [[nodiscard]] static LocalFog Read(platform::World& world);
    static void Apply(platform::World& world, const LocalFog& fog);
};

}  // namespace Preview
