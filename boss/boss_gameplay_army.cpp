// The manager's army set-up: the board's archers become the fight's figures.
#include <algorithm>
#include <cmath>

#include "battle/merge/merger.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "boss/boss_gameplay_manager.h"
#include "boss/boss_gameplay_player.h"
#include "framework/log/print.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace {

// A template's level: its figure's own `_level` when the template exists, else the table's.
int TemplateLevel(platform::World& world, const UnitTemplate& unit) {
    // A template without a figure component also falls through to the table's level.
    if (const platform::ObjectTemplate* tmpl = world.templates().Find(unit.prefab))
        if (auto* figure = tmpl->GetComponent<BossGameplay_Player>()) return figure->_level;
    return unit.level;
}

}  // namespace

const std::vector<Template::Scriptable::GameDataObject::ArcherHolder>& BossGameplay_Manager::_playerTemplates() const {
    // Static, so the returned reference stays valid when there is no game data.
    static const std::vector<Template::Scriptable::GameDataObject::ArcherHolder> none;
    return gameData ? gameData->bossUnits : none;
}

// Looks for the level in the nation's own holder, then in the NoNation holder. A level 3 archer
// whose nation lists only levels 1 and 2 thus gets the NoNation level 3 unit. Among duplicates the
// first listed wins. The result points into the game data and is null if nothing matches, so
// callers must check it.
const UnitTemplate* BossGameplay_Manager::GetPlayerByLevel(int level, EUnitNation nation) const {
    const auto& holders = _playerTemplates();
    using Holder = Template::Scriptable::GameDataObject::ArcherHolder;
    const auto holderOf = [&](EUnitNation n) -> const Holder* {
        for (const auto& h : holders)
            if (h.nation == n) return &h;
        return nullptr;
    };
    const auto ofLevel = [&](const Holder* h) -> const UnitTemplate* {
        if (!h) return nullptr;
        for (const auto& u : h->units)
            if (TemplateLevel(world(), u) == level) return &u;
        return nullptr;
    };
    const Holder* h = holderOf(nation);
    if (!h) h = holderOf(EUnitNation::NoNation);
    const UnitTemplate* t = ofLevel(h);
    if (!t && h && h->nation != EUnitNation::NoNation) {
        h = holderOf(EUnitNation::NoNation);
        t = ofLevel(h);
    }
    // Levels of 0 or below have a last resort, the first NoNation unit; a positive level without a
    // match stays null.
    if (!t && h && h->nation == EUnitNation::NoNation && level <= 0 && !h->units.empty()) t = &h->units.front();
    return t;
}

