// Every configuration asset and saved record read from text: no crash, and a
// record read once writes text that reads back to the same record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "arena/data/arena_data_controller.h"
#include "battle/difficulty/difficulty_data.h"
#include "battle/difficulty/dynamic_difficult_object.h"
#include "battle/difficulty/last_life_system_object.h"
#include "framework/audio/sound_so.h"
#include "framework/config/design_colors_mapper.h"
#include "framework/config/game_data_object.h"
#include "framework/config/game_datas_manager_object.h"
#include "framework/config/skin_object.h"
#include "framework/config/sounds_object.h"
#include "framework/config/super_weapon_object.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/levels/levels_rewards_data.h"
#include "framework/levels/map_data.h"
#include "framework/localization/compare_object.h"
#include "framework/save/saves_data_object_json.h"
#include "fuzz/fuzz_world.h"
#include "lobby/config/lobby_chest_so.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/quests/quests_manager.h"
#include "lobby/skins/bastion_skins_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/json/json.h"
#include "shop/config/shop_settings_so.h"

namespace {

// The input need not be valid: whatever state the first read leaves in the record is the starting
// point, so the result of that read is ignored. From there writing has to be a fixed point after
// one pass. Text that cannot be read back, or that changes when it is read and written once more,
// ends in a trap.
template <class T>
void RoundTrip(std::string_view text) {
    T record;
    (void)platform::FromJson(text, record);
    // The reference for both checks below, in place of the input, whose spacing or number spelling
    // need not match what the writer produces.
    const std::string once = platform::ToJson(record);
    T again;
    // The writer may not produce text that its own reader refuses, even for a record left by a
    // failed read.
    if (!platform::FromJson(once, again)) fuzz::Finding();
    // Comparing texts asks no equality operator of the record types, and a value that drifts with
    // each pass shows up as a different string.
    if (platform::ToJson(again) != once) fuzz::Finding();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Called ahead of the parsing for its empty folder and cleared log; the world itself is needed
    // further down, where the sound reader takes its audio system.
    platform::World& world = fuzz::FreshWorld();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // Each call reads the whole input into a record of its own, so one input exercises all these
    // types and a refusal by one reader does not keep the next from running.
    RoundTrip<Template::Scriptable::GameDataObject>(text);
    RoundTrip<Template::Scriptable::GameDatasManagerObject>(text);
    RoundTrip<Template::Scriptable::SavesDataObjectJson::SOData>(text);
    RoundTrip<Keldrath_Game::Scriptable::LevelsRegionsData>(text);
    RoundTrip<LevelsRewardsData>(text);
    RoundTrip<DesignColorsMapper>(text);
    RoundTrip<Keldrath_Game::Scriptable::SkinObject>(text);
    RoundTrip<Keldrath_Game::Scriptable::SoundsObject>(text);
    RoundTrip<Keldrath_Game::Scriptable::SuperWeaponObject>(text);
    RoundTrip<DynamicDifficultObject>(text);
    RoundTrip<LastLifeSystemObject>(text);
    RoundTrip<Gameplay::DifficultyData>(text);
    RoundTrip<Lobby::Lobby_ChestSO>(text);
    RoundTrip<Lobby::Lobby_LobbyDataSO>(text);
    RoundTrip<Lobby::Lobby_DataController::LobbyData>(text);
    RoundTrip<Heroes::HeroData>(text);
    RoundTrip<Heroes::HeroesManager::PlayerHeroesData>(text);
    RoundTrip<QuestsSystem::QuestsManager::QuestsData>(text);
    RoundTrip<std::vector<std::string>>(text);  // the opened skins list
    RoundTrip<mapData>(text);
    RoundTrip<Arena::Arena_DataController::ArenaData>(text);
    // The shop settings are read and checked at load, never written back.
    (void)ShopSettingsSO::Parse("fuzz", platform::ParseJson(text));
    (void)Keldrath_Game::Scriptable::LevelsRegionsData::MapDataFromJson(std::string(text));

    (void)Localization::CompareObject::FromJson(text);
    (void)soundSO::FromJson(text, world.Module<platform::AudioSystem>());
    return 0;
}
