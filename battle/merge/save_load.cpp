/*
 * Turns the merge board into a text record and back. On start, Load tries the stored text, clears
 * the archers under this component and, a frame later, has LoadFromFile create them again. Save,
 * SaveDisabled and the pause handler lead the other way and end in WriteRecord. Both directions
 * share currentSaveData, which carries the nation lists and the tutorial flag from one record to
 * the next. Until isLoaded_ is set, an empty board is not allowed to replace the stored text.
 */
#include "battle/merge/save_load.h"

#include <algorithm>
#include <cctype>

#include "battle/merge/merge_links.h"
#include "battle/merge/merger.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/camera_follow.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/json/json.h"

namespace Keldrath_Game {

KELDRATH_STATIC_RESET(SaveLoad) { SaveLoad::Instance = nullptr; }

using Gameplay::ArrowmanData;
using platform::Json;

namespace {

// Indexed by the number of the EUnitNation value, so the order must follow the enumeration. The
// first two letters also feed NationShortName, so changing a spelling can change the analytics
// text.
constexpr const char* kNationNames[] = {"NoNation", "Barbarian", "Amazon",    "Viking", "Georgia", "Egipt",
                                        "China",    "England",   "Ukrainian", "Arab",   "France"};
// Must stay the last index of the table above: NationName and NationShortName check against it
// before they read the table, and ReadNations drops higher numbers.
constexpr int kLastNation = 10;
constexpr const char* kNoRecord = "NULL";

// The game manager's data comes first; when it is unset or has no saves object, GameDataObject is
// asked directly. Callers borrow the pointer for one call and do not keep it.
Template::Scriptable::AbstractSavesDataObject* Saves() {
    if (auto& data = Template::Managers::GameManager::GameData; data && data->main.saves) return data->main.saves.get();
    return Template::Scriptable::GameDataObject::GetData()->main.saves.get();
}

std::shared_ptr<Template::Scriptable::GameDataObject> Data() {
    if (auto& data = Template::Managers::GameManager::GameData) return data;
    return Template::Scriptable::GameDataObject::GetData();
}

bool IsInt(const Json& j) { return j.is_number_integer(); }

// Writes to out only after all checks pass, so a refused unit leaves it untouched. A level given
// as text, such as "3", is refused. The nation number gets no range check here, unlike in
// ReadNations.
bool ReadUnit(const Json& j, SaveLoad::Unit& out) {
    if (!j.is_object()) return false;
    const auto pos = j.find("pos");
    const auto level = j.find("level");
    const auto nation = j.find("nation");
    if (pos == j.end() || level == j.end() || nation == j.end()) return false;
    if (!pos->is_object() || !IsInt(*level) || !IsInt(*nation)) return false;
    const auto x = pos->find("x");
    const auto y = pos->find("y");
    if (x == pos->end() || y == pos->end() || !IsInt(*x) || !IsInt(*y)) return false;
    out.pos = {x->get<std::int32_t>(), y->get<std::int32_t>()};
    out.level = level->get<std::int32_t>();
    out.nation = static_cast<EUnitNation>(nation->get<std::int32_t>());
    return true;
}

bool ReadNations(const Json& j, SaveLoad::NationList& out) {
    if (!j.is_array()) return false;
    // A new SaveData already lists NoNation; without the clear, a stored [0, 3] would come back as
    // 0, 0, 3.
    out.clear();
    for (const Json& n : j) {
        if (!IsInt(n)) return false;
        // Nations this build does not know are ignored.
        const int v = n.get<int>();
        if (v >= 0 && v <= kLastNation) out.push_back(static_cast<EUnitNation>(v));
    }
    return true;
}

// The keys must match those ReadUnit looks for. The nation goes out as its number, so renumbering
// the enumeration would change the meaning of records already stored.
Json WriteUnit(const SaveLoad::Unit& u) {
    Json j = Json::object();
    j["pos"] = Json::object();
    j["pos"]["x"] = u.pos.x;
    j["pos"]["y"] = u.pos.y;
    j["level"] = u.level;
    j["nation"] = static_cast<std::int32_t>(u.nation);
    return j;
}

Json WriteNations(const SaveLoad::NationList& list) {
    Json j = Json::array();
    for (EUnitNation n : list) j.push_back(static_cast<std::int32_t>(n));
    return j;
}

}  // namespace

// Writes all five members even when a list pointer is null, because Parse refuses a record that
// lacks one. Null storage entries are left out.
std::string SaveLoad::ToJson(const SaveData& data) {
    Json j = Json::object();
    j["units"] = Json::array();
    for (const Unit& u : data.units) j["units"].push_back(WriteUnit(u));
    j["storage"] = Json::array();
    if (data.storage)
        for (const UnitRef& u : *data.storage)
            if (u) j["storage"].push_back(WriteUnit(Unit{{0, 0}, u->level, u->nation}));
    j["openedNationUnits"] = WriteNations(data.openedNationUnits ? *data.openedNationUnits : NationList{});
    j["openNationTutor"] = WriteNations(data.openNationTutor ? *data.openNationTutor : NationList{});
    j["isStorageTutorialComplete"] = data.isStorageTutorialComplete;
    return platform::DumpJson(j);
}

// All or nothing: one bad unit or nation list rejects the whole text, so no caller sees a
// half-filled record. A nation number that is merely out of range is dropped without failing.
std::shared_ptr<SaveLoad::SaveData> SaveLoad::Parse(const std::string& text) {
    if (text.empty() || text == kNoRecord) return nullptr;
    const auto fail = [&](const char* why) -> std::shared_ptr<SaveData> {
        Print::LogError(std::string("SaveLoad: the board record is not readable (") + why + "): " + text);
        return nullptr;
    };
    const std::optional<Json> parsed = platform::ParseJson(text);
    if (!parsed || !parsed->is_object()) return fail("not an object");
    const Json& j = *parsed;
    const auto units = j.find("units");
    const auto storage = j.find("storage");
    const auto opened = j.find("openedNationUnits");
    const auto tutor = j.find("openNationTutor");
    const auto flag = j.find("isStorageTutorialComplete");
    if (units == j.end() || storage == j.end() || opened == j.end() || tutor == j.end() || flag == j.end())
        return fail("a member is missing");
    if (!units->is_array() || !storage->is_array() || !flag->is_boolean()) return fail("a member has the wrong type");
    auto data = std::make_shared<SaveData>();
    for (const Json& u : *units) {
        Unit unit;
        if (!ReadUnit(u, unit)) return fail("a board unit");
        data->units.push_back(unit);
    }
    for (const Json& u : *storage) {
        Unit unit;
        if (!ReadUnit(u, unit)) return fail("a storage unit");
        data->storage->push_back(std::make_shared<Unit>(Unit{{0, 0}, unit.level, unit.nation}));
    }
    if (!ReadNations(*opened, *data->openedNationUnits) || !ReadNations(*tutor, *data->openNationTutor))
        return fail("a nation list");
    data->isStorageTutorialComplete = flag->get<bool>();
    return data;
}

void SaveLoad::Awake() {
    // The level driver's report may run before the scene starter reaches this component.
    if (!Instance) Instance = this;
}

void SaveLoad::StartObject() {
    // The scene starter and the engine's own start may both reach it; the board loads once.
    if (started_) return;
    // Set before the coroutine begins, because Load spans a frame and a second start could arrive
    // in the meantime.
    started_ = true;
    Instance = this;
    StartCoroutine(Load());
}

// Outside a scene starter the board still loads.
void SaveLoad::Start() {
    if (!started_) StartObject();
}

// Keeps the Merger once found; while there is none, the search runs again on the next call. The
// result can be null, so callers test it.
Merger* SaveLoad::Board() {
    if (!merger) merger = gameObject().GetComponentInParent<Merger>();
    return merger.get();
}

// The Parse here is only a trial whose result is dropped; LoadFromFile parses the text again. It
// has to come before Clear, or an unreadable record would cost the scene its own archers.
platform::Routine SaveLoad::Load() {
    const std::string text = Saves()->GetString(Prefs::Saves);
    // No record, or one that cannot be read: the scene's own archers stay.
    if (text.empty() || text == kNoRecord || !Parse(text)) {
        isLoaded_ = true;
        co_return;
    }
    Clear();
    // The cleared archers get a frame to go before new ones are made. isLoaded_ is still false
    // during that frame, so a save falling into it cannot store the board as empty.
    co_await platform::NextFrame();
    LoadFromFile(text);
}

// A failed parse sets currentSaveData to null and does not keep the previous record.
std::shared_ptr<SaveLoad::SaveData> SaveLoad::LoadData(const std::string& json) {
    currentSaveData = Parse(json);
    return currentSaveData;
}

void SaveLoad::LoadFromFile(const std::string& json) {
    Merger* board = Board();
    if (board) board->Clear();
    LoadData(json);
    audioManager::PlayFxAudioStatic(audioManager::FxType::buySoldier);
    if (!currentSaveData) {
        // A record that cannot be read counts as no record.
        isLoaded_ = true;
        return;
    }
    const float size = board ? board->CellSize() : 2.0f;
    auto data = Data();
    for (const Unit& u : currentSaveData->units) {
        const UnitTemplate* tmpl = data->GetUnit(u.level, u.nation, true);
        if (!tmpl || !board) continue;
        // A second archer on a taken cell goes to the storage.
        const bool taken = std::any_of(board->unitPoses.begin(), board->unitPoses.end(),
                                       [&u](const platform::Ref<ArrowmanData>& a) { return a && a->pos == u.pos; });
        if (taken) {
            // Has to happen before LoadUnits below, which hands this same list to the board's
            // storage.
            currentSaveData->storage->push_back(std::make_shared<Unit>(Unit{{0, 0}, u.level, u.nation}));
            continue;
        }
        // The cell's y becomes the z coordinate: with a cell size of 2, cell (1, 3) lands at (2,
        // 0, 6).
        board->CreateData(*tmpl,
                          {static_cast<float>(u.pos.x) * size, 0, static_cast<float>(u.pos.y) * size},
                          platform::Quaternion::Identity(), transform(), u.pos, true, true);
    }
    // Looks for two board units of equal level, whatever their nations, and raises the merge hint
    // by one at most once per load. Levels 1, 2, 1 raise it, while 1, 2, 3 do not.
    const auto& units = currentSaveData->units;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const bool shared = std::any_of(units.begin(), units.end(),
                                        [&](const Unit& o) { return &o != &units[i] && o.level == units[i].level; });
        if (shared) {
            Saves()->AddToPref(Prefs::MergeHint, 1);
            break;
        }
    }
    if (board) {
        // The storage is filled before the tutorial and the OnLoadUnits listeners run, so they
        // meet the complete state. IsLoaded still answers false to them.
        board->unitStorage.LoadUnits(currentSaveData->storage);
        board->InitTutorial();
        board->OnLoadUnits.Raise();
    }
    isLoaded_ = true;
}

