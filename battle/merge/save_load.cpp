#include "battle/merge/save_load.h"

#include <algorithm>
#include <cctype>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/save/prefs.h"
#include "platform/core/static_reset.h"
#include "platform/json/json.h"

namespace Keldrath_Game {

KELDRATH_STATIC_RESET(SaveLoad) { SaveLoad::Instance = nullptr; }

namespace {

constexpr const char* kNationNames[] = {"NoNation", "Barbarian", "Amazon",    "Viking", "Georgia", "Egipt",
                                        "China",    "England",   "Ukrainian", "Arab",   "France"};

}  // namespace

void SaveLoad::Awake() {
    // The level driver's report may run before the scene starter reaches this component.
    if (!Instance) Instance = this;
}

void SaveLoad::StartObject() { Instance = this; }

std::string SaveLoad::NationShortName(EUnitNation nation) {
    const int n = static_cast<int>(nation);
    if (nation == EUnitNation::NoNation) return "ar";
    if (nation == EUnitNation::Arab) return "ab";
    if (n < 0 || n > 10) return "";
    std::string name(kNationNames[n], 2);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::string SaveLoad::UnitsText(const std::vector<Unit>& list) {
    std::string out;
    for (int nation = 0; nation <= 10; ++nation) {
        std::vector<Unit> ofNation;
        for (const Unit& u : list)
            if (static_cast<int>(u.nation) == nation) ofNation.push_back(u);
        std::stable_sort(ofNation.begin(), ofNation.end(),
                         [](const Unit& a, const Unit& b) { return a.level < b.level; });
        for (const Unit& u : ofNation) {
            if (!out.empty()) out += '_';
            out += NationShortName(u.nation) + std::to_string(u.level);
        }
    }
    return out;
}

std::string SaveLoad::GenerateAnalyticsUnitsString() {
    if (!currentSaveData) currentSaveData = SaveData{{Unit{}}, {}};
    return UnitsText(currentSaveData->units) + ":" + UnitsText(currentSaveData->storage);
}

}  // namespace Keldrath_Game

namespace Keldrath_Game {

namespace {

platform::Json UnitJson(const SaveLoad::Unit& u) {
    platform::Json j = platform::Json::object();
    j["pos"] = {{"x", u.pos.x}, {"y", u.pos.y}};
    j["level"] = u.level;
    j["nation"] = static_cast<std::int32_t>(u.nation);
    return j;
}

platform::Json UnitsJson(const std::vector<SaveLoad::Unit>& list) {
    platform::Json a = platform::Json::array();
    for (const auto& u : list) a.push_back(UnitJson(u));
    return a;
}

platform::Json NationsJson(const std::vector<EUnitNation>& list) {
    platform::Json a = platform::Json::array();
    for (EUnitNation n : list) a.push_back(static_cast<std::int32_t>(n));
    return a;
}

std::vector<SaveLoad::Unit> ReadUnits(const platform::Json& j) {
    std::vector<SaveLoad::Unit> out;
    if (!j.is_array()) return out;
    for (const auto& e : j) {
        SaveLoad::Unit u;
        if (auto p = e.find("pos"); p != e.end() && p->is_object()) {
            u.pos.x = p->value("x", 0);
            u.pos.y = p->value("y", 0);
        }
        u.level = e.value("level", 1);
        u.nation = static_cast<EUnitNation>(e.value("nation", 0));
        out.push_back(u);
    }
    return out;
}

std::vector<EUnitNation> ReadNations(const platform::Json& j, std::vector<EUnitNation> fallback) {
    if (!j.is_array()) return fallback;
    std::vector<EUnitNation> out;
    for (const auto& e : j)
        if (e.is_number_integer()) out.push_back(static_cast<EUnitNation>(e.get<std::int32_t>()));
    return out;
}

Template::Scriptable::AbstractSavesDataObject* Store() {
    auto& root = Template::Managers::GameManager::GameData;
    if (root && root->main.saves) return root->main.saves.get();
    return Template::Scriptable::GameDataObject::GetData()->main.saves.get();
}

}  // namespace

std::string SaveLoad::SaveData::ToJson() const {
    platform::Json j = platform::Json::object();
    j["units"] = UnitsJson(units);
    j["storage"] = UnitsJson(storage);
    j["openedNationUnits"] = NationsJson(openedNationUnits);
    j["openNationTutor"] = NationsJson(openNationTutor);
    j["isStorageTutorialComplete"] = isStorageTutorialComplete;
    return platform::DumpJson(j);
}

std::optional<SaveLoad::SaveData> SaveLoad::SaveData::FromJson(const std::string& text) {
    if (text.empty() || text == "NULL") return std::nullopt;
    const platform::Json j = platform::Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    SaveData d;
    try {
        d.units = ReadUnits(j.value("units", platform::Json::array()));
        d.storage = ReadUnits(j.value("storage", platform::Json::array()));
        d.openedNationUnits = ReadNations(j.value("openedNationUnits", platform::Json()), d.openedNationUnits);
        d.openNationTutor = ReadNations(j.value("openNationTutor", platform::Json()), d.openNationTutor);
        d.isStorageTutorialComplete = j.value("isStorageTutorialComplete", false);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return d;
}

void SaveLoad::Save() {
    if (savePending_) return;
    savePending_ = true;
    StartCoroutine(SaveProcess());
}

platform::Routine SaveLoad::SaveProcess() {
    co_await platform::NextFrame();
    savePending_ = false;
    // Until the board places archers itself, its archers are the record's.
    SaveNewData(currentSaveData ? currentSaveData->units : std::vector<Unit>{});
}

void SaveLoad::SaveNewData(const std::vector<Unit>& placed) {
    SaveData record;
    record.units = placed;
    if (currentSaveData) {
        record.storage = currentSaveData->storage;
        record.openedNationUnits = currentSaveData->openedNationUnits;
        record.openNationTutor = currentSaveData->openNationTutor;
        record.isStorageTutorialComplete = currentSaveData->isStorageTutorialComplete;
    }
    auto* saves = Store();
    if (saves && !record.units.empty()) saves->SetPref(Prefs::Saves, record.ToJson());
    currentSaveData = std::move(record);
    if (saves) saves->Save();
}

}  // namespace Keldrath_Game
