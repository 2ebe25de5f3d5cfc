/*
 * Shows the saved key count as a row of slots and animates keys that arrive or are spent.
 * StartObject decides whether this counter serves the scene and brings the saved count into the
 * range of the slots. AddKey and GetLastPoint both take the saved count as the index of the next
 * free slot. Collecting a key changes only the images and `isKeyAdded`, while RemoveKey writes the
 * lower count itself.
 */
#include "level_ui/level_end/ui_key_counter.h"

#include <algorithm>

#include "battle/objects/key_generator.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace Keldrath_Game::UI {

namespace {

Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

}  // namespace

KELDRATH_STATIC_RESET(UIKeyCounter) { UIKeyCounter::Instance = nullptr; }

int UIKeyCounter::SavedKeys() {
    auto* saves = Saves();
    return saves ? saves->GetInt(Prefs::KeysCount) : 0;
}

void UIKeyCounter::StartObject() {
    if (enableCounter) {
        gameObject().SetActive(true);
    } else if (!KeyGenerator::Instance) {
        // Without a key generator the object hides. Unless `disable` is set it also returns here,
        // before Instance is taken, so whatever Instance held before stays.
        gameObject().SetActive(false);
        if (!disable) return;
    }
    Instance = this;
    const int slots = static_cast<int>(keys.size());
    // A count outside the slots is cut and written back: 5 saved keys with 3 slots become 3, and
    // slots 0 to 2 show their key.
    int held = std::clamp(SavedKeys(), 0, slots);
    if (auto* saves = Saves(); saves && saves->GetInt(Prefs::KeysCount) != held)
        (void)saves->SetPref(Prefs::KeysCount, PrefValue(held));
    for (int i = 0; i < slots; ++i)
        if (platform::Image* back = keys[i].backward.get()) back->gameObject().SetActive(i < held);
}

platform::Vector3 UIKeyCounter::GetLastPoint() const {
    // This return has to come before the clamp, whose upper bound would be -1 without slots, and
    // std::clamp needs low <= high.
    if (keys.empty()) return transform().position();
    // A count beyond the slots (an old save) aims at the last one.
    const int index = std::clamp(SavedKeys(), 0, static_cast<int>(keys.size()) - 1);
    const platform::Image* front = keys[index].forward.get();
    return front ? front->transform().position() : transform().position();
}

void UIKeyCounter::AddKey() { AnimateKey(SavedKeys()); }

void UIKeyCounter::AnimateKey(int slot) {
    if (slot >= 0 && slot < static_cast<int>(keys.size())) {
        if (platform::Image* back = keys[slot].backward.get()) {
            platform::GameObject& o = back->gameObject();
            platform::Transform& t = o.transform();
            // Ends a tween still running on this key, such as the shrink from RemoveKey, before
            // the new one sets the scale.
            platform::Tween::Kill(&t);
            t.SetLocalScale(platform::Vector3::One() * 0.001f);
            o.SetActive(true);
            platform::Tween::Scale(t, 1.0f, 0.2f).SetTarget(&t).SetLink(o).OnComplete(
                [ref = platform::Ref<platform::Transform>(&t)] {
                    if (ref)
                        platform::Tween::PunchScale(*ref, platform::Vector3::One() * 2, 0.2f, 10, 1)
                            .SetTarget(ref.get())
                            .SetLink(ref->gameObject());
                });
        }
    }
    // Set for a slot out of range too, so a key that arrives when all slots are full still counts
    // as collected.
    isKeyAdded = true;
}

void UIKeyCounter::ActiveKeys(int count) {
    for (int i = 0; i < count; ++i) AnimateKey(i);
}

void UIKeyCounter::RemoveKey() {
    auto* saves = Saves();
    const int held = SavedKeys();
    // The last held key sits one below the count: with 3 held, slot 2 shrinks and 2 is saved. With
    // 0 held the slot is -1, nothing animates and the count stays 0.
    const int slot = held - 1;
    if (slot >= 0 && slot < static_cast<int>(keys.size())) {
        if (platform::Image* back = keys[slot].backward.get()) {
            platform::GameObject& o = back->gameObject();
            platform::Transform& t = o.transform();
            platform::Tween::Kill(&t);
            // The image is switched off only when the shrink ends, but the lower count is saved
            // below without waiting for it.
            platform::Tween::Scale(t, 0.001f, 0.2f).SetTarget(&t).SetLink(o).OnComplete(
                [ref = platform::Ref<platform::GameObject>(&o)] {
                    if (ref) ref->SetActive(false);
                });
        }
    }
    if (!saves) return;
    (void)saves->SetPref(Prefs::KeysCount, PrefValue(std::max(held - 1, 0)));
    (void)saves->Save();
}

void UIKeyCounter::GetKeys() {
    keys.clear();
    platform::Transform& t = transform();
    if (t.childCount() == 0) return;
    platform::Transform& fronts = t.GetChild(0);
    platform::Transform* backs = t.childCount() > 1 ? &t.GetChild(1) : nullptr;
    for (int i = 0; i < fronts.childCount(); ++i) {
        KeyUI slot;
        slot.forward = fronts.GetChild(i).gameObject().GetComponent<platform::Image>();
        // A front without a matching second child leaves `backward` null, which the animating
        // methods check for.
        if (backs && i < backs->childCount()) slot.backward = backs->GetChild(i).gameObject().GetComponent<platform::Image>();
        keys.push_back(slot);
    }
}

}  // namespace Keldrath_Game::UI
