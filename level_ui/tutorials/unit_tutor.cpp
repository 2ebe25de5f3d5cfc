/*
 * Waits until the board and its save record exist, marks newly opened nations as introduced, and
 * shows a window for one of them. StartObject starts WaitForRecord, which leads to OnInited, which
 * saves the record and hands the chosen nation to Show. Show fills in the icon and caption, waits
 * for a press, plays the animation and closes the window.
 */
#include "level_ui/tutorials/unit_tutor.h"

#include <algorithm>
#include <optional>
#include <string>

#include "battle/merge/merger.h"
#include "battle/merge/save_load.h"
#include "battle/units/arrowman_data.h"
#include "framework/config/game_data_object.h"
#include "framework/config/unit_template.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/localization/localization_manager.h"
#include "level_ui/tutorials/tap_tutor_data.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/image_fade.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Tutorials {

namespace {

using Keldrath_Game::Merger;
using Keldrath_Game::SaveLoad;

// Prefers the running game's root asset and falls back to GetData(). Callers still check the
// result for null.
std::shared_ptr<Template::Scriptable::GameDataObject> Root() {
    if (auto& root = Template::Managers::GameManager::GameData) return root;
    return Template::Scriptable::GameDataObject::GetData();
}

// OnInited dereferences the board, the save and its current data, so all of them must be there,
// and the save loaded, before it may run.
bool RecordReady() {
    SaveLoad* save = SaveLoad::Instance.get();
    return Merger::Instance && save && save->IsLoaded() && save->currentSaveData;
}

}  // namespace

void UnitTutor::StartObject() { StartCoroutine(WaitForRecord()); }

platform::Routine UnitTutor::WaitForRecord() {
    while (!RecordReady()) co_await platform::NextFrame();
    // When RegionSelect() is true, this routine neither records nor announces anything.
    if (!RegionSelect()) OnInited();
}

std::string UnitTutor::UnlockedCaption(EUnitNation nation) {
    using Localization::LocalizationManager;
    const std::string unlocked = LocalizationManager::Word("nation_unlocked").value_or("");
    auto root = Root();
    const auto* plan = root ? root->main.levelsData.get() : nullptr;
    if (plan)
        for (const auto& region : plan->regions)
            if (region.nationType == nation)
                return "<color=yellow>" + LocalizationManager::Word(region.regionName).value_or(region.regionName) +
                       "</color> " + unlocked;
    // Reached without level data or when no region has the nation; the caption is then just the
    // localized word, without a coloured name.
    return unlocked;
}

void UnitTutor::OnInited() {
    // This method is public, so it checks readiness itself instead of relying on WaitForRecord.
    if (!RecordReady()) return;
    Merger* board = Merger::Instance.get();
    SaveLoad* save = SaveLoad::Instance.get();
    // Bound by reference, so a newly made list lands in the save data itself and not in a local
    // copy.
    auto& introduced = save->currentSaveData->openNationTutor;
    if (!introduced) introduced = std::make_shared<SaveLoad::NationList>();
    std::optional<EUnitNation> announce;
    // The bound is inclusive: values 0 to 10 are tested.
    for (int i = 0; i <= kLastNation; ++i) {
        const auto nation = static_cast<EUnitNation>(i);
        if (!board->IsNationOpened(nation)) continue;
        if (std::find(introduced->begin(), introduced->end(), nation) != introduced->end()) continue;
        unopenedNations.push_back(nation);
        introduced->push_back(nation);
        // Each new nation overwrites the one before. If 2 and 5 are both new, both are recorded
        // and 5 gets the window.
        announce = nation;
    }
    save->Save();
    if (announce) StartCoroutine(Show(*announce));
}

platform::Routine UnitTutor::Show(EUnitNation nation) {
    isOpen = true;
    ShowWindow(true);
    TapTutorData* d = data.get();
    if (platform::Image* image = d && d->Icon() ? d->Icon()->gameObject().GetComponent<platform::Image>() : nullptr) {
        auto root = Root();
        const UnitTemplate* unit = root ? root->GetUnit(1, nation, true) : nullptr;
        // The icon is read from the unit's template, so no unit is created. If any link in this
        // chain is missing, the image keeps its present sprite.
        const platform::ObjectTemplate* made = unit ? world().templates().Find(unit->prefab) : nullptr;
        const auto* archer = made ? made->GetComponent<Keldrath_Game::Gameplay::ArrowmanData>() : nullptr;
        if (archer) image->sprite = archer->icon;
    }
    if (platform::Text* caption = d ? d->UnlockedText() : nullptr) caption->SetText(UnlockedCaption(nation));
    co_await platform::WaitSeconds(kTapDelay);
    while (!ScreenHeld()) co_await platform::NextFrame();
    Animate();
    // The window data is fetched again, because frames have passed since `d` was read.
    if (TapTutorData* now = data.get())
        if (platform::RectTransform* icon = now->Icon())
            if (auto* image = icon->gameObject().GetComponent<platform::Image>())
                platform::FadeImage(*image, 0, kIconFadeTime).SetDelay(kIconFadeDelay).SetLink(gameObject());
    // The icon's fade starts after 0.8 s and lasts 0.2 s, so it ends just as this one-second wait
    // does and the window closes.
    co_await platform::WaitSeconds(kAfterTapTime);
    for (auto& w : warning)
        if (auto* o = w.get()) o->SetActive(true);
    ShowWindow(false);
}

}  // namespace Tutorials
