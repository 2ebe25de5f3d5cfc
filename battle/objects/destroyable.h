#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class GameObject;
class MeshRenderer;
class Rigidbody;
}  // namespace platform

namespace Template::Managers {
class LevelManager;
}

namespace Keldrath_Game {

// The rigid parts of one breaking stage of a building.
struct DestroyableLayers {
    std::vector<platform::Ref<platform::Rigidbody>> rigidbodies;
};

// A building drawn whole until its first break, then as parts that break off
// layer by layer. Bombs and weapons break it; it is armed again at every
// change of turn, so one turn breaks it once unless a caller re-arms it.
class Destroyable : public platform::Component {
public:
    // Callers pick the breaking sound by it.
    enum class MaterialType : std::int32_t { Rock = 0, Wood = 1 };

    // Radius of the push that throws the parts.
    static constexpr float kExplosionRadius = 10;
    // Thrown parts lie this long before they shrink away.
    static constexpr float kShrinkDelay = 5;

    MaterialType sound = MaterialType::Rock;
    std::vector<DestroyableLayers> layers;
    std::vector<platform::Ref<platform::MeshRenderer>> renderers;
    bool isRendererOn = true;
    float explosionForce = 5;
    platform::Vector3 explosionOffcet{};
    std::vector<platform::Ref<platform::GameObject>> toDestroy;
    bool changeLayer = true;
    // Once per part entry of a breaking layer, null entries included.
    platform::Event<> OnDestroyLayer;
    platform::Event<> OnLastDestroyed;
    bool canBoom = true;
    int layer = 0;
    platform::Ref<platform::GameObject> fullMesh;
    platform::Vector3 debugPos{};

    [[nodiscard]] MaterialType MaterialSound() const noexcept { return sound; }
    [[nodiscard]] const std::vector<DestroyableLayers>& Layers() const noexcept { return layers; }
    [[nodiscard]] bool IsBroken() const noexcept { return layer >= static_cast<int>(layers.size()); }

    // Breaks up to `layersCount` layers from the next one, pushed from
    // `explodePosition` (plus the offset). Ignored while disarmed or broken.
    void Demolish(const platform::Vector3& explodePosition, int layersCount);
    void DemolishStationar();
    void ResetBoom() noexcept { canBoom = true; }
    // Takes one loose part out of the building for a weapon to pull; null when
    // the drawn layer or entry is empty.
    platform::Rigidbody* GetRandomPart();
    // Shows the parts instead of the whole mesh (once).
    void OnRenderer();
    void DisableGO(platform::GameObject* object);
    // Builder helper: stores the layers and lists the parts' renderers.
    void SetLayers(std::vector<DestroyableLayers> newLayers);

    void Start() override;
    void OnDestroy() override;

private:
    void Throw(platform::Rigidbody& part, int destroysLayer);

    std::vector<platform::Rigidbody*> thrown_;
    platform::Ref<Template::Managers::LevelManager> level_;
    platform::ListenerId turnListener_ = 0;
};

}  // namespace Keldrath_Game
