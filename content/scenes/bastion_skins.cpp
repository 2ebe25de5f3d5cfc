/*
 * Puts a skins manager on the player's bastion and builds a hidden preview with a viewer that
 * points at it. The skins are loaded by asset name, and the manager joins `initer.startables` at
 * the place the moment of the call gives it. The merger is looked up once, so it has to be on the
 * bastion already.
 */
#include "content/scenes/bastion_skins.h"

#include "battle/bastion/player_bastion.h"
#include "battle/merge/merger.h"
#include "framework/config/skin_object.h"
#include "framework/flow/initer.h"
#include "lobby/skins/bastion_skins_manager.h"
#include "lobby/skins/skins_viewer.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"

namespace content {

namespace {
// The preview towers stand far below the battlefield, out of every camera's sight.
constexpr float kPreviewDepth = -20000;
}  // namespace

void AddBastionSkins(platform::Scene& scene, Keldrath_Game::Gameplay::Player_Bastion& player, Initer& initer) {
    using Keldrath_Game::Scriptable::SkinObject;
    auto* skins = player.gameObject().AddComponent<Keldrath_Game::BastionSkinsManager>();
    // A name that gives no skin is skipped, so the skins after it move up one index in
    // `skinsList`.
    for (const char* name : kBastionSkinAssets)
        if (auto skin = SkinObject::Load(name)) skins->skinsList.push_back(skin);
    skins->rewardTowerArcher = SkinObject::Load(kArchersTowerSkin);
    skins->merger = player.gameObject().GetComponent<Keldrath_Game::Merger>();
    skins->heroPodiumPoint = player.transform().Find("SuperHeroPoint");
    initer.startables.emplace_back(skins);

    platform::GameObject& preview = scene.CreateObject("SkinsPreview");
    preview.transform().SetPosition({0, kPreviewDepth, 0});
    platform::GameObject& holder = scene.CreateObject("PreviewTowers", &preview.transform());
    // The viewer made below is an object of its own, so hiding the preview leaves it on.
    preview.SetActive(false);
    auto* viewer = scene.CreateObject("SkinsViewer").AddComponent<Keldrath_Game::UI::Skins::SkinsViewer>();
    viewer->holder = &holder.transform();
    viewer->skinsPreview = &preview;
    viewer->rotateSpeed = 30;
}

}  // namespace content
