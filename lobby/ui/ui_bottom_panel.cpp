#include "lobby/ui/ui_bottom_panel.h"

#include "framework/constants/constants.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"

namespace Keldrath_Game::UI {

KELDRATH_STATIC_RESET(UIBottomPanel) {
    UIBottomPanel::Instance = nullptr;
    UIBottomPanel::IsFirstEnter = true;
    UIBottomPanel::MapSceneIsActive = false;
}

void UIBottomPanel::Awake() { Instance = this; }

void UIBottomPanel::StartObject() {
    using Template::Managers::GameManager;
    using Template::Managers::GameStage;
    auto& scenes = world().scenes();
    const std::string map(Constants::MapSceneName);
    if (scenes.Exists(map) && !scenes.IsLoaded(map)) (void)scenes.LoadSceneAsync(map, platform::LoadSceneMode::Additive);

    auto& data = GameManager::GameData;
    auto* saves = data ? data->main.saves.get() : nullptr;
    const int completed = saves ? saves->GetInt(Prefs::CompletedLevels) : 0;
    const bool regionChoice = data && data->main.levelsData && data->main.levelsData->IsRegionSelect();
    GameManager* gm = GameManager::Instance.get();
    const std::string lobby(Constants::LobbySceneName);
    if (regionChoice || completed < kLobbyFromLevels || !scenes.Exists(lobby)) {
        if (gm) {
            gm->GameStateChange(GameStage::StartWait);
            gm->MergeStart();
        }
        return;
    }
    if (!scenes.IsLoaded(lobby)) (void)scenes.LoadSceneAsync(lobby, platform::LoadSceneMode::Additive);
    if (gm) {
        gm->GameStateChange(GameStage::Lobby);
        gm->LobbyStart();
    }
}

void UIBottomPanel::MoveDownPanel() {
    opened_ = false;
    if (!grid) return;
    platform::RectTransform* rt = grid.get();
    platform::Tween::To([rt] { return rt->anchoredPosition().y; },
                        [ref = platform::Ref<platform::RectTransform>(rt)](float y) {
                            if (ref) ref->SetAnchoredPosition({ref->anchoredPosition().x, y});
                        },
                        kHiddenY, 0.35f)
        .SetEase(platform::Ease::InOutQuad)
        .SetLink(rt->gameObject());
}

void UIBottomPanel::MoveUpPanel(float overrideY) {
    opened_ = true;
    if (!grid) return;
    platform::RectTransform* rt = grid.get();
    platform::Tween::To([rt] { return rt->anchoredPosition().y; },
                        [ref = platform::Ref<platform::RectTransform>(rt)](float y) {
                            if (ref) ref->SetAnchoredPosition({ref->anchoredPosition().x, y});
                        },
                        overrideY, 0.35f)
        .SetEase(platform::Ease::InOutQuad)
        .SetLink(rt->gameObject());
}

}  // namespace Keldrath_Game::UI
