/*
 * Deals a coin reward to each chest of the room and later turns one of them into the skin prize.
 * Start draws the rewards, subscribes to the chests and picks the tower on show; a chest's OnOpen
 * then leads to Open, which updates the two lists, may mark a prize and passes the event on
 * through OnOpenChest. The opened count says when to draw, and haveSkin keeps the prize to one.
 */
#include "level_ui/chests/chests_generator.h"

#include <algorithm>

#include "level_ui/chests/chest_opener.h"
#include "level_ui/chests/key_chest.h"
#include "level_ui/chests/room_links.h"
#include "level_ui/level_end/ui_key_counter.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace Keldrath_Game::UI::Chests {

namespace {
RoomLinks installedLinks;
}  // namespace

KELDRATH_STATIC_RESET(ChestsGenerator) {
    ChestsGenerator::Instance = nullptr;
    installedLinks = {};
}

RoomLinks& RoomLinks::Get() { return installedLinks; }

void ChestsGenerator::Awake() {
    Instance = this;
    notOpened.reserve(9);
    onOpened.reserve(9);
}

void ChestsGenerator::Start() {
    notOpened.clear();
    onOpened.clear();
    for (const auto& ref : chests) {
        KeyChest* chest = ref.get();
        if (!chest) continue;
        chest->rewardType = KeyChest::DrawMoney();
        notOpened.emplace_back(chest);
        listeners_.emplace_back(ref, chest->OnOpen.Add([self = platform::Ref<ChestsGenerator>(this)](KeyChest& c) {
            if (self) self->Open(c);
        }));
    }
    const RoomLinks& skins = RoomLinks::Get();
    const bool reset = opener && opener->IsResetOpen;
    // A reset room offers the archers tower, other rooms a skin not owned yet; -1 from either, or
    // an unfilled link, hides the tower's place.
    if (reset)
        tower = skins.archersTowerID ? skins.archersTowerID() : -1;
    else
        tower = skins.notUsedSkinID ? skins.notUsedSkinID() : -1;
    if (tower == -1) {
        if (towerSpawn) towerSpawn->gameObject().SetActive(false);
    } else if (towerSpawn && skins.spawnTower) {
        towerobject = skins.spawnTower(tower, *towerSpawn);
    }
    if (UIKeyCounter* c = counter.get()) c->StartObject();
}

void ChestsGenerator::OnDestroy() {
    for (auto& [chest, id] : listeners_)
        if (chest) chest->OnOpen.Remove(id);
    listeners_.clear();
}

void ChestsGenerator::Open(KeyChest& chest) {
    ++opened;
    const auto it = std::find_if(notOpened.begin(), notOpened.end(),
                                 [&](const platform::Ref<KeyChest>& r) { return r.get() == &chest; });
    // A chest leaves this list only when its delayed OnOpen arrives, so one already tapped can
    // still become the prize.
    if (it != notOpened.end()) notOpened.erase(it);
    onOpened.emplace_back(&chest);
    if (opened == minimalChestCount && !haveSkin) {
        platform::Random& random = world().random();
        // Every closed chest draws; the first draw within the chance wins.
        for (const auto& ref : notOpened) {
            // With six chests left and a chance of 0.3, none wins in 0.7 to the sixth, about 12
            // rooms in 100.
            const float draw = random.Range(0.0f, 1.0f);
            if (haveSkin || !ref || draw > spawnChestChance) continue;
            skinChest = ref;
            ref->SetSkin();
            haveSkin = true;
        }
    }
    if (opened == kPrizeSurelyAt && !haveSkin && !notOpened.empty() && notOpened.front()) {
        skinChest = notOpened.front();
        notOpened.front()->SetSkin();
        haveSkin = true;
    }
    // Raised last, so listeners find the lists and the prize already settled.
    OnOpenChest.Raise(chest);
}

}  // namespace Keldrath_Game::UI::Chests
