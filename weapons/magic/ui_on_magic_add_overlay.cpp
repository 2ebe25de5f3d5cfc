/*
 * Plays the flight of won cards from an opened chest to the ability button. It waits for the chest
 * manager, subscribes to its opened event and runs one fly-in coroutine per chest. Each fly-in
 * takes a demo share and a hold on the enemy, spawns its cards a second apart, then gives both
 * back. Fly-ins can overlap, so each has its own Flight record, listed in flights_ so that
 * destruction can release the holds of unfinished ones.
 */
#include "weapons/magic/ui_on_magic_add_overlay.h"

#include <algorithm>

#include "battle/bastion/bastion.h"
#include "framework/audio/audio_manager.h"
#include "framework/config/super_weapon_object.h"
#include "framework/flow/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "weapons/magic/magic_chest.h"
#include "weapons/magic/magic_manager.h"
#include "weapons/super_weapon_manager.h"

namespace Keldrath_Game::UI {

void UIOnMagicAddOverlay::StartObject() {
    // The icon is a template: it stays hidden and lends its parent, position and size to the
    // cards.
    if (auto* rect = iconRect.get()) rect->gameObject().SetActive(false);
    StartCoroutine(WaitForChests());
}

// The manager may appear after this overlay, so it is polled once a frame before subscribing.
platform::Routine UIOnMagicAddOverlay::WaitForChests() {
    while (!MagicChestManager::Instance) co_await platform::NextFrame();
    MagicChestManager* chests = MagicChestManager::Instance.get();
    chests_ = chests;
    platform::Ref<UIOnMagicAddOverlay> self(this);
    openedListener_ = chests->OnChestOpened.Add([self](MagicChestLib::MagicChest* chest) {
        if (self && chest) self->StartCoroutine(self->FlyIn(platform::Ref<MagicChestLib::MagicChest>(chest)));
    });
}

void UIOnMagicAddOverlay::OnDestroy() {
    if (auto* chests = chests_.get(); chests && openedListener_) chests->OnChestOpened.Remove(openedListener_);
    // Iterates over a copy because End erases from flights_, which would invalidate a loop over
    // the list itself.
    for (const auto& flight : std::vector<std::shared_ptr<Flight>>(flights_)) End(flight);
}

void UIOnMagicAddOverlay::End(const std::shared_ptr<Flight>& flight) {
    if (auto* enemy = flight->enemy.get()) enemy->Release(flight.get());
    flight->enemy = nullptr;
    std::erase(flights_, flight);
}

// With openDelay 2 and three cards, the cards appear at about 3, 4 and 5 s, the enemy is released
// at 7 and the demo share is returned at 8.
platform::Routine UIOnMagicAddOverlay::FlyIn(platform::Ref<MagicChestLib::MagicChest> chest) {
    auto flight = std::make_shared<Flight>();
    flights_.push_back(flight);
    if (auto* chests = chests_.get()) chests->SetDemo(true);
    // Each fly-in holds the enemy in its own name: the first to end must not
    // free it while another still plays.
    flight->enemy = Gameplay::Bastion::EnemySide();
    // The Flight's address is the hold's key, so Release must be given the same pointer; the
    // shared record keeps that address alive across the waits.
    if (auto* enemy = flight->enemy.get()) enemy->Hold(flight.get());
    const int cards = chest ? chest->cardsCount : 0;
    co_await platform::WaitSeconds(chest ? chest->openDelay : 0);
    // Kept outside the loop so that the first card fixes the starting point and later ones reuse
    // it, even if the camera has moved.
    bool hasStart = false;
    platform::Vector3 start{};
    for (int i = 0; i < cards; ++i) {
        co_await platform::WaitSeconds(1);
        Card(chest, hasStart, start);
    }
    co_await platform::WaitSeconds(2);
    if (auto* enemy = flight->enemy.get()) enemy->Release(flight.get());
    // Cleared so that End, if the overlay is destroyed during the last second, does not release
    // the enemy twice.
    flight->enemy = nullptr;
    co_await platform::WaitSeconds(1);
    if (auto* chests = chests_.get()) chests->SetDemo(false);
    std::erase(flights_, flight);
}

void UIOnMagicAddOverlay::Card(const platform::Ref<MagicChestLib::MagicChest>& chest, bool& hasStart,
                               platform::Vector3& start) {
    platform::RectTransform* tmpl = iconRect.get();
    platform::Transform* up = tmpl ? tmpl->transform().parent() : nullptr;
    platform::RectTransform* parent = up ? up->gameObject().GetComponent<platform::RectTransform>() : nullptr;
    if (!tmpl || !parent) return;
    auto* weapons = SuperWeapons::SuperWeaponManager::Instance.get();
    auto* weapon = weapons ? weapons->GetCurrentWeapon() : nullptr;
    platform::RectTransform& card = platform::ui::CreateRect("Card", *parent, tmpl->anchoredPosition(), tmpl->sizeDelta());
    // Prefers the current weapon's icon, then the overlay's own, then an empty sprite.
    card.gameObject().AddComponent<platform::Image>()->sprite = weapon ? weapon->icon : (icon ? icon->sprite : "");
    platform::Camera* camera = Template::Managers::GameManager::Camera.get();
    bool onScreen = true;
    if (!hasStart) {
        const platform::Vector3 above = (chest ? chest->transform().position() : platform::Vector3{}) + platform::Vector3{0, 1, 0};
        if (camera) {
            const platform::Vector3 screen = camera->WorldToScreenPoint(above);
            // The depth is dropped because the card is placed by screen position.
            start = {screen.x, screen.y, 0};
        }
        hasStart = true;
    }
    if (camera && chest) {
        const platform::Vector3 vp =
            camera->WorldToViewportPoint(chest->transform().position() + platform::Vector3{0, 1, 0});
        // Viewport coordinates run from 0 to 1 across the screen, and z is positive in front of
        // the camera. A chest at x 1.2 is off to the right; one behind the camera fails on z even
        // if x and y fit. This is tested anew for each card.
        onScreen = vp.z > 0 && vp.x > 0 && vp.x < 1 && vp.y > 0 && vp.y < 1;
    }
    platform::Transform& t = card.transform();
    t.SetPosition(start);
    t.SetLocalScale({0, 0, 0});
    platform::GameObject& object = card.gameObject();
    // Off screen: the card first slides to the middle.
    if (!onScreen) platform::Tween::LocalMove(t, {0, 0, 0}, 0.5f).SetLink(object);
    const platform::Ref<platform::Transform> ref(&t);
    const platform::Ref<platform::RectTransform> target = bombButton;
    const platform::Ref<platform::GameObject> overlay(&gameObject());
    // The card grows for half a second, as long as the slide to the middle takes, so the flight to
    // the button starts after both.
    platform::Tween::Scale(t, 1.5f, 0.5f).SetLink(object).OnComplete([ref, target, overlay] {
        platform::Transform* tr = ref.get();
        if (!tr) return;
        // If the button is gone the card shrinks where it is.
        const platform::Vector3 to = target ? target->transform().position() : tr->position();
        platform::Tween::Move(*tr, to, 2).SetDelay(0.2f).SetEase(platform::Ease::InOutBack).SetLink(tr->gameObject());
        const platform::Ref<platform::GameObject> card(&tr->gameObject());
        // The shrink lasts 3 s against 2.2 s for the delayed flight, so the card reaches the
        // button before it vanishes.
        platform::Tween::Scale(*tr, 0, 3).SetLink(tr->gameObject()).OnComplete([card] {
            if (card) card->SetActive(false);
        });
        // The count rises with the level that showed the card, not a later one.
        platform::DelayOptions options;
        options.realTime = true;
        options.link = overlay;
        if (!overlay) return;
        // Each card adds one to the displayed count a second into its flight, so a chest's cards
        // together make up what was stored when it opened.
        tr->world().Delay(
            1,
            [] {
                MagicManager::AddCardVisuals(1);
                audioManager::PlayFxAudioStatic(audioManager::FxType::magicCounted);
            },
            options);
    });
}

}  // namespace Keldrath_Game::UI
