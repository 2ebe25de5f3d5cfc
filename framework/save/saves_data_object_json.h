#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/save/abstract_saves_data_object.h"

namespace Template::Scriptable {

// The save store in use: every value in memory, written as one JSON file,
// "/Save.json" in the app's data folder, at the caller's save points.
//
// The file never loses progress: it is replaced atomically, the previous good
// file is kept as "/Save.json.bak", and a file that cannot be read (also one
// where no known key holds a value of its type) is moved aside to
// "/Save.json.corrupt-<UTC time>" before the backup is tried; an unreadable
// backup goes to "/Save.json.bak.corrupt-<UTC time>". A file that reads but
// where some keys do not (a value of another type, a counter below zero) is
// kept aside the same way and those keys are taken from the backup where it
// holds them. The backup is only ever replaced by a file that loaded cleanly
// or that this run wrote; while keys stand at defaults in place of damaged
// values, not until the game has written one of them (real progress).
class SavesDataObjectJson : public AbstractSavesDataObject {
public:
    static constexpr const char* kFileName = "/Save.json";
    static constexpr const char* kBackupSuffix = ".bak";
    static constexpr const char* kCorruptSuffix = ".corrupt";

    // One saved value; only the field named by `type` counts.
    struct PrefData {
        std::int32_t type = static_cast<std::int32_t>(PrefType::Int);
        std::int32_t intVal = 0;
        float floatVal = 0;
        std::string strVal;
        bool boolVal = false;

        PrefData() = default;
        explicit PrefData(PrefType t) : type(static_cast<std::int32_t>(t)) {}
        [[nodiscard]] PrefValue Value() const;
        // Back to the default of its type, keeping the type.
        void SetDefault();
        bool operator==(const PrefData&) const = default;
    };

    // The map from key to value in insertion order; the file is written in that order.
    class PrefMap {
    public:
        // Defined out of line: inside the enclosing class the member
        // initializers are not yet known, and clang then takes the map as not
        // default-constructible for std::optional.
        PrefMap();
        [[nodiscard]] PrefData* Find(Prefs key);
        [[nodiscard]] const PrefData* Find(Prefs key) const;
        [[nodiscard]] bool Contains(Prefs key) const { return Find(key) != nullptr; }
        // Appends a key; false (and no change) when it is already present.
        bool Add(Prefs key, PrefData data);
        [[nodiscard]] const std::vector<Prefs>& Order() const noexcept { return order_; }
        [[nodiscard]] std::size_t Size() const noexcept { return order_.size(); }
        [[nodiscard]] bool Empty() const noexcept { return order_.empty(); }

    private:
        std::vector<Prefs> order_;
        std::array<std::optional<PrefData>, kPrefsCount> values_{};
    };

    // Which value fields an entry of the file had, as bits 1 << PrefType:
    // `held` with the JSON type of the field, `wrong` with another one.
    struct FieldsFound {
        std::uint8_t held = 0;
        std::uint8_t wrong = 0;
        [[nodiscard]] bool Holds(PrefType t) const noexcept { return held & (1u << static_cast<int>(t)); }
    };

    // The file record: two parallel lists, entry i of prefsData belongs to key prefsValue[i].
    struct SaveData {
        std::vector<std::int32_t> prefsValue;
        std::vector<PrefData> prefsData;

        // Only key numbers below kPrefsCount are kept, in list order.
        [[nodiscard]] PrefMap GetDictionary() const;
        void FromDictionary(const PrefMap& map);
        // Compact JSON in the file format.
        [[nodiscard]] std::string ToJson() const;
        // Nothing when the text is not a record of this shape, when its lists
        // differ in length or when a key repeats. `found` gets one entry per
        // element of prefsData.
        [[nodiscard]] static std::optional<SaveData> FromJson(const std::string& text,
                                                              std::vector<FieldsFound>* found = nullptr);
    };

    // The type list: which type each key holds. A key it does not list is Int.
    struct SOData {
        struct PrefsData {
            Prefs pref = Prefs::Level;
            PrefType type = PrefType::Int;
            [[nodiscard]] Prefs Pref() const noexcept { return pref; }
            [[nodiscard]] PrefType Type() const noexcept { return type; }
            void SetType(PrefType t) noexcept { type = t; }
            template <class V>
            void Visit(V& v) {
                v("pref", pref);
                v("type", type);
            }
        };

        std::vector<PrefsData> prefsDatas;

        template <class V>
        void Visit(V& v) {
            v("prefsDatas", prefsDatas);
            Invalidate();
        }
        // Every key with the type the game's code uses for it.
        [[nodiscard]] static SOData Standard();

