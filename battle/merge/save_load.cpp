#include "battle/merge/save_load.h"

#include <algorithm>
#include <cctype>

#include "platform/core/static_reset.h"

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
