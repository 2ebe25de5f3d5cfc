/*
 * Applies afterGameOptions to an enemy side in two steps. BonusAdd acts only when the levels data
 * reports random levels: it passes on the miss settings, gives the displayed arrows a new material
 * and subscribes Add to OnFindMans. Add then strengthens the units under this object when that
 * event is raised, so BonusAdd has to run before it.
 */
#include "battle/units/enemy_end_bonus.h"

#include <memory>

#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/projectiles/display_arrows.h"
#include "battle/units/arrowman_data.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace Keldrath_Game {

using Template::Managers::GameManager;

namespace {

// Prefers an enabled renderer on the display itself, then the first direct child that has one,
// enabled or not; null if there is none.
platform::MeshRenderer* DisplayRenderer(DisplayArrows& display) {
    if (auto* own = display.gameObject().GetComponent<platform::MeshRenderer>(); own && own->enabled()) return own;
    platform::Transform& t = display.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (auto* r = t.GetChild(i).gameObject().GetComponent<platform::MeshRenderer>()) return r;
    return nullptr;
}

}  // namespace

void EnemyEndBonus::BonusAdd() {
    const auto& data = GameManager::GameData;
    if (!data || !data->main.levelsData || !data->main.levelsData->isRandom()) return;
    const auto& options = data->afterGameOptions;
    if (auto* enemy = gameObject().GetComponent<Gameplay::Enemy_Bastion>()) enemy->AddToMiss(options.missPercent, options.missCount);
    auto* mans = gameObject().GetComponent<Gameplay::BastionMans>();
    if (!mans) return;
    // Without this removal a repeated BonusAdd would make one raise of the event add the bonus
    // twice.
    if (auto* old = source_.get()) old->OnFindMans.Remove(findListener_);
    source_ = mans;
    findListener_ = mans->OnFindMans.Add(this, &EnemyEndBonus::Add);
    // One material instance serves all the displays.
    const auto skin = std::make_shared<platform::Material>("Standard", options.skin);
    for (DisplayArrows* display : mans->gameObject().GetComponentsInChildren<DisplayArrows>(true))
        if (platform::MeshRenderer* r = DisplayRenderer(*display)) r->SetSharedMaterial(skin);
}

void EnemyEndBonus::Add() {
    const auto& data = GameManager::GameData;
    if (!data) return;
    for (Gameplay::ArrowmanData* unit : gameObject().GetComponentsInChildren<Gameplay::ArrowmanData>(true))
        unit->AddToAll(data->afterGameOptions.arrowBonus, data->afterGameOptions.heathBonus);
}

void EnemyEndBonus::OnDestroy() {
    if (auto* mans = source_.get()) mans->OnFindMans.Remove(findListener_);
    source_ = nullptr;
}

}  // namespace Keldrath_Game