        [[nodiscard]] PrefType GetTypeByPref(Prefs key) const;
        // One default value of the listed type per listed key, in list order.
        [[nodiscard]] PrefMap GetDictionary() const;
        bool TryAdd(Prefs key);
        void Add(PrefsData entry);
        void Remove();
        bool ChangeType(Prefs key, PrefType type);
        [[nodiscard]] int FieldsCount() const noexcept { return static_cast<int>(prefsDatas.size()); }

    private:
        void Invalidate() { lookup_.reset(); }
        mutable std::optional<std::array<PrefType, kPrefsCount>> lookup_;
    };

    SavesDataObjectJson() : fieldsData(SOData::Standard()) {}
    explicit SavesDataObjectJson(SOData types) : fieldsData(std::move(types)) {}

    // The save file's full path; set again before every load and write.
    static inline std::string Path;
    // Whether the latest write of the save file in this world failed.
    static inline bool LastWriteFailed = false;
    // Whether this world's record came, whole or in part, from the backup
    // file: what was saved after the backup was written is gone (the store
    // says so for the purchases it confirmed meanwhile).
    static inline bool RestoredFromBackup = false;

    bool ApplySet(Prefs key, const PrefValue& value) override;
    bool ApplyAdd(Prefs key, const PrefValue& value) override;
    bool ApplySub(Prefs key, const PrefValue& value) override;
    [[nodiscard]] PrefValue GetPref(Prefs key) override;
    // The file and its backup are written as the last call of a frame leaves
    // them, once, when the frame ends.
    bool Save() override;
    void WhenSaved(std::function<void(bool written)> landed) override;

    // Every key back to its type's default, then written; false when the write failed.
    bool Clear();
    // Forgets the loaded values and loads the file again.
    void Reset();
    void LoadCheck();
    [[nodiscard]] bool IsLoaded() const noexcept { return prefsData.has_value(); }

    [[nodiscard]] SOData& FieldsData() noexcept { return fieldsData; }
    // Authoring aids; the store is loaded first.
    [[nodiscard]] PrefData* GetLoadedPrefData(Prefs key);
    bool ChangeLoadPrefsDataType(Prefs key, PrefType type);

    [[nodiscard]] const SaveData& saveRecord() const noexcept { return saveData; }

    // The authored part of the store asset: its type list.
    template <class V>
    void Visit(V& v) {
        v("fieldsData", fieldsData);
    }
    [[nodiscard]] static std::string BackupPath() { return Path + kBackupSuffix; }
    // The names unreadable files of `path` are kept under, oldest first.
    [[nodiscard]] static std::vector<std::string> KeptAsidePaths(const std::string& path);

private:
    // Clean: good with every entry's value of its key's type.
    enum class ReadResult { Missing, Bad, Good, Clean };
    void Init();
    // `damaged` gets the keys of a Good file whose values did not read (they
    // stand at their defaults in `out`).
    ReadResult TryRead(const std::string& path, SaveData& out, std::string& text,
                       std::vector<Prefs>* damaged = nullptr);
    // Takes each damaged key from the backup where it reads there; the keys
    // still at their defaults afterwards hold the backup.
    void RepairFromBackup(const std::vector<Prefs>& damaged);
    static void KeepAside(const std::string& path, const char* what);
    void NoteWritten(Prefs key);
    void AddPrefs();
    static void SetPath();
    static bool InvalidType(Prefs key, const PrefValue& value, const char* operation);

    SOData fieldsData;
    SaveData saveData;
    std::optional<PrefMap> prefsData;
    // Hears the queued write of the save file.
    void Written(bool ok);

    // The text last read from or written to the save file: the good file that
    // the next save keeps as the backup.
    std::string lastGoodText_;
    // Keys at their defaults in place of damaged values: until the game
    // writes one of them, no save replaces the backup.
    std::array<bool, kPrefsCount> defaulted_{};
    bool holdBackup_ = false;
    // The text queued for the save file in this frame, not yet on disk.
    std::optional<std::string> queuedText_;
    bool queuedHeld_ = false;  // queued while the backup was held
    // Read by a queued write's listener: false once this store is gone. A copy
    // has a token of its own.
    struct Alive {
        std::shared_ptr<bool> alive = std::make_shared<bool>(true);
        Alive() = default;
        Alive(const Alive&) : Alive() {}
        Alive& operator=(const Alive&) { return *this; }
        ~Alive() { *alive = false; }
    } alive_;
};

}  // namespace Template::Scriptable
