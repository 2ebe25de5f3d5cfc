/*
 * Holds the text table and the current language index as static state, which a started manager
 * fills and the static Word lookup reads. Init parses the table, restores the saved index through
 * ChangeLang and, while the save has no stamp, picks a language from the device culture.
 * ChangeLang checks an index, stores it, makes it current and then announces it, so a listener
 * that calls Word already gets the new language.
 */
#include "framework/localization/localization_manager.h"

#include <algorithm>

#include "framework/config/game_data_object.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/io/device.h"
#include "platform/io/files.h"

namespace Localization {

KELDRATH_STATIC_RESET(LocalizationManager) {
    LocalizationManager::loc.reset();
    LocalizationManager::Instance = nullptr;
    LocalizationManager::currentLang = 0;
}

namespace {

std::string BuiltInTable() {
    platform::World* world = platform::World::TryCurrent();
    if (!world) return {};
    auto text = world->files().LoadResourceText(std::string(LocalizationManager::kTableResource));
    if (!text) {
        Print::LogError("Localization table missing: " +
                        std::string(LocalizationManager::kTableResource));
        return {};
    }
    return std::move(*text);
}

bool IsActive(std::string_view code) {
    const auto& active = LocalizationManager::activeLanguages;
    return std::find(active.begin(), active.end(), code) != active.end();
}

}  // namespace

std::optional<std::string> LocalizationManager::Word(std::string_view key) {
    if (!loc) {
        if (LocalizationManager* manager = Instance.get()) {
            manager->Init();
        } else {
            CreateInstance();
        }
        // No manager anywhere: the built-in table still answers, in language 0.
        if (!loc) loc = LocCSVParcer::GetLocalizations(BuiltInTable());
    }
    const std::string* word = loc->GetWordByKey(currentLang, key);
    if (!word) return std::nullopt;
    return *word;
}

void LocalizationManager::CreateInstance() {
    if (Instance) return;
    platform::World* world = platform::World::TryCurrent();
    if (!world) return;
    if (auto* manager = world->FindObjectOfType<LocalizationManager>(true)) manager->Init();
}

std::string LocalizationManager::CurrentLanguageCode() {
    if (!loc || loc->langs.empty()) return {};
    // The empty test above is needed here: with no codes the upper bound would be -1, below the
    // lower one, which std::clamp does not allow.
    const auto index = static_cast<std::size_t>(
        std::clamp(currentLang, 0, static_cast<int>(loc->langs.size()) - 1));
    return loc->langs[index];
}

int LocalizationManager::LanguageCount() noexcept {
    return loc ? static_cast<int>(loc->langs.size()) : 0;
}

std::string LocalizationManager::Data() const {
    return data.empty() ? BuiltInTable() : data;
}

void LocalizationManager::Awake() {
    // Word or CreateInstance may have run Init before this point; Instance is then set and the
    // table is not parsed a second time.
    if (!Instance) Init();
}

void LocalizationManager::OnDestroy() {
    // An idle manager that is destroyed must leave the running one registered. The table stays
    // loaded, so Word still answers.
    if (Instance.get() == this) Instance = nullptr;
}

void LocalizationManager::Init() {
    Instance = this;
    world().DontDestroyOnLoad(gameObject());
    if (!saves) saves = Template::Scriptable::GameDataObject::GetMain().saves.get();

    loc = LocCSVParcer::GetLocalizations(Data());
    if (loc->langs.empty() && !data.empty()) {
        Print::LogWarning("Localization: the replacement table is unreadable; the built-in table is used");
        loc = LocCSVParcer::GetLocalizations(BuiltInTable());
    }
    const int count = static_cast<int>(loc->langs.size());

    int saved = saves ? saves->GetInt(Prefs::CurrentLanguage) : 0;
    // With 3 languages a saved 5 becomes 1. A negative value passes through here and becomes 0 in
    // ChangeLang.
    if (saved >= count) saved = 1;
    ChangeLang(saved);

    // The stamp is written after the choice, so later starts with the same save skip this and keep
    // the stored language.
    if (saves && saves->GetString(Prefs::LastLangDownload).empty()) {
        SetByRegion();
        saves->SetPref(Prefs::LastLangDownload, UtcStamp());
    }
}

void LocalizationManager::ChangeLang(int index) {
    const int count = loc ? static_cast<int>(loc->langs.size()) : 0;
    // The range tests come first so that langs is indexed only within bounds. With codes EN, FR,
    // JA, index 1 is in range but FR is not active, so it becomes 0.
    if (index < 0 || index >= count || !IsActive(loc->langs[static_cast<std::size_t>(index)]))
        index = 0;
    if (saves) saves->SetPref(Prefs::CurrentLanguage, index);
    currentLang = index;
    OnChangeLanguage.Raise(index);
}

void LocalizationManager::SetByRegion() {
    if (!langsComparer) {
        ownedComparer_ = CompareObject::LoadDefault(world().files());
        langsComparer = &*ownedComparer_;
    }
    // Index 0 stands when no entry lists the locale or the table lacks the code found.
    int index = 0;
    if (const auto code = langsComparer->FindLanguage(world().device().locale)) {
        const auto it = std::find(loc->langs.begin(), loc->langs.end(), *code);
        if (it != loc->langs.end()) index = static_cast<int>(it - loc->langs.begin());
    }
    ChangeLang(index);
}

}  // namespace Localization

namespace Localization {

std::string LocalizationManager::UtcStamp() const {
    return world().clock().UtcNow().ToString(Format);
}

}  // namespace Localization
