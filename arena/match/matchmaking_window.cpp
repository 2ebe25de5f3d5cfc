/*
 * Presents the two opponents before a match, counts down in real seconds and then fades out. Init
 * stores the builder and controller, draws both cards and starts three coroutines that run side by
 * side: the versus image's growth, the countdown with closing, and the delayed reveal of the
 * enemy's items. Redraw runs again on each account data change, so the cards follow the builder's
 * data. OnPreviewClosed is raised when the countdown ends, before the fade.
 */
#include "arena/match/matchmaking_window.h"

#include <algorithm>

#include "arena/data/arena_data_object.h"
#include "arena/data/country_flags.h"
#include "arena/data/fake_player_object.h"
#include "arena/items/arena_items_collection_object.h"
#include "arena/view/arena_view_leaderboard_item.h"
#include "framework/audio/audio_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/ui_shared/vibrations_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Arena {

namespace {

using platform::Vector3;

constexpr float kVersusScale = 0.49916f;

// With hideEmpty the image's object is shown or hidden to match the item. Without it, a missing
// item leaves the image as it was, earlier sprite included.
void ShowIcon(platform::Image* image, const ArenaItemsCollectionObject* items, const std::string& guid, bool hideEmpty) {
    if (!image) return;
    const auto item = items && !guid.empty() ? items->GetItem(guid) : nullptr;
    if (hideEmpty) image->gameObject().SetActive(item != nullptr);
    if (!item) return;
    image->sprite = item->icon;
    image->color = ArenaView::ArenaViewLeaderboardItem::PictureColor(item->icon);
}

// A key without a translation is shown as the key itself.
std::string WordOf(std::string_view key) {
    return Localization::LocalizationManager::Word(key).value_or(std::string(key));
}

}  // namespace

void MatchmakingWindow::ArenaPreview::Init(const Row& row, const Equipment& equipment,
                                           const ArenaItemsCollectionObject* collection) {
    // Kept because ShowEquipment reads both later. The collection is held as a plain pointer and
    // may be null, in which case no item is found.
    playerData = equipment;
    items = collection;
    if (power) power->SetText("Power " + std::to_string(row.power));
    InitVisualsOnly(row);
    // Hidden until the caller decides through ShowEquipment.
    if (equipmentHolder) equipmentHolder->SetActive(false);
    audioManager::PlayFxAudioStatic(audioManager::FxType::arenaBattlestart);
}

void MatchmakingWindow::ArenaPreview::InitVisualsOnly(const Row& row) {
    if (image) {
        image->sprite = row.avatar;
        image->color = ArenaView::ArenaViewLeaderboardItem::PictureColor(row.avatar);
    }
    if (nickname) {
        // A name is never markup.
        nickname->richText = false;
        nickname->SetText(row.nickname);
    }
    if (scores) scores->SetText("Rating " + std::to_string(row.rating));
    // A country outside the list takes the nearest end: -1 becomes 0, and a number past the end
    // becomes the last code. The list must hold at least one code.
    const auto index = static_cast<std::size_t>(
        std::clamp<std::int32_t>(row.countryID, 0, static_cast<std::int32_t>(kCountryFlagCodes.size()) - 1));
    const std::string code(kCountryFlagCodes[index]);
    if (flag) {
        flag->sprite = "flag_" + code;
        flag->color = ArenaView::ArenaViewLeaderboardItem::PictureColor(code);
    }
    if (flagCode) flagCode->SetText(code);
}

// Call Init first, since the icons come from the equipment and collection it stored. The icons are
// filled even when show is false, so the holder can be activated later with its pictures ready.
void MatchmakingWindow::ArenaPreview::ShowEquipment(bool show) {
    ShowIcon(bow.get(), items, playerData.itemHandID, false);
    ShowIcon(body.get(), items, playerData.itemBodyID, true);
    ShowIcon(helmet.get(), items, playerData.itemHelmetID, true);
    if (equipmentHolder) equipmentHolder->SetActive(show);
}

void MatchmakingWindow::Init(ArenaAccountsBuilderService& builder, Arena_DataController& controller) {
    // Both references must be set before Redraw, which returns without drawing when either is
    // missing.
    builder_ = platform::Ref<ArenaAccountsBuilderService>(&builder);
    controller_ = platform::Ref<Arena_DataController>(&controller);
    if (canvas) canvas->SetActive(true);
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        canvasGroup->blocksRaycasts = true;
    }
    StartCoroutine(ShowVersus());
    builder.OnAccountDataChanged.Add(this, &MatchmakingWindow::Redraw);
    Redraw();
    ShowCountdown(secondToStart);
    StartCoroutine(WaitToStart());
    StartCoroutine(EnableWait());

    // Distinct names from a shuffle of the list; past its end names repeat
    // rather than the window drawing forever.
    const auto* config = builder.Configuration();
    // Stands in when the configuration has no fake players, so the code below needs no null
    // checks. It lives only for this call, and so must any pointer to it.
    const Template::Scriptable::FakePlayerObject empty;
    const auto* fake = config && config->fakePlayers ? config->fakePlayers.get() : &empty;
    std::vector<std::string> names;
    for (const std::string& n : fake->fakePlayers)
        if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    platform::Random& random = world().random();
    // Swaps each place, from the last down, with a random one at or before it. Range must exclude
    // its upper bound, as the first pass has i equal to the size and names[i] would be out of
    // range.
    for (std::size_t i = names.size(); i > 1; --i)
        std::swap(names[i - 1], names[static_cast<std::size_t>(random.Range(0, static_cast<int>(i)))]);
    for (std::size_t i = 0; i < randomPlayersAvatars.size(); ++i) {
        // Three names over five pictures are used as 0, 1, 2, 0, 1; an empty list gives the
        // default name and avoids a modulo by zero.
        const std::string name = names.empty() ? Template::Scriptable::FakePlayerObject::kDefaultName
                                               : names[i % names.size()];
        const std::string avatar = fake->GetRandomAvatar(random);
        players_.emplace(name, avatar);
        if (platform::Image* image = randomPlayersAvatars[i].get()) {
            image->sprite = avatar;
            image->color = ArenaView::ArenaViewLeaderboardItem::PictureColor(avatar);
        }
    }
    // Hidden here until EnableWait shows them again.
    for (auto& item : enemyItems)
        if (item) item->SetActive(false);
}

