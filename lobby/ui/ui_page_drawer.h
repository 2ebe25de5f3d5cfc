#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Button;
class GameObject;
class Image;
class ObjectTemplate;
class RawImage;
class RectTransform;
class Transform;
}  // namespace platform

namespace Keldrath_Game::UI {

// One card of a paged grid: the entry it shows, its picture, its lock,
// coming-soon and selection marks. Subclasses give the press and the checks.
class UIChangeButton : public platform::Component {
public:
    // The entry shown (the slot number until a subclass changes it).
    int ID = 0;
    // The entry's own id where it differs from the slot (the weapon picker).
    int SkillID = 0;
    platform::Ref<platform::GameObject> comingSoon;
    platform::Ref<platform::GameObject> lockImage;
    platform::Ref<platform::GameObject> select;
    platform::Ref<platform::RawImage> icon;
    platform::Ref<platform::Image> spriteIcon;
    platform::Ref<platform::Button> btn;

    virtual void Init() {}
    // None makes the picture fully transparent.
    virtual void SetTexture(const std::string& texture);
    virtual void ActiveComingSoon();
    // The card's press.
    virtual void ActiveSkin() {}
    virtual void CheckLock() {}
    virtual void Select(bool state);
    // None makes the sprite transparent and the card not pressable.
    void SetSprite(const std::string& sprite);

    void Awake() override;
    void OnDestroy() override;
};

// A sliding strip of pages of cards with left and right arrows. Subclasses
// say how many cards a page holds, what each slot shows and which is selected.
class UIPageDrawer : public platform::Component {
public:
    // Authored templates: a page (its width is the strip's step) and a card
    // (its root carries a UIChangeButton).
    const platform::ObjectTemplate* page = nullptr;
    const platform::ObjectTemplate* spawnButton = nullptr;
    platform::Ref<platform::RectTransform> pageHolder;
    platform::Ref<platform::Transform> leftBtn;
    platform::Ref<platform::Transform> rightBtn;
    int currentPage = 0;
    // The cards that show real entries, in slot order.
    std::vector<platform::Ref<UIChangeButton>> items;
    std::vector<platform::Ref<platform::GameObject>> pages;

    [[nodiscard]] virtual int ItemsPerPage() const { return 9; }
    virtual void OnSkinDrawed(int /*id*/, platform::GameObject& /*btn*/, UIChangeButton& /*changeBtn*/) {}
    virtual void UpdateSelect() {}

    [[nodiscard]] int CalcPages(int count) const;
    void DrawPages(int pagesCount);
    void OpenPage(int id);
    void NextPage();
    void PrevPage();
    // Opens the page holding the card of entry `id` and selects only it.
    void Select(int id);
    void UpdateItems();
    // The strip's position that shows page `id`.
    [[nodiscard]] float PageX(int id) const;

protected:
    // The slot's card of the redraw in progress is in `items` from here on.
    void AddItem(UIChangeButton& item) { items.emplace_back(&item); }

private:
    [[nodiscard]] float PageWidth() const;
};

}  // namespace Keldrath_Game::UI