void SaveLoad::Clear() {
    for (auto* man : gameObject().GetComponentsInChildren<Gameplay::Arrowman>(false)) {
        // Switched off first, so a search for active objects, like the one in WriteNow, passes
        // over an archer that is about to be destroyed.
        man->gameObject().SetActive(false);
        world().Destroy(man->gameObject());
    }
}

void SaveLoad::Save() {
    if (savePending_) return;
    savePending_ = true;
    StartCoroutine(SaveProcess());
}

platform::Routine SaveLoad::SaveProcess() {
    co_await platform::NextFrame();
    // Lowered before the write, so a Save asked for while WriteNow runs starts a new one and is
    // not swallowed.
    savePending_ = false;
    WriteNow();
}

void SaveLoad::WriteNow() {
    Merger* board = Board();
    // A record kept without a board in the scene keeps its archers.
    if (!board) {
        WriteRecord(currentSaveData ? currentSaveData->units : std::vector<Unit>{}, false);
        return;
    }
    const auto placed = gameObject().GetComponentsInChildren<ArrowmanData>(false);
    // An emptied board is a real state once the saved one is rebuilt; before
    // that, or once the fight has switched the board off, it is not.
    const bool emptyIsReal = isLoaded_ && board && board->enabled();
    SaveNewData(placed, emptyIsReal);
}

