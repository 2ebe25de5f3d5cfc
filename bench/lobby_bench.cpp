// The lobby's idle battle page over the level, with every window of the
// lobby scene built. Goals: no allocation a frame, and within 1.5 times the
// bare merge-phase frame (BM_MergeFrameEmpty in merge_bench).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "content/game_content.h"
#include "content/testing/scripted_player.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/world.h"
#include "platform/io/stored_settings.h"
#include "services/consent/user_consent_context.h"
#include "allocation_count.h"
#include "scratch_folder.h"

namespace {

void BM_LobbyFrame(benchmark::State& state) {
    static const ScratchFolder folder("lobby_bench");
    platform::WorldOptions o;
    o.dataDir = folder.Fresh("lobby");
    o.echoLog = false;
    platform::World world(o);
    // A returning player past the lessons, six levels done: the level opens in the lobby.
    world.settings().SetInt(UCM::UserConsentContext::StoredConsentKey, 1);
    world.settings().SetInt(UCM::UserConsentContext::StoredCmpKey, 1);
    content::RegisterGameContent(world);
    auto data = Template::Scriptable::GameDataObject::GetData();
    data->main.startByTap = false;
    data->main.saves->SetPref(Prefs::TutorEnd, true);
    data->main.saves->SetPref(Prefs::CompletedLevels, 6);
    data->main.saves->SetPref(Prefs::MapOpenTutorShowed, true);
    world.scenes().LoadScene("Level 3");
    content::testing::ScriptedPlayer player(world);
    player.StepUntil(
        [] {
            auto* hub = Lobby::Lobby_Manager::LobbyUIManager();
            auto* bar = Keldrath_Game::UI::UIBottomPanel::Instance.get();
            return hub && hub->IsInited() && bar && bar->IsInited();
        },
        600);
    // The lobby's windows settle, the level's start reports go.
    for (int i = 0; i < 180; ++i) world.Step(1.0f / 60);
    const long before = allocations.load(std::memory_order_relaxed);
    long frames = 0;
    for (auto _ : state) {
        world.Step(1.0f / 60);
        ++frames;
    }
    state.counters["allocations/frame"] =
        frames ? static_cast<double>(allocations.load(std::memory_order_relaxed) - before) / static_cast<double>(frames)
               : 0;
    state.counters["lobby"] = Lobby::Lobby_Manager::Instance ? 1 : 0;
    state.counters["battle"] = Keldrath_Game::UI::UIBottomPanel::IsBattleOpened() ? 1 : 0;
}
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
