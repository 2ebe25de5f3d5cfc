#include "level_ui/tutorials/merger_tutorial.h"

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/merge/merger.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"

using Keldrath_Game::Merger;
using Keldrath_Game::Gameplay::ArrowmanData;
using Keldrath_Game::Gameplay::BastionMans;

namespace {

Template::Scriptable::AbstractSavesDataObject* Saves() {
    if (auto& data = Template::Managers::GameManager::GameData; data && data->main.saves) return data->main.saves.get();
    return Template::Scriptable::GameDataObject::GetData()->main.saves.get();
}

}  // namespace

ArrowmanData* MergerTutorial::First() const noexcept {
    return mansAnimated.size() > 0 ? mansAnimated[0].get() : nullptr;
}

ArrowmanData* MergerTutorial::Second() const noexcept {
    return mansAnimated.size() > 1 ? mansAnimated[1].get() : nullptr;
}

void MergerTutorial::Init(const std::vector<platform::Ref<ArrowmanData>>& unitPoses, Merger& merger) {
    // A second call in one scene starts from no pair: a stale pair would be
    // highlighted again, and a third entry would have no highlight of its own.
    if (Loop) merger.StopCoroutine(Loop);
    Loop = {};
    Pose(false);
    mansAnimated.clear();
    auto* saves = Saves();
    if (saves->GetInt(Prefs::CompletedLevels) < kMinLevel || saves->GetInt(Prefs::MergeHint) < kMinHints) return;
    for (std::size_t i = 0; i < unitPoses.size(); ++i) {
        ArrowmanData* a = unitPoses[i].get();
        if (!a || a->level == kTopLevel) continue;
        std::vector<ArrowmanData*> same{a};
        for (std::size_t j = i + 1; j < unitPoses.size(); ++j) {
            ArrowmanData* b = unitPoses[j].get();
            if (b && b->level == a->level && b->nation == a->nation) same.push_back(b);
        }
        if (same.size() < kPair) continue;
        for (int k = 0; k < kPair; ++k) mansAnimated.emplace_back(same[static_cast<std::size_t>(k)]);
        // The routine runs on the board, so it ends with the board.
        Loop = merger.StartCoroutine(LoopUpdate(&merger));
        return;
    }
}

void MergerTutorial::Pose(bool on) {
    for (const auto& ref : mansAnimated)
        if (ArrowmanData* d = ref.get())
            if (auto* man = d->man.get()) man->SetTutorial(on);
}

void MergerTutorial::Hide(bool remove, Merger& merger) {
    if (remove) Saves()->SetPref(Prefs::MergeHint, 0);
    Pose(false);
    for (const auto& fx : particles)
        if (auto* o = fx.get()) o->SetActive(false);
    if (Loop) merger.StopCoroutine(Loop);
    Loop = {};
}

platform::Routine MergerTutorial::LoopUpdate(platform::Ref<Merger> merger) {
    for (std::size_t i = 0; i < particles.size() && i < mansAnimated.size(); ++i) {
        platform::GameObject* fx = particles[i].get();
        ArrowmanData* d = mansAnimated[i].get();
        if (!fx || !d) continue;
        fx->SetActive(true);
        fx->transform().SetPosition(d->transform().position());
    }
    mans = nullptr;
    if (auto* level = Template::Managers::GameManager::CurrentLevel.get())
        if (auto* side = Keldrath_Game::Gameplay::Bastion::Of(level->Player())) mans = side->GetMans();
    if (!mans)
        if (Merger* board = merger.get()) mans = board->gameObject().GetComponent<BastionMans>();
    // The battle's armies are already collected: the highlight stays, no pose.
    if (BastionMans* side = mans.get(); side && !side->Arrowmans.empty()) co_return;
    while (true) {
        if (!First() || !Second()) {
            Loop = {};
            if (Merger* board = merger.get()) Hide(true, *board);
            co_return;
        }
        Pose(true);
        co_await platform::WaitSeconds(kPoseEvery);
    }
}
