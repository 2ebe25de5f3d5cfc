/*
 * Runs the coin lesson as a chain of timed steps. Init checks that the lesson has not been
 * recorded and that the manager has a coin, blocks the rig, and one second later darkens the
 * masks, listens for clicks and starts FollowHand. A click whose ray hits the coin goes through
 * TutorialClick, which records the lesson, and 0.25 s later lifts the block and activates the
 * coin. The flags starting_ and finishing_ cover the two waits in which no click listener exists.
 */
#include "world_map/items/map_tutorial.h"

#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "world_map/input/map_cam_parent.h"
#include "world_map/input/map_input.h"
#include "world_map/items/map_item.h"
#include "world_map/items/map_items_raycaster.h"
#include "world_map/manager/map_manager.h"

namespace Map::MapItems {

namespace {

// Null when the manager, its loader or the save data is missing. Init then goes on as if the
// lesson had not been shown, and TutorialClick records nothing.
Template::Scriptable::AbstractSavesDataObject* Saves(const mapManager* m) {
    return m && m->loader ? m->loader->saveData.get() : nullptr;
}

}  // namespace

void MapTutorial::FadeMasks(float alpha, float time) {
    for (auto& m : maskImages) {
        platform::Image* image = m.get();
        if (!image) continue;
        // A fade-out can begin while the fade-in still runs. Killing the old tween first keeps the
        // two from writing the same alpha in turn.
        platform::Tween::Kill(image);
        if (time <= 0) {
            image->SetAlpha(alpha);
            continue;
        }
        platform::Ref<platform::Image> ref(image);
        platform::Tween::Float(image->alpha(), alpha, time, [ref](float a) {
            if (ref) ref->SetAlpha(a);
        }).SetLink(image->gameObject());
    }
}

void MapTutorial::Init(mapManager& owner, mapCamParent& rig, MapItemsRaycaster& tapping, mapInput& mapInputRef) {
    // Once under way, a second showing of the map leaves it as it is.
    if (Running() || finishing_) return;
    manager = &owner;
    cam = &rig;
    raycaster = &tapping;
    input = &mapInputRef;
    // Canvas, hand and masks are hidden before the checks below, so the early returns that follow
    // leave nothing of the lesson on screen.
    if (platform::Canvas* c = canvas.get()) c->SetEnabled(false);
    if (platform::RectTransform* h = hand.get()) h->gameObject().SetActive(false);
    FadeMasks(0, 0);
    auto* saves = Saves(&owner);
    if (saves && saves->GetBool(Prefs::MapItemTutorShowed)) return;
    item = owner.GetCoin();
    MapItem* coin = item.get();
    if (!coin) return;
    if (platform::Canvas* c = canvas.get()) c->SetEnabled(true);
    rig.blockControl = true;
    // Keeps Running() true during the one-second wait, when clickListener_ is still zero. Without
    // it a second Init in that second would schedule the lesson twice.
    starting_ = true;
    platform::Ref<MapTutorial> self(this);
    platform::Tween::DelayedCall(1, [self] {
        if (!self) return;
        self->starting_ = false;
        MapItem* target = self->item.get();
        mapInput* in = self->input.get();
        if (!target || !in) return;
        self->FadeMasks(0.4f, 0.5f);
        // One click listener for the lesson, however often the map shows.
        if (self->clickListener_ == 0) self->clickListener_ = in->OnClick.Add(self.get(), &MapTutorial::TutorialClick);
        if (platform::RectTransform* h = self->hand.get()) {
            h->gameObject().SetActive(true);
            h->transform().SetLocalScale(platform::Vector3::Zero());
            platform::Tween::Scale(h->transform(), 1.0f, 0.2f).SetLink(h->gameObject());
        }
        if (mapCamParent* rig = self->cam.get()) rig->SetCamParentPosition(target->transform().position() + self->offcet, true, 1);
        self->follow_ = self->StartCoroutine(self->FollowHand());
    }, false).SetLink(gameObject());
}

platform::Routine MapTutorial::FollowHand() {
    while (true) {
        platform::Canvas* c = canvas.get();
        if (!c || !c->enabled()) break;
        MapItem* coin = item.get();
        mapCamParent* rig = cam.get();
        platform::RectTransform* h = hand.get();
        if (coin && rig && h)
            if (platform::Camera* camera = rig->GetCamera()) {
                const platform::Vector3 p = camera->WorldToScreenPoint(coin->transform().position());
                h->transform().SetPosition({p.x, p.y, 0});
            }
        // Renewed each frame because other code can lift the block in the meantime:
        // mapManager::Walking does so 2.1 s after the map is shown, when a lesson begun at that
        // showing is already under way.
        if (rig) rig->blockControl = true;
        co_await platform::NextFrame();
    }
    follow_ = {};
}

void MapTutorial::TutorialClick() {
    MapItemsRaycaster* tapping = raycaster.get();
    MapItem* coin = item.get();
    if (!tapping || !coin || tapping->TapToScreen() != coin) return;
    // Stopping the loop leaves its last block in force until the delayed call below clears it.
    if (follow_) StopCoroutine(follow_);
    follow_ = {};
    FadeMasks(0, 0.25f);
    if (auto* saves = Saves(manager.get())) saves->SetPref(Prefs::MapItemTutorShowed, true);
    StopListening();
    // StopListening has just zeroed the id, so Running() is already false. This flag keeps Init
    // out for the last 0.25 s.
    finishing_ = true;
    platform::Ref<MapTutorial> self(this);
    platform::Tween::DelayedCall(0.25f, [self] {
        if (!self) return;
        self->finishing_ = false;
        if (mapCamParent* rig = self->cam.get()) rig->blockControl = false;
        if (platform::Canvas* c = self->canvas.get()) c->SetEnabled(false);
        if (platform::RectTransform* h = self->hand.get()) h->gameObject().SetActive(false);
        // Its own coin: a fresh ray 0.25 s later used to collect whatever lay under the finger then.
        if (MapItem* target = self->item.get()) target->Activate();
    }, false).SetLink(gameObject());
}

void MapTutorial::StopListening() {
    if (clickListener_ == 0) return;
    if (mapInput* in = input.get()) in->OnClick.Remove(clickListener_);
    clickListener_ = 0;
}

void MapTutorial::OnDestroy() { StopListening(); }

}  // namespace Map::MapItems