// Takes the archers from the board's own list, not from the search for active children that
// WriteNow makes. An empty list leaves the stored text as it was.
void SaveLoad::SaveDisabled() {
    std::vector<ArrowmanData*> placed;
    if (Merger* board = Board())
        for (const auto& u : board->StartArrowmans())
            if (u) placed.push_back(u.get());
    SaveNewData(placed, false);
}

void SaveLoad::SaveNewData(const std::vector<ArrowmanData*>& placed) { SaveNewData(placed, false); }

void SaveLoad::SaveNewData(const std::vector<ArrowmanData*>& placed, bool writeEmpty) {
    std::vector<Unit> units;
    for (ArrowmanData* a : placed)
        if (a) units.push_back(Unit{a->pos, a->level, a->nation});
    WriteRecord(std::move(units), writeEmpty);
}

// Builds a fresh record, with storage from the board, or from the previous record when there is no
// board. If units is empty and writeEmpty is false, the stored text stays, yet currentSaveData
// still becomes the new record and the saves object is still saved.
void SaveLoad::WriteRecord(std::vector<Unit> units, bool writeEmpty) {
    auto record = std::make_shared<SaveData>();
    record->units = std::move(units);
    if (Merger* board = Board()) record->storage = board->unitStorage.storeUnits;
    else if (currentSaveData && currentSaveData->storage) record->storage = currentSaveData->storage;
    if (currentSaveData) {
        record->openNationTutor = currentSaveData->openNationTutor;
        record->openedNationUnits = currentSaveData->openedNationUnits;
        record->isStorageTutorialComplete = currentSaveData->isStorageTutorialComplete;
    }
    auto* saves = Saves();
    if (!record->units.empty() || writeEmpty) saves->SetPref(Prefs::Saves, ToJson(*record));
    currentSaveData = record;
    saves->Save();
}

