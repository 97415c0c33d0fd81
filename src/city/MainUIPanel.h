#pragma once
// MainUIPanel: the main city's head-up display (panel "MainUIPanel"), open while the role walks
// the city. It shows the role (main hero's head, name, level, VIP badge, fight value of the
// deployed heroes), gold and silver, stamina and energy with their caps, and carries the entries
// into the features, the two collapsible menus and the purchase buttons.
//
// Set-up happens in Awake (widgets found once by path, first-charge query 0xB101, listeners,
// first draw); afterwards the HUD changes only through its listeners (role events, main-hero
// level-ups, red dots, panel depths), its buttons and the calls of other screens, which reach it
// through get_Instance(). It reads the models again at every refresh and keeps no copy.
//
// Sections: instance | role values | entries | menus | level check | activity icons | chat |
// red dots | purchase | hooks
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UIGrid;
class UILabel;
class UISprite;
}  // namespace widgets

namespace game {

class EquipInfoRe;
class RedDotData;

class MainUIPanel : public engine::Behaviour {
public:
    // ---- instance ----
    // The live HUD, or nullptr outside the city.
    static MainUIPanel* get_Instance();

    // ---- state (initial values at creation) ----
    bool m_isShowBottom = true;   // the bottom function bar is shown
    bool m_setSB = true;          // showing the bottom bar runs with sound and delay
    bool m_isShowFunc = false;    // the right function panel is shown
    bool m_setSF = false;         // hiding the right function panel happens at once
    bool m_isShowTraining = false;
    bool m_ShrinkRootVisible = false, m_FunctionRootVisible = false, m_OnTrainingRootVisible = false;
    bool m_firstInit = true;      // the first level check has not run yet
    int32_t buySpMaxTime = 0;
    // The red-dot model, fetched on first use and kept until tear-down.
    RedDotData* get_RDD();

    // ---- widgets (found once in Awake by their child paths) ----
    engine::Ref<engine::Transform> m_myTransform;
    engine::Ref<engine::GameObject> m_headCollider, m_headSp, m_upgradeEffect, m_vipInfo, m_vipEffect, mLvlupEffect;
    engine::Ref<widgets::UILabel> m_labelName, m_labelRoleLevel, m_labelSp, m_labelEnergy, m_labelGold, m_labelSilver,
        m_labelChat;
    engine::Ref<widgets::UISprite> m_vipSp, m_vipLv, m_thewSp, m_energySp, m_BgChat;
    engine::Ref<engine::Transform> m_traFightValue;
    engine::Ref<engine::GameObject> m_btnAddSp, m_btnAddEnergy, m_btnAddGold, m_btnAddSilver;
    engine::Ref<engine::GameObject> m_btnCimelia, m_btnActive, m_btnActive_0, m_firstChagrgeEffect, m_btnActive_1,
        m_btnActive_2, m_btnActive_3;
    engine::Ref<widgets::UIGrid> m_IconGrid;
    engine::Ref<engine::GameObject> m_btnChat, m_windowChat, m_btnTask, m_btnFight, m_btnTraing;
    engine::Ref<engine::GameObject> m_btnOutside, m_btnChest, m_btnStore, m_btnFunction, m_funcPanel;
    engine::Ref<engine::GameObject> m_btnTrader, m_btnFriend, m_btnRank, m_btnMail, m_btnSys, m_btnGuild;
    engine::Ref<engine::GameObject> m_btnRole, m_btnHeros, m_btnForging, m_btnSmelting, m_btnMagic, m_btnSoldier;
    engine::Ref<engine::GameObject> m_shrinkBtn, m_bottomFuncPanel;

