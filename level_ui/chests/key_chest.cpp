/*
 * Keeps one chest's reward and opens the chest against a key. OpenChest accepts or refuses at
 * once, charging the key and starting the animation, but OnOpen follows only after waitForAddMoney
 * seconds, so the reward may still change in between.
 */
#include "level_ui/chests/key_chest.h"

#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/level_end/ui_key_counter.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace Keldrath_Game::UI::Chests {

KeyChest::RewardType KeyChest::DrawMoney() {
    // The upper bound 4 is not drawn, so the cast cannot give Skin, which is 0 and comes only from
    // SetSkin.
    return static_cast<RewardType>(platform::World::Current().random().Range(1, 4));
}

void KeyChest::Start() {
    if (platform::Animator* a = animator.get()) {
        a->speed = world().random().Range(0.9f, 1.1f);
        a->Play("ChestRotate");
    }
}

bool KeyChest::OpenChest(bool isInfinite) {
    if (isOpened) return false;
    auto& data = Template::Managers::GameManager::GameData;
    auto* saves = data ? data->main.saves.get() : nullptr;
    const int held = saves ? saves->GetInt(Prefs::KeysCount) : 0;
    if (held <= 0 && !isInfinite) return false;
    if (platform::Animator* a = animator.get()) a->Play("ChestCustomNonRot");
    // Set ahead of the delay, so a second tap while the animation plays is refused and costs no
    // key.
    isOpened = true;
    if (!isInfinite) {
        if (UIKeyCounter* counter = UIKeyCounter::Instance.get()) {
            counter->RemoveKey();
        } else if (saves) {
            (void)saves->SetPref(Prefs::KeysCount, PrefValue(held - 1));
            (void)saves->Save();
        }
    }
    platform::DelayOptions options;
    options.link = &gameObject();
    world().Delay(waitForAddMoney, [self = platform::Ref<KeyChest>(this)] {
        if (self) self->OnOpen.Raise(*self);
    }, options);
    return true;
}

}  // namespace Keldrath_Game::UI::Chests
