// Archer data and damage: scaling by side, god mode, death at zero, armour,
// kill reports, listeners that throw, projectile counts and the health bar.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "battle/difficulty/dynamic_difficulty_manager.h"
#include "battle/tests/battle_fixture.h"
#include "battle/units/colors_data.h"
#include "battle/units/health_bar.h"
#include "battle/units/hit_flash.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "content/game_content.h"
#include "lobby/quests/quest_events_service.h"
#include "platform/tests/world_fixture.h"
#include "platform/ui/rect_transform.h"

namespace {

using namespace battle_testing;

class DamageTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The quests hear the kills through the fight's links.
        content::InstallGameLinks();
        platform::GameObject& models = world().CreateObject("Models");
        auto* difficulty = models.AddComponent<::Gameplay::DynamicDifficultyManager>();
        difficulty->targetData.arrowDamageModify = 1.5f;
        quests = world().CreateObject("Quests").AddComponent<QuestsSystem::QuestEventsService>();
        quests->OnKillEnemy.Add([this](int n) { kills += n; });
    }
    QuestsSystem::QuestEventsService* quests = nullptr;
    int kills = 0;
};

TEST_F(DamageTest, OnlyThePlayersUnitsTakeScaledDamage) {
    BastionMans& player = MakeSide<Player_Bastion>(world(), "Player");
    BastionMans& enemy = MakeSide<Enemy_Bastion>(world(), "Enemy");
    struct Case {
        BastionMans* side;
        float left;
    };
    // Units start at 10 health. The player's unit loses 1 * 1.5 and keeps 8.5, while an enemy or a
    // unit without a side loses the plain 1 and keeps 9.
    for (const Case& c : std::vector<Case>{{&player, 8.5f}, {&enemy, 9}, {nullptr, 9}}) {
        Arrowman& man = MakeUnit(world(), c.side);
        EXPECT_FALSE(man.GetData()->TakeDamage(1, false));
        EXPECT_FLOAT_EQ(man.Health(), c.left);
    }
}

TEST_F(DamageTest, GodModeIgnoresEveryHit) {
    Arrowman& man = MakeUnit(world(), nullptr, 1);
    ArrowmanData& data = *man.GetData();
    data.godMode = true;
    platform::GameObject& piece = world().CreateObject("Helmet", &man.transform());
    data.wear.push_back({});
    data.wear.back().mesh = &piece;
    // The piece has a single point of health, so one hit that reached the armour would take it off
    // and show in the size of the wear list.
    data.wear.back().health = 1;
    int events = 0;
    data.OnDamage.Add([&] { ++events; });
    data.OnDeath.Add([&] { ++events; });
    // The damage is far above the unit's health of 1 and the armour flag is on, so health, events
    // and armour would each give away a hit that got through.
    EXPECT_FALSE(data.TakeDamage(50, true));
    EXPECT_FLOAT_EQ(data.health, 1);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(data.wear.size(), 1u);
}

TEST_F(DamageTest, ZeroHealthIsDeathAndTheKillIsReportedOncePerEnemy) {
    BastionMans& enemy = MakeSide<Enemy_Bastion>(world(), "Enemy");
    BastionMans& player = MakeSide<Player_Bastion>(world(), "Player");
    Arrowman& foe = MakeUnit(world(), &enemy, 1);
    int deaths = 0;
    foe.GetData()->OnDeath.Add([&] { ++deaths; });
    // TakeDamage returns true when the hit kills, and 1 - 1 = 0 already counts as death.
    EXPECT_TRUE(foe.GetData()->TakeDamage(1, false));
    EXPECT_FLOAT_EQ(foe.Health(), 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kills, 1);
    // Revived and killed again: not a second quest kill.
    foe.GetData()->health = 1;
    EXPECT_TRUE(foe.GetData()->TakeDamage(2, false));
    EXPECT_EQ(kills, 1);

    Arrowman& scripted = MakeUnit(world(), &enemy, 1);
    // A kill of an animated enemy is not passed on to the quests, and neither is the death of the
    // player's own unit below, so the total stays at 1.
    scripted.animated = true;
    EXPECT_TRUE(scripted.GetData()->TakeDamage(1, false));
    Arrowman& own = MakeUnit(world(), &player, 1);
    EXPECT_TRUE(own.GetData()->TakeDamage(2, false));
    EXPECT_EQ(kills, 1);
}

