// A merge-phase frame of a level scene: the largest board stage full, the
// storage window open with 30 units, an archer held under a moving pointer
// and the HUD live. Goal: at most 0.25 ms a frame. The bare merge-phase
// frame is measured beside it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "battle/merge/merger.h"
#include "battle/merge/merger_storage_window.h"
#include "battle/merge/save_load.h"
#include "content/game_content.h"
#include "content/templates/level_canvas.h"
#include "content/testing/scripted_player.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/io/stored_settings.h"
#include "platform/ui/rect_transform.h"
#include "services/consent/user_consent_context.h"
#include "scratch_folder.h"

namespace {

using Keldrath_Game::Merger;
using Keldrath_Game::SaveLoad;

std::unique_ptr<platform::World> MergePhase(const char* dir) {
    static const ScratchFolder folder("merge_bench");
    platform::WorldOptions o;
    o.dataDir = folder.Fresh(dir);  // a fresh save: not the last run's board and storage
    o.echoLog = false;
    auto world = std::make_unique<platform::World>(o);
    // A returning player: no consent window holds the board's input.
    world->settings().SetInt(UCM::UserConsentContext::StoredConsentKey, 1);
    world->settings().SetInt(UCM::UserConsentContext::StoredCmpKey, 1);
    content::RegisterGameContent(*world);
    auto data = Template::Scriptable::GameDataObject::GetData();
    data->main.startByTap = false;
    data->main.saves->SetPref(Prefs::TutorEnd, true);
    world->scenes().LoadScene("Level 3");
    content::testing::ScriptedPlayer player(*world);
    player.StepUntil([] { return SaveLoad::Instance && SaveLoad::Instance->IsLoaded(); }, 300);
    player.Step(10);
    return world;
}

void BM_MergeFrameEmpty(benchmark::State& state) {
    auto world = MergePhase("keldrath_bench_merge_empty");
    for (int i = 0; i < 120; ++i) world->Step(1.0f / 60);
    for (auto _ : state) world->Step(1.0f / 60);
}
BENCHMARK(BM_MergeFrameEmpty)->Unit(benchmark::kMicrosecond);

void BM_MergeFrameBusy(benchmark::State& state) {
    auto world = MergePhase("keldrath_bench_merge_busy");
    Merger& board = *Merger::Instance;
    board.NextPit();
    board.NextPit();
    auto data = Template::Scriptable::GameDataObject::GetData();
    int level = 1;
    for (const auto& cell : board.Cells()) {
        if (cell.x == 0 && cell.y == 0) continue;  // the scene's archer stands there
        const auto* tmpl = data->GetUnit(level, EUnitNation::NoNation, false);
        const float size = board.CellSize();
        board.CreateData(*tmpl, {cell.x * size, 0, cell.y * size}, platform::Quaternion::Identity(), *board.BoardRoot(),
                         cell, false, false);
        level = level % 9 + 1;
    }
    for (int i = 0; i < 30; ++i)
        board.unitStorage.storeUnits->push_back(
            std::make_shared<SaveLoad::Unit>(SaveLoad::Unit{{}, 1 + i % 9, EUnitNation::NoNation}));
    content::testing::ScriptedPlayer player(*world);
    player.Tap(content::kStorageButtonName);
    auto* rect = content::testing::ScriptedPlayer::FindUI(content::kStorageWindowName);
    if (rect)
        if (auto* window = rect->gameObject().GetComponent<UI::MergerStorageWindow>(); window && !window->IsShowed())
            window->Show();
    player.Step(60);  // the camera settles into the storage view
    // Hold an archer and keep moving the pointer across the board. The open
    // window covers the screen up to the first row: a press there is the
    // window's.
    platform::Input& input = world->input();
    const platform::Vector2 a = content::testing::ScriptedPlayer::CellToScreen({1, 1});
    const platform::Vector2 b = content::testing::ScriptedPlayer::CellToScreen({3, 2}, 0);
    input.SetPointer(a);
    input.PressPointer();
    player.Step(6);
    int frame = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(frame++ % 60) / 60.0f;
        input.SetPointer(a + (b - a) * t);
        world->Step(1.0f / 60);
    }
    state.counters["held"] = board.SelectedUnit() ? 1 : 0;
    state.counters["storage"] = static_cast<double>(board.unitStorage.storeUnits->size());
    input.ReleasePointer();
}
BENCHMARK(BM_MergeFrameBusy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
