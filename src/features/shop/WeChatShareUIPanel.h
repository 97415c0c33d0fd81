#pragma once
// WeChatShareUIPanel: the sharing screen (panel "WeChatShareUIPanel", opened from the settings
// screen's share entry). So far its replies and its two rewards: the first-share reward ("First")
// and the daily one ("Daily"), each with its button "GetButton" (caption "GetButton/Label") and
// taken mark "Taken", all under "RealPanel". A state is 0 not earned (button greyed, caption
// "SettingsPanel_40"), 1 claimable (button live, caption "SettingsPanel_36"), 2 taken (button
// hidden, mark shown). The red dot 25 (WECHAT_SHARE_REWARD) is on while a reward is claimable:
// each reward counts once, however often a reply repeats its state.
//
// Start registers 0xB112, 0xB114 and 0xB116 and asks for the states (0xB111); the destroy hook
// removes the three. A claimed reward opens "PackageGainPanel" with the bag of Base
// "Condition275" (first) or "Condition276" (daily), titled "分享奖励". Main thread only.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class WeChatShareUIPanel : public engine::Behaviour {
public:
    static constexpr uint8_t kFirstShare = 1, kDailyShare = 2;  // award types

    static WeChatShareUIPanel* get_Instance();

    // The button handlers: 0xB115 with award type 1 / 2 (no wait panel).
    void GetFirstPrize(engine::GameObject* go = nullptr);
    void GetDailyPrize(engine::GameObject* go = nullptr);

    void OnRespWeChatShareState(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnRespWeChatShareStateResult(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnRespWeChatPrizeResult(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    // What a reward shows now (0, 1, 2; 0xFF before any reply).
    uint8_t State(uint8_t awardType) const { return awardType == kFirstShare ? states_[0] : states_[1]; }
    int ClaimableCount() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowStates(uint8_t first, uint8_t daily);
    void ShowReward(uint8_t awardType, uint8_t state);
    std::array<uint8_t, 2> states_{0xFF, 0xFF};
    bool registered_ = false;
};

}  // namespace game
