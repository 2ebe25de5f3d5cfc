#pragma once

class Initer;

namespace Heroes {
class HeroesManager;
}
namespace platform {
class GameObject;
class Scene;
class World;
}  // namespace platform

namespace UI {
class UIHeroesOffersManager;
}

namespace content {

// Each hero's offer scene, loaded over the level while its offer window is
// open: the hero's preview, playing its clip.
inline constexpr const char* kHammerOfferScene = "Hero Offer Hammer";
inline constexpr const char* kMageOfferScene = "Hero Offer Mage";

void RegisterHeroOfferScenes(platform::World& world);
[[nodiscard]] const char* HeroOfferScene(int heroId);

// The offer window and the tutorial level's hand-out overlay of a level that
// offers a hero, moved onto the level canvas at the scene's start.
void AddHeroOfferControls(platform::Scene& scene, Initer& initer, UI::UIHeroesOffersManager& offers);
// The player's roster over the authored catalogue (assets/config/Heroes.json)
// on `holder`: who stands beside the board, in a boss fight as a figure, and
// which heroes the hard levels feature and the offers sell.
Heroes::HeroesManager& AddHeroes(platform::GameObject& holder);
// The level's hero offers with their controls, over the scene's roster.
void AddHeroOffers(platform::Scene& scene, Initer& initer);

}  // namespace content
