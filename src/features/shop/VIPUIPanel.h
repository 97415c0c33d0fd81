#pragma once
// VIPUIPanel: the VIP window ("VIPUIPanel"). It pages through the VIP levels 0 to the table's
// highest (left and right wrap), showing per level the privilege text (VIPPower row), the gift
// bag's items (the VIP row's PrizeNo, a PropBag row) and a claim button: hidden above the
// player's level, "已领取" and disabled for a level in m_GetAwardList, else "领取". It opens at
// ShopPaymentData's NEXT_VIP_LEVEL when set (and clears it), else at the player's level. A
// level without a privilege row, gift name or items leaves the parts after that point as the
// previous page drew them.
//
// A claim sends 0xA583 for the level shown (sound 200068, no wait panel). The reply comes from
// the VIP receiver, or from the open shop window that got it first: a success shows the bag in
// "PackageGainPanel" (opened when not open), records the level, sets the VIP gift red dot 37
// (on while the claimed levels differ from the player's level + 1) and redraws the button.
//
// Parts: "RealPanel/Info/VIPInfo" (UIScrollView) with "Grid" and its label "Info" (a box
// collider sized to the printed text), "RealPanel/Info/Tips/VIPNumber",
// "RealPanel/Info/VIPPrize/Scroll View/Grid", "RealPanel/Info/CloseButton",
// "RealPanel/Info/GetButton" (child "Label"), "RealPanel/Info/LeftButton",
// "RealPanel/Info/RightButton". Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace widgets {
class UILabel;
class UIScrollView;
}  // namespace widgets

namespace game {

class MessageBody;

class VIPUIPanel : public engine::Behaviour {
public:
    void Start() override;
    void ShowVIPInfo(int32_t vipLevel);
    void ShowGetAwardButton(int32_t vipLevel);
    // The left button steps back, the right one forward, wrapping at both ends.
    void MoveInfo(engine::GameObject* go);
    // Claims the gift bag of the level shown.
    void GetPrize(engine::GameObject* go = nullptr);
    void Close(engine::GameObject* go = nullptr);
    void OnVipPrizeBagAward(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    int32_t get_CurVipLevel() const { return m_iCurVipLevel; }
    const std::vector<int32_t>& get_GetAwardList() const { return m_GetAwardList; }

private:
    void FindParts();

    engine::Ref<widgets::UIScrollView> m_VIPInfoView;
    engine::Ref<engine::GameObject> m_VIPInfoGrid;
    engine::Ref<widgets::UILabel> m_VIPInfoItem;
    engine::Ref<widgets::UILabel> m_VIPNumberLabel;
    engine::Ref<engine::GameObject> m_VIPPrizeGrid;
    engine::Ref<engine::GameObject> m_CloseButton;
    engine::Ref<engine::GameObject> m_GetButton;
    engine::Ref<engine::GameObject> m_LeftButton;
    engine::Ref<engine::GameObject> m_RightButton;
    int32_t m_iMaxVipLevel = 0;
    int32_t m_iCurVipLevel = 0;
    std::vector<int32_t> m_GetAwardList;
};

}  // namespace game