// Creates a figure for each board archer that has a usable template, makes the highest-level one
// the main player, moves it to the front and finally adds the hero. The order matters: the main
// player must be chosen before the camera, bow and position steps, and the hero joins after them,
// so it is never picked as main or swapped.
void BossGameplay_Manager::ReplacePlayers() {
    using Keldrath_Game::Merger;
    Merger* board = Merger::Instance.get();
    BossGameplay_Player* candidate = nullptr;
    if (board) {
        for (auto& entry : board->startArrowmans) {
            Keldrath_Game::Gameplay::ArrowmanData* archer = entry.get();
            if (!archer) continue;
            const UnitTemplate* unit = GetPlayerByLevel(archer->level, archer->nation);
            const platform::ObjectTemplate* tmpl = unit ? world().templates().Find(unit->prefab) : nullptr;
            if (!tmpl) {
                // The archer stays out of the fight rather than stopping it.
                Print::LogWarning("BossGameplay_Manager: no figure for an archer of level " +
                                  std::to_string(archer->level) + ", nation " +
                                  std::to_string(static_cast<int>(archer->nation)));
                continue;
            }
            const platform::Vector3 at = archer->transform().position();
            platform::GameObject& object = world().Instantiate(*tmpl, at, tmpl->Prototype().transform().rotation());
            auto* figure = object.GetComponent<BossGameplay_Player>();
            if (!figure) {
                Print::LogWarning("BossGameplay_Manager: template " + tmpl->name() + " holds no figure");
                // The object has already been placed in the world, so it must be removed before
                // skipping the archer.
                world().Destroy(object);
                continue;
            }
            figure->Initialize(*this, archer->GetArrows(), false);
            _Players.emplace_back(figure);
            // Strictly greater, so the first figure wins a tie: levels 3, 5, 5 select the second
            // figure.
            if (!candidate || figure->_level > candidate->_level) candidate = figure;
            // Set again after Initialize, so the figure ends up exactly where the archer stood.
            object.transform().SetPosition(at);
            // The board archer is hidden, not destroyed, and only once its figure has taken its
            // place.
            archer->gameObject().SetActive(false);
        }
    }
    _MainPlayer = candidate;
    // With no figure to lead, the hero isn't added either.
    if (!candidate) return;
    // The main player is kept apart from the others, and RecalculateArrowsCount relies on this to
    // count it only once.
    std::erase_if(_Players, [&](auto& p) { return p.get() == candidate; });
    if (!_aimCameraTransform.empty()) {
        // A level past the authored points takes the last one.
        const int index = std::clamp(candidate->_level - 1, 0, static_cast<int>(_aimCameraTransform.size()) - 1);
        GetMainAimCameraTransform = _aimCameraTransform[static_cast<std::size_t>(index)];
    }
    candidate->SetMainArchersBow(bowAnimatorController);
    // Finds the figure with the largest z beyond the main player's and swaps the two positions, so
    // the main player stands foremost. If nobody is ahead, nothing moves.
    BossGameplay_Player* front = nullptr;
    const float mainZ = candidate->transform().position().z;
    for (auto& p : _Players) {
        if (!p) continue;
        const float z = p->transform().position().z;
        if (z > mainZ && (!front || z > front->transform().position().z)) front = p.get();
    }
    if (front) {
        const platform::Vector3 old = candidate->transform().position();
        candidate->transform().SetPosition(front->transform().position());
        front->transform().SetPosition(old);
    }
    auto* heroes = Heroes::HeroesManager::Instance.get();
    if (!heroes || !heroes->HasHero()) return;
    if (board) board->DisableSpawnedHero();
    platform::Transform* heroAt = board ? board->GetSpawnedHeroTransform() : nullptr;
    const Heroes::HeroData* hero = heroes->GetSelectedHero();
    if (!hero) {
        Print::LogWarning("BossGameplay_Manager: a hero is lent for the level but none is selected; no hero figure");
        return;
    }
    const platform::ObjectTemplate* tmpl =
        hero->PrefabBoss().empty() ? nullptr : world().templates().Find(hero->PrefabBoss());
    if (!tmpl) return;
    // Without a board hero to copy the place from, the hero figure appears at the main player's
    // position, already swapped to the front.
    const platform::Vector3 at = heroAt ? heroAt->position() : candidate->transform().position();
    const platform::Quaternion turn = heroAt ? heroAt->rotation() : platform::Quaternion::Identity();
    auto* figure = world().Instantiate(*tmpl, at, turn).GetComponent<BossGameplay_Player>();
    if (!figure) return;
    // One projectile is the fallback when the board unit or its data can't be found.
    int count = 1;
    auto* unit = board ? board->SpawnedHero() : nullptr;
    auto* data = unit ? unit->gameObject().GetComponent<Keldrath_Game::Gameplay::ArrowmanData>() : nullptr;
    if (data)
        count = data->arrowsCount;
    else
        Print::LogWarning("BossGameplay_Manager: the hero has no board unit; its figure throws one projectile");
    Print::Log("Hero arrows count: " + std::to_string(count));
    _Players.emplace_back(figure);
    figure->Initialize(*this, count, true);
}

// Scales the arrow counts down when their sum exceeds the cap. Heroes count toward the sum but
// keep their own number. If the cap were 100 and the sum 150, f would be about 0.667 and a figure
// with 10 arrows would get 7.
void BossGameplay_Manager::RecalculateArrowsCount() {
    if (!_MainPlayer) return;
    int total = _MainPlayer->_arrowsCount;
    for (auto& p : _Players)
        if (p) total += p->_arrowsCount;
    if (total <= kVolleyCap) return;
    // Single precision, as the counts were always scaled.
    const float f = static_cast<float>(kVolleyCap) / static_cast<float>(total);
    const auto scale = [f](BossGameplay_Player& p) {
        // Rounding up keeps at least one arrow for a figure that had one, so the new sum can end
        // slightly above the cap.
        const int n = static_cast<int>(std::ceil(f * static_cast<float>(p._arrowsCount)));
        if (n != p._arrowsCount && !p._isHero) p.SetNewArrowsCount(n);
    };
    for (auto& p : _Players)
        if (p) scale(*p);
    // Scaled separately because the main player isn't in _Players.
    scale(*_MainPlayer);
}
