#pragma once
// WeChatShareUIPanel: the chat-app share window ("WeChatShareUIPanel", the settings screen's
// share entry). Two rewards, each a gift bag named by a Base row: the first share
// ("Condition275") and the day's share ("Condition276"). A state is 0 not earned (button
// disabled, "SettingsPanel_40"), 1 claimable (button enabled, "SettingsPanel_36") or 2 claimed
// (button hidden, stamp shown); another state changes no button and is logged. The red dot 25
// is on exactly while a reward shown is claimable.
//
// Start registers 0xB112, 0xB114 and 0xB116 and asks for the states (0xB111); the destroy hook
// removes the three, so a late reply reaches nothing. A claim sends 0xB115 {awardType}; its
// reply marks the reward claimed and shows the bag in "PackageGainPanel" ("分享奖励"). The share
// button sends the share text through the bridge with the main hero's number as the picture:
// "所在服务器：{server} 角色名：{role}  下载地址：{address}" (the server chosen at log-in,
// preference "LastSetverID"; the resource information's "Weixin_Link_Url"); without the chat
// app it shows "请您先安装微信客户端", without the share row of type 1 nothing.
//
// Parts under "RealPanel/Info": "ShareButton", "CloseButton" and per reward
// "Prize/FirstSharePrizeItem" / "Prize/DailySharePrizeItem" with "GetFirstButton" /
// "GetDailyButton" (child "Label"), "Grid", "Flag" (stamp) and "Tips/Label". Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace game {

class MessageBody;

enum WeChatShareState : uint8_t {
    WeChatShareState_None = 0,
    WeChatShareState_CanGet = 1,
    WeChatShareState_AlreadyGet = 2,
};

class WeChatShareUIPanel : public engine::Behaviour {
public:
    static constexpr uint8_t kFirstShare = 1, kDailyShare = 2;  // award types

    static WeChatShareUIPanel* get_Instance();

    void Share(engine::GameObject* go = nullptr);
    void Close(engine::GameObject* go = nullptr);
    // 0xB115 with award type 1 / 2 (no wait panel).
    void GetFirstPrize(engine::GameObject* go = nullptr);
    void GetDailyPrize(engine::GameObject* go = nullptr);

    void OnRespWeChatShareState(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnRespWeChatShareStateResult(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnRespWeChatPrizeResult(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    void ShowFirstSharePrize(uint8_t state);
    void ShowDailySharePrize(uint8_t state);
    void ShowPrize(uint8_t type);
    // The text the share button sends.
    static std::string ShareText();

    // What a reward shows now (0, 1, 2; 0xFF before any reply).
    uint8_t State(uint8_t awardType) const { return awardType == kFirstShare ? states_[0] : states_[1]; }
    // The rewards shown as claimable (mGetRewardCount).
    int ClaimableCount() const { return mGetRewardCount; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Reward {
        const char* base;  // the Base row naming the bag
        engine::Ref<engine::GameObject> button, grid, flag, tip;
    };
    void FindParts();
    void ShowSharePrize(uint8_t type, uint8_t state);
    void ShowAwardButton(uint8_t type, uint8_t state);
    Reward& RewardOf(uint8_t type) { return type == kFirstShare ? rewards_[0] : rewards_[1]; }

    engine::Ref<engine::GameObject> m_ShareButton;
    engine::Ref<engine::GameObject> m_CloseButton;
    std::array<Reward, 2> rewards_{Reward{"Condition275", {}, {}, {}, {}}, Reward{"Condition276", {}, {}, {}, {}}};
    std::array<uint8_t, 2> states_{0xFF, 0xFF};
    int mGetRewardCount = 0;
    bool registered_ = false;
};

}  // namespace game
