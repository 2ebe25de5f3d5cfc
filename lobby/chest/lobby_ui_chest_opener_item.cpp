/*
 * Fills one card of the chest reveal from a reward. Init stores the reward, picks the background
 * colour and passes the card to UpdateItem, which sets icon and caption. A language change runs
 * UpdateItem again on the stored reward, so the card needs no new Init.
 */
#include "lobby/chest/lobby_ui_chest_opener_item.h"

#include "framework/config/design_colors_mapper.h"
#include "framework/localization/localization_manager.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Lobby {

namespace {
using ERewardType = ProgressionReward::ERewardType;
}  // namespace

void Lobby_UIChestOpenerItem::Init(const ProgressionReward& card) {
    reward = card;
    if (blink) blink->SetActive(card.rewardType == ERewardType::Coins);
    // Cards are reused between reveals; the zero check keeps a second Init from adding a second
    // listener.
    if (auto* localization = Localization::LocalizationManager::Instance.get(); localization && languageListener_ == 0)
        languageListener_ = localization->OnChangeLanguage.Add(this, &Lobby_UIChestOpenerItem::UpdateText);
    if (!colorsMapper) colorsMapper = DesignColorsMapper::Load();
    if (background && colorsMapper)
        background->color = colorsMapper->GetColorByReward(static_cast<std::int32_t>(card.rewardType),
                                                           card.superWeaponManager.get());
    UpdateItem(card);
}

void Lobby_UIChestOpenerItem::UpdateItem(const ProgressionReward& card) {
    std::pair<std::string, std::string> icon;
    if (lobbyData) icon = lobbyData->GetRewardIcon(card);
    // Both images get the sprite, but just one is shown: heroImage for a hero reward, image for
    // the rest.
    if (image) image->sprite = icon.first;
    if (heroImage) heroImage->sprite = icon.first;
    // Off by default, so a reused card does not carry over the mark of an earlier hero.
    if (heroUpgrade) heroUpgrade->SetActive(false);
    const bool hero = card.rewardType == ERewardType::Hero;
    if (image) image->gameObject().SetActive(!hero);
    if (heroImage) heroImage->gameObject().SetActive(hero);
    // With a count of 10, experience of 30 after the grant leaves 20 and shows the mark;
    // experience of 10 leaves 0 and the hero counts as new.
    if (hero && card.heroData && heroUpgrade)
        if (Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get())
            // Shown after the grant: experience beyond this card's means the
            // hero was owned before it.
            heroUpgrade->SetActive(heroes->HasHero(card.heroData->id) &&
                                   heroes->GetHeroXP(*card.heroData) - card.count > 0);
    if (text) text->SetText(icon.second);
}

void Lobby_UIChestOpenerItem::UpdateText(int /*language*/) { UpdateItem(reward); }

void Lobby_UIChestOpenerItem::OnDestroy() {
    if (auto* localization = Localization::LocalizationManager::Instance.get(); localization && languageListener_ != 0)
        localization->OnChangeLanguage.Remove(languageListener_);
    languageListener_ = 0;
}

}  // namespace Lobby
