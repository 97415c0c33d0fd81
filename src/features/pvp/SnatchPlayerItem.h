#pragma once
// SnatchPlayerItem: one rival row on page 2 of the snatching screen ("Player_<row>_<fragment>").
// It shows the rival and snatches once ("ButtonOne") or five times ("ButtonFive") after the
// client's checks: five times needs the VIP allowance of exactly 1; snatching a player while the
// own safe mode runs asks first and ends the mode on OK (before the VIP check); the energy of
// count x "Condition174" must be there. Then the duel panel opens and the snatch request goes
// out 1.0 s later, with the fragment of the row's name and the rival of the server's list.
// Main thread only.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"

#include <any>

namespace engine {
class GameObject;
}

namespace widgets {
class UILabel;
class UISprite;
class UITexture;
}  // namespace widgets

namespace game {

class RivalListRe;

class SnatchPlayerItem : public engine::Behaviour {
public:
    static constexpr float kLootDelay = 1.0f;

    // Fills the row (called right after the row is made, before Start).
    void InitInfo(std::shared_ptr<RivalListRe> info);
    void Start() override;
    void OnDestroy() override;

    void LootOne(engine::GameObject* go);
    void LootFive(engine::GameObject* go);
    static bool CheckVip();
    void CheckEnergy(engine::GameObject* go);
    // OK of the safe-mode dialog (param: the clicked button).
    void CloseSafe(std::any param);
    void CancelHandler(std::any param);
    engine::Coroutine SendLoot(engine::Ref<engine::GameObject> go, int32_t count);

    engine::Ref<widgets::UILabel> mName, mLv;
    engine::Ref<widgets::UISprite> mProbability;
    engine::Ref<widgets::UITexture> mIcon;
    engine::Ref<engine::GameObject> mButtonOne, mButtonFive;
    std::shared_ptr<RivalListRe> mInfo;
    int32_t mRivaCount = 1;

private:
    bool PlayerInSafeMode() const;
    void AskToEndSafeMode(engine::GameObject* go);
};

}  // namespace game
