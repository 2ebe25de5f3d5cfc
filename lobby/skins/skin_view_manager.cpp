/*
 * Builds the model of the skin being built and shows it through its own camera. GenerateSkin
 * clears the old model, settles the target, makes the tower and, if it is unfinished, a ghost of
 * the whole shape, then measures it and tells the listeners. The tower's materials are swapped for
 * dissolve copies, which the cut-out controller receives. FinishBuild and PulseSkin act on the
 * model that GenerateSkin left.
 */
#include "lobby/skins/skin_view_manager.h"

#include "framework/audio/audio_manager.h"
#include "framework/config/skin_object.h"
#include "lobby/skins/bastion_skins_manager.h"
#include "lobby/skins/cut_out_controller.h"
#include "lobby/skins/skin_view_tower_pulser.h"
#include "lobby/skins/skins_camera_rotate.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic_raycaster.h"

namespace SkinsView {

// Statics outlive the scene's objects, so both are emptied here; otherwise the map would keep its
// materials alive through their shared pointers.
KELDRATH_STATIC_RESET(SkinViewManager) {
    SkinViewManager::Instance = nullptr;
    SkinViewManager::materialsMap.clear();
}

namespace {
constexpr float kCameraTurn = 180;
constexpr float kFinishPunch = 0.2f;
constexpr float kFinishPunchTime = 1;
constexpr const char* kEmissionMap = "_EmissionMap";

void SetLayer(platform::Transform& t, int layer) {
    t.gameObject().layer = layer;
    for (platform::Transform* child : t.children()) SetLayer(*child, layer);
}

// The cloth pieces must leave before Destroy, which takes all children along. The reference is
// emptied at once, so later code sees no model even if the object lingers until the end of the
// frame.
void DestroyModel(platform::Ref<platform::Transform>& model) {
    if (platform::Transform* t = model.get()) {
        Keldrath_Game::BastionSkinsManager::RemoveClothes(*t);
        platform::Destroy(&t->gameObject());
    }
    model = nullptr;
}
}  // namespace

void SkinViewManager::Awake() {
    Instance = this;
    layer = platform::LayerMask::NameToLayer("SkinView");
    // A centre that was already assigned is kept; otherwise an empty child of the holder is made
    // for GenerateSkin to move to the tower's middle.
    if (platform::Transform* holder = towerHolder.get(); holder && !center)
        center = &world().CreateObject("Center", holder).transform();
    SetCameraActive(false);
}

void SkinViewManager::OnDestroy() {
    // Clears the pointer when it is still this object's own, so an old manager going away does not
    // wipe out a newer one.
    if (Instance.get() == this) Instance = nullptr;
}

Keldrath_Game::BastionSkinsManager* SkinViewManager::Skins() {
    // The skins go with each level scene: the live one is the one to show.
    if (!skins) skins = Keldrath_Game::BastionSkinsManager::Instance;
    return skins.get();
}

platform::Camera* SkinViewManager::Camera() const {
    const SkinsCameraRotate* pivot = camera.get();
    return pivot ? pivot->Camera() : nullptr;
}

bool SkinViewManager::IsWindowActive() const {
    const SkinsCameraRotate* pivot = camera.get();
    const platform::Camera* lens = pivot ? pivot->Camera() : nullptr;
    // The lens must be enabled and its object active through all its parents; either one off
    // counts as a hidden view, which silences the hammers and pauses the plane.
    return lens && lens->enabled() && lens->gameObject().activeInHierarchy();
}

void SkinViewManager::SetCameraActive(bool state) {
    if (SkinsCameraRotate* pivot = camera.get()) {
        pivot->gameObject().SetActive(state);
        pivot->SetRotation(kCameraTurn);
        pivot->SetToTower();
    }
    // Raised even without a camera and when the state has not changed, so listeners must cope with
    // repeats. Awake raises it with false.
    OnChangeState.Raise(state);
}

void SkinViewManager::SetGraphicRaycaster(platform::GraphicRaycaster* raycaster) {
    if (SkinsCameraRotate* pivot = camera.get()) pivot->SetRaycaster(raycaster);
}

void SkinViewManager::ClearTower() {
    DestroyModel(tower);
    DestroyModel(towerShadow);
}

// Swaps every material of the model for a dissolve copy, made once per original and shared
// afterwards: two renderers using one material get the same copy. The originals are left
// unchanged. A copy takes its colours and texture when it is made, so later changes to the
// original do not reach it.
void SkinViewManager::ConvertMaterials(platform::Transform& model) {
    for (platform::Renderer* renderer : model.gameObject().GetComponentsInChildren<platform::Renderer>(true)) {
        std::vector<std::shared_ptr<platform::Material>> converted;
        for (const auto& material : renderer->sharedMaterials()) {
            auto& copy = materialsMap[material];
            if (!copy) {
                copy = disolveReference ? std::make_shared<platform::Material>(*disolveReference)
                                        : std::make_shared<platform::Material>("Dissolve", "Dissolve");
                if (material) {
                    copy->name = material->name + " (Dissolve)";
                    copy->SetColor(material->color());
                    // Lit materials colour through "_BaseColor".
                    if (material->HasProperty("_BaseColor")) copy->SetColor("_BaseColor", material->GetColor("_BaseColor"));
                    const std::string texture = material->GetTexture("_MainTex");
                    copy->SetTexture("_MainTex", texture);
                    // The main texture also serves as the emission map.
                    copy->SetTexture(kEmissionMap, texture);
                }
            }
            converted.push_back(copy);
        }
        renderer->SetSharedMaterials(std::move(converted));
    }
    if (CutOutController* cut = disolveController.get()) {
        cut->materials.clear();
        // The map is static and keeps earlier skins' copies, so the controller gets those as well
        // as this model's.
        for (const auto& [original, copy] : materialsMap) cut->materials.push_back(copy);
    }
}

void SkinViewManager::GenerateSkin() {
    ClearTower();
    Keldrath_Game::BastionSkinsManager* manager = Skins();
    if (!manager) {
        // Listeners are told even when there is nothing to build, as the old tower has already
        // gone.
        OnChangeSkin.Raise();
        return;
    }
    // CheckBuildSkin may move the target. It runs while `firstEnter` is false and later when no
    // skin is left to open; otherwise the stored target is shown as it is.
    if (!firstEnter || !manager->HasSkinToOpen()) manager->CheckBuildSkin();
    firstEnter = true;
    const int target = manager->buildData.lastBuildSkin;
    const Keldrath_Game::Scriptable::SkinObject* skin = manager->Skin(target);
    platform::Transform* holder = towerHolder.get();
    const platform::ObjectTemplate* model =
        skin && holder ? world().templates().Find(skin->tower.tower) : nullptr;
    if (model) {
        platform::GameObject& made = world().Instantiate(*model, holder);
        // Only the height comes from the skin; x and z stay 0 to keep the tower over its holder.
        made.transform().SetLocalPosition({0, skin->tower.position.y, 0});
        made.transform().SetLocalEulerAngles(skin->tower.rotation);
        // Taken before any tween touches the scale, so FinishBuild can restore it.
        startScale = made.transform().localScale();
        SetLayer(made.transform(), layer);
        tower = &made.transform();
        if (manager->GetBuildPercent(target) < 1) {
            platform::GameObject& ghost = world().Instantiate(*model, holder);
            ghost.name = made.name + " Ghost";
            ghost.transform().SetLocalPosition(made.transform().localPosition());
            ghost.transform().SetLocalRotation(made.transform().localRotation());
            // One shadow material per slot: a renderer with three materials gets three entries, so
            // each part of its mesh is still drawn.
            for (platform::Renderer* r : ghost.GetComponentsInChildren<platform::Renderer>(true))
                r->SetSharedMaterials(
                    std::vector<std::shared_ptr<platform::Material>>(r->sharedMaterials().size(), shadowReference));
            // The ghost shows what is missing; the plane's ray measures the tower only.
            SetLayer(ghost.transform(), 0);
            towerShadow = &ghost.transform();
        }
        ConvertMaterials(made.transform());
        bool first = true;
        for (platform::Renderer* r : made.GetComponentsInChildren<platform::Renderer>(true)) {
            if (first) {
                // The first renderer replaces the old box. Growing the old one instead would
                // stretch it over the previous tower too.
                bounds = r->bounds();
                first = false;
            } else {
                bounds.Encapsulate(r->bounds());
            }
        }
        // A model without renderers gets an empty box at its own position.
        if (first) bounds = platform::Bounds(made.transform().position(), {});
        for (platform::MeshCollider* c : made.GetComponentsInChildren<platform::MeshCollider>(true)) c->SetConvex(true);
    }
    // The bounds and the centre must be set before OnChangeSkin is raised, because the plane's
    // listener works out its place from them.
    if (platform::Transform* c = center.get()) c->SetPosition(bounds.center);
    if (SkinsCameraRotate* pivot = camera.get()) pivot->SetToTower();
    OnChangeSkin.Raise();
}

void SkinViewManager::FinishBuild() {
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::victoryShort);
    DestroyModel(towerShadow);
    platform::Transform* t = tower.get();
    if (!t) return;
    platform::Tween::Kill(t);
    // A pulse cut off halfway would leave the tower too large or too small, so the scale is reset
    // before the finishing punch starts from it.
    t->SetLocalScale(startScale);
    if (platform::ParticleSystem* confetti = confitty.get()) {
        if (const platform::Transform* c = center.get()) confetti->transform().SetPosition(c->position());
        confetti->Play(true);
    }
    platform::Tween::PunchScale(*t, platform::Vector3::One() * kFinishPunch, kFinishPunchTime, 10, 1).SetTarget(t);
}

void SkinViewManager::PulseSkin() {
    if (SkinViewTowerPulser* p = pulser.get()) (void)p->Punch();
}

void SkinViewManager::AddSkin() {
    // Opens whatever `lastBuildSkin` holds now, so call it before a GenerateSkin that could move
    // the target. At -1, with no tower chosen, AddSkin ignores the id.
    if (Keldrath_Game::BastionSkinsManager* manager = Skins()) manager->AddSkin(manager->buildData.lastBuildSkin, true);
}

}  // namespace SkinsView
