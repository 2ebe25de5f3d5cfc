#include "level_ui/tutorials/level4_tutorial.h"

#include "battle/bastion/player_bastion.h"
#include "battle/bastion/trajectory.h"
#include "battle/units/arrowman.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/camera_follow.h"
#include "level_ui/tutorials/shoot_tutorial.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"

using Keldrath_Game::Gameplay::Arrowman;

namespace {

bool Alive(const Level4Tutorial::Group& group) {
    for (const auto& man : group)
        if (man && !man->IsDead()) return true;
    return false;
}

}  // namespace

void Level4Tutorial::StartObject() {
    platform::Scene* scene = world().scenes().GetActiveScene();
    if (!scene || scene->name() != kScene) return;
    Keldrath_Game::Trajectory* arc = trajectory.get();
    if (!arc) return;
    arc->PrepareDots();
    renderer.clear();
    for (const auto& dot : arc->GetDots())
        if (dot)
            if (auto* r = dot->gameObject().GetComponentInChildren<platform::Renderer>(true)) renderer.emplace_back(r);
    StartCoroutine(Loop());
}

std::pair<int, const Level4Tutorial::Group*> Level4Tutorial::CalcTrajectory() {
    const std::pair<const Group*, platform::Vector2> groups[] = {
        {&data1, data1Force}, {&data2, data2Force}, {&data3, data3Force}};
    for (int i = 0; i < kPasses; ++i) {
        if (!Alive(*groups[i].first)) continue;
        currentForce = groups[i].second;
        Keldrath_Game::Trajectory* arc = trajectory.get();
        Keldrath_Game::Gameplay::Player_Bastion* side = bastion.get();
        if (arc && side) arc->UpdateDots(side->GetTrajectoryOffcet(), currentForce);
        return {i, groups[i].first};
    }
    return {-1, nullptr};
}

bool Level4Tutorial::ChangeColors(platform::Vector2 force) {
    platform::Color target = gray;
    bool in = false;
    Keldrath_Game::Gameplay::Player_Bastion* side = bastion.get();
    if (!renderer.empty() && side && platform::Vector2::Distance(side->currentForce, force) <
                                         Keldrath_Game::ShootTutorial::kMatchDistance) {
        target = Keldrath_Game::ShootTutorial::kMatchColor;
        if (!lastIn) {
            if (audioManager::Instance) audioManager::PlayFxAudioStatic(audioManager::FxType::bowOverlap);
            OnMatchEntered.Raise();
        }
        lastIn = true;
        in = true;
    } else {
        lastIn = false;
    }
    Keldrath_Game::FadeDots(renderer, _materialPropertyBlock, target,
                            Keldrath_Game::ShootTutorial::kColorSpeed * world().time().deltaTime);
    return in;
}

platform::Routine Level4Tutorial::Loop() {
    co_await platform::WaitWhile([] {
        auto* camera = Template::CameraFollow::Instance.get();
        return camera && camera->GetMode() == Template::CameraFollow::CameraMode::Merge;
    });
    for (int pass = 0; pass < kPasses; ++pass) {
        co_await platform::NextFrame();
        auto [id, group] = CalcTrajectory();
        lastID = id;
        if (Keldrath_Game::Trajectory* arc = trajectory.get()) arc->Show();
        if (!group) continue;
        while (Alive(*group)) {
            auto [again, now] = CalcTrajectory();
            if (!now) break;
            lastID = again;
            group = now;
            ChangeColors(currentForce);
            co_await platform::NextFrame();
        }
    }
}
