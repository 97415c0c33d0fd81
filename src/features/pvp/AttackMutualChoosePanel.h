#pragma once
// AttackMutualChoosePanel: the entry screen of the mutual attack against stored teams (prefab
// "AttackMutualChoosePanel"): the remaining times, three entries of rising difficulty with the
// prizes of the main hero's lane row (two items of each entry's bag and item 38900011), the
// rules and the exchange store (store type 6). An entry's button asks the game server for an
// opponent of its difficulty (0xE001); the reply opens the opponent screen, which hides this one
// while it is open. Main thread only.
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace widgets {
class UILabel;
}

namespace game {

class AttackMutualChoosePanel : public engine::Behaviour {
public:
    static constexpr int32_t kExchangeStore = 6;
    static constexpr int32_t kThirdPrize = 38900011;

    // The open entry screen, or nullptr.
    static AttackMutualChoosePanel* Instance();

    void Fight(engine::GameObject* go);     // the difficulty is the name of the button's parent
    void Rule(engine::GameObject* go);      // "SnatchPanel_13" and "AttackMutual_5"
    void OnExchange(engine::GameObject* go);
    void Close(engine::GameObject* go);

    int32_t currentType() const { return mCurrentType; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowPrizes();

    engine::Ref<widgets::UILabel> mCount;
    engine::Ref<engine::GameObject> mBtnClose, mBtnQue, mOne, mTwo, mThree;
    engine::Ref<engine::GameObject> m_ExchangeButton;
    engine::Ref<engine::Transform> m_Transform;
    int32_t mCurrentType = 0;
};

}  // namespace game