    // ---- role values ----
    // Name, gold, silver (from 100000 on as ten-thousands followed by "万"), head picture
    // (heroNo + "_t", uncached) and level. A record still missing leaves its labels unchanged.
    void OnUpdateRoleInfo();
    // The badge follows the name (+158 on x); level sprite "vip_<n>"; frame and effect by band.
    void SetVipInfo();
    uint8_t get_ShownVipLevel() const { return shownVipLevel_; }
    // "[ffe14f]<value>[ffffff]/<cap>" and fill value / cap, unclamped, for stamina and energy.
    void UpdateSpAndEnergy();
    int spAndEnergyUpdates() const { return spAndEnergyUpdates_; }  // redraws so far
    // The fight-value row "TopLeft/Head/FightValue/Num": digit cells "1", "2" ... with sprites
    // "0" to "9". ShowFightValue writes the deployed heroes' total there (leading digits only when
    // there are fewer cells) and names the row with it; GetLastFightValue reads that name back,
    // 0 before the first show.
    void ShowFightValue();
    int32_t GetLastFightValue() const;
    // The main hero's level event: level label, effect on "Center/LvlupEffect", "LvlupUIPanel",
    // then the level check.
    void SetMainHeroUpgradeInfo();
    // A one-off effect named "Effect" under "TopLeft/UpgradeEffect" over the widgets (render
    // queue 9000), removed by CloseEffect after 3 s; sound 200007.
    void PlayUpgradeEffect(const std::string& effectName);
    void CloseEffect();
    // The VIP and first-charge effects show only while the HUD is the front panel.
    void OnUIDepthChangedEvent();

    // ---- entries (the pressed object is ignored; code may pass nullptr) ----
    void OnSettingsHandler(engine::GameObject* go);
    void OnCimeliaHandler(engine::GameObject* go);
    void OnActiveHandler(engine::GameObject* go);
    void OnActivity_0_Handler(engine::GameObject* go);
    void OnActivity_1_Handler(engine::GameObject* go);
    void OnActivity_2_Handler(engine::GameObject* go);
    void OnActivity_3_Handler(engine::GameObject* go);
    void OnChatHandler(engine::GameObject* go);
    void OnAreaClickHandler(engine::GameObject* go);
    void OnTaskHandler(engine::GameObject* go);
    void OnFightHandler(engine::GameObject* go);
    void OnTrainingHandler(engine::GameObject* go);
    void OnOutsideHandler(engine::GameObject* go);
    void OnChestHandler(engine::GameObject* go);
    void OnStoreHandler(engine::GameObject* go);
    void OnFunctionHandler(engine::GameObject* go);
    void OnTraderHandler(engine::GameObject* go);
    void OnFriendHandler(engine::GameObject* go);
    void OnRankHandler(engine::GameObject* go);
    void OnMailHandler(engine::GameObject* go);
    void OnSysHandler(engine::GameObject* go);
    void OnGuildHandler(engine::GameObject* go);
    void OnRoleHandler(engine::GameObject* go);
    void OnHerosHandler(engine::GameObject* go);    // the hero list "NewHerosUIPanel"
    void OnForgingHandler(engine::GameObject* go);  // the forge "NewEquipBuildUIPanel"
    void OnSmeltingHandler(engine::GameObject* go);
    void OnMagicHandler(engine::GameObject* go);    // "MagicPanel"; a locked function shows its tip
    void OnSoldierHandler(engine::GameObject* go);
    void OnShrinkHandler(engine::GameObject* go);
    // Bound to no button (a layout may bind them by name).
    void OnJJCHandler(engine::GameObject* go);
    void OnKFJJCHandler(engine::GameObject* go);
    void OnChargeHandler(engine::GameObject* go);
    void OnSigninHandler(engine::GameObject* go);
    void GoToHerosEquip(engine::GameObject* go) { (void)go; }
    // The forge's equipment: the main hero's worn pieces (equipNo not 0), then the bag's, each
    // part in the records' natural order.
    std::vector<std::shared_ptr<EquipInfoRe>> GetEquipList() const;
    // Reopens the panel a lost battle's result screen chose (main hero level 5 or more), then
    // clears that choice.
    void BackToSpecifyPanel();

    // ---- menus ----
    // The tutorial's control: the value is stored in the shown flag and the at-once flag, then
    // the menu toggles (see the .cpp).
    void set_SetShowFuncMenu(bool value);
    bool get_SetShowFuncMenu() const { return m_isShowFunc; }
    void set_SetShowBottomMenu(bool value);
    bool get_SetShowBottomMenu() const { return m_isShowBottom; }
    void OnNpcFuncEvent();
    void functionHandler();

    // ---- level check ----
    // Level-up effect once per gained level (across HUDs) and the "Lock" markers.
    void JudgeFunctionOpen();