// The second argument of TakeDamage makes the hit wear the armour. A piece has 2 health, so the
// first hit leaves it on and the second breaks it. Pieces are worn down from the front of the
// list, one at a time: the Helmet goes while the Shield stays.
TEST_F(DamageTest, ArmourBreaksOnEverySecondHitWithoutSoakingDamage) {
    Arrowman& armoured = MakeUnit(world(), nullptr, 10);
    Arrowman& bare = MakeUnit(world(), nullptr, 10);
    ArrowmanData& data = *armoured.GetData();
    for (const char* name : {"Helmet", "Shield"}) {
        platform::GameObject& piece = world().CreateObject(name, &armoured.transform());
        Keldrath_Game::Gameplay::Wear w;
        w.mesh = &piece;
        w.parent = &armoured.transform();
        data.wear.push_back(std::move(w));
    }
    int broken = 0;
    data.wear.front().OnDestroy.Add([&] { ++broken; });
    data.TakeDamage(1, true);
    EXPECT_EQ(broken, 0);
    EXPECT_EQ(data.wear.size(), 2u);
    data.TakeDamage(1, true);
    EXPECT_EQ(broken, 1);
    ASSERT_EQ(data.removedWear.size(), 1u);
    EXPECT_EQ(data.removedWear.front().mesh->name, "Helmet");
    // A broken piece is detached from the unit but kept in removedWear, which is what lets
    // ReturnAllWear put it back.
    EXPECT_EQ(data.removedWear.front().mesh->transform().parent(), nullptr);
    // The bare unit takes the same two hits as a yardstick: both end at 10 - 2 = 8, so armour
    // changes nothing in the health lost.
    bare.GetData()->TakeDamage(1, true);
    bare.GetData()->TakeDamage(1, true);
    EXPECT_FLOAT_EQ(data.health, bare.Health());

    data.ReturnAllWear();
    EXPECT_TRUE(data.removedWear.empty());
    ASSERT_EQ(data.wear.size(), 2u);
    // A returned piece goes to the end of the list, behind the Shield, with its health back at 2
    // and its stored parent restored.
    EXPECT_EQ(data.wear.back().mesh->name, "Helmet");
    EXPECT_EQ(data.wear.back().health, 2);
    EXPECT_EQ(data.wear.back().mesh->transform().parent(), &armoured.transform());
}

// One failing listener must not leave the others untold: the quests, bars and
// turn keeper all hear the same death.
TEST_F(DamageTest, AThrowingListenerDoesNotStopTheOthers) {
    for (bool lethal : {false, true}) {
        Arrowman& man = MakeUnit(world(), nullptr, 2);
        ArrowmanData& data = *man.GetData();
        // A hit of 5 on 2 health goes through OnDeath and a hit of 1 through OnDamage, so both
        // events are tested with the same four listeners.
        auto& event = lethal ? data.OnDeath : data.OnDamage;
        std::vector<int> heard;
        event.Add([&] { heard.push_back(1); });
        event.Add([] { throw std::runtime_error("listener fault"); });
        // This one throws an int, so a handler that caught only std::exception would let it escape
        // and listener 4 would not be told.
        event.Add([] { throw 7; });
        event.Add([&] { heard.push_back(4); });
        // The result of the hit must also survive the failing listeners.
        EXPECT_EQ(data.TakeDamage(lethal ? 5.0f : 1.0f, false), lethal);
        EXPECT_EQ(heard, (std::vector<int>{1, 4}));
    }
}

TEST_F(DamageTest, ProjectilesPerVolleyFollowTheSelectedBullet) {
    BastionMans& side = MakeSide<Player_Bastion>(world(), "Player");
    auto* selector = side.GetComponent<Keldrath_Game::BulletSelector>();
    struct Case {
        int bombs;
        int bullet;
        int expected;
    };
    // Bullet 1 uses bombsCount, and a negative count falls back to the 3 arrows, while 0 really
    // means none. Bullet 0 ignores the bombs and gives the 3 arrows.
    for (const Case& c : std::vector<Case>{{-1, 1, 3}, {0, 1, 0}, {2, 1, 2}, {2, 0, 3}}) {
        Arrowman& man = MakeUnit(world(), &side);
        man.GetData()->arrowsCount = 3;
        man.GetData()->bombsCount = c.bombs;
        selector->SetBullet(c.bullet);
        EXPECT_EQ(man.GetData()->GetArrows(), c.expected) << c.bombs << "/" << c.bullet;
    }
}

