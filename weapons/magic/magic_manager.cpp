/*
 * Keeps the card count in memory and writes it through to the save store as a small JSON record.
 * Awake loads the record or starts a fresh one, and the static calls then work on Instance, doing
 * nothing or returning zero or false when there is none. The displayed count is tracked apart from
 * the stored one, so it can catch up later.
 */
#include "weapons/magic/magic_manager.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/json/json.h"
#include <string>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"

KELDRATH_STATIC_RESET(MagicManager) { MagicManager::Instance = nullptr; }

namespace {

using Template::Managers::GameManager;
using Template::Managers::GameStage;

// False means the text is unusable and out is untouched. An object without the key is valid and
// means zero cards: {} succeeds with 0, while {"magicCards":"3"} fails because the value is not an
// integer.
bool ParseRecord(const std::string& text, MagicManager::MagicData& out) {
    const auto json = platform::ParseJson(text);
    if (!json || !json->is_object()) return false;
    const platform::Json& parsed = *json;
    auto it = parsed.find("magicCards");
    if (it == parsed.end()) {
        out = {};
        return true;
    }
    if (!it->is_number_integer()) return false;
    out.magicCards = it->get<int>();
    return true;
}

}  // namespace

void MagicManager::Awake() {
    Instance = this;
    // An authored store takes precedence; the game's own is used just when none is set.
    if (!saveData && GameManager::GameData) saveData = GameManager::GameData->main.saves;
    const std::string text = saveData ? saveData->GetString(Prefs::MagicData) : std::string();
    MagicData loaded;
    if (!text.empty() && ParseRecord(text, loaded)) {
        data = loaded;
        // Nothing is flying in at load, so the displayed count starts level with the stored one.
        cardVisuals = data.magicCards;
    } else {
        data = {};
        Save();
    }
    if (auto* scene = world().scenes().GetActiveScene()) {
        std::string name = scene->name();
        // Lowercased so that a scene named "BombField" matches too. The match can turn infinity on
        // but does not turn an authored one off.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name.find("bomb") != std::string::npos) infinity = true;
    }
}

void MagicManager::Start() {
    platform::Ref<MagicManager> self(this);
    stageListener_ = GameManager::OnChangeGameState.Add([self](GameStage stage) {
        if (self && stage == GameStage::EndWait) self->Save();
    });
}

void MagicManager::OnDestroy() {
    if (stageListener_) GameManager::OnChangeGameState.Remove(stageListener_);
}

void MagicManager::SetInfinity(bool state) {
    Print::Log(std::string("Magic infinity ") + (state ? "on" : "off"));
    infinity = state;
}

bool MagicManager::IsCanUseMagic() {
    MagicManager* m = Instance.get();
    return m && (m->data.magicCards > 0 || m->infinity);
}

int MagicManager::MagicCardCount() {
    MagicManager* m = Instance.get();
    if (!m) return 0;
    // Infinity is tested first, so the stored count is hidden while the mode is on, though it is
    // kept.
    return m->infinity ? -1 : m->data.magicCards;
}

// Saves before raising OnCardAdded, so listeners see a count already handed to the store. With 3
// cards, AddCard(2, false) stores 5 while the displayed count stays 3 until AddCardVisuals is
// called.
void MagicManager::AddCard(int count, bool addVisuals) {
    MagicManager* m = Instance.get();
    if (!m) return;
    m->data.AddCard(count);
    m->Save();
    if (addVisuals) AddCardVisuals(count);
    m->OnCardAdded.Raise();
}

void MagicManager::AddCardVisuals(int count) {
    MagicManager* m = Instance.get();
    if (!m) return;
    m->cardVisuals += count;
    m->OnVisualsCounterUpdated.Raise();
}

void MagicManager::RemoveCard(int count) {
    MagicManager* m = Instance.get();
    // In unlimited mode nothing is spent, displayed or saved.
    if (!m || m->infinity) return;
    m->data.RemoveCard(count);
    m->cardVisuals -= 1;
    m->Save();
}

int MagicManager::GetCardVisuals() {
    MagicManager* m = Instance.get();
    return m ? m->cardVisuals : 0;
}

// Without a store it logs an error and returns; the counts then live in memory alone.
void MagicManager::Save() {
    if (!saveData) {
        Print::LogError("DATA NULL");
        return;
    }
    saveData->SetPref(Prefs::MagicData, nlohmann::json{{"magicCards", data.magicCards}}.dump());
    (void)saveData->Save();
    Print::Log("Save");
}