void MatchmakingWindow::OnDestroy() {
    // The builder can outlive the window, and its event must not call back into a destroyed one.
    if (builder_) builder_->OnAccountDataChanged.RemoveOwner(this);
}

void MatchmakingWindow::Redraw() {
    ArenaAccountsBuilderService* builder = builder_.get();
    Arena_DataController* controller = controller_.get();
    if (!builder || !controller) return;
    const auto* config = builder->Configuration();
    const ArenaItemsCollectionObject* items = config ? config->ArenaItems() : nullptr;
    playerPreview.Init(builder->LeguePlayerLocal(), controller->PlayerData(), items);
    playerPreview.ShowEquipment(true);
    enemyPreview.Init(builder->LeguePlayerEnemy(), builder->RandomEquipment(), items);
    // The enemy's equipment is loaded but stays out of sight; the player's is shown at once.
    enemyPreview.ShowEquipment(false);
}

void MatchmakingWindow::ShowCountdown(std::int32_t n) {
    if (!waitToStart) return;
    waitToStart->SetText(WordOf("arenamode_matchstartsin") + " " + std::to_string(n) + " " + WordOf("arenamode_sec"));
}

platform::Routine MatchmakingWindow::ShowVersus() {
    platform::Transform* vs = vsImage.get();
    if (!vs) co_return;
    vs->SetLocalScale(Vector3::Zero());
    co_await platform::WaitRealSeconds(1);
    constexpr float kGrow = 0.5f;
    for (float t = 0; t < kGrow;) {
        co_await platform::NextFrame();
        // Unscaled time keeps the growth at half a real second whatever the time scale is.
        t += world().time().unscaledDeltaTime;
        // The image may have gone while the routine was suspended, so the reference is tested
        // again and the earlier pointer is not reused.
        if (!vsImage) co_return;
        const float s = kVersusScale * std::min(t / kGrow, 1.0f);
        vsImage->SetLocalScale({s, s, s});
    }
}

platform::Routine MatchmakingWindow::ScaleCards(float from, float to, float seconds) {
    for (float t = 0; t < seconds;) {
        co_await platform::NextFrame();
        t += world().time().unscaledDeltaTime;
        // The cap at 1 makes the last frame land exactly on the final scale: from 1 to 0 in 0.3
        // seconds, t = 0.15 gives 0.5 and t = 0.31 gives 0.
        const float s = from + (to - from) * std::min(t / seconds, 1.0f);
        for (ArenaPreview* card : {&playerPreview, &enemyPreview})
            if (card->animation) card->animation->SetLocalScale({s, s, s});
    }
}

platform::Routine MatchmakingWindow::WaitToStart() {
    // Init has already shown the full number, so a start of 3 goes on with 2, 1 and 0, a second
    // apart. A start of 0 closes the window without waiting.
    std::int32_t n = secondToStart;
    for (std::int32_t i = 0; i < secondToStart; ++i) {
        co_await platform::WaitRealSeconds(1);
        --n;
        ShowCountdown(n);
        Keldrath_Game::VibrationsManager::PlayHaptic();
    }
    // The cards' show animation played backwards.
    StartCoroutine(ScaleCards(1, 0, 0.3f));
    // Set before the event, so a listener that asks finds the window closed.
    closed_ = true;
    // A fading window no longer holds the touches meant for the field.
    if (canvasGroup) canvasGroup->blocksRaycasts = false;
    OnPreviewClosed.Raise();
    // The cards' 0.3 second shrink runs alongside and fits into this pause, ahead of the fade.
    co_await platform::WaitRealSeconds(0.5f);
    constexpr float kFade = 0.5f;
    for (float t = 0; t < kFade && canvasGroup;) {
        co_await platform::NextFrame();
        t += world().time().unscaledDeltaTime;
        if (canvasGroup) canvasGroup->alpha = 1 - std::min(t / kFade, 1.0f);
    }
    // Reached about a second after OnPreviewClosed, or sooner if the canvas group is missing and
    // the fade is skipped.
    if (canvas) canvas->SetActive(false);
}

platform::Routine MatchmakingWindow::EnableWait() {
    // Twice the time scale in game seconds: two real seconds at any steady scale.
    co_await platform::WaitSeconds(2 * world().time().timeScale);
    for (auto& item : enemyItems)
        if (item) item->SetActive(true);
}

}  // namespace Arena
