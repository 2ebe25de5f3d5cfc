/*
 * Draws the league ladder at the rating the player saw last, then plays the change to the current
 * rating. Redraw fills the rows from oldRatingScores and either starts the timed move or, after a
 * drop to a lower league, goes straight to the next-league screen. Update runs the move on the
 * player's row; a finished move and a dismissed downgrade both lead to UpdateAllItems, which
 * settles the rating and redraws. Init has to come first, since without the record nothing is
 * drawn.
 */
#include "arena/view/arena_view_leaderboard.h"

#include <algorithm>
#include <cmath>

#include "arena/data/arena_data_controller.h"
#include "arena/data/arena_data_object.h"
#include "arena/data/fake_player_object.h"
#include "arena/data/legues_list_data.h"
#include "arena/view/arena_legue_chest_widget.h"
#include "arena/view/arena_view_leaderboard_item.h"
#include "arena/view/arena_view_leaderboard_rows.h"
#include "arena/view/arena_view_next_legue_screen.h"
#include "arena/view/arena_view_ui_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/log/print.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ArenaView {

using Template::Scriptable::LegueDataObject;
using Row = LegueDataObject::LeguePlayer;

void ArenaViewLeaderboard::Init(Arena::Arena_DataController& record, ArenaViewNextLegueScreen* next,
                                ArenaViewUIManager& ui) {
    record_ = &record;
    next_ = next;
    ui_ = &ui;
    if (arenaLegueChestWidget) arenaLegueChestWidget->Init(ui);
}

const LeguesListData* ArenaViewLeaderboard::Legues() const {
    const auto& config = record_ ? record_->arenaDataObject : nullptr;
    return config ? config->Legues() : nullptr;
}

bool ArenaViewLeaderboard::IsShowed() const { return window && window->activeInHierarchy(); }

void ArenaViewLeaderboard::Show() {
    // The window has to be active before Redraw, which starts no move and opens no league screen
    // while the board is hidden.
    if (window) window->SetActive(true);
    Redraw();
}

void ArenaViewLeaderboard::Hide() {
    moving_ = false;
    if (isAnimated_) {
        // Left mid-move: the move is not shown again from the start, and input comes back.
        isAnimated_ = false;
        SetReceivers(true);
    }
    if (window) window->SetActive(false);
}

// The groups can belong to controls outside this board, such as the tab bar, and would stay
// without input if the board went away in mid-move.
void ArenaViewLeaderboard::OnDestroy() { SetReceivers(true); }

void ArenaViewLeaderboard::SetReceivers(bool on) {
    for (const auto& group : toDisableForAnimation)
        if (group) group->interactable = on;
}

// Hidden rows are skipped because Redraw does not Init them, so their player flag may be left from
// an earlier draw. Null when no visible row is the player's.
ArenaViewLeaderboardItem* ArenaViewLeaderboard::PlayerItem() const {
    for (const auto& item : mainItems)
        if (item && item->gameObject().activeSelf() && item->IsPlayer()) return item.get();
    for (const auto& item : topPlayersItems)
        if (item && item->gameObject().activeSelf() && item->IsPlayer()) return item.get();
    return nullptr;
}

void ArenaViewLeaderboard::Redraw() {
    const LeguesListData* legues = Legues();
    if (!record_ || !legues) return;
    auto& data = record_->Data();
    if (equipNofitification) equipNofitification->SetActive(data.hasNotViewedItems);
    SetReceivers(true);

    // Everything below is drawn for the old rating and its league; the current rating just decides
    // what follows the draw.
    const std::int32_t shown = data.oldRatingScores;
    legue_ = legues->CalcualteLegue(shown);
    const LegueDataObject* end = legues->CalcualteLegue(data.ratingScores);
    if (!legue_ || !end) return;
    if (arenaLegueChestWidget) arenaLegueChestWidget->Redraw(*record_, legue_);
    if (text) text->SetText(legue_->LegueName());
    const auto [top, bottom] = legue_->GetGradientColors();
    if (gradientTop) gradientTop->color = top;
    if (gradientBottom) gradientBottom->color = bottom;
    if (legueImage) legueImage->color = bottom;

    const std::int32_t place = legue_->FindPlayerPlace(shown);
    lastPlayerPlace_ = place;
    const Row player(data.playerCountry, data.nickname, shown, record_->CalculatePlayerPower(), "avatar_player");
    Template::Scriptable::FakePlayerObject noNames;
    const auto& config = record_->arenaDataObject;
    const Template::Scriptable::FakePlayerObject& fake = config && config->fakePlayers ? *config->fakePlayers : noNames;
    const std::vector<Row> rows = ArenaViewLeaderboardRows::Generate(*legue_, place, player, fake, world().random());

    // Main rows: a window of the list around the player, best on top.
    const auto count = static_cast<std::int32_t>(mainItems.size());
    const auto total = static_cast<std::int32_t>(rows.size());
    // A player in the top three has no row in this list, so `own` then stays at the last index,
    // the best row listed.
    std::int32_t own = total - 1;
    for (std::int32_t i = 0; i < total; ++i)
        if (rows[static_cast<std::size_t>(i)].place == place) own = i;
    // Centres the player but keeps the window inside the list. With 100 rows, 7 slots and own =
    // 49, lowest is 46 and the slots show indices 52 down to 46, the player in the middle one.
    const std::int32_t lowest = std::clamp(own - count / 2, 0, std::max(0, total - count));
    for (std::int32_t j = 0; j < count; ++j) {
        ArenaViewLeaderboardItem* item = mainItems[static_cast<std::size_t>(j)].get();
        if (!item) continue;
        // The list runs worst to best and the slots best to worst, hence the reversal. With 3 rows
        // and 7 slots, the first four slots get indices 6 to 3 and are hidden.
        const std::int32_t index = lowest + count - 1 - j;
        const bool has = index >= 0 && index < total;
        item->gameObject().SetActive(has);
        if (!has) continue;
        const Row& row = rows[static_cast<std::size_t>(index)];
        item->Init(row.place, row, row.place == place, row.place == place ? shown : -1);
    }
    // These read the ladder while the player's row is still in it, so DisposePlayer has to come
    // after this loop.
    for (std::size_t i = 0; i < topPlayersItems.size(); ++i) {
        ArenaViewLeaderboardItem* item = topPlayersItems[i].get();
        if (!item) continue;
        const bool has = i < legue_->players.size();
        item->gameObject().SetActive(has);
        if (!has) continue;
        const auto at = static_cast<std::int32_t>(i);
        item->Init(at, legue_->GetPlayerByPlace(at), at == place, at == place ? shown : -1);
    }
    legue_->DisposePlayer(place);
    data.AddLegue(legue_->LegueIndex());

    if (!gameObject().activeInHierarchy() || !IsShowed()) return;
    // True when the new league ends at or below the start of the shown one: from 100-200 down to
    // 0-100, 100 <= 100 holds. A climb fails this test and is dealt with once the move has played.
    if (end->ratingsRange.y <= legue_->ratingsRange.x && next_) {
        // The callback runs on a later tap, when the board may be gone, so it checks `self` first.
        platform::Ref<ArenaViewLeaderboard> self(this);
        next_->DowngradeLegue(*legue_, *end, [self] {
            if (self) self->UpdateAllItems();
        });
        return;
    }
    // Set even when the rating has not changed; Update clears it after the wait in that case.
    isAnimated_ = true;
    StartMove();
}

