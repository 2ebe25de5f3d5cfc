#pragma once

#include <map>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/bounds.h"
#include "platform/math/vector3.h"

namespace platform {
class Camera;
class GraphicRaycaster;
class Material;
class ParticleSystem;
class Transform;
}  // namespace platform
namespace Keldrath_Game {
class BastionSkinsManager;
}

namespace SkinsView {

class CutOutController;
class SkinViewDisolver;
class SkinViewTowerPulser;
class SkinsCameraRotate;

// The "SkinsView" scene's tower: the skin being built, shown up to its build
// share behind the cut-out plane with a ghost of what is missing, under its
// own camera while the skins window shows.
class SkinViewManager : public platform::Component {
public:
    static inline platform::Ref<SkinViewManager> Instance;
    // Every tower material met and its dissolve copy, for the whole run: a
    // material shared by several towers gets one copy.
    static inline std::map<std::shared_ptr<platform::Material>, std::shared_ptr<platform::Material>> materialsMap;

    // Authored.
    platform::Ref<SkinsCameraRotate> camera;
    platform::Ref<SkinViewDisolver> disolver;
    platform::Ref<SkinViewTowerPulser> pulser;
    platform::Ref<CutOutController> disolveController;
    platform::Ref<platform::ParticleSystem> confitty;
    std::shared_ptr<platform::Material> shadowReference;
    std::shared_ptr<platform::Material> disolveReference;
    platform::Ref<platform::Transform> towerHolder;

    platform::Ref<platform::Transform> tower, towerShadow, center;
    platform::Ref<Keldrath_Game::BastionSkinsManager> skins;
    int layer = 0;
    platform::Bounds bounds{};
    platform::Vector3 startScale = platform::Vector3::One();
    bool firstEnter = false;

    platform::Event<> OnChangeSkin;
    platform::Event<bool> OnChangeState;

    [[nodiscard]] platform::Transform* Tower() const { return tower.get(); }
    [[nodiscard]] platform::Transform* TowerShadow() const { return towerShadow.get(); }
    [[nodiscard]] platform::Transform* Center() const { return center.get(); }
    [[nodiscard]] const platform::Bounds& Bounds() const { return bounds; }
    [[nodiscard]] platform::Vector3 StartScale() const { return startScale; }
    [[nodiscard]] SkinViewDisolver* Disolver() const { return disolver.get(); }
    [[nodiscard]] platform::Camera* Camera() const;
    // The view's camera is on: the skins window shows.
    [[nodiscard]] bool IsWindowActive() const;

    // On while the skins window shows; raises OnChangeState.
    void SetCameraActive(bool state);
    // Drags that start on this window's controls do not turn the view.
    void SetGraphicRaycaster(platform::GraphicRaycaster* raycaster);
    // Shows the build target.
    void GenerateSkin();
    void FinishBuild();
    // A brick has landed.
    void PulseSkin();
    // The skin-for-an-ad reward: the build target opened whole.
    void AddSkin();

    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] Keldrath_Game::BastionSkinsManager* Skins();
    void ClearTower();
    void ConvertMaterials(platform::Transform& model);
};

}  // namespace SkinsView