    // ---- activity icons ----
    // One activity icon: 1 seven days (m_btnActive_3), 2 time-limited activities (m_btnActive),
    // 3 first charge (m_btnActive_0); other types set none. The icon grid closes up afterwards.
    void SetActivityIconVisible(int32_t type, bool visible);
    // At set-up: the phone-binding icon by the channel ("appstore"), then the three above from
    // the activity model (the first charge with its effect), the grid closed up, and 3 s later
    // the time-limited icon set again from the model (a late reply).
    void HandleActivityIcon();
    // Hides the phone-binding icon when its gift is taken (state 2).
    void OnBindPhoneState();
    // Plays the task-complete effect the task receiver holds back for the HUD, if any.
    void ShowTaskComplete();

    // ---- chat ----
    // The chat button: blinks ("message_down" / "message_up" every 0.7 s) while unread channel
    // lines wait; its "Point" shows unread private or customer-service lines.
    void ShowChat();
    void ChangeChatIcon();
    // Stops the blinking and hides "Point" (the chat window closed).
    void CloseChatRemind();
    // The one-line preview of the receiver's latest line, named "Window_<type>_<id>" so that a
    // tap on a team line (type 6) joins that role's team; hidden after Base "Condition410"
    // seconds.
    void ShowChatMsg(int32_t type, int64_t id);
    void HideChatWindow();

    // ---- red dots ----
    // Redraws every button's "Prompt" and the three roots' combined dots from the red-dot
    // model, over a copy of its keys (the model may change meanwhile).
    void RefreshRedPoint();
    // Stores BOX_FREE / MAIL_UNREAD (unread mail) as 1 or 0 and raises the red-dot event.
    void ShowChestRedPoint(bool open);
    void ShowMailState();
    // One kind with its stored state: its button's dot, then the root it belongs to.
    void PopRedPoint(uint8_t remindType, uint8_t light);
    // A root's combined dot: stored, and shown on the root while its menu is not shown.
    void HandleRootRedDot(engine::GameObject* root, bool& stored, bool state, bool isSubBarVisible);

    // ---- purchase ----
    // The stamina purchase (quickOpen 0: today's next one; 2: the one of the count made, for
    // a stamina item in the bag), as the energy purchase but with a used-up allowance inviting
    // to a higher VIP level.
    static void AddSpHandler(int32_t quickOpen);
    // The stamina offer's OK, the request (param: the buy type as int32_t) and cancel.
    static void DoBuyThew(std::any param);
    static void OkHandler(std::any param);
    static void DoCancel(std::any param);
    // The silver purchase: opens "AddSilverUIPanel".
    static void OnAddSilverHandler(engine::GameObject* go);
    // The stamina button: today's next purchase while the VIP allowance lasts, else the one of
    // the count made for a stamina item in the bag, else the VIP hint below the highest VIP level
    // or "buy_thew_unable".
    static void OnAddSpHandler(engine::GameObject* go);
    // The energy button: the same checks over the energy allowance and energy items, the
    // purchase itself by the shared energy flow.
    static void OnAddEnergyHandler(engine::GameObject* go);
    // Gold opens "ShopUIPanel"; the VIP badge's effect "ShopUIPanel" and then "VIPUIPanel".
    static void OnAddGoldHandler(engine::GameObject* go);
    static void OClickEffectHandler(engine::GameObject* go);

    // ---- hooks ----
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FindObjects();
    void InitEventListener();
    void UnInitEventListener();
    void Bind(engine::GameObject* go, void (MainUIPanel::*handler)(engine::GameObject*));
    void BindStatic(engine::GameObject* go, void (*handler)(engine::GameObject*));
    // The lock check of an entry: true when the main hero's level reaches the function's open
    // level; otherwise the "FunctionOpen_Prompt" dialog with that level.
    bool CheckFunctionOpen(uint8_t functionNo) const;
    void WalkToFunctionNpc(int32_t function) const;

    engine::Coroutine DelayUpdateIconState();
    void RepositionIcons();

    std::vector<engine::Ref<engine::GameObject>> bound_;
    RedDotData* m_RedDotData = nullptr;
    uint8_t shownVipLevel_ = 0;
    int spAndEnergyUpdates_ = 0;
    bool missingLogged_ = false;
    bool listening_ = false;
};

}  // namespace game
