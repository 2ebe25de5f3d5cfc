#include "level_ui/level_end/ui_key_counter.h"

#include <algorithm>

#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game::UI {

KELDRATH_STATIC_RESET(UIKeyCounter) { UIKeyCounter::Instance = nullptr; }

void UIKeyCounter::Awake() { Instance = this; }

void UIKeyCounter::StartObject() { Refresh(); }

int UIKeyCounter::SavedKeys() {
    auto& data = Template::Managers::GameManager::GameData;
    return data && data->main.saves ? data->main.saves->GetInt(Prefs::KeysCount) : 0;
}

void UIKeyCounter::Refresh() {
    const int keys = SavedKeys();
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (slots[i].back) slots[i].back->SetActive(i < keys);
}

platform::Vector3 UIKeyCounter::GetLastPoint() const {
    if (slots.empty()) return transform().position();
    const int index = std::clamp(SavedKeys(), 0, static_cast<int>(slots.size()) - 1);
    const auto& front = slots[index].front;
    return front ? front->position() : transform().position();
}

void UIKeyCounter::AddKey() {
    const int index = SavedKeys();
    if (index >= 0 && index < static_cast<int>(slots.size())) {
        if (platform::GameObject* back = slots[index].back.get()) {
            platform::Transform& t = back->transform();
            const platform::Vector3 full = t.localScale();
            back->SetActive(true);
            t.SetLocalScale(full * 0.001f);
            platform::Tween::Scale(t, full, 0.2f).SetLink(*back).OnComplete([ref = platform::Ref<platform::Transform>(&t)] {
                if (ref) (void)platform::Tween::PunchScale(*ref, platform::Vector3::One() * 2, 0.2f, 10, 1);
            });
        }
    }
    isKeyAdded = true;
}

}  // namespace Keldrath_Game::UI
