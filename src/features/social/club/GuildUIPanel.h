#pragma once
// GuildUIPanel: the club window, prefab "GuildUIPanel", opened by the club receiver (the club
// reply or the club-list reply) with "LeftToCenter". Two faces: the clubs to join
// ("RealPanel/GuildListPanel": create, search, another list, the club rows) for a role without
// a club, and the own club ("RealPanel/GuildSelfPanel") with four tabs: lobby (information,
// notice, members or events, the task button), management (applications and settings),
// exchange (the club shop) and development (donations, the upgrade). The window keeps the last
// club reply; the club and shop receivers call it through Instance() (null once it is
// destroyed or closing). After an appointment it asks for the club again 0.3 s later by its
// delayed "Refresh". Main thread only.
//
// Rights by the own post (`isPresident`: 1 president, 2 vice-president, 3 official, 0 member):
// the management tab for posts 1 to 3, its settings for 1 and 2, the dismiss button for 1, the
// upgrade button for 1 while the club's level has a next one.
//
// Rows are clones of hidden templates, named "Member_" / "Player_" / "Guild_" / "GuildSearch_"
// / "Event_" + the four-digit index (+ "_" + role id, or club name and club id); they are found
// again by the records their behaviours keep.
//
// Development: one donation row per "GuildConstruction" row, made once per window; the
// president's upgrade asks for confirmation (the points, and the places the next level adds);
// a donation reply asks for the club again 0.4 s later, an upgrade reply 0.3 s later and the
// club store at once. Exchange: the store's rows (GuildShopItem) are added one every 0.1 s in
// the order of the club level they need; a purchase updates its row and the contribution.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIEventListener;
class UIGrid;
class UIInput;
class UILabel;
class UIScrollView;
class UISprite;
class UIToggle;
}  // namespace widgets

namespace game {

class ClubEveInfoMsgResp;
class ClubJoinRequestInfoMsgResp;
class ClubRoleMemberInfoMsgResp;
class GetClubInfoResp;
class QueryStoreResp;
class SearchClubResp;
class UpdateClubInfoResp;

class GuildUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "GuildUIPanel";
    // The live window, or null.
    static GuildUIPanel* Instance();

    // ---- the receivers' calls ----
    void ShowGuildInfo(std::shared_ptr<GetClubInfoResp> resp);
    void ShowGuildList(const SearchClubResp& resp);
    void SearchGuildShow(const SearchClubResp& resp);
    void UpdateClubList(int32_t clubId);
    void UpdateMemberInfo(const ClubRoleMemberInfoMsgResp& resp);
    void UpdateEventInfo(const ClubEveInfoMsgResp& resp);
    void AddRequestInfo(const ClubJoinRequestInfoMsgResp& resp);
    void DeleteRequestInfo(const ClubJoinRequestInfoMsgResp& resp);
    void UpdateApplication(int32_t roleId);
    void KickSomebody(const std::string& roleId);
    void UpdateClubInfo(const UpdateClubInfoResp& resp);
    void GuildAppiontResult();
    void GuildDevResult(int32_t build);
    void GuildUpgradeResult();
    // The club store's reply: the contribution, then one row every 0.1 s by required level.
    void ShowShopInfo(std::shared_ptr<QueryStoreResp> resp);
    engine::Coroutine ShowShopItem(std::shared_ptr<QueryStoreResp> resp);
    void BuySuccess(uint8_t storeType, int32_t storeItemId, int32_t buyNum);
    // The settings' icon becomes "club_" + iconId; nothing is sent until the settings are saved.
    void SaveIcon(const std::string& iconId);
    // The club asked again (0xBB27); run by name after a delay.
    void Refresh();

    // ---- the settings check ----
    // ASCII digits only, the whole text, within 32 bits: `result` is the value; else false
    // and `result` -1.
    static bool isNumberic(const std::string& message, int32_t& result);

    // ---- state the rows and dialogs read ----
    std::shared_ptr<GetClubInfoResp> clubInfo;
    std::shared_ptr<QueryStoreResp> shopInfo;
    int32_t isPresident = 0;
    int32_t clubId = 0;
    int32_t viceNum = 0;
    int32_t officalNum = 0;
    int32_t mDownLv = 0;
    int32_t mUpLv = 0;
    bool ckickShopTag = true;
    uint8_t mOpenToggleSound = 0;

