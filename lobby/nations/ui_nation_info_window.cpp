/*
 * Shows one unit of one nation at a time, chosen by targetNation and targetLevel: the arrows
 * change one of the two, and Redraw rebuilds the figure, texts and badge from both. Show takes
 * over the stage by putting the lobby's screens away, turning the preview camera on and making the
 * tab bar deaf; GiveBack undoes this once, whether the window closes through Hide or is disabled.
 */
#include "lobby/nations/ui_nation_info_window.h"

#include <algorithm>

#include "battle/merge/merger.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "battle/units/weapons_type.h"
#include "framework/config/game_data_object.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/localization/localization_manager.h"
#include "framework/popups/window_animations.h"
#include "framework/utils/extensions.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace UI {

namespace {

using Template::Scriptable::GameDataObject;

std::string Localized(const std::string& key) {
    if (key.empty()) return {};
    // A key with no word, or an empty one, is shown as it stands instead of leaving a blank.
    const auto word = Localization::LocalizationManager::Word(key);
    return word && !word->empty() ? *word : key;
}

void Write(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The authored data of a unit template's archer; null for an unknown template.
const Keldrath_Game::Gameplay::ArrowmanData* UnitData(platform::World& world, const UnitTemplate* unit) {
    if (!unit || unit->prefab.empty()) return nullptr;
    const platform::ObjectTemplate* t = world.templates().Find(unit->prefab);
    // Read from the prototype, so no unit has to be spawned for its numbers.
    return t ? t->Prototype().GetComponentInChildren<Keldrath_Game::Gameplay::ArrowmanData>(true) : nullptr;
}

// The nation's boss-mode figure of that level; empty when it has none.
std::string BossFigure(const GameDataObject& data, EUnitNation nation, int level) {
    for (const auto& holder : data.bossUnits)
        if (holder.nation == nation) {
            // Levels count from 1 and the list from 0: with three units, level 3 gives units[2]
            // and level 4 gives an empty name.
            if (level < 1 || level > static_cast<int>(holder.units.size())) return {};
            return holder.units[static_cast<std::size_t>(level - 1)].prefab;
        }
    return {};
}

}  // namespace

std::string UINationInfoWindow::WeaponNameKey(int weaponsType) {
    using W = Keldrath_Game::Gameplay::WeaponsType;
    switch (static_cast<W>(weaponsType)) {
        case W::Arrow: return "wp_name_arrow";
        case W::BigArrow: return "wp_name_bigarrow";
        case W::Axe: return "wp_name_axe";
        case W::Spear: return "wp_name_spear";
        case W::BigAxe: return "wp_name_bigaxe";
        case W::BigSpear: return "wp_name_bigspear";
        case W::Fork: return "wp_name_fork";
        default: return {};
    }
}

std::string UINationInfoWindow::RegionName(EUnitNation nation) {
    const auto& plan = GameDataObject::GetData()->main.levelsData;
    if (!plan) return {};
    for (const auto& region : plan->regions)
        if (region.nationType == nation) return Localized(region.regionName);
    return {};
}

bool UINationInfoWindow::IsOpened(EUnitNation nation) {
    const auto* board = Keldrath_Game::Merger::Instance.get();
    return board && board->IsNationOpened(nation);
}

EUnitNation UINationInfoWindow::OpenLastNation(int count, EUnitNation id) {
    for (int i = count - 1; i >= 0; --i)
        if (IsOpened(static_cast<EUnitNation>(i))) return static_cast<EUnitNation>(i);
    return id;
}

void UINationInfoWindow::Show(EUnitNation nation) {
    if (auto* window = animations.get()) window->ShowWindow();
    else gameObject().SetActive(true);
    shown_ = true;
    targetLevel = 1;
    targetNation = nation;
    SetName();
    // Must come before Redraw, which puts the badge back to this scale before each punch.
    if (levelBadge) startLevelScale = levelBadge->localScale();
    Redraw();
    const auto* board = Keldrath_Game::Merger::Instance.get();
    const bool several = board && board->OpenedNationsCount() > 1;
    for (auto& b : buttons)
        if (b) b->SetActive(several);
    // The stage shows through where the lobby's screens were.
    if (auto* hub = Lobby::Lobby_Manager::LobbyUIManager()) hub->DisableUI(false);
    if (previewCamera) previewCamera->SetEnabled(true);
    // The bar is held only if its raycaster was on, so GiveBack does not enable one that was
    // already off. Another Show while the bar is held keeps the first hold.
    if (!heldBar_)
        if (auto* bar = Keldrath_Game::UI::UIBottomPanel::Instance.get(); bar && bar->canvas)
            if (auto* raycaster = bar->canvas->GetComponent<platform::GraphicRaycaster>();
                raycaster && raycaster->enabled()) {
                raycaster->SetEnabled(false);
                heldBar_ = raycaster;
            }
}

void UINationInfoWindow::Hide() {
    if (!shown_) return;
    if (auto* window = animations.get(); window && window->isShowed) {
        window->HideWindow(true);
        // The lobby comes back as the window starts to go.
        GiveBack();
        return;
    }
    // Comes before the object goes off, so the OnDisable that follows finds shown_ false and does
    // nothing more.
    GiveBack();
    gameObject().SetActive(false);
}

void UINationInfoWindow::GiveBack() {
    // Hide and OnDisable can both get here for one closing; the flag lets only the first give the
    // lobby back.
    if (!shown_) return;
    shown_ = false;
    if (auto* raycaster = heldBar_.get()) raycaster->SetEnabled(true);
    heldBar_ = nullptr;
    if (previewCamera) previewCamera->SetEnabled(false);
    if (auto* hub = Lobby::Lobby_Manager::LobbyUIManager()) hub->DisableUI(true);
}

void UINationInfoWindow::OnDisable() {
    // With shown_ still true the stage has not been given back yet, so the animated window is told
    // to hide now before the lobby returns.
    if (shown_)
        if (auto* window = animations.get()) window->HideNow();
    GiveBack();
}

void UINationInfoWindow::SetName() { Write(nationText, RegionName(targetNation)); }

void UINationInfoWindow::Redraw() {
    const auto data = GameDataObject::GetData();
    const int last = data->GetLastUnitLevel(targetNation);
    // A level carried over from another nation may be too high: 5 becomes 3 where the last is 3.
    // The inner max covers a nation without units, since clamp needs its upper bound not below the
    // lower one.
    targetLevel = std::clamp(targetLevel, 1, std::max(1, last));
    RespawnUnitPreview(BossFigure(*data, targetNation, targetLevel));
    // May be null; the lines below then write empty texts, so the former unit's numbers do not
    // stay on screen.
    const auto* unit = UnitData(world(), data->GetUnit(targetLevel, targetNation, false));
    if (icon) icon->sprite = unit ? unit->Icon() : std::string();
    Write(levelText, std::to_string(targetLevel));
    Write(powerText, unit ? std::to_string(unit->GetPower(false)) : std::string());
    Write(healthText, unit ? std::to_string(static_cast<int>(unit->Health())) : std::string());
    Write(projectilesText, unit ? std::to_string(unit->GetArrowsCount()) : std::string());
    Write(descText, Localized(data->GetNationDescription(targetNation)));
    const std::string weapon = unit ? Localized(WeaponNameKey(static_cast<int>(unit->GetWeaponType()))) : std::string();
    // Without a weapon name the heading stands alone, with no colon after it.
    Write(weaponText, Localized("projectiles") + (weapon.empty() ? std::string() : ": " + weapon));
    if (platform::Transform* badge = levelBadge.get()) {
        // A punch still running from a quick earlier press is stopped and the scale reset, or the
        // new punch would start from a half-punched size.
        platform::Tween::Kill(badge);
        badge->SetLocalScale(startLevelScale);
        platform::Tween::PunchScale(*badge, {kBadgePunch, kBadgePunch, kBadgePunch}, kBadgePunchTime, 10, 1)
            .SetLink(badge->gameObject());
    }
}

void UINationInfoWindow::RespawnUnitPreview(const std::string& unitTemplate) {
    // The old figure goes before the template is looked up, so the early return below leaves the
    // stage bare.
    if (spawnedUnit) platform::Destroy(spawnedUnit.get());
    spawnedUnit = nullptr;
    const platform::ObjectTemplate* t = unitTemplate.empty() ? nullptr : world().templates().Find(unitTemplate);
    if (!t || !unitHolder) return;
    platform::GameObject& figure = world().Instantiate(*t, unitHolder.get());
    spawnedUnit = &figure;
    platform::Transform& at = figure.transform();
    at.SetLocalPosition(platform::Vector3::Zero());
    at.SetLocalScale(platform::Vector3::Zero());
    at.SetLocalEulerAngles({0, 90, 0});
    // Grows from the zero scale set above to full size in half a second. The link ties the tween
    // to the figure, which the next redraw may destroy before the tween ends.
    platform::Tween::Scale(at, 1.0f, kGrowTime).SetLink(figure);
    Content::Scripts::Extensions::ChangeLayerWithChilds(figure, platform::LayerMask::NameToLayer("LobbyView"));
    if (auto* man = figure.GetComponent<Keldrath_Game::Gameplay::Arrowman>())
        if (platform::Animator* animator = man->GetAnimator()) {
            animator->speed = 1;
            animator->Play("BreathingIdle");
        }
}

void UINationInfoWindow::Next() {
    const auto data = GameDataObject::GetData();
    ++targetLevel;
    // Past the last level no unit is found and the step wraps: with five levels, 5 goes to 6 and
    // then to 1.
    if (!data->GetUnit(targetLevel, targetNation, false)) targetLevel = 1;
    Redraw();
}

void UINationInfoWindow::Prev() {
    --targetLevel;
    // Wraps below 1 to the last level; the max keeps level 1 for a nation without units.
    if (targetLevel < 1) targetLevel = std::max(1, GameDataObject::GetData()->GetLastUnitLevel(targetNation));
    Redraw();
}

void UINationInfoWindow::NextNation() {
    const int next = static_cast<int>(targetNation) + 1;
    const auto candidate = static_cast<EUnitNation>(next);
    // Only the very next id is tried: a locked one is not skipped but leads to NoNation. The last
    // id is refused too, so with a count of 8 the highest id reached here is 6. The level is kept,
    // and Redraw holds it to the new nation's range.
    targetNation = next < kNationsCount - 1 && IsOpened(candidate) ? candidate : EUnitNation::NoNation;
    Redraw();
    SetName();
}

void UINationInfoWindow::PrevNation() {
    const int prev = static_cast<int>(targetNation) - 1;
    const auto candidate = static_cast<EUnitNation>(prev);
    // A locked or negative id wraps to the highest unlocked nation. That search starts at
    // kNationsCount - 1, so the last id can be reached here; with nothing unlocked the nation
    // stays as it is.
    targetNation = prev >= 0 && IsOpened(candidate) ? candidate : OpenLastNation(kNationsCount, targetNation);
    Redraw();
    SetName();
}

}  // namespace UI
