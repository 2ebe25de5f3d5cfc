/*
 * Keeps the saved values in memory, one entry per key, and writes them as a JSON file with a
 * backup beside it. The first access loads through LoadCheck and Init, which try the main file,
 * then the backup, and else start from defaults; AddPrefs then gives every key an entry of the
 * right type. Reads and changes work on prefsData, and changes reach the disk only through Save,
 * which copies them into saveData and queues the text for the end of the frame. Written hears the
 * result, notes the text that may become the next backup and releases the waiting callbacks.
 */
#include "framework/save/saves_data_object_json.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string_view>

#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/io/files.h"
#include "platform/json/json.h"
#include "platform/log/log.h"

namespace Template::Scriptable {

// These statics are shared by all stores. A LastWriteFailed left at true would make WhenSaved
// report a failure when no write is waiting.
KELDRATH_STATIC_RESET(SavesDataObjectJson) {
    SavesDataObjectJson::Path.clear();
    SavesDataObjectJson::LastWriteFailed = false;
    SavesDataObjectJson::RestoredFromBackup = false;
}

namespace {

// An entry holds its type as a plain integer because the file may contain any number there. Being
// constexpr, this can serve as a case label in the switches below.
constexpr std::int32_t TypeNumber(PrefType t) { return static_cast<std::int32_t>(t); }

// Integer arithmetic on saved counters saturates: a wrapped coin count would
// turn a fortune into a debt.
std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b) {
    // The sum is made in 64 bits and then clamped: 2147483647 + 5 stays 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Truncates toward zero; values beyond the integer range clamp instead of
// being undefined.
std::int64_t TruncateToInt(double v) {
    // NaN has no integer value and casting it is undefined, so it is handled before the cast.
    if (std::isnan(v)) return 0;
    // The bounds are wider than 32 bits so that SaturatingAdd can cross the whole range:
    // -2147483648 plus a huge float still ends at 2147483647, where a 32-bit bound here would give
    // -1. For ordinary values, 2.9 gives 2 and -2.7 gives -2.
    return static_cast<std::int64_t>(std::clamp(std::trunc(v), -4294967296.0, 4294967296.0));
}

// Casting a double beyond the float range is undefined, so a value such as 1e300 from the file
// becomes the largest float.
float ToFloat(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<float>(std::clamp<double>(v, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()));
}

// Makes one pass from left to right and does not search the result again: taking "ab" out of
// "aabb" leaves "ab". The empty part is refused first because find would match it at every
// position without moving on.
void RemoveAll(std::string& text, std::string_view part) {
    if (part.empty()) return;
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (std::size_t hit; (hit = text.find(part, pos)) != std::string::npos; pos = hit + part.size())
        out.append(text, pos, hit - pos);
    // Copies what follows the last match, or the whole text when there was none.
    out.append(text, pos, std::string::npos);
    text = std::move(out);
}

// A JSON number that reads back as the same float; integral values keep a
// ".0", as the saves already on players' devices hold them. NaN and infinity are not JSON: written as
// they are, the file could never be read again, so they become 0 and the
// largest float.
std::string FloatJson(float v) {
    if (std::isnan(v)) return "0.0";
    if (std::isinf(v)) v = v > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
    std::string s = FloatToText(v);
    // 3 is written as "3.0", while "2.5" and "1e+20" already read as floats and stay as they are.
    if (s.find_first_of(".eE") == std::string::npos) s += ".0";
    return s;
}

std::string StringJson(const std::string& s) {
    // Bytes that are not UTF-8 are replaced rather than making the save throw.
    return platform::Json(s).dump(-1, ' ', false, platform::Json::error_handler_t::replace);
}

// Reads any JSON number as a 32-bit integer, clamping instead of wrapping: 3000000000 gives
// 2147483647. Anything that is not a number gives 0.
std::int32_t ClampedInt(const platform::Json& j) {
    if (j.is_number_integer()) {
        // Unsigned numbers need their own branch: one above the signed 64-bit range would turn
        // negative if read as int64 and then clamp to the wrong end.
        if (j.is_number_unsigned())
            return static_cast<std::int32_t>(std::min<std::uint64_t>(j.get<std::uint64_t>(),
                                                                      std::numeric_limits<std::int32_t>::max()));
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(j.get<std::int64_t>(),
                                                                  std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    }
    if (j.is_number_float())
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(TruncateToInt(j.get<double>()),
                                                                  std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    return 0;
}

// Counts that only grow from zero: a value below zero in the file is damage
// (a hand edit, a wrapped write), not progress.
bool IsCounter(Prefs key) {
    // TryRead asks this only for keys of type Int. A key belongs here only if a negative value can
    // never be right for it, since such a value is replaced on load.
    switch (key) {
        case Prefs::Level:
        case Prefs::CompletedLevels:
        case Prefs::Points:
        case Prefs::StartsCount:
        case Prefs::BuyCount:
        case Prefs::RateUsWindowShowTimes:
        case Prefs::EnemyKilled:
        case Prefs::HeadShotsCount:
        case Prefs::BalloonsDead:
        case Prefs::HorsesKilled:
        case Prefs::BombUseCount:
        case Prefs::MergeCount:
        case Prefs::KeysCount:
        case Prefs::RewardSkips:
        case Prefs::PlayedBonusesCount:
        case Prefs::Gems: return true;
        default: return false;
    }
}

}  // namespace

// ---- PrefData ----

PrefValue SavesDataObjectJson::PrefData::Value() const {
    // Only the field that matches the type counts; the other three may hold leftovers from the
    // file. A type number outside the four reads as integer 0.
    switch (type) {
        case TypeNumber(PrefType::String): return PrefValue(strVal);
        case TypeNumber(PrefType::Int): return PrefValue(intVal);
        case TypeNumber(PrefType::Float): return PrefValue(floatVal);
        case TypeNumber(PrefType::Bool): return PrefValue(boolVal);
        default: return PrefValue(0);
    }
}

// Resets the field in use and leaves the other three, which ToJson still writes.
void SavesDataObjectJson::PrefData::SetDefault() {
    switch (type) {
        case TypeNumber(PrefType::String): strVal.clear(); break;
        case TypeNumber(PrefType::Int): intVal = 0; break;
        case TypeNumber(PrefType::Float): floatVal = 0; break;
        case TypeNumber(PrefType::Bool): boolVal = false; break;
        default: break;
    }
}

// ---- PrefMap ----

SavesDataObjectJson::PrefMap::PrefMap() = default;

// Null means either a number outside Prefs or a key without an entry. The pointer leads into the
// map itself, so writing through it changes the stored value.
SavesDataObjectJson::PrefData* SavesDataObjectJson::PrefMap::Find(Prefs key) {
    const int n = PrefNumber(key);
    if (!IsValidPref(n)) return nullptr;
    auto& slot = values_[static_cast<std::size_t>(n)];
    return slot ? &*slot : nullptr;
}

const SavesDataObjectJson::PrefData* SavesDataObjectJson::PrefMap::Find(Prefs key) const {
    const int n = PrefNumber(key);
    if (!IsValidPref(n)) return nullptr;
    const auto& slot = values_[static_cast<std::size_t>(n)];
    return slot ? &*slot : nullptr;
}

// The first entry of a key wins: a second Add changes nothing and returns false. The slot and
// order_ are filled together, so each key in Order() has an entry and appears once.
bool SavesDataObjectJson::PrefMap::Add(Prefs key, PrefData data) {
    const int n = PrefNumber(key);
    if (!IsValidPref(n) || values_[static_cast<std::size_t>(n)]) return false;
    values_[static_cast<std::size_t>(n)] = std::move(data);
    order_.push_back(key);
    return true;
}

// ---- SaveData ----

SavesDataObjectJson::PrefMap SavesDataObjectJson::SaveData::GetDictionary() const {
    // The two lists are paired by position, and the shorter one sets the length. Key numbers this
    // enumeration does not have, such as 70, are dropped here and so are gone from the file after
    // the next Save.
    PrefMap map;
    const std::size_t n = std::min(prefsValue.size(), prefsData.size());
    for (std::size_t i = 0; i < n; ++i)
        if (IsValidPref(prefsValue[i])) map.Add(static_cast<Prefs>(prefsValue[i]), prefsData[i]);
    return map;
}

// Rebuilds both lists in the map's order, so keys keep the position they had in the loaded file.
// Find cannot return null here, as Order() lists only keys that have an entry.
void SavesDataObjectJson::SaveData::FromDictionary(const PrefMap& map) {
    prefsValue.clear();
    prefsData.clear();
    for (Prefs key : map.Order()) {
        prefsValue.push_back(PrefNumber(key));
        prefsData.push_back(*map.Find(key));
    }
}

// Each entry is written with all five fields, whatever its type. Level at 3, with its other fields
// at zero, gives key 0 in the first list and type 1, intVal 3, floatVal 0.0, an empty strVal and
// boolVal false in the second.
std::string SavesDataObjectJson::SaveData::ToJson() const {
    std::string out = "{\"prefsValue\":[";
    for (std::size_t i = 0; i < prefsValue.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(prefsValue[i]);
    }
    out += "],\"prefsData\":[";
    for (std::size_t i = 0; i < prefsData.size(); ++i) {
        const PrefData& d = prefsData[i];
        if (i) out += ',';
        out += "{\"type\":" + std::to_string(d.type) + ",\"intVal\":" + std::to_string(d.intVal) +
               ",\"floatVal\":" + FloatJson(d.floatVal) + ",\"strVal\":" + StringJson(d.strVal) +
               ",\"boolVal\":" + (d.boolVal ? "true" : "false") + "}";
    }
    out += "]}";
    return out;
}

// Damage to the structure rejects the whole text, while a single field of the wrong type only
// marks its entry. When given, `found` receives one item per entry of prefsData, in the same
// order, so TryRead can judge each key by the type the game expects. A list that is absent or null
// reads as empty.
std::optional<SavesDataObjectJson::SaveData> SavesDataObjectJson::SaveData::FromJson(
    const std::string& text, std::vector<FieldsFound>* found) {
    const auto parsed = platform::ParseJson(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const platform::Json& root = *parsed;
    if (found) found->clear();
    SaveData record;
    if (auto it = root.find("prefsValue"); it != root.end() && !it->is_null()) {
        if (!it->is_array()) return std::nullopt;
        for (const auto& k : *it) {
            if (!k.is_number_integer()) return std::nullopt;
            record.prefsValue.push_back(ClampedInt(k));
        }
    }
    if (auto it = root.find("prefsData"); it != root.end() && !it->is_null()) {
        if (!it->is_array()) return std::nullopt;
        for (const auto& e : *it) {
            if (!e.is_object()) return std::nullopt;
            PrefData d;
            FieldsFound fields;
            // A field of the wrong JSON type reads as its default and is noted.
            const auto field = [&](const char* name, PrefType type, auto isType, auto read) {
                const auto f = e.find(name);
                if (f == e.end()) return;
                // One bit per type number: Int is 1 and sets bit value 2, Bool is 3 and sets 8. An
                // absent field sets neither mask.
                const auto bit = static_cast<std::uint8_t>(1u << TypeNumber(type));
                if (isType(*f)) {
                    read(*f);
                    fields.held |= bit;
                } else {
                    fields.wrong |= bit;
                }
            };
            // The type in the file is only taken over here; AddPrefs later replaces it when it
            // differs from the configured one.
            if (auto f = e.find("type"); f != e.end() && f->is_number()) d.type = ClampedInt(*f);
            field("intVal", PrefType::Int, [](const platform::Json& j) { return j.is_number(); },
                  [&](const platform::Json& j) { d.intVal = ClampedInt(j); });
            field("floatVal", PrefType::Float, [](const platform::Json& j) { return j.is_number(); },
                  [&](const platform::Json& j) { d.floatVal = ToFloat(j.get<double>()); });
            field("strVal", PrefType::String, [](const platform::Json& j) { return j.is_string(); },
                  [&](const platform::Json& j) { d.strVal = j.get<std::string>(); });
            field("boolVal", PrefType::Bool, [](const platform::Json& j) { return j.is_boolean(); },
                  [&](const platform::Json& j) { d.boolVal = j.get<bool>(); });
            record.prefsData.push_back(std::move(d));
            if (found) found->push_back(fields);
        }
    }
    // Keys and entries belong together only by position, so with unequal lengths no pairing could
    // be relied on.
    if (record.prefsValue.size() != record.prefsData.size()) return std::nullopt;
    // A sorted copy brings equal keys next to each other and leaves the order of the record as it
    // was. A key listed twice rejects the record, as nothing tells which entry is the right one.
    std::vector<std::int32_t> sorted = record.prefsValue;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return std::nullopt;
    return record;
}

// ---- SOData ----

SavesDataObjectJson::SOData SavesDataObjectJson::SOData::Standard() {
    SOData list;
    list.prefsDatas.reserve(kPrefsCount);
    for (int n = 0; n < kPrefsCount; ++n) {
        const auto key = static_cast<Prefs>(n);
        list.prefsDatas.push_back({key, RequiredPrefType(key)});
    }
    return list;
}

// Builds the table on the first call and answers from it afterwards. Keys without an entry are
// Int, and where a key is listed twice the first entry counts.
PrefType SavesDataObjectJson::SOData::GetTypeByPref(Prefs key) const {
    if (!lookup_) {
        lookup_.emplace();
        lookup_->fill(PrefType::Int);
        std::array<bool, kPrefsCount> seen{};
        for (const auto& e : prefsDatas) {
            const int n = PrefNumber(e.pref);
            if (!IsValidPref(n) || seen[static_cast<std::size_t>(n)]) continue;
            seen[static_cast<std::size_t>(n)] = true;
            (*lookup_)[static_cast<std::size_t>(n)] = e.type;
        }
    }
    const int n = PrefNumber(key);
    return IsValidPref(n) ? (*lookup_)[static_cast<std::size_t>(n)] : PrefType::Int;
}

// Add ignores repeated keys, so the first entry wins here as it does in GetTypeByPref.
SavesDataObjectJson::PrefMap SavesDataObjectJson::SOData::GetDictionary() const {
    PrefMap map;
    for (const auto& e : prefsDatas) map.Add(e.pref, PrefData(e.type));
    return map;
}

bool SavesDataObjectJson::SOData::TryAdd(Prefs key) {
    for (const auto& e : prefsDatas)
        if (e.pref == key) return false;
    prefsDatas.push_back({key, PrefType::Int});
    // The lookup table is not rebuilt while it exists, so each change to the list has to drop it
    // or GetTypeByPref would go on giving the old types.
    Invalidate();
    return true;
}

// Does not check for the key: a repeated entry stays in the list, but the earlier one keeps
// deciding the type.
void SavesDataObjectJson::SOData::Add(PrefsData entry) {
    prefsDatas.push_back(entry);
    Invalidate();
}

// Takes off the last entry, whichever key it has; an empty list stays empty.
void SavesDataObjectJson::SOData::Remove() {
    if (!prefsDatas.empty()) prefsDatas.pop_back();
    Invalidate();
}

// Changes the first entry of the key, the one the lookups use. False means the key is not listed.
bool SavesDataObjectJson::SOData::ChangeType(Prefs key, PrefType type) {
    for (auto& e : prefsDatas) {
        if (e.pref == key) {
            e.type = type;
            Invalidate();
            return true;
        }
    }
    return false;
}

// ---- the store ----

void SavesDataObjectJson::SetPath() { Path = platform::World::Current().files().DataPath() + kFileName; }

bool SavesDataObjectJson::InvalidType(Prefs key, const PrefValue& value, const char* operation) {
    // Indexed by the alternative held in PrefValue::Storage, so the order must follow that
    // variant. A float set on Level logs "set of float on Level".
    static constexpr const char* kKinds[] = {"nothing", "text", "integer", "float", "boolean"};
    platform::LogError(std::string("Save Data: invalid type; ") + operation + " of " +
                       kKinds[value.storage().index()] + " on " + std::string(PrefName(key)));
    return false;
}

// Reads one save file and grades it. Missing and Bad give no record, and `out` and `text` are then
// left untouched. Clean means every known key held a usable value; Good means some did not, and
// those keys are listed in `damaged`. The list may also be filled when the result is Bad, so it
// counts only after a Good or Clean result.
SavesDataObjectJson::ReadResult SavesDataObjectJson::TryRead(const std::string& path, SaveData& out,
                                                             std::string& text, std::vector<Prefs>* damaged) {
    if (damaged) damaged->clear();
    auto& files = platform::World::Current().files();
    if (!files.Exists(path)) return ReadResult::Missing;
    auto content = files.ReadText(path);
    if (!content) return ReadResult::Bad;
    // This also catches a file of zero length, for which all_of is true.
    if (std::all_of(content->begin(), content->end(), [](unsigned char c) { return std::isspace(c); }))
        return ReadResult::Bad;
    std::vector<FieldsFound> found;
    auto record = SaveData::FromJson(*content, &found);
    if (!record || record->prefsValue.empty()) return ReadResult::Bad;
    // A file where no key the game knows holds a value of its type would
    // silently reset every key: it is treated as unreadable.
    bool usable = false;
    bool clean = true;
    for (std::size_t i = 0; i < record->prefsValue.size(); ++i) {
        // Unknown keys neither spoil the grade nor make the file usable: a file with nothing but
        // unknown keys ends as Bad.
        if (!IsValidPref(record->prefsValue[i])) continue;
        const auto key = static_cast<Prefs>(record->prefsValue[i]);
        // The expected type comes from the configured list and not from the entry. An Int key
        // stored with type 0 but with intVal 5 is judged by its intVal, and keeps the 5 once
        // AddPrefs has corrected the type.
        const PrefType type = fieldsData.GetTypeByPref(key);
        PrefData& entry = record->prefsData[i];
        // A negative counter proves that the file does hold values, so it counts as usable, yet
        // the key is listed as damaged so that the backup can supply a better number.
        if (found[i].Holds(type) && type == PrefType::Int && IsCounter(key) && entry.intVal < 0) {
            platform::LogWarning("Save Data: " + std::string(PrefName(key)) + " in " + path + " is " +
                                 std::to_string(entry.intVal) + ", below zero; read as 0");
            entry.intVal = 0;
            usable = true;
            clean = false;
            if (damaged) damaged->push_back(key);
            continue;
        }
        if (found[i].Holds(type)) {
            usable = true;
            continue;
        }
        clean = false;
        if (damaged) damaged->push_back(key);
        platform::LogWarning("Save Data: " + std::string(PrefName(key)) + " in " + path +
                             " has no value of its type; read as the default");
    }
    if (!usable) {
        platform::LogWarning("Save Data: no key in " + path + " holds a value of its type");
        return ReadResult::Bad;
    }
    out = std::move(*record);
    text = std::move(*content);
    return clean ? ReadResult::Clean : ReadResult::Good;
}

std::vector<std::string> SavesDataObjectJson::KeptAsidePaths(const std::string& path) {
    auto& files = platform::World::Current().files();
    const std::filesystem::path p(path);
    const std::string folder = p.has_parent_path() ? p.parent_path().string() : std::string(".");
    // Must match the name KeepAside builds, up to the time stamp.
    const std::string prefix = p.filename().string() + kCorruptSuffix + "-";
    std::vector<std::string> out;
    for (const auto& name : files.List(folder))
        if (name.rfind(prefix, 0) == 0) out.push_back(folder + "/" + name);
    // The names hold the time as digits of one width: text order is time order,
    // and a same-second repeat ("-2") sorts after its first.
    return out;
}

// Moves the file instead of copying it, so afterwards the path is free for a new save. A failed
// move is logged and the caller carries on.
void SavesDataObjectJson::KeepAside(const std::string& path, const char* what) {
    auto& world = platform::World::Current();
    auto& files = world.files();
    // Time-stamped, so a file damaged later never replaces one damaged earlier.
    const std::string stamped = path + kCorruptSuffix + "-" + world.clock().UtcNow().ToString("yyyyMMdd'-'HHmmss");
    std::string target = stamped;
    // The first free name is taken: when the stamped name exists, "-2" is tried, then "-3".
    for (int n = 2; files.Exists(target); ++n) target = stamped + "-" + std::to_string(n);
    if (files.Rename(path, target))
        platform::LogWarning(std::string("Save Data: ") + what + " moved to " + target);
    else
        platform::LogError(std::string("Save Data: ") + what + " could not be moved aside: " + path);
}

// Runs after prefsData has been filled by AddPrefs, because it writes into those entries and
// compares their types. Each damaged key takes the backup's entry where that one is sound; the
// rest keep their default and are marked in defaulted_, which holds the backup file as it is.
void SavesDataObjectJson::RepairFromBackup(const std::vector<Prefs>& damaged) {
    SaveData backup;
    std::string text;
    std::vector<Prefs> backupDamaged;
    const ReadResult read = TryRead(Path + kBackupSuffix, backup, text, &backupDamaged);
    const bool readable = read == ReadResult::Good || read == ReadResult::Clean;
    // With an unreadable backup the map is empty, so every damaged key falls through to the
    // default.
    const PrefMap from = readable ? backup.GetDictionary() : PrefMap{};
    for (Prefs key : damaged) {
        const PrefData* kept = from.Find(key);
        PrefData* entry = prefsData->Find(key);
        // A key damaged in the backup as well is in its map too, but only with a default, so it
        // has to be ruled out by the list. The type must match because the whole entry is copied,
        // its type included.
        if (kept && entry && std::find(backupDamaged.begin(), backupDamaged.end(), key) == backupDamaged.end() &&
            kept->type == entry->type) {
            *entry = *kept;
            platform::LogWarning("Save Data: " + std::string(PrefName(key)) + " taken from the backup save file");
            RestoredFromBackup = true;
            continue;
        }
        defaulted_[static_cast<std::size_t>(PrefNumber(key))] = true;
        holdBackup_ = true;
    }
}

// Ends the hold on the backup at the first change to a key that was loaded as a default. Changes
// to other keys leave the hold in place, since the backup may still have the only real value of a
// defaulted key.
void SavesDataObjectJson::NoteWritten(Prefs key) {
    const int n = PrefNumber(key);
    if (holdBackup_ && IsValidPref(n) && defaulted_[static_cast<std::size_t>(n)]) {
        holdBackup_ = false;
        defaulted_.fill(false);
    }
}

// Loads the store in order of preference: a clean main file, a main file mended from the backup,
// the backup alone, and last a fresh record. Each of these paths sets prefsData before it calls
// Save, because Save calls LoadCheck and would otherwise come back here.
void SavesDataObjectJson::Init() {
    SetPath();
    const std::string mainPath = Path;
    SaveData record;
    std::string text;
    std::vector<Prefs> damaged;
    // Reset can run this again, so marks from an earlier load are cleared first.
    holdBackup_ = false;
    defaulted_.fill(false);
    const auto use = [&](ReadResult result) {
        saveData = std::move(record);
        prefsData = saveData.GetDictionary();
        AddPrefs();
        // A file read with defaults in place of damaged entries must not
        // become the backup: the backup may hold those values.
        lastGoodText_ = result == ReadResult::Clean ? std::move(text) : std::string();
    };
    const ReadResult main = TryRead(mainPath, record, text, &damaged);
    if (main == ReadResult::Clean) {
        use(main);
        return;
    }
    if (main == ReadResult::Good) {
        // Some keys did not read: the file is kept aside as it was, those
        // keys come from the backup where it has them, and the mended record
        // is written at once.
        use(main);
        // Comes after `use`, which creates the entries to mend, and before Save, which writes the
        // mended record.
        RepairFromBackup(damaged);
        // Done before Save queues its write, so that the damaged file is moved away and not
        // overwritten.
        KeepAside(mainPath, "save file with damaged keys");
        Save();
        return;
    }
    // Kept for inspection and so the backup below is not overwritten by it.
    if (main == ReadResult::Bad) KeepAside(mainPath, "unreadable save file");
    const std::string backupPath = mainPath + kBackupSuffix;
    // TryRead empties `damaged` first, so below it lists only what was wrong in the backup.
    const ReadResult backup = TryRead(backupPath, record, text, &damaged);
    if (backup == ReadResult::Good || backup == ReadResult::Clean) {
        platform::LogWarning("Save Data: progress restored from the backup save file");
        RestoredFromBackup = true;
        use(backup);
        // No other file is left to take these keys from. They stay at their default, and the hold
        // keeps the backup from being replaced by a text with those defaults in it.
        for (Prefs key : damaged) defaulted_[static_cast<std::size_t>(PrefNumber(key))] = true;
        holdBackup_ = !damaged.empty();
        Save();
        return;
    }
    if (backup == ReadResult::Bad) KeepAside(backupPath, "unreadable backup save file");
    // Neither file gave a record: all keys start at their default and are saved at once.
    Clear();
}

// Makes sure each key from 0 to 67 has an entry of its configured type, which is why later lookups
// find every valid key. Keys from the file keep their place and missing ones are added at the end.
// Correcting a type does not touch the fields, so an intVal of 7 under a wrong type becomes
// readable again.
void SavesDataObjectJson::AddPrefs() {
    if (!prefsData) prefsData.emplace();
    for (int n = 0; n < kPrefsCount; ++n) {
        const auto key = static_cast<Prefs>(n);
        const PrefType type = fieldsData.GetTypeByPref(key);
        PrefData* entry = prefsData->Find(key);
        if (!entry) prefsData->Add(key, PrefData(type));
        else if (entry->type != TypeNumber(type)) entry->type = TypeNumber(type);
    }
}

bool SavesDataObjectJson::Clear() {
    // Fills prefsData itself instead of calling LoadCheck: Init ends in this method when no file
    // is readable, and loading here would lead back to Init.
    if (!prefsData) {
        if (!saveData.prefsValue.empty() && fieldsData.FieldsCount() > 0) prefsData = fieldsData.GetDictionary();
        else prefsData.emplace();
    }
    AddPrefs();
    // Relies on AddPrefs having run, so that the loop reaches every key with its right type.
    for (Prefs key : prefsData->Order()) prefsData->Find(key)->SetDefault();
    return Save();
}

// Queues the current values for the end of the frame and, ahead of them, the previous text as the
// backup. With A on disk, a first save of B queues backup A and file B; a second save of C in the
// same frame makes that backup B and file C. The result here is only that of queuing; Written
// hears how the write itself went.
bool SavesDataObjectJson::Save() {
    // Writing before loading would replace the player's file with an empty record.
    LoadCheck();
    SetPath();
    saveData.FromDictionary(*prefsData);
    std::string text = saveData.ToJson();
    auto& files = platform::World::Current().files();
    // The save file as it stands before this write: queued earlier in the
    // frame, else on disk. Queued writes keep the last content of each file,
    // so a frame's saves leave the backup and the file as its last save would.
    // A text with defaults in place of damaged values never becomes the backup.
    static const std::string kNone;
    const std::string& before = queuedText_ ? (queuedHeld_ ? kNone : *queuedText_) : lastGoodText_;
    // An unchanged text does not touch the backup, which would otherwise become a copy of the save
    // file and lose the older state.
    if (!holdBackup_ && !before.empty() && before != text) {
        const std::string backup = BackupPath();
        (void)files.WriteAtFrameEnd(backup, before, [backup](bool ok) {
            if (!ok) platform::LogWarning("Save Data: could not write the backup save file " + backup);
        });
    }
    queuedText_ = text;
    // Kept with the text because the hold may end before the write lands, and this text would
    // still contain the defaults.
    queuedHeld_ = holdBackup_;
    // The backup lands before the file: a kill between leaves the old file.
    return files.WriteAtFrameEnd(Path, std::move(text), [this, alive = alive_.alive](bool ok) {
        if (*alive) Written(ok);
    });
}

void SavesDataObjectJson::Written(bool ok) {
    // The listeners of one write are all called; the first one settles it.
    if (!queuedText_) return;
    if (ok) {
        // The file now on disk has defaults in it, so the next save must not make it the backup.
        // After a failed write lastGoodText_ stays, as the old file still stands.
        if (queuedHeld_) lastGoodText_.clear();
        else lastGoodText_ = std::move(*queuedText_);
    } else {
        platform::LogError("Save Data: could not write the save file " + Path);
    }
    LastWriteFailed = !ok;
    // Cleared before the callbacks run: one of them may call Save, and its newly queued text must
    // not be erased here.
    queuedText_.reset();
    WriteLanded(ok);
}

void SavesDataObjectJson::WhenSaved(std::function<void(bool)> landed) {
    if (!landed) return;
    // Answers at once with the last result when no text is queued or the file system has no write
    // of this path to wait for. `landed` is not moved into the call because it may still have to
    // be called here.
    if (!queuedText_ || !platform::World::Current().files().WhenWritten(Path, landed)) landed(!LastWriteFailed);
}

// Reads the files again; values changed since the last save are dropped.
void SavesDataObjectJson::Reset() {
    prefsData.reset();
    Init();
}

void SavesDataObjectJson::LoadCheck() {
    // An empty prefsData means that nothing has been loaded yet, so the first read or change
    // triggers the load.
    if (!prefsData) Init();
}

// Gives direct access to the entry. Changes made through the pointer raise no OnPrefChanged, and
// Reset replaces the entries it points into.
SavesDataObjectJson::PrefData* SavesDataObjectJson::GetLoadedPrefData(Prefs key) {
    LoadCheck();
    return prefsData->Find(key);
}

// Switches which field is read and converts nothing: an Int entry of 5 changed to Float reads its
// floatVal. It affects only the loaded entry, as the next load applies the configured type again.
bool SavesDataObjectJson::ChangeLoadPrefsDataType(Prefs key, PrefType type) {
    PrefData* entry = GetLoadedPrefData(key);
    if (!entry) return false;
    entry->type = TypeNumber(type);
    return true;
}

PrefValue SavesDataObjectJson::GetPref(Prefs key) {
    LoadCheck();
    const PrefData* entry = prefsData->Find(key);
    // After loading, only a number outside Prefs has no entry; it reads as integer 0.
    return entry ? entry->Value() : PrefValue(0);
}

// Takes only a value of the entry's own type and converts nothing: MusicVolume accepts 1.0f but
// refuses the integer 1.
bool SavesDataObjectJson::ApplySet(Prefs key, const PrefValue& value) {
    LoadCheck();
    PrefData* entry = prefsData->Find(key);
    if (!entry) return false;
    NoteWritten(key);
    switch (entry->type) {
        case TypeNumber(PrefType::String):
            // Nothing counts as no text, so a null text pointer passed to SetPref clears the
            // value.
            if (value.IsNone()) entry->strVal.clear();
            else if (value.IsString()) entry->strVal = value.AsString();
            else return InvalidType(key, value, "set");
            return true;
        case TypeNumber(PrefType::Int):
            if (!value.IsInt()) return InvalidType(key, value, "set");
            entry->intVal = value.AsInt();
            return true;
        case TypeNumber(PrefType::Float):
            if (!value.IsFloat()) return InvalidType(key, value, "set");
            entry->floatVal = value.AsFloat();
            return true;
        case TypeNumber(PrefType::Bool):
            if (!value.IsBool()) return InvalidType(key, value, "set");
            entry->boolVal = value.AsBool();
            return true;
        default: return false;
    }
}

// More lenient than ApplySet: numbers mix, and text takes the text form of any value, so "1," plus
// the integer 5 becomes "1,5".
bool SavesDataObjectJson::ApplyAdd(Prefs key, const PrefValue& value) {
    LoadCheck();
    PrefData* entry = prefsData->Find(key);
    if (!entry) return false;
    NoteWritten(key);
    switch (entry->type) {
        case TypeNumber(PrefType::String):
            if (value.IsNone()) return false;
            entry->strVal += value.ToText();
            return true;
        case TypeNumber(PrefType::Int):
            if (value.IsInt()) entry->intVal = SaturatingAdd(entry->intVal, value.AsInt());
            else if (value.IsFloat()) entry->intVal = SaturatingAdd(entry->intVal, TruncateToInt(value.AsFloat()));
            else return false;
            return true;
        case TypeNumber(PrefType::Float):
            if (value.IsFloat()) entry->floatVal += value.AsFloat();
            else if (value.IsInt()) entry->floatVal += static_cast<float>(value.AsInt());
            else return false;
            return true;
        case TypeNumber(PrefType::Bool):
            if (!value.IsBool()) return InvalidType(key, value, "add");
            // Booleans have no sum, so adding one stores it, just as setting does; ApplySub does
            // the same.
            entry->boolVal = value.AsBool();
            return true;
        default: return false;
    }
}

// As strict as ApplySet: the value must have the entry's type, so a float cannot be taken from an
// integer although it can be added to one.
bool SavesDataObjectJson::ApplySub(Prefs key, const PrefValue& value) {
    LoadCheck();
    PrefData* entry = prefsData->Find(key);
    if (!entry) return false;
    NoteWritten(key);
    switch (entry->type) {
        case TypeNumber(PrefType::String):
            if (!value.IsString()) return InvalidType(key, value, "subtract");
            // Removing empty text would never end; it removes nothing.
            if (value.AsString().empty()) return false;
            RemoveAll(entry->strVal, value.AsString());
            return true;
        case TypeNumber(PrefType::Int):
            if (!value.IsInt()) return InvalidType(key, value, "subtract");
            // Negated in 64 bits, since -2147483648 has no positive counterpart in 32: taking it
            // from 0 gives 2147483648, which then clamps to 2147483647.
            entry->intVal = SaturatingAdd(entry->intVal, -static_cast<std::int64_t>(value.AsInt()));
            return true;
        case TypeNumber(PrefType::Float):
            if (!value.IsFloat()) return InvalidType(key, value, "subtract");
            entry->floatVal -= value.AsFloat();
            return true;
        case TypeNumber(PrefType::Bool):
            if (!value.IsBool()) return InvalidType(key, value, "subtract");
            entry->boolVal = value.AsBool();
            return true;
        default: return false;
    }
}

}  // namespace Template::Scriptable