    void Awake() override;
    void OnDestroy() override;

private:
    // ---- handlers ----
    void Close(engine::GameObject* go);
    void Rule(engine::GameObject* go);
    void OnToggleChange();
    void OnToggleChange1();
    void GoToCreateGuild(engine::GameObject* go);
    void GoToSearchGuild(engine::GameObject* go);
    void GoToChangeGuild(engine::GameObject* go);
    void GoToTaskPanel(engine::GameObject* go);
    void GoToUpgrade(engine::GameObject* go);
    void GuildSwitch(engine::GameObject* go);
    void DismissTiShi(engine::GameObject* go);
    void Dismiss(std::any param);
    void Sure(engine::GameObject* go);
    void GoToChooseIcon(engine::GameObject* go);
    void SelectEvent(engine::GameObject* sender, bool secected);
    void ShowDev();
    void OkHandler(std::any param);
    void CancelHandler(std::any param);

    void FindWidgets();
    void AddClickEvent();
    void RemoveClickEvent();
    void Init();
    void OpenOnShopTab();
    void ShowPage(engine::GameObject* page);
    void ShowNotice(const std::string& description);
    void FillEvents(const ClubEveInfoMsgResp* resp);
    void CountPosts();
    // The level input's text as a level limit within mDownLv..mUpLv; the tip "guildLimitLv"
    // when it is none.
    bool CheckLevelLimit(int32_t& level) const;
    // The icon number after the first "_" of mIcon's sprite name; -1 when there is none.
    int32_t IconOfSettings() const;

    // ---- widgets ----
    engine::Ref<widgets::UIEventListener> mCloseBtn, mQueBtn;
    engine::Ref<engine::GameObject> mGuildListPanel, mGuildSelfPanel;
    // list face
    engine::Ref<widgets::UIEventListener> mCreateBtn, mSearchBtn, mChangeBtn;
    engine::Ref<engine::GameObject> mGuild0, mEmptyTishi;
    engine::Ref<widgets::UIGrid> mGuildGrid;
    engine::Ref<widgets::UIScrollView> mGuildSV;
    // own club face
    engine::Ref<engine::GameObject> mLobbyPanbel, mManagePanel, mExchangePanel, mDevelopmentPanel, mPrompt;
    engine::Ref<widgets::UIToggle> mLobbyToggle, mManageToggle, mShopToggle, mDevelopmentToggle;
    // lobby
    engine::Ref<widgets::UIEventListener> mGuildSwitchBtn, mTask;
    engine::Ref<engine::GameObject> mGuildMember, mMember0, mGuildEvent, mEvent0, mLabelUp;
    engine::Ref<widgets::UIGrid> mMemberGrid, mEventGrid;
    engine::Ref<widgets::UIScrollView> mMemberSV, mEventSV;
    engine::Ref<widgets::UISprite> mGuildIcon;
    engine::Ref<widgets::UILabel> mGuildName, mGuildID, mGuildLv, mMember, mDevelopment, mUpgrade, mGongGao;
    // management
    engine::Ref<widgets::UIToggle> mToggleApplication, mToggleSettings, mCheckBox;
    engine::Ref<engine::GameObject> mApplicationPanel, mSettingsPanel, mPlayer0;
    engine::Ref<widgets::UIGrid> mApplicationGrid;
    engine::Ref<widgets::UIScrollView> mApplicationSV;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<widgets::UIInput> mXYInput, mGGInput, mLvInputField;
    engine::Ref<widgets::UIEventListener> mLvInput, mDismissBtn, mSureBtn, mIconBtn;
    engine::Ref<widgets::UILabel> mLvTishi;
    // exchange
    engine::Ref<engine::GameObject> mItem0;
    engine::Ref<widgets::UIGrid> mItemGrid;
    engine::Ref<widgets::UIScrollView> mItemSV;
    engine::Ref<widgets::UILabel> mValue;
    // development
    engine::Ref<widgets::UIEventListener> mGuildUpgradeBtn;
    engine::Ref<widgets::UISprite> mDevGuildIcon;
    engine::Ref<widgets::UILabel> mDevGuildName, mDevGuildID, mDevGuildLv, mDevMember, mDevDevelopment, mDevUpgrade,
        mDevContent;
    engine::Ref<engine::GameObject> mDevLabelUp, mDev0;
    engine::Ref<widgets::UIGrid> mDevGrid;

    engine::Ref<engine::Transform> myTransform;
    bool bound_ = false;
    engine::RunningCoroutine shopRows_;
};

}  // namespace game
