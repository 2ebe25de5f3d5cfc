/*
 * Turns the region plan and the saved map progress into the scene to play, its reward and the next
 * step after a win. The progress lives in static members shared by all plan objects, and isRandom
 * loads it on first use, so methods that start with isRandom can run before an explicit LoadData.
 * A win goes through AddLevel, which moves the index on, finishes a region without a boss, or
 * draws a new replay once all regions are completed. Changes reach the store through SaveData,
 * which refuses to write until a record has been loaded or set.
 */
#include "framework/levels/levels_regions_data.h"

#include <algorithm>
#include <cctype>

#include "framework/config/config_assets.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/save/saves_store_loader.h"
#include "platform/json/json.h"
#include "platform/core/random.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"

namespace Keldrath_Game::Scriptable {

// Both data and loaded_ are static and outlive any one plan object, so they need a reset of their
// own.
KELDRATH_STATIC_RESET(LevelsRegionsData) { LevelsRegionsData::ResetStatic(); }

namespace {

// A function-local static keeps the returned reference valid after the call.
const LevelsRegionsData::Region& EmptyRegion() {
    static const LevelsRegionsData::Region region;
    return region;
}

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// ---- Region ----

bool LevelsRegionsData::Region::ContainsLevel(std::string_view name) const {
    return std::find(levels.begin(), levels.end(), name) != levels.end();
}

std::string LevelsRegionsData::Region::GetLevel(int index) const {
    // With 10 levels, index 9 is the last regular scene, while 10 or 25 gives the boss scene, or
    // levels[0] when there is no boss.
    if (index >= LevelsCount()) {
        // A boss flag without a boss scene would load nothing.
        if (HaveBoss()) return bossLevel;
        return levels.empty() ? std::string() : levels.front();
    }
    return levels[static_cast<std::size_t>(std::max(index, 0))];
}

std::pair<std::string, std::string> LevelsRegionsData::Region::GetIcons(int index) const {
    // The region's own boss icon stands unless a boss level from index on has an entry in
    // additionalBossesData.
    std::string icon = bossIcon;
    for (std::size_t i = static_cast<std::size_t>(std::max(index, 0)); i < levels.size(); ++i) {
        if (!IsBossLevel(levels[i])) continue;
        for (const auto& b : additionalBossesData) {
            if (b.levelName == levels[i]) {
                icon = b.bossIcon;
                break;
            }
        }
    }
    return {locationIcon, icon};
}

// ---- the asset ----

std::shared_ptr<LevelsRegionsData> LevelsRegionsData::Load(const std::string& name) {
    if (auto found = ConfigAssets::Find<LevelsRegionsData>(name)) return found;
    auto asset = std::make_shared<LevelsRegionsData>();
    // A failed read registers nothing, so a later Load tries the file again.
    if (!ConfigAssets::Read(name, *asset)) return nullptr;
    // References are attached before the plan is registered, so whoever finds it by name gets it
    // with its store and reward table already looked up.
    asset->ResolveReferences();
    return ConfigAssets::Put(name, asset);
}

void LevelsRegionsData::ResolveReferences() {
    // A store or table that is already attached is kept, and an empty asset name is skipped.
    if (!saveData && !saveDataAsset.empty()) saveData = Template::Scriptable::SavesStoreLoader::Get(saveDataAsset);
    if (!rewardsData && !rewardsDataAsset.empty()) rewardsData = LevelsRewardsData::Load(rewardsDataAsset);
}

std::string LevelsRegionsData::MapDataToJson(const mapData& record) { return platform::ToJson(record); }

std::optional<mapData> LevelsRegionsData::MapDataFromJson(const std::string& text) {
    // Parsing into a local record leaves the running progress untouched when the text is
    // unreadable.
    mapData record;
    if (!platform::FromJson(text, record)) return std::nullopt;
    return record;
}

// ---- the record ----

void LevelsRegionsData::ResetStatic() {
    data = mapData{};
    // Makes the next isRandom call load again, and blocks SaveData until then.
    loaded_ = false;
}

const LevelsRegionsData::Region& LevelsRegionsData::RegionAt(int index) const {
    // std::clamp needs a lower bound no greater than the upper one, and an empty plan would give
    // it 0 and -1.
    if (regions.empty()) return EmptyRegion();
    return regions[static_cast<std::size_t>(std::clamp(index, 0, RegionsCount() - 1))];
}

const LevelsRegionsData::Region& LevelsRegionsData::GetRegionData() const { return RegionAt(data.curRegionNumber); }

void LevelsRegionsData::SetGameCompleted(bool value) {
    // Sets the pref without saving; LoadData and TrySetRandomLevels each save the store
    // afterwards.
    if (saveData) saveData->SetPref(Prefs::GameCompleted, value);
}

mapData& LevelsRegionsData::LoadData() {
    // Set before the work below because SaveData, called further down, refuses to write while this
    // is false.
    loaded_ = true;
    const std::string text = saveData ? saveData->GetString(Prefs::MapData) : std::string();
    if (text.empty()) {
        data = mapData{};
    } else {
        if (auto record = MapDataFromJson(text)) {
            data = std::move(*record);
        } else {
            // Progress cannot be recovered from it; start over rather than fail the boot.
            Print::LogError("LevelsRegionsData: unreadable map progress, starting a new one");
            data = mapData{};
        }
        if (saveData) data.ReturnFromOldRandomLevels(*saveData);
        // A replay draw is still recorded although the plan is not completed, for example when it
        // has more regions than the progress covers. The draw is dropped and finishRegion is set,
        // which lets the map offer the next region if the index stands at the end of the current
        // one.
        if (!data.finishRegion && data.randomLevelNumber != 0 && data.randomRegionNumber != 0 && !AllRegionsCompleted()) {
            data.randomLevelNumber = 0;
            data.randomRegionNumber = 0;
            data.finishRegion = true;
            SetGameCompleted(false);
            SaveData();
        }
    }
    const int count = RegionsCount();
    if (count > 0) {
        const auto outside = [count](int r) { return r < 0 || r >= count; };
        // The plan may have fewer regions than the record expects. With three regions, a saved
        // curRegionNumber of 5 becomes 2, and if that region lists 10 levels and the plan is not
        // completed, curLevelNumber becomes 9. This correction stays in memory until the next
        // save.
        if (outside(data.randomRegionNumber) || outside(data.curRegionNumber)) {
            data.randomRegionNumber = std::clamp(data.randomRegionNumber, 0, count - 1);
            data.curRegionNumber = std::clamp(data.curRegionNumber, 0, count - 1);
            if (!AllRegionsCompleted()) {
                data.curLevelNumber = std::max(GetRegionData().LevelsCount() - 1, 0);
                data.finishRegion = false;
            }
        }
    }
    return data;
}

bool LevelsRegionsData::SaveData() {
    // Before a load the record is a blank one: writing it would wipe the saved
    // map progress.
    if (!loaded_) return false;
    if (!saveData) {
        Print::LogError("LevelsRegionsData: no save store to write the map progress to");
        return false;
    }
    saveData->SetPref(Prefs::MapData, MapDataToJson(data));
    return saveData->Save();
}

bool LevelsRegionsData::SetMapData(const mapData& record) {
    data = record;
    // Counts as a load: without it SaveData would refuse, and the next isRandom call would replace
    // this record with the stored one.
    loaded_ = true;
    return SaveData();
}

bool LevelsRegionsData::ReplaceData(const mapData& record) { return SetMapData(record); }

// ---- questions ----

int LevelsRegionsData::FinishedLevelIndex() const {
    const Region& region = GetRegionData();
    // After the last level of a region without a boss the index stays on that
    // level (the region is marked finished) instead of moving past it.
    if (!region.HaveBoss() && data.finishRegion && data.curLevelNumber == region.LevelsCount() - 1)
        return data.curLevelNumber;
    // At index 0 nothing has been won in this region yet, and the result is -1.
    return data.curLevelNumber - 1;
}

bool LevelsRegionsData::AllRegionsCompleted() const {
    return !regions.empty() && data.IsAllAvailableLevelsEnded(RegionsCount());
}

bool LevelsRegionsData::isRandom() {
    // AllRegionsCompleted judges the record as it stands, so a blank one must be replaced by the
    // saved one first.
    if (!loaded_) LoadData();
    return AllRegionsCompleted();
}

bool LevelsRegionsData::IsRegionSelect() const {
    if (!data.finishRegion) return false;
    const Region& region = GetRegionData();
    // With 10 levels and a boss, index 10 is the boss itself, so the flag counts from there on.
    if (data.curLevelNumber >= region.LevelsCount()) return true;
    // A region without a boss is finished on its last level (TrySetFinish
    // leaves the index there): without this its finish was cleared at the
    // next level choice and the last level replayed for ever.
    return !region.HaveBoss() && data.curLevelNumber == region.LevelsCount() - 1;
}

void LevelsRegionsData::ConfigureVisibility() {
    auto add = [](std::int32_t r) {
        if (!Contains(data.visibleRegions, r)) data.visibleRegions.push_back(r);
    };
    add(0);
    add(data.curRegionNumber);
    for (std::int32_t r : std::vector<std::int32_t>(data.openRegions)) add(r);
}

bool LevelsRegionsData::IsBossLevel(std::string_view name) {
    std::string lower(name);
    // std::tolower is undefined for negative char values, hence the unsigned char parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("boss") != std::string::npos;
}

bool LevelsRegionsData::IsHardLevel() {
    // Asking for the scene can draw a replay or clear finishRegion, so this question may write the
    // save.
    const std::string scene = GetCurrentLevel();
    const auto& hard = GetRegionData().additionalHardLevels;
    return std::any_of(hard.begin(), hard.end(), [&](const HardLevel& h) { return h.level == scene; });
}

bool LevelsRegionsData::CanOpenSkins() {
    // Outside the replay, the first level of a region and the level right after a boss level are
    // ruled out as well; the last line rules out a boss level about to be played in either mode.
    if (!isRandom()) {
        if (data.curLevelNumber <= 0) return false;
        if (IsBossLevel(GetRegionData().GetLevel(data.curLevelNumber - 1))) return false;
    }
    return !IsBossLevel(GetCurrentLevel());
}

std::vector<EUnitNation> LevelsRegionsData::GetOpenedUnits(int curLevelNumber, int curRegionNumber,
                                                           const std::vector<std::int32_t>& openedRegions) const {
    std::vector<EUnitNation> result;
    for (const auto& holder : nations) {
        // Stays -1 when no region has the holder's nation, which leaves the unit out as long as
        // the arguments hold no -1 themselves.
        int index = -1;
        for (int i = 0; i < RegionsCount(); ++i) {
            if (regions[static_cast<std::size_t>(i)].nationType == holder.region) {
                index = i;
                break;
            }
        }
        // An opened region unlocks its unit whatever the level; the current one does so only from
        // levelNumber on. With levelNumber 3, index 2 is too early and 3 is enough.
        if (Contains(openedRegions, index) || (index == curRegionNumber && curLevelNumber >= holder.levelNumber))
            result.push_back(holder.unitNation);
    }
    return result;
}

// ---- choosing and advancing ----

std::string LevelsRegionsData::GetCurrentLevel() {
    if (regions.empty()) {
        Print::LogError("LevelsRegionsData: the level plan has no regions");
        return {};
    }
    // Must come before the reads of data below, since it loads the record if needed.
    if (isRandom()) {
        if (data.randomRegionNumber == 0 && data.randomLevelNumber == 0) {
            RandomRegionLevel();
            SaveData();
        }
        return RegionAt(data.randomRegionNumber).GetLevel(data.randomLevelNumber);
    }
    // The flag is set but the index is not at the region's end, so the flag is out of date. It is
    // cleared and saved, and play goes on at the current index.
    if (!IsRegionSelect() && data.finishRegion) {
        data.finishRegion = false;
        SaveData();
    }
    const Region& region = GetRegionData();
    if (IsRegionSelect()) return region.GetLevel(0);
    // GetLevel would fall back to the first level here for a region without a boss; this branch
    // serves the last one instead.
    if (data.curLevelNumber > region.LevelsCount() - 1) {
        if (region.HaveBoss()) return region.bossLevel;
        return region.levels.empty() ? std::string() : region.levels.back();
    }
    return region.GetLevel(data.curLevelNumber);
}

void LevelsRegionsData::RandomRegionLevel() {
    auto& random = platform::World::Current().random();
    // Region 0 is never replayed; a plan of one region can only replay it.
    data.randomRegionNumber = RegionsCount() >= 2 ? random.Range(1, RegionsCount()) : 0;
    // The index range is the current region's, not the drawn one's: the top
    // value, and any index past the drawn region's levels, serves that
    // region's boss level (or its first level) through GetLevel. Region 0 at
    // index 0 marks "nothing drawn yet", so a one-region plan starts at 1.
    const int lowest = data.randomRegionNumber == 0 ? 1 : 0;
    data.randomLevelNumber = random.Range(lowest, std::max(GetRegionData().LevelsCount(), lowest) + 1);
}

void LevelsRegionsData::GenerateRandomLevel() {
    if (!isRandom()) return;
    // With a step of 0.3 from 0, the fourth call reaches 1.2: the bar returns to 0, dropping the
    // excess, and barColor goes up by one.
    data.barProgress += progressFromLevel;
    if (data.barProgress > 1) {
        data.barProgress = 0;
        data.barColor += 1;
    }
    const int previousRegion = data.randomRegionNumber;
    const int previousLevel = data.randomLevelNumber;
    for (int draw = 1; draw <= 10; ++draw) {
        RandomRegionLevel();
        // The tenth draw is kept unchecked, so the loop ends even if randomLevelList matches no
        // scene that can be drawn.
        if (draw == 10) break;
        const std::string scene = RegionAt(data.randomRegionNumber).GetLevel(data.randomLevelNumber);
        const bool allowed = randomLevelList.empty() ||
                             std::find(randomLevelList.begin(), randomLevelList.end(), scene) != randomLevelList.end();
        // Not the same level twice in a row.
        const bool repeat = data.randomRegionNumber == previousRegion && data.randomLevelNumber == previousLevel;
        if (allowed && !repeat) break;
    }
    SaveData();
}

void LevelsRegionsData::TrySetFinish() {
    const Region& region = GetRegionData();
    // A region with a boss can finish here only at the index just past its regular levels, which
    // is the boss.
    if (region.HaveBoss() && data.curLevelNumber != region.LevelsCount()) return;
    data.finishRegion = true;
    SaveData();
    data.curLevelNumber = std::max(region.LevelsCount() - 1, 0);
}

void LevelsRegionsData::AddLevel() {
    if (regions.empty()) return;
    if (isRandom()) {
        GenerateRandomLevel();
        return;
    }
    const Region& region = GetRegionData();
    if (data.curLevelNumber >= region.LevelsCount() - 1 && !region.HaveBoss()) {
        TrySetFinish();
        // TrySetFinish adjusts the index after its own save, so this second save is the one that
        // stores it.
        SaveData();
        // With no region left to choose the replays begin, as after the last
        // boss; otherwise the map offers the next region.
        TrySetRandomLevels();
        return;
    }
    // With 10 levels and a boss, a win at index 9 moves to 10, where GetCurrentLevel serves
    // bossLevel.
    data.curLevelNumber += 1;
    SaveData();
}

// Changes the record in memory only; a later save, such as the one in SetFinishRegion, has to
// store it.
void LevelsRegionsData::AddLevelFromBoss() { data.curLevelNumber += 1; }

void LevelsRegionsData::SetFinishRegion() {
    // The flag alone does not open the region choice: IsRegionSelect also checks the index, and
    // GetCurrentLevel clears the flag if that check fails.
    data.finishRegion = true;
    SaveData();
}

void LevelsRegionsData::TrySetRandomLevels() {
    const int count = RegionsCount();
    if (count == 0) return;
    // The last region need not be listed as open yet: with four regions, three entries are enough.
    // A replay already running is not started again.
    if (static_cast<int>(data.openRegions.size()) < count - 1 || isRandom()) return;
    data.finishRegion = false;
    GenerateRandomLevel();
    SetGameCompleted(true);
    if (saveData) saveData->Save();
    data.barProgress = 0;
    // Ends with SaveData, which also stores the cleared finishRegion and barProgress.
    AddLastRegion();
}

void LevelsRegionsData::AddLastRegion() {
    // Adds each missing index, not just the last, and creates no duplicates.
    for (int i = 0; i < RegionsCount(); ++i)
        if (!Contains(data.openRegions, i)) data.openRegions.push_back(i);
    SaveData();
}

LevelsRewardsData::RewardData LevelsRegionsData::GetReward() {
    if (regions.empty()) return {};
    const bool random = isRandom();
    const int regionIndex = std::clamp(random ? data.randomRegionNumber : data.curRegionNumber, 0, RegionsCount() - 1);
    const Region& region = RegionAt(regionIndex);
    // The boss has a reward row of its own after the regular ones: 10 levels give rows 0 to 10
    // with a boss, 0 to 9 without.
    const int highest = std::max(region.HaveBoss() ? region.LevelsCount() : region.LevelsCount() - 1, 0);
    const int level = std::clamp(random ? data.randomLevelNumber : data.curLevelNumber, 0, highest);
    const LevelsRewardsData::RewardData row = rewardsData ? rewardsData->GetReward(regionIndex, level)
                                                          : LevelsRewardsData::RewardData{};
    // During the replay bricks are a fixed 300, while coins and gems still come from the row.
    return LevelsRewardsData::RewardData(row.coinsCount, random ? 300 : row.bricksCount, row.gemsCount);
}

}  // namespace Keldrath_Game::Scriptable
