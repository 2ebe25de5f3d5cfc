#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace Template::Scriptable {
class AbstractSavesDataObject;
}

// The player's magic cards: each super weapon use costs one. Keeps the saved
// count, the count the ability button shows (it lags while the chest's card
// icons fly in) and the unlimited mode of the bomb scenes.
class MagicManager : public platform::Component {
public:
    struct MagicData {
        int magicCards = 0;
        void AddCard(int count) { magicCards += count; }
        void RemoveCard(int count) { magicCards -= count; }
    };

    static inline platform::Ref<MagicManager> Instance;

    // The save store; the game's own when not authored.
    std::shared_ptr<Template::Scriptable::AbstractSavesDataObject> saveData;
    bool infinity = false;
    MagicData data;
    platform::Event<> OnVisualsCounterUpdated;
    int cardVisuals = 0;
    platform::Event<> OnCardAdded;

    [[nodiscard]] bool Infinity() const noexcept { return infinity; }
    void SetInfinity(bool state);

    [[nodiscard]] static bool IsCanUseMagic();
    // -1 while cards are unlimited.
    [[nodiscard]] static int MagicCardCount();
    // Cards reach the store and the file at once: a crash or restart in the
    // middle of a level neither loses a chest's cards nor refunds a spent one.
    static void AddCard(int count, bool addVisuals);
    static void AddCardVisuals(int count);
    static void RemoveCard(int count);
    [[nodiscard]] static int GetCardVisuals();

    // Writes the record to the store and the file.
    void Save();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::ListenerId stageListener_ = 0;
};
