#pragma once
// The escort's screens.
// - EscortPanel ("EscortPanel"): asks for the day's escort state when it starts (0xAC25) and
//   shows the escorts and robberies left, the cart kind offered (1 to 5, 5 the orange one), its
//   time and reward (in units of 10,000, " X2" while the HUD shows the double-reward period);
//   re-rolls the kind (free ones first, then (paid ones made + 1) x Base "Condition270" gold),
//   buys the orange kind (VIP function 23 at 1, Base "Condition265" gold), asks a friend for help
//   and starts (0xAC23; the start reply closes it silently). Nothing is sent before the state is
//   known (the buy excepted) or with no escort left ("escort_times_over"). A missing escort or
//   VIP row or a Base value that is no number shows 0, logged.
// - WorldMapEscortInfoPanel ("WorldMapEscortInfoPanel"): another player's cart from the escort
//   check's reply (0xAC29) with a rob button, greyed once no robbery is left; the helping friend
//   or "none".
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace game {

class BiaocheQueryResp;
class BiaocheQueryOtherResp;

class EscortPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "EscortPanel";
    static constexpr int kIcons = 5;
    static constexpr float kDurTime = 0.1f;
    static constexpr float kTwTime = 0.0015f;

    static EscortPanel* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init(const BiaocheQueryResp& resp);
    void RefreshEscortSuccess(int32_t type, int32_t freeNum, int32_t refNum, bool showAnim);
    void BuyOrangeEscortSuccess();
    // Closes the window without the close sound.
    void StartEscortSuccess();
    // The state reply has arrived (the robberies label is filled).
    bool HasInit() const;
    engine::Coroutine ShowRefreshAnim(std::string param);
    void CheckUserGuideTrigger();

    void OpenRulePanel(engine::GameObject* go);
    void CloseRulePanel(engine::GameObject* go);
    void CloseUI(engine::GameObject* go);
    void OpenFriendUIForHelp(engine::GameObject* go);
    void RefreshEscort(engine::GameObject* go);
    void StartEscort(engine::GameObject* go);
    void BuyOrangeEscort(engine::GameObject* go);

    engine::Color grayColor{0.5f, 0.5f, 0.5f, 1.0f};
    bool canBuyOrangeEscort = false;
    bool m_IsFirstCheck = true;

private:
    void FindChildObjs();
    void ShowType(int32_t type);
    bool NoEscortLeft() const;
    std::string LabelText(const char* path) const;
    void SetLabel(const char* path, const std::string& text);
    engine::GameObject* Object(const char* path) const;
    bool found = false;
};

class WorldMapEscortInfoPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "WorldMapEscortInfoPanel";
    int32_t checkRoleId = 0;

    void Start() override;
    void Init(const BiaocheQueryOtherResp& resp);
    // Closes the pop-up and robs the cart (the attack rules with fight type 1).
    void StartRob(engine::GameObject* go);
    void CloseUI(engine::GameObject* go);

private:
    bool started = false;
};

}  // namespace game