void SaveLoad::OnApplicationPause(bool paused) {
    if (!paused) return;
    // During a boss level this branch decides alone: the merge stage saves through SaveDisabled,
    // and other stages write nothing.
    if (const auto boss = MergeLinks::BossStageNow()) {
        if (*boss == MergeLinks::BossStage::Merge) SaveDisabled();
        return;
    }
    // The app may not get another frame in the background: write at once.
    if (auto* follow = Template::CameraFollow::Instance.get();
        follow && follow->GetMode() == Template::CameraFollow::CameraMode::Merge)
        WriteNow();
}

const char* SaveLoad::NationName(EUnitNation nation) {
    const int n = static_cast<int>(nation);
    return n < 0 || n > kLastNation ? "" : kNationNames[n];
}

// Uses the first two letters in lower case, so Viking gives "vi". NoNation takes "ar", which Arab
// would also produce, so Arab gets "ab" to keep the codes distinct.
std::string SaveLoad::NationShortName(EUnitNation nation) {
    const int n = static_cast<int>(nation);
    if (nation == EUnitNation::NoNation) return "ar";
    if (nation == EUnitNation::Arab) return "ab";
    if (n < 0 || n > kLastNation) return "";
    std::string name(kNationNames[n], 2);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Viking 2, NoNation 3 and Viking 1 give "ar3_vi1_vi2". Units whose nation number lies outside the
// table match no pass of the loop and are left out.
std::string SaveLoad::UnitsText(const std::vector<Unit>& list) {
    std::string out;
    for (int nation = 0; nation <= kLastNation; ++nation) {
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

std::string SaveLoad::UnitsText(const std::shared_ptr<UnitList>& list) {
    std::vector<Unit> units;
    if (list)
        for (const UnitRef& u : *list)
            if (u) units.push_back(*u);
    return UnitsText(units);
}

// Without a record this also stores a default one in currentSaveData, which later writes then
// build on. The text is "ar1:" in that case, with nothing after the colon for the empty storage.
std::string SaveLoad::GenerateAnalyticsUnitsString() {
    if (!currentSaveData) {
        currentSaveData = std::make_shared<SaveData>();
        currentSaveData->units.push_back(Unit{});
    }
    return UnitsText(currentSaveData->units) + ":" + UnitsText(currentSaveData->storage);
}

}  // namespace Keldrath_Game