void ArenaViewLeaderboard::StartMove() {
    moving_ = true;
    moveTime_ = 0;
    const auto& data = record_->Data();
    fromRating_ = data.oldRatingScores;
    toRating_ = data.ratingScores;
    fromPlace_ = lastPlayerPlace_;
    // The fall is capped at the number of rows listed below the player: from place 10 to a found
    // place of 80, the move stops at 59.
    toPlace_ = legue_ ? std::min(legue_->FindPlayerPlace(toRating_), fromPlace_ + ArenaViewLeaderboardRows::kBelow)
                      : fromPlace_;
}

void ArenaViewLeaderboard::Update() {
    if (!moving_ || !record_) return;
    const float before = moveTime_;
    moveTime_ += world().time().deltaTime;
    // Holds in the one frame that crosses the wait, so the check, the input lock and the sound
    // happen once per move.
    if (before < kMoveWait && moveTime_ >= kMoveWait) {
        const auto& data = record_->Data();
        if (!IsShowed() || data.ratingScores == data.oldRatingScores) {
            moving_ = false;
            isAnimated_ = false;
            return;
        }
        SetReceivers(false);
        (void)::audioManager::PlayFxAudioStatic(toRating_ > fromRating_ ? ::audioManager::FxType::arenaMoveUp
                                                                        : ::audioManager::FxType::arenaMoveDown);
    }
    if (moveTime_ < kMoveWait) return;
    const float t = std::clamp((moveTime_ - kMoveWait) / kMoveTime, 0.0f, 1.0f);
    if (ArenaViewLeaderboardItem* item = PlayerItem()) {
        // Halfway from 100 to 130 this shows 115. Places are 0-based here and shown 1-based:
        // halfway from 10 to 5 is 7.5, which rounds to the even 8 under the default rounding mode
        // and shows as 9.
        item->ShowRating(static_cast<std::int32_t>(std::lround(fromRating_ + (toRating_ - fromRating_) * t)));
        const float placeNow = static_cast<float>(fromPlace_) + static_cast<float>(toPlace_ - fromPlace_) * t;
        item->UpdatePlace(static_cast<std::int32_t>(std::nearbyint(placeNow)) + 1);
    }
    // Whatever row the player lands on, shown or not, the move ends here.
    if (t >= 1.0f) {
        moving_ = false;
        UpdateAllItems();
    }
}

void ArenaViewLeaderboard::UpdateAllItems() {
    if (!record_) return;
    moving_ = false;
    // Has to precede the Redraw below: with the old and current ratings equal, the move that
    // Redraw starts ends quietly after its wait instead of playing again.
    record_->SetAnimated();
    SetReceivers(true);
    auto& data = record_->Data();
    const LeguesListData* legues = Legues();
    // The top of a range is exclusive: in a 100-200 league, a rating of 200 has already left it.
    if (legue_ && legues && data.ratingScores >= legue_->ratingsRange.y) {
        LegueDataObject* reached = legues->CalcualteLegue(data.ratingScores);
        if (reached && reached != legue_ && next_) {
            data.AddLegue(reached->LegueIndex());
            platform::Ref<ArenaViewLeaderboard> self(this);
            // isAnimated_ stays true until the player taps the screen away; the callback then
            // draws the new league.
            next_->UpgradeLegue(*legue_, *reached, [self] {
                if (!self) return;
                self->isAnimated_ = false;
                self->Redraw();
            });
            return;
        }
        // Past the last league's top: its chest, once.
        if (reached == legue_ && ui_) (void)ArenaLegueChestWidget::Claim(*record_, *legue_, *ui_);
    }
    isAnimated_ = false;
    Print::Log("animate end");
    Redraw();
}

}  // namespace ArenaView
