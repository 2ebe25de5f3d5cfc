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
// The roster of both heroes on `holder`: who stands beside the board, and in a boss fight as a figure.
Heroes::HeroesManager& AddHeroes(platform::GameObject& holder);
// The roster of both heroes and the level's hero offers with their controls.
void AddHeroOffers(platform::Scene& scene, Initer& initer);

}  // namespace content
