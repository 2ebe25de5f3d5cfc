/*
 * Turns a released pointer into the opening of a key chest. Awake hooks Step onto the game
 * manager's update event, or leaves the stepping to Update where there is no manager, and
 * OnDestroy takes the hook away. Step casts a ray through the room camera and asks the chest it
 * hits to open; only an accepted opening plays the sound, spawns the burst and restarts the tap
 * timer.
 */
#include "level_ui/chests/chest_opener.h"

#include "framework/audio/audio_manager.h"
#include "framework/flow/game_manager.h"
#include "level_ui/chests/key_chest.h"
#include "level_ui/chests/room_links.h"
#include "level_ui/level_end/ui_key_counter.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/camera.h"

namespace Keldrath_Game::UI::Chests {

void ChestOpener::Awake() {
    // The room shows its own counter; the level's goes.
    if (UIKeyCounter* level = UIKeyCounter::Instance.get())
        level->gameObject().SetActive(false);
    // One driver is chosen, not both: stepped twice a frame, the tap timer would run at double
    // speed.
    if (auto* gm = Template::Managers::GameManager::Instance.get()) {
        updateSource_ = gm;
        updateListener_ = gm->OnUpdate.Add([self = platform::Ref<ChestOpener>(this)] {
            if (self) self->Step(self->world().time().deltaTime);
        });
    } else {
        ownStep_ = true;
    }
}

void ChestOpener::Update() {
    if (ownStep_) Step(world().time().deltaTime);
}

void ChestOpener::Start() {
    const RoomLinks& skins = RoomLinks::Get();
    // An unfilled link counts as no skin left, so the advertised prize is hidden then as well.
    const int skin = skins.notUsedSkinID ? skins.notUsedSkinID() : -1;
    if (skin == -1 && bestReward) bestReward->SetActive(false);
}

void ChestOpener::OnDestroy() {
    if (auto* gm = updateSource_.get()) gm->OnUpdate.Remove(updateListener_);
    updateSource_ = nullptr;
}

void ChestOpener::Step(float deltaTime) {
    // The manager's event calls in whatever the state of this component, so a disabled opener has
    // to turn the step away here.
    if (!enabled() || !gameObject().activeInHierarchy()) return;
    time += deltaTime;
    platform::Input& input = world().input();
    if (!input.GetMouseButtonUp(0) || time < kTapInterval) return;
    platform::Camera* cam = camera.get();
    if (!cam) return;
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(cam->ScreenPointToRay(input.mousePosition()), hit)) return;
    if (!hit.collider) return;
    // The collider may sit on a child of the chest, hence the search through the parents.
    KeyChest* chest = hit.collider->gameObject().GetComponentInParent<KeyChest>();
    // A refusal returns before the timer is reset, so tapping an open chest does not hold up the
    // next tap.
    if (!chest || !chest->OpenChest(IsResetOpen)) return;
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::coinChestOpen);
    if (platform::ObjectTemplate* burst = particles.empty() ? nullptr : world().templates().Find(particles)) {
        platform::GameObject& o = world().Instantiate(*burst, hit.point, platform::Quaternion::Identity());
        o.layer = platform::LayerMask::NameToLayer("TransparentFX");
    }
    time = 0;
}

}  // namespace Keldrath_Game::UI::Chests
