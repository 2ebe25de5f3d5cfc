/*
 * Listens to the merge board and turns a newly made archer into owned arena items and flying
 * cards. The record is updated and saved first; the animation afterwards is only for show, so
 * ownership does not depend on it. One routine launches the cards of a merge and waits for them
 * through a shared counter, while each card flies in a routine of its own. Overlapping runs share
 * the tap locker, which the last one releases.
 */
#include "arena/board/on_merge_arena_equip_overlay.h"

#include "arena/board/ui_archer_upgrade_item.h"
#include "arena/data/arena_data_controller.h"
#include "arena/data/arena_data_object.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"

namespace UI {

namespace {

using Keldrath_Game::Merger;
using Keldrath_Game::UI::UIBottomPanel;
using Template::Managers::GameManager;
using Template::Managers::GameStage;

}  // namespace

void OnMergeArenaEquipOverlay::Start() { StartCoroutine(WaitForBoard()); }

platform::Routine OnMergeArenaEquipOverlay::WaitForBoard() {
    while (!Merger::Instance) co_await platform::NextFrame();
    // The board may appear later than this overlay, so subscribing waits for it frame by frame.
    board_ = Merger::Instance.get();
    // The listeners hold a checked reference, so an event that arrives after the overlay is gone
    // does nothing.
    const platform::Ref<OnMergeArenaEquipOverlay> self(this);
    GameManager::OnChangeGameState.Add(this, [self](GameStage stage) {
        if (self) self->OnStage(stage);
    });
    boardListener_ = board_->OnNewUnitCreated.Add(this, [self](Merger::MergedUnit unit) {
        if (self) self->TryToCreateACardOfArenaArmor(unit);
    });
    if (arenaDataController) arenaDataController->Init();
}

void OnMergeArenaEquipOverlay::OnDestroy() {
    // The board may be gone already, or the wait for it may never have finished; an id of 0 means
    // there is no subscription to remove.
    if (Merger* board = board_.get(); board && boardListener_) board->OnNewUnitCreated.Remove(boardListener_);
    boardListener_ = 0;
}

void OnMergeArenaEquipOverlay::OnStage(GameStage stage) {
    if (!arenaDataController) return;
    // The record is written when the fight starts and read again when the board comes back.
    if (stage == GameStage::Game) arenaDataController->Save();
    if (stage == GameStage::StartWait) arenaDataController->UpdateData();
}

std::vector<OnMergeArenaEquipOverlay::Item> OnMergeArenaEquipOverlay::ItemsOn(int level, EUnitNation nation) const {
    std::vector<Item> out;
    const auto& root = GameManager::GameData;
    const UnitTemplate* unit = root ? root->GetUnit(level, nation, false) : nullptr;
    const auto* config = arenaDataController ? arenaDataController->arenaDataObject.get() : nullptr;
    if (!unit || !config) return out;
    // Ids unknown to the configuration are dropped here, so callers may dereference every item
    // returned.
    for (const std::string& id : unit->itemsOnArcher)
        if (Item item = config->GetItem(id)) out.push_back(std::move(item));
    return out;
}

void OnMergeArenaEquipOverlay::TryToCreateACardOfArenaArmor(const Merger::MergedUnit& unit) {
    Arena::Arena_DataController* record = arenaDataController.get();
    if (!record) return;
    // A merge can come before the record was loaded; Init does nothing when it already was.
    record->Init();
    std::vector<Item> collected;
    for (const Item& item : ItemsOn(unit.level, unit.unit)) {
        if (record->HasItem(item->guid)) continue;
        collected.push_back(item);
        record->Data().OpenItem(*item, true);
    }
    if (collected.empty()) return;
    record->Save();
    const auto& root = GameManager::GameData;
    auto* saves = root ? root->main.saves.get() : nullptr;
    // Strictly more than the limit: with 12 levels completed the items are owned silently, with 13
    // the cards show.
    if (saves && saves->GetInt(Prefs::CompletedLevels) > kCardsAfterLevels && cardTemplate)
        StartCoroutine(Animate(std::move(collected), unit.unitPos));
}

platform::Routine OnMergeArenaEquipOverlay::Animate(std::vector<Item> items, platform::Vector3 archer) {
    // A later run starts after the ones already flying, a second for each.
    if (corountines > 0) co_await platform::WaitSeconds(static_cast<float>(corountines));
    ++corountines;
    if (locker) locker->SetActive(true);
    co_await platform::NextFrame();

    platform::Vector2 from;
    // A position at the world's origin is taken as no position, and the cards start from the
    // pointer instead.
    if (archer.SqrMagnitude() < 1e-10f) {
        const platform::Vector3 pointer = world().input().mousePosition();
        from = {pointer.x, pointer.y};
    } else {
        platform::Camera* camera = GameManager::Camera.get();
        if (!camera) camera = platform::Camera::main();
        const platform::Vector3 at =
            camera ? camera->WorldToScreenPoint(archer + platform::Vector3{0, 2, 0}) : platform::Vector3{};
        from = {at.x, at.y};
    }
    // Shared with the flights, so the counter stays alive whichever routine ends first.
    auto arrived = std::make_shared<int>(0);
    const int n = static_cast<int>(items.size());
    auto* parent = gameObject().GetComponent<platform::RectTransform>();
    for (int i = 0; i < n; ++i) {
        UIArcherUpgradeItem* card = parent ? cardTemplate(*parent) : nullptr;
        if (!card) {
            // A card that could not be made counts as arrived; otherwise the wait below would
            // never end.
            ++*arrived;
            continue;
        }
        card->Init(*items[static_cast<std::size_t>(i)]);
        ++cardsShown_;
        // Earlier cards rise higher, so they do not cover each other: three cards rise 300, 200
        // and 100. They start half a second apart and each needs 3.2 s, so the third arrives about
        // 4.2 s after the first started.
        StartCoroutine(Fly(card, from, static_cast<float>(n - i) * 100.0f, arrived));
        co_await platform::WaitSeconds(0.5f);
    }
    while (*arrived < n) co_await platform::NextFrame();

    --corountines;
    // Another run is still flying and needs the locker; the last one to finish unlocks and lowers
    // the panel.
    if (corountines > 0) co_return;
    co_await platform::WaitSeconds(0.5f);
    if (locker) locker->SetActive(false);
    corountines = 0;
    if (UIBottomPanel* bar = UIBottomPanel::Instance.get()) bar->MoveDownPanel();
}

platform::Routine OnMergeArenaEquipOverlay::Fly(UIArcherUpgradeItem* card, platform::Vector2 from, float rise,
                                                std::shared_ptr<int> arrived) {
    // The card can be destroyed during any wait below, so it and its transform are touched only
    // after this reference is checked again.
    const platform::Ref<UIArcherUpgradeItem> ref(card);
    platform::Transform& t = card->transform();
    t.SetPosition({from.x, from.y, 0});
    t.SetLocalScale(platform::Vector3::Zero());
    // Read after the position was set, so the rise is measured from the starting point.
    platform::Tween::LocalMoveY(t, t.localPosition().y + rise, 0.7f).SetLink(card->gameObject());
    platform::Tween::Scale(t, 0.8f, 0.5f).SetLink(card->gameObject());
    co_await platform::WaitSeconds(0.7f);
    if (ref) platform::Tween::PunchScale(t, platform::Vector3::One() * 0.2f, 0.3f).SetLink(card->gameObject());
    co_await platform::WaitSeconds(0.5f);
    UIBottomPanel* bar = UIBottomPanel::Instance.get();
    if (bar) bar->MoveUpPanel(-115);
    platform::Transform* point = bar ? bar->GetArenaPoint() : nullptr;
    // Without a bar or a tab to fly to, the flight is skipped and the card simply disappears.
    if (ref && point) {
        platform::Tween::Move(t, point->position(), 2.0f).SetEase(platform::Ease::InBack).SetLink(card->gameObject());
        platform::Tween::Scale(t, 1.0f, 2.0f).SetLink(card->gameObject());
        co_await platform::WaitSeconds(2.0f);
    }
    if (ref) ref->gameObject().SetActive(false);
    // Looked up again because the bar may have gone during the two-second flight.
    if ((bar = UIBottomPanel::Instance.get())) {
        if (platform::Transform* tab = bar->GetArenaPoint()) {
            // Cards can land half a second apart, as long as one punch lasts. Stopping the old
            // punch and restoring the scale keeps the tab from starting at a distorted size.
            platform::Tween::Kill(tab);
            tab->SetLocalScale(platform::Vector3::One());
            platform::Tween::PunchScale(*tab, platform::Vector3::One() * 0.5f, 0.5f);
        }
        bar->ActivateArenaWarning(true);
    }
    // Reached on every path through the flight, with or without a card or a bar, because the
    // launching routine waits for it.
    ++*arrived;
    if (ref) world().Destroy(ref->gameObject());
}

}  // namespace UI
