#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace platform {

class Files;

// A small file-backed key/value store for preferences. Loaded on first use;
// changes stay in memory until Save(). A value read with the wrong type reads
// as the default, like common player-preference stores.
class StoredSettings {
public:
    explicit StoredSettings(Files& files, std::string fileName = "settings.json");
    ~StoredSettings();
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    [[nodiscard]] int GetInt(const std::string& key, int defaultValue = 0);
    [[nodiscard]] float GetFloat(const std::string& key, float defaultValue = 0.0f);
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& defaultValue = "");
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    [[nodiscard]] bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes atomically through Files, inside a frame once at its end;
    // false when the write failed (the values stay in memory and dirty).
    bool Save();
    [[nodiscard]] bool dirty() const noexcept { return dirty_; }
    // Drops the in-memory values; the next use reads the file again.
    void Unload();
    [[nodiscard]] std::string FilePath() const;

private:
    using Value = std::variant<int, float, std::string>;
    void EnsureLoaded();

    Files& files_;
    std::string fileName_;
    std::map<std::string, Value> values_;
    bool loaded_ = false;
    bool dirty_ = false;
    // Read by a queued write's listener: false once this store is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