TEST_F(DamageTest, EndBonusRoundsHalvesToEven) {
    Arrowman& man = MakeUnit(world(), nullptr, 10);
    man.GetData()->arrowsCount = 2;
    // The first argument goes to the arrows and the second to health. Here 0.5 rounds to 0 and 2.5
    // to 2, so health becomes 12 and the arrows stay at 2. In the next call 1.5 rounds to 2,
    // giving 4 arrows, and 0.5 adds nothing. Rounding halves up would give 13 health and 3 arrows
    // after the first call.
    man.GetData()->AddToAll(0.5f, 2.5f);
    EXPECT_FLOAT_EQ(man.Health(), 12);
    EXPECT_EQ(man.GetData()->arrowsCount, 2);
    man.GetData()->AddToAll(1.5f, 0.5f);
    EXPECT_FLOAT_EQ(man.Health(), 12);
    EXPECT_EQ(man.GetData()->arrowsCount, 4);
}

TEST_F(DamageTest, HealthBarWidthFollowsHealth) {
    Arrowman& man = MakeUnit(world(), nullptr, 10);
    platform::GameObject& barRoot = world().CreateObject("HealthBar", &man.transform());
    platform::GameObject& fill = world().CreateObject("Bar", &barRoot.transform());
    auto* rect = fill.AddComponent<platform::RectTransform>();
    rect->SetSizeDelta({2, 0.2f});
    barRoot.SetActive(false);
    auto* bar = barRoot.AddComponent<Game::Enemy::HealthBar>();
    bar->autoInit = false;
    bar->hideOnStart = false;
    bar->bar = rect;
    barRoot.SetActive(true);
    // Init takes the full width from the rectangle, so the size has to be set before it.
    bar->Init();
    EXPECT_FLOAT_EQ(bar->barWidth, 2);
    man.GetData()->TakeDamage(4, false);
    // Health 6 of 10 gives 2 * 0.6 = 1.2.
    EXPECT_FLOAT_EQ(bar->GetImageSize(), 1.2f);

    // A start health of 0 would make the ratio a division by zero; the width must come out as a
    // plain 0.
    man.GetData()->startHealth = 0;
    EXPECT_EQ(bar->GetImageSize(), 0);
    EXPECT_FALSE(std::isnan(bar->GetImageSize()));
}

}  // namespace

// A hit flashes the figure in its side's colour and gives it back its own; a
// killing hit leaves the figure to the grey of the fallen, and a unit whose
// colours an effect holds does not flash.
TEST_F(DamageTest, AHitFlashesTheFigureInItsSidesColourUntilItsOwnReturns) {
    using platform::Color;
    BastionMans& player = MakeSide<Player_Bastion>(world(), "Player");
    BastionMans& enemy = MakeSide<Enemy_Bastion>(world(), "Enemy", 20);
    const Color own{0.8f, 0.7f, 0.6f, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    struct Case {
        const char* name;
        BastionMans* side;
        float damage;
        bool held;
        Color during, after;
    };
    const Case cases[] = {
        {"the player's unit", &player, 1, false, Color::Blue(), own},
        {"the enemy's unit", &enemy, 1, false, Color::Red(), own},
        {"a killing hit", &enemy, 50, false, Color::Red(), grey},
        {"colours held by an effect", &enemy, 1, true, own, own},
    };
    for (const Case& c : cases) {
        Arrowman& man = MakeUnit(world(), c.side, 10);
        platform::GameObject& model = world().CreateObject("Model", &man.transform());
        auto* figure = model.AddComponent<platform::MeshRenderer>();
        auto paint = std::make_shared<platform::Material>();
        paint->SetColor(own);
        figure->SetSharedMaterial(paint);
        auto* colours = man.gameObject().AddComponent<ColorsData>();
        // The material and its colour are in place before PrepareData runs, since this is the
        // colour the figure is expected to return to.
        colours->PrepareData();
        man.colorsData = colours;
        auto* flash = man.gameObject().AddComponent<Keldrath_Game::Gameplay::HitFlash>();
        flash->playerColor = Color::Blue();
        flash->enemyColor = Color::Red();
        if (c.held) man.SetCanChangeColor(false);
        man.GetData()->TakeDamage(c.damage, false);
        // The world has not been stepped since the hit, so the flash must show within the
        // TakeDamage call itself.
        EXPECT_EQ(figure->ShownColor(), c.during) << c.name;
        // 180 steps of 1/60 s make 3 s, long enough for the flash to end and, after the killing
        // hit, for the grey to be reached.
        for (int i = 0; i < 180; ++i) world().Step(1.0f / 60);
        EXPECT_EQ(figure->ShownColor(), c.after) << c.name;
        EXPECT_FALSE(flash->Flashing()) << c.name;
    }
}
