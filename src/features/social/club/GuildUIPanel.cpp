/*
 * Runs the club window, which shows either the clubs to join or the player's own club:
 * ShowGuildList and ShowGuildInfo each reveal one half and hide the other. Awake finds the
 * widgets, binds the handlers and fills the donation rows. After that, button handlers send
 * requests or open other panels, and the Show, Update and Result methods turn replies into rows
 * cloned from template objects. ShowGuildInfo must have run before the upgrade, dismiss and
 * settings paths are useful, because they read the clubInfo, clubId and isPresident it stores.
 * Each list is cleared and rebuilt from its reply, while single changes look up a row by the
 * record its component holds.
 */
#include "features/social/club/GuildUIPanel.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "features/hero/AdvancedEquipTipDataScreens.h"
#include "features/social/club/ClubDialogs.h"
#include "features/social/club/ClubKit.h"
#include "features/social/club/ClubRows.h"
#include "features/social/club/GuildShopItem.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/AdvancedEquipTipData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/records/ClubRecords.h"
#include "net/records/RoleRecords.h"
#include "net/records/StoreRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/shop/ShopMsgSender.h"
#include "protocol/social/ClubMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemGetPanel.h"
#include "ui/GameRulesUI.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GuildUIPanel);

namespace {

using Click = widgets::UIEventListener::VoidDelegate::Handler;
using Select = widgets::UIEventListener::BoolDelegate::Handler;
using club::Text;

constexpr uint8_t kShopTab = 2;            // ShopPaymentData's tab index of the exchange
constexpr uint8_t kClubStore = 3;          // ShopType::Club
// The first four times OnToggleChange finds the lobby tab on, it stays silent; from the fifth on
// the tab sound plays.
constexpr uint8_t kSilentLobbySelections = 4;
constexpr int32_t kTabSound = 200005;
constexpr int32_t kClubFunction = 18;      // FunctionOpen row of the club
// The "Base" row whose Amount is the highest level the join limit may be set to; Init reads it
// into mUpLv.
constexpr const char* kUpLimitRow = "Condition293";
constexpr float kAppointRefresh = 0.3f;  // also after an upgrade
constexpr float kDevRefresh = 0.4f;
// Row steps are negative because y grows upwards: the member row with index 3 sits at 3 * -118 =
// -354.
constexpr float kMemberRowStep = -118.0f;
constexpr float kDevRowStep = -170.0f;
constexpr float kShopRowStep = -138.0f;
constexpr float kShopRowInterval = 0.1f;

// The window last awakened. Read it through Instance(), which also filters out a window already
// marked for destruction.
engine::Ref<GuildUIPanel> gWindow;

// The index as four decimal digits with leading zeros.
std::string D4(int index) {
    // Padding keeps row names in index order when compared as text: 12 gives "0012", which sorts
    // before "0100". An index above 9999 is printed in full, and 16 bytes hold any 32-bit int with
    // its sign and terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%04d", index);
    return text;
}

void Sound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(kTabSound);
}

// This and the helpers below accept an empty reference and do nothing, so a widget missing from
// the prefab costs only its own display and callers need no checks.
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
    if (label) label->set_text(text);
}

void SetIcon(const engine::Ref<widgets::UISprite>& sprite, int32_t imageId) {
    if (!sprite) return;
    // Image 7 becomes the sprite "club_7". The settings page reads the number back out of this
    // name in IconOfSettings, so the prefix and its underscore must stay in step with that parser.
    sprite->set_spriteName("club_" + std::to_string(imageId));
    sprite->MakePixelPerfect();
}

// Every row of the grid goes: detached, deactivated and destroyed.
void ClearGrid(const engine::Ref<widgets::UIGrid>& grid) {
    // Detaching each row is what lowers childCount and ends the loop, so it must come before the
    // destroy call. It also means RowCount and Reposition see an empty grid straight away, without
    // waiting for the objects to be gone.
    if (!grid) return;
    engine::Transform* t = grid->transform();
    while (t->childCount() > 0) {
        engine::GameObject* row = t->GetChild(0)->gameObject();
        row->transform()->SetParent(nullptr, false);
        row->SetActive(false);
        engine::Destroy(row);
    }
}

void Reposition(const engine::Ref<widgets::UIGrid>& grid) {
    if (grid) grid->Reposition();
}

// A clone of the template under the grid, at unit scale with that name and position, active.
engine::GameObject* MakeRow(const engine::Ref<engine::GameObject>& proto, const engine::Ref<widgets::UIGrid>& grid,
                            const std::string& name, const engine::Vector3& position) {
    // Returns null when the template or the grid is missing. Callers therefore test the row before
    // asking it for its component, and the rest of the reply is still handled.
    if (!proto || !grid) return nullptr;
    engine::GameObject* row = engine::Instantiate(proto.get(), grid->transform());
    row->transform()->set_localScale({1, 1, 1});
    row->set_name(name);
    row->transform()->set_localPosition(position);
    row->SetActive(true);
    return row;
}

// How many entries a reply's loop takes: its count, but never beyond its list (logged).
template <class T>
size_t Bounded(int32_t count, const RecordList<T>& list, const char* what) {
    // A count of 5 with 3 entries gives 3 and a log line; a count of 2 with 5 entries gives 2; a
    // negative count gives 0 without logging. Loops that index the list up to this result cannot
    // run past its end.
    const size_t wanted = count > 0 ? static_cast<size_t>(count) : 0;
    if (wanted > list.size())
        Logger::LogError(std::string("GuildUIPanel: ") + what + " counts " + std::to_string(count) + " but lists " +
                         std::to_string(list.size()) + "; the rest is skipped");
    return std::min(wanted, list.size());
}

// Finds the first row whose component of type Row holds a record that satisfies `match`. Children
// without that component, or whose record was never set, are passed over. Null means no match,
// which RemoveRow accepts, so the two calls can be nested.
template <class Row, class Match>
engine::GameObject* FirstRow(const engine::Ref<widgets::UIGrid>& grid, Match match) {
    if (!grid) return nullptr;
    for (engine::Transform* child : grid->transform()->children())
        if (Row* row = child->gameObject()->GetComponent<Row>(); row && row->info && match(*row->info))
            return child->gameObject();
    return nullptr;
}

void RemoveRow(engine::GameObject* row) {
    if (!row) return;
    // Detached first, so that a Reposition right after this call lays out only the rows that
    // remain.
    row->transform()->SetParent(nullptr, false);
    row->SetActive(false);
    engine::Destroy(row);
}

// Counts the grid's direct children, hidden ones included; a missing grid counts as 0.
int RowCount(const engine::Ref<widgets::UIGrid>& grid) { return grid ? grid->transform()->childCount() : 0; }

}  // namespace

// Null when no window exists or when the current one is about to be destroyed, so callers never
// get a window that is on its way out.
GuildUIPanel* GuildUIPanel::Instance() {
    GuildUIPanel* window = gWindow.get();
    return window && !window->IsPendingDestroy() ? window : nullptr;
}

// ---- lifecycle ----

void GuildUIPanel::Awake() {
    gWindow = this;
    // The order below matters. FindWidgets fills the references everything else uses. The exchange
    // start is applied before the handlers are bound, so switching the other tabs off does not run
    // OnToggleChange. Init comes last because it reads the startsActive flag that OpenOnShopTab
    // may have set.
    myTransform = transform();
    FindWidgets();
    if (ShopPaymentData::Instance().get_OpenGuildUIPanelTabIndex() == kShopTab) OpenOnShopTab();
    AddClickEvent();
    Init();
}

// Looks up all widgets once by their path below the window. The paths must match the prefab's
// hierarchy; later code checks a reference before using it, so renaming a child in the prefab
// switches off that part of the window.
void GuildUIPanel::FindWidgets() {
    club::ChildFinder find(transform(), "GuildUIPanel");
    mCloseBtn = find.Button("RealPanel/Window/BtnClose");
    mQueBtn = find.Button("RealPanel/Window/BtnQue");
    mGuildListPanel = find.Object("RealPanel/GuildListPanel");
    mGuildSelfPanel = find.Object("RealPanel/GuildSelfPanel");

    const std::string list = "RealPanel/GuildListPanel/";
    mCreateBtn = find.Button(list + "CreateBtn");
    mSearchBtn = find.Button(list + "SearchBtn");
    mChangeBtn = find.Button(list + "ChangeBtn");
    mGuild0 = find.Object(list + "Scroll View/Guild_0");
    mGuildGrid = find.Get<widgets::UIGrid>(list + "Scroll View/ItemGrid");
    mGuildSV = find.Get<widgets::UIScrollView>(list + "Scroll View");
    mEmptyTishi = find.Object(list + "Empty");

    const std::string self = "RealPanel/GuildSelfPanel/";
    mLobbyPanbel = find.Object(self + "Lobby");
    mManagePanel = find.Object(self + "Manage");
    mExchangePanel = find.Object(self + "Exchange");
    mDevelopmentPanel = find.Object(self + "Development");
    // Toggle0 to Toggle3 are lobby, manage, exchange and development, in that order; the exchange
    // is index 2, the same number as kShopTab.
    mLobbyToggle = find.Get<widgets::UIToggle>(self + "Toggle/Toggle0");
    mManageToggle = find.Get<widgets::UIToggle>(self + "Toggle/Toggle1");
    mShopToggle = find.Get<widgets::UIToggle>(self + "Toggle/Toggle2");
    mDevelopmentToggle = find.Get<widgets::UIToggle>(self + "Toggle/Toggle3");
    mPrompt = find.Object(self + "Toggle/Toggle1/Prompt");

    const std::string lobby = self + "Lobby/";
    mGuildSwitchBtn = find.Button(lobby + "SwitchButton");
    mGuildMember = find.Object(lobby + "GuildMember");
    mMember0 = find.Object(lobby + "GuildMember/Scroll View/Member_0");
    mMemberGrid = find.Get<widgets::UIGrid>(lobby + "GuildMember/Scroll View/ItemGrid");
    mMemberSV = find.Get<widgets::UIScrollView>(lobby + "GuildMember/Scroll View");
    mGuildEvent = find.Object(lobby + "GuildEvent");
    mEvent0 = find.Object(lobby + "GuildEvent/Scroll View/Event_0");
    mEventGrid = find.Get<widgets::UIGrid>(lobby + "GuildEvent/Scroll View/ItemGrid");
    mEventSV = find.Get<widgets::UIScrollView>(lobby + "GuildEvent/Scroll View");
    mGuildIcon = find.Get<widgets::UISprite>(lobby + "GuildInfo/Info/GuildIcon");
    mGuildName = find.Get<widgets::UILabel>(lobby + "GuildInfo/Info/GuildName");
    mGuildID = find.Get<widgets::UILabel>(lobby + "GuildInfo/Info/GuildID");
    mGuildLv = find.Get<widgets::UILabel>(lobby + "GuildInfo/Info/GuildLv");
    mMember = find.Get<widgets::UILabel>(lobby + "GuildInfo/Info/GuildMember");
    mDevelopment = find.Get<widgets::UILabel>(lobby + "GuildInfo/Info/GuildDevelopment");
    mUpgrade = find.Get<widgets::UILabel>(lobby + "GuildInfo/Info/GuildUpgrade");
    mLabelUp = find.Object(lobby + "GuildInfo/LabelUp");
    mGongGao = find.Get<widgets::UILabel>(lobby + "GongGao/Content");
    mTask = find.Button(lobby + "TaskButton");

    const std::string manage = self + "Manage/";
    mToggleApplication = find.Get<widgets::UIToggle>(manage + "Toggle/Toggle_0");
    mToggleSettings = find.Get<widgets::UIToggle>(manage + "Toggle/Toggle_1");
    mApplicationPanel = find.Object(manage + "GuildApplication");
    mSettingsPanel = find.Object(manage + "GuildSettings");
    mPlayer0 = find.Object(manage + "GuildApplication/Scroll View/Player_0");
    mApplicationGrid = find.Get<widgets::UIGrid>(manage + "GuildApplication/Scroll View/ItemGrid");
    mApplicationSV = find.Get<widgets::UIScrollView>(manage + "GuildApplication/Scroll View");
    mIcon = find.Get<widgets::UISprite>(manage + "GuildSettings/Icon");
    mXYInput = find.Get<widgets::UIInput>(manage + "GuildSettings/XYInput");
    mGGInput = find.Get<widgets::UIInput>(manage + "GuildSettings/GGInput");
    // The same object is fetched twice: as a listener, to hear when the field gains or loses
    // focus, and as an input, to read and set its text.
    mLvInput = find.Button(manage + "GuildSettings/LvInput");
    mLvInputField = find.Get<widgets::UIInput>(manage + "GuildSettings/LvInput");
    mLvTishi = find.Get<widgets::UILabel>(manage + "GuildSettings/LvTishi");
    mCheckBox = find.Get<widgets::UIToggle>(manage + "GuildSettings/LimitCheckbox");
    mDismissBtn = find.Button(manage + "GuildSettings/DismissBtn");
    mSureBtn = find.Button(manage + "GuildSettings/SureBtn");

    const std::string exchange = self + "Exchange/";
    mItem0 = find.Object(exchange + "Scroll View/Item_0");
    mItemGrid = find.Get<widgets::UIGrid>(exchange + "Scroll View/ItemGrid");
    mItemSV = find.Get<widgets::UIScrollView>(exchange + "Scroll View");
    mValue = find.Get<widgets::UILabel>(exchange + "GongXian/Value");

    const std::string dev = self + "Development/";
    mGuildUpgradeBtn = find.Button(dev + "UpgradeButton");
    mDevGuildIcon = find.Get<widgets::UISprite>(dev + "GuildInfo/Info/GuildIcon");
    mDevGuildName = find.Get<widgets::UILabel>(dev + "GuildInfo/Info/GuildName");
    mDevGuildID = find.Get<widgets::UILabel>(dev + "GuildInfo/Info/GuildID");
    mDevGuildLv = find.Get<widgets::UILabel>(dev + "GuildInfo/Info/GuildLv");
    mDevMember = find.Get<widgets::UILabel>(dev + "GuildInfo/Info/GuildMember");
    mDevDevelopment = find.Get<widgets::UILabel>(dev + "GuildInfo/Info/GuildDevelopment");
    mDevUpgrade = find.Get<widgets::UILabel>(dev + "GuildInfo/Info/GuildUpgrade");
    mDevLabelUp = find.Object(dev + "GuildInfo/LabelUp");
    mDevGrid = find.Get<widgets::UIGrid>(dev + "GuildDev/Scroll View/ItemGrid");
    mDev0 = find.Object(dev + "GuildDev/Scroll View/Dev_0");
    mDevContent = find.Get<widgets::UILabel>(dev + "JianShe/Scroll View/Grid/Content");
}

// The hero screens send the player here for a club-shop item: the exchange tab starts on.
void GuildUIPanel::OpenOnShopTab() {
    // The other three tabs lose both their start flag and their current value, so none of them
    // competes with the exchange tab when the toggles start.
    for (const auto* tab : {&mLobbyToggle, &mManageToggle, &mDevelopmentToggle})
        if (*tab) {
            (*tab)->startsActive = false;
            (*tab)->set_value(false);
        }
    if (mShopToggle) mShopToggle->startsActive = true;
    // The request is used up here; without the reset, the next opening of the window would start
    // on the exchange again.
    ShopPaymentData::Instance().set_OpenGuildUIPanelTabIndex(0);
}

// Everything added here has its counterpart in RemoveClickEvent, so a new handler must be added in
// both places. The four main tabs share one handler and the two manage tabs share another; those
// handlers find out which tab is on by reading the toggle values.
void GuildUIPanel::AddClickEvent() {
    if (mCloseBtn) mCloseBtn->onClick += Click(this, &GuildUIPanel::Close);
    if (mQueBtn) mQueBtn->onClick += Click(this, &GuildUIPanel::Rule);
    for (const auto* tab : {&mLobbyToggle, &mManageToggle, &mShopToggle, &mDevelopmentToggle})
        if (*tab) widgets::EventDelegate::Add((*tab)->onChange, {this, &GuildUIPanel::OnToggleChange});
    for (const auto* tab : {&mToggleApplication, &mToggleSettings})
        if (*tab) widgets::EventDelegate::Add((*tab)->onChange, {this, &GuildUIPanel::OnToggleChange1});
    if (mCreateBtn) mCreateBtn->onClick += Click(this, &GuildUIPanel::GoToCreateGuild);
    if (mSearchBtn) mSearchBtn->onClick += Click(this, &GuildUIPanel::GoToSearchGuild);
    if (mChangeBtn) mChangeBtn->onClick += Click(this, &GuildUIPanel::GoToChangeGuild);
    if (mTask) mTask->onClick += Click(this, &GuildUIPanel::GoToTaskPanel);
    if (mGuildUpgradeBtn) mGuildUpgradeBtn->onClick += Click(this, &GuildUIPanel::GoToUpgrade);
    if (mGuildSwitchBtn) mGuildSwitchBtn->onClick += Click(this, &GuildUIPanel::GuildSwitch);
    if (mDismissBtn) mDismissBtn->onClick += Click(this, &GuildUIPanel::DismissTiShi);
    if (mSureBtn) mSureBtn->onClick += Click(this, &GuildUIPanel::Sure);
    if (mIcon) {
        // The icon is a plain sprite, so its listener is obtained from its game object here and
        // kept in mIconBtn, which RemoveClickEvent needs to unbind the same handler.
        mIconBtn = widgets::UIEventListener::Get(mIcon->gameObject());
        mIconBtn->onClick += Click(this, &GuildUIPanel::GoToChooseIcon);
    }
    if (mLvInput) mLvInput->onSelect += Select(this, &GuildUIPanel::SelectEvent);
    bound_ = true;
}

// Undoes AddClickEvent. The bound_ flag makes a second call, or a call before anything was bound,
// do nothing.
void GuildUIPanel::RemoveClickEvent() {
    if (!bound_) return;
    bound_ = false;
    if (mCloseBtn) mCloseBtn->onClick -= Click(this, &GuildUIPanel::Close);
    if (mQueBtn) mQueBtn->onClick -= Click(this, &GuildUIPanel::Rule);
    for (const auto* tab : {&mLobbyToggle, &mManageToggle, &mShopToggle, &mDevelopmentToggle})
        if (*tab) widgets::EventDelegate::Remove((*tab)->onChange, {this, &GuildUIPanel::OnToggleChange});
    for (const auto* tab : {&mToggleApplication, &mToggleSettings})
        if (*tab) widgets::EventDelegate::Remove((*tab)->onChange, {this, &GuildUIPanel::OnToggleChange1});
    if (mCreateBtn) mCreateBtn->onClick -= Click(this, &GuildUIPanel::GoToCreateGuild);
    if (mSearchBtn) mSearchBtn->onClick -= Click(this, &GuildUIPanel::GoToSearchGuild);
    if (mChangeBtn) mChangeBtn->onClick -= Click(this, &GuildUIPanel::GoToChangeGuild);
    if (mTask) mTask->onClick -= Click(this, &GuildUIPanel::GoToTaskPanel);
    if (mGuildUpgradeBtn) mGuildUpgradeBtn->onClick -= Click(this, &GuildUIPanel::GoToUpgrade);
    if (mGuildSwitchBtn) mGuildSwitchBtn->onClick -= Click(this, &GuildUIPanel::GuildSwitch);
    if (mDismissBtn) mDismissBtn->onClick -= Click(this, &GuildUIPanel::DismissTiShi);
    if (mSureBtn) mSureBtn->onClick -= Click(this, &GuildUIPanel::Sure);
    if (mIconBtn) mIconBtn->onClick -= Click(this, &GuildUIPanel::GoToChooseIcon);
    if (mLvInput) mLvInput->onSelect -= Select(this, &GuildUIPanel::SelectEvent);
}

// Sets the allowed range of the join level limit. The lowest value is the level at which the club
// function opens, the highest comes from the "Base" table. Both ends are inclusive in
// CheckLevelLimit.
void GuildUIPanel::Init() {
    mDownLv = XmlFile::Instance().GetFunctionOpenLv(kClubFunction);
    mUpLv = 0;
    const BaseInfo* up = XmlFile::Instance().GetBaseInfo(kUpLimitRow);
    // isNumberic writes -1 on failure, so the value goes through this local and mUpLv keeps its 0
    // unless the whole text parsed.
    int32_t parsed = 0;
    if (up && isNumberic(up->Amount, parsed))
        mUpLv = parsed;
    else
        Logger::LogError(std::string("GuildUIPanel: the Base row \"") + kUpLimitRow +
                         "\" holds no whole number; the highest join level limit is 0");
    // Shows the range beside the field: limits of 20 and 60 read "(20-60)".
    SetText(mLvTishi, "(" + std::to_string(mDownLv) + "-" + std::to_string(mUpLv) + ")");
    ShowDev();
    // The toolkit's toggles do not announce the state they start in: the exchange start shows
    // its page here, as a selection of the tab would.
    if (mShopToggle && mShopToggle->startsActive) OnToggleChange();
}

void GuildUIPanel::OnDestroy() {
    // While the application is quitting nothing is unbound or handed back, since other objects and
    // singletons may already be gone.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    if (AdvancedEquipTipData::get_IsGetRouseItem()) AdvancedEquipTipDataScreens::BackToAwakenComposeUIPanel();
    // Must run before the references below are cleared, because it unbinds through them; once they
    // are null the handlers would stay attached.
    RemoveClickEvent();
    mCloseBtn = mQueBtn = mCreateBtn = mSearchBtn = mChangeBtn = mGuildSwitchBtn = mTask = nullptr;
    mLvInput = mDismissBtn = mSureBtn = mIconBtn = mGuildUpgradeBtn = nullptr;
    mGuildListPanel = mGuildSelfPanel = mGuild0 = mEmptyTishi = nullptr;
    mLobbyPanbel = mManagePanel = mExchangePanel = mDevelopmentPanel = mPrompt = nullptr;
    mGuildMember = mMember0 = mGuildEvent = mEvent0 = mLabelUp = nullptr;
    mApplicationPanel = mSettingsPanel = mPlayer0 = mItem0 = mDevLabelUp = mDev0 = nullptr;
    mLobbyToggle = mManageToggle = mShopToggle = mDevelopmentToggle = nullptr;
    mToggleApplication = mToggleSettings = mCheckBox = nullptr;
    mGuildGrid = mMemberGrid = mEventGrid = mApplicationGrid = mItemGrid = mDevGrid = nullptr;
    mGuildSV = mMemberSV = mEventSV = mApplicationSV = mItemSV = nullptr;
    mGuildIcon = mIcon = mDevGuildIcon = nullptr;
    mGuildName = mGuildID = mGuildLv = mMember = mDevelopment = mUpgrade = mGongGao = mLvTishi = mValue = nullptr;
    mDevGuildName = mDevGuildID = mDevGuildLv = mDevMember = mDevDevelopment = mDevUpgrade = mDevContent = nullptr;
    mXYInput = mGGInput = mLvInputField = nullptr;
}

// ---- the own club ----

void GuildUIPanel::ShowGuildInfo(std::shared_ptr<GetClubInfoResp> resp) {
    // Rebuilds the whole own-club half from one reply: both info blocks, the upgrade display, the
    // notice, the members, the events and the applications. It can be called repeatedly, since
    // each grid is cleared before it is filled.
    if (!resp) return;
    SetShown(mGuildListPanel, false);
    SetShown(mGuildSelfPanel, true);
    // The window shares this record and does not copy it: UpdateClubInfo edits it after a save,
    // and the upgrade button and the manage tab read it later.
    clubInfo = resp;
    // The rank flag decides what is open to the player: 1 may upgrade and dismiss, 1 and 2 may
    // change settings, and 0 is kept out of the manage tab.
    isPresident = resp->getFlag();
    clubId = resp->getClubId();

    const std::string id = "ID:  " + std::to_string(resp->getClubId());
    const std::string level = "Lv:" + std::to_string(resp->getLevel());
    const std::string members = std::to_string(resp->getMemberNum()) + "/ " + std::to_string(resp->getMemberNumLimit());
    const std::string build = std::to_string(resp->getBuild());
    SetIcon(mGuildIcon, resp->getImageId());
    SetIcon(mDevGuildIcon, resp->getImageId());
    for (const auto& [lobbyLabel, devLabel, text] :
         {std::tuple{&mGuildName, &mDevGuildName, resp->getClubName()}, std::tuple{&mGuildID, &mDevGuildID, id},
          std::tuple{&mGuildLv, &mDevGuildLv, level}, std::tuple{&mMember, &mDevMember, members},
          std::tuple{&mDevelopment, &mDevDevelopment, build}}) {
        // The lobby and development tabs each have their own copy of these labels, so every text
        // is written twice.
        SetText(*lobbyLabel, text);
        SetText(*devLabel, text);
    }
    // The points the next level needs; 0 at the top level. A level the table lacks shows no
    // upgrade at all.
    const GuildUpgradeInfo* row = XmlFile::Instance().GetGUItem(resp->getLevel());
    if (!row)
        Logger::LogError("GuildUIPanel: no GuildUpgrade row for club level " + std::to_string(resp->getLevel()) +
                         "; the upgrade is hidden");
    // 0 stands for both the top level and a missing row, and either one hides the labels and the
    // button below.
    const int32_t needed = row ? row->ConstructionPoint : 0;
    SetText(mUpgrade, std::to_string(needed));
    SetText(mDevUpgrade, std::to_string(needed));
    const bool upgradable = needed != 0;
    if (mUpgrade) mUpgrade->gameObject()->SetActive(upgradable);
    if (mDevUpgrade) mDevUpgrade->gameObject()->SetActive(upgradable);
    SetShown(mLabelUp, upgradable);
    SetShown(mDevLabelUp, upgradable);
    // The button needs both a next level to reach and the rank flag 1; other members still see the
    // points required.
    if (mGuildUpgradeBtn) mGuildUpgradeBtn->gameObject()->SetActive(upgradable && isPresident == 1);

    ShowNotice(resp->getDescription());
    // The marker on the manage tab stays lit while applications are waiting.
    SetShown(mPrompt, resp->getRequestCount() != 0);

    ClearGrid(mMemberGrid);
    Reposition(mMemberGrid);
    RecordList<ClubRoleInfoRe> list = resp->getList();
    // Null entries go before the sort so that the loops below can use each record unchecked. The
    // count is then held against the shortened list: a count of 5 with one null among 5 entries
    // gives 4 rows and a log line.
    std::erase(list, nullptr);
    std::sort(list.begin(), list.end(), GuildMemberCompare{});
    // The cleaned and sorted list goes back into the reply, so clubInfo holds the members in the
    // order shown.
    resp->setList(list);
    const size_t count = Bounded(resp->getCount(), list, "the member list");
    for (size_t i = 0; i < count; ++i) {
        // Member rows get their place from the index, and Reposition is not called after they are
        // added, unlike in the grids whose rows are all created at the origin.
        const int index = static_cast<int>(i);
        engine::GameObject* row = MakeRow(mMember0, mMemberGrid, "Member_" + D4(index) + "_" + std::to_string(list[i]->getRoleId()),
                                          {0, kMemberRowStep * static_cast<float>(index), 0});
        if (MemberItem* item = row ? row->GetComponent<MemberItem>() : nullptr) item->InitInfo(list[i]);
    }
    // Counts the holders of rank flags 2 and 3; each comparison adds 1 or 0. The flags 1, 2, 3, 3
    // give viceNum 1 and officalNum 2. Only the entries that got a turn in the row loop are
    // counted.
    viceNum = officalNum = 0;
    for (size_t i = 0; i < count; ++i) {
        viceNum += list[i]->getFlag() == 2;
        officalNum += list[i]->getFlag() == 3;
    }

    // The events inside the club reply are repacked as an event reply, so FillEvents handles them
    // the same way as a separate event update.
    auto events = std::make_shared<ClubEveInfoMsgResp>();
    events->setEveListCount(resp->getEveListCount());
    events->setEveList(resp->getEveList());
    FillEvents(events.get());

    ClearGrid(mApplicationGrid);
    Reposition(mApplicationGrid);
    const RecordList<ClubRequestInfoRe>& requests = resp->getRequestList();
    const size_t asked = Bounded(resp->getRequestCount(), requests, "the application list");
    for (size_t i = 0; i < asked; ++i) {
        // A skipped null still uses up its index: if entry 2 is null, the row names run 0000,
        // 0001, 0003.
        if (!requests[i]) continue;
        engine::GameObject* row = MakeRow(mPlayer0, mApplicationGrid,
                                          "Player_" + D4(static_cast<int>(i)) + "_" + std::to_string(requests[i]->getRoleId()),
                                          {0, 0, 0});
        Reposition(mApplicationGrid);
        if (ApplicationItem* item = row ? row->GetComponent<ApplicationItem>() : nullptr) item->InitInfo(requests[i]);
    }
}

// A club without a notice shows the standard text instead of an empty box.
void GuildUIPanel::ShowNotice(const std::string& description) {
    SetText(mGongGao, description.empty() ? Text("guildGongGao") : description);
}

// The event rows and the donation log (events 8 to 11) from one list.
void GuildUIPanel::FillEvents(const ClubEveInfoMsgResp* resp) {
    // Replaces both displays completely, so events from an earlier reply do not linger. The
    // pointer is used unchecked; both callers pass the address of an existing reply.
    ClearGrid(mEventGrid);
    std::string log;
    const RecordList<ClubEveInfoRe>& list = resp->getEveList();
    const size_t count = Bounded(resp->getEveListCount(), list, "the event list");
    for (size_t i = 0; i < count; ++i) {
        if (!list[i]) continue;
        engine::GameObject* row = MakeRow(mEvent0, mEventGrid, "Event_" + D4(static_cast<int>(i)), {0, 0, 0});
        Reposition(mEventGrid);
        if (EventItem* item = row ? row->GetComponent<EventItem>() : nullptr) item->InitInfo(list[i]);
        const int32_t eve = list[i]->getEve();
        // Each donation adds the member's name followed by the text for its event number, so event
        // 9 uses the key "guildEvent9". No separator is added here; any spacing or line break has
        // to come from the text itself.
        if (eve >= 8 && eve <= 11) log += list[i]->getRoleName() + Text("guildEvent" + std::to_string(eve));
    }
    Reposition(mEventGrid);
    SetText(mDevContent, log);
}

void GuildUIPanel::CountPosts() {
    // Recounts flags 2 and 3 from the records held by the member rows rather than from a reply, so
    // the rows must be in place before this is called.
    viceNum = officalNum = 0;
    if (!mMemberGrid) return;
    for (engine::Transform* child : mMemberGrid->transform()->children())
        if (MemberItem* item = child->gameObject()->GetComponent<MemberItem>(); item && item->info) {
            viceNum += item->info->getFlag() == 2;
            officalNum += item->info->getFlag() == 3;
        }
}

void GuildUIPanel::UpdateMemberInfo(const ClubRoleMemberInfoMsgResp& resp) {
    // Rebuilds only the member rows. Unlike ShowGuildInfo it keeps the order of the reply and
    // leaves clubInfo as it is.
    ClearGrid(mMemberGrid);
    Reposition(mMemberGrid);
    const RecordList<ClubRoleInfoRe>& list = resp.getList();
    const size_t count = Bounded(resp.getCount(), list, "the member list");
    for (size_t i = 0; i < count; ++i) {
        if (!list[i]) continue;
        const int index = static_cast<int>(i);
        engine::GameObject* row = MakeRow(mMember0, mMemberGrid, "Member_" + D4(index) + "_" + std::to_string(list[i]->getRoleId()),
                                          {0, kMemberRowStep * static_cast<float>(index), 0});
        if (MemberItem* item = row ? row->GetComponent<MemberItem>() : nullptr) item->InitInfo(list[i]);
    }
    // Null entries were skipped above, so the posts are counted from the rows that were really
    // made.
    CountPosts();
}

void GuildUIPanel::UpdateEventInfo(const ClubEveInfoMsgResp& resp) { FillEvents(&resp); }

void GuildUIPanel::AddRequestInfo(const ClubJoinRequestInfoMsgResp& resp) {
    // Only the first entry of the list is used; an empty list or a null first entry is logged and
    // changes nothing.
    const RecordList<ClubRequestInfoRe>& list = resp.getRequestList();
    if (list.empty() || !list.front()) {
        Logger::LogError("GuildUIPanel: an application to add names nobody");
        return;
    }
    SetShown(mPrompt, true);
    // The present number of rows is the new row's index: with rows 0000 to 0002 in place, the next
    // one is named with 0003.
    const int index = RowCount(mApplicationGrid);
    engine::GameObject* row = MakeRow(mPlayer0, mApplicationGrid,
                                      "Player_" + D4(index) + "_" + std::to_string(list.front()->getRoleId()), {0, 0, 0});
    Reposition(mApplicationGrid);
    if (ApplicationItem* item = row ? row->GetComponent<ApplicationItem>() : nullptr) item->InitInfo(list.front());
}

void GuildUIPanel::DeleteRequestInfo(const ClubJoinRequestInfoMsgResp& resp) {
    const RecordList<ClubRequestInfoRe>& list = resp.getRequestList();
    if (list.empty() || !list.front()) {
        Logger::LogError("GuildUIPanel: an application to remove names nobody");
        return;
    }
    // Removal goes through UpdateApplication, which finds the row by role id and also looks after
    // the marker on the manage tab.
    UpdateApplication(list.front()->getRoleId());
}

void GuildUIPanel::UpdateApplication(int32_t roleId) {
    // Taken before the removal, because RemoveRow detaches the row at once and a later count would
    // already be lower. A count of 1 here switches the marker off; 2 or more leave it on.
    const int before = RowCount(mApplicationGrid);
    if (before == 0) return;
    RemoveRow(FirstRow<ApplicationItem>(mApplicationGrid, [roleId](const ClubRequestInfoRe& r) { return r.getRoleId() == roleId; }));
    Reposition(mApplicationGrid);
    if (before == 1) SetShown(mPrompt, false);
}

void GuildUIPanel::KickSomebody(const std::string& roleId) {
    // The role id arrives as text, so each row's number is turned into text for the comparison.
    // The row disappears at once, and the request below then asks for the club's current state.
    RemoveRow(FirstRow<MemberItem>(mMemberGrid, [&](const ClubRoleInfoRe& r) { return std::to_string(r.getRoleId()) == roleId; }));
    Reposition(mMemberGrid);
    ClubMsgSender::GetClubInfo();
}

void GuildUIPanel::UpdateClubInfo(const UpdateClubInfoResp& resp) {
    if (!clubInfo) {
        Logger::LogError("GuildUIPanel: settings saved before any club was shown");
        return;
    }
    // Writes the saved settings into the shared club record, so the manage tab, which refills its
    // fields from clubInfo, shows them the next time it is selected. Without a club shown there is
    // no record to write to, hence the check above.
    clubInfo->setApprove(resp.getFlag());
    clubInfo->setDeclaration(resp.getDeclaration());
    clubInfo->setDescription(resp.getDescription());
    clubInfo->setImageId(resp.getImageId());
    clubInfo->setLevelLimit(resp.getLevelLimit());
    ShowNotice(resp.getDescription());
    SetIcon(mGuildIcon, clubInfo->getImageId());
}

void GuildUIPanel::GuildAppiontResult() {
    club::WordTip("guildAppoint2");
    club::ClosePanel(GuildAppointPanel::kPanelName);
    club::ClosePanel(GuildFunctionPanel::kPanelName);
    // The fresh club data is asked for 0.3 seconds later instead of at once; Refresh is the target
    // of this timer here and in the donation and upgrade results.
    Invoke(&GuildUIPanel::Refresh, kAppointRefresh);
}

void GuildUIPanel::Refresh() { ClubMsgSender::GetClubInfo(); }

// ---- the exchange ----

void GuildUIPanel::ShowShopInfo(std::shared_ptr<QueryStoreResp> resp) {
    if (!resp) return;
    // Kept for the whole window; its item records are the same objects the rows hold.
    shopInfo = resp;
    SetText(mValue, std::to_string(resp->getCurrencyNum()));
    // The rows of an earlier reply still being added stop first, so none of them is left over.
    if (shopRows_.IsRunning()) StopCoroutine(shopRows_);
    ClearGrid(mItemGrid);
    // The copied list holds shared pointers, so sorting it moves pointers, not records. It is
    // stored back because ShowShopItem reads its rows from the reply.
    RecordList<StoreItemRe> list = resp->getList();
    std::erase(list, nullptr);
    std::sort(list.begin(), list.end(), GuildShopItemCompare{});
    resp->setList(list);
    shopRows_ = StartCoroutine(ShowShopItem(resp));
}

engine::Coroutine GuildUIPanel::ShowShopItem(std::shared_ptr<QueryStoreResp> resp) {
    // A reference into the reply is fine across the waits, because the coroutine takes the shared
    // pointer by value and so keeps the reply alive until it ends, even if shopInfo is replaced
    // meanwhile.
    const RecordList<StoreItemRe>& list = resp->getList();
    const size_t count = Bounded(resp->getCount(), list, "the club shop");
    for (size_t i = 0; i < count; ++i) {
        const int index = static_cast<int>(i);
        engine::GameObject* row = MakeRow(mItem0, mItemGrid,
                                          "Item_" + D4(index) + "_" + std::to_string(list[i]->getId()) + "_" +
                                              std::to_string(list[i]->getItemNo()),
                                          {0, kShopRowStep * static_cast<float>(index), 0});
        Reposition(mItemGrid);
        if (GuildShopItem* item = row ? row->GetComponent<GuildShopItem>() : nullptr) item->InitInfo(list[i]);
        // Spreads the creation of the rows over time: 20 items take about 2 seconds to appear.
        // ShowShopInfo relies on these pauses being points where the coroutine can be stopped.
        co_await engine::WaitForSeconds(kShopRowInterval);
    }
}

void GuildUIPanel::BuySuccess(uint8_t type, int32_t itemId, int32_t buyNum) {
    // Purchases in other stores can be reported too; only store 3 concerns this window.
    if (type != kClubStore) return;
    // The remaining contribution comes from the role data, not from the purchase; without role
    // data the label shows 0.
    const auto& role = RoleData::Instance().get_RoleInfoResp();
    SetText(mValue, std::to_string(role ? role->getClubContribution() : 0));
    if (!mItemGrid) return;
    for (engine::Transform* child : mItemGrid->transform()->children())
        if (GuildShopItem* item = child->gameObject()->GetComponent<GuildShopItem>(); item && item->info && item->info->getId() == itemId) {
            // The row is matched by the store entry's id, while the popup needs the number of the
            // item itself. The first match ends the search, so one purchase is counted once and
            // opens one popup.
            item->Refresh(buyNum);
            CommonItemGetPanel::Create(item->info->getItemNo(), buyNum);
            return;
        }
}

// ---- development and upgrade ----

// One donation row per "GuildConstruction" row, in table order, once per window.
void GuildUIPanel::ShowDev() {
    // Called from Init alone, and nothing is cleared first, so a second call would add the same
    // rows again.
    const auto& rows = XmlFile::Instance().get_GcInfoList();
    for (size_t i = 0; i < rows.size(); ++i) {
        const int index = static_cast<int>(i);
        engine::GameObject* row = MakeRow(mDev0, mDevGrid, "Dev_" + std::to_string(index), {0, kDevRowStep * static_cast<float>(index), 0});
        if (DevItem* item = row ? row->GetComponent<DevItem>() : nullptr) item->InitInfo(rows[i]);
    }
}

void GuildUIPanel::GoToUpgrade(engine::GameObject*) {
    if (!clubInfo) return;
    const GuildUpgradeInfo* current = XmlFile::Instance().GetGUItem(clubInfo->getLevel());
    // Past the check below, `current` cannot be null: a missing row gives 0 and returns there. The
    // later uses of `current` depend on this.
    const int32_t needed = current ? current->ConstructionPoint : 0;
    if (needed == 0) return;
    // Exactly the needed amount is enough: with 500 needed, 499 shows the tip and 500 goes on to
    // the dialog.
    if (clubInfo->getBuild() < needed) {
        club::WordTip("guildUpgrade4");
        return;
    }
    std::string text = Text("guildUpgrade0", {std::to_string(needed)});
    // The dialog lists only what the next level raises, as differences: 30 members now and 35 at
    // the next level add a line with 5, while an unchanged number adds nothing.
    if (const GuildUpgradeInfo* next = XmlFile::Instance().GetGUItem(clubInfo->getLevel() + 1)) {
        if (next->Members > current->Members) text += Text("guildUpgrade1", {std::to_string(next->Members - current->Members)});
        if (next->VicePresident > current->VicePresident)
            text += Text("guildUpgrade2", {std::to_string(next->VicePresident - current->VicePresident)});
        if (next->Offical > current->Offical) text += Text("guildUpgrade3", {std::to_string(next->Offical - current->Offical)});
    } else {
        Logger::LogError("GuildUIPanel: no GuildUpgrade row for club level " + std::to_string(clubInfo->getLevel() + 1) +
                         "; the upgrade's confirmation names the points alone");
    }
    if (UIMgr* mgr = UIMgr::Instance())
        mgr->ShowDialog(text, UIMgr::PromptHandler(this, &GuildUIPanel::OkHandler), {}, true,
                        UIMgr::PromptHandler(this, &GuildUIPanel::CancelHandler));
}

// The upgrade request leaves only from here, after the player has confirmed the dialog of
// GoToUpgrade.
void GuildUIPanel::OkHandler(std::any) { ClubMsgSender::ClubUpgrade(); }
// Declining needs no work, as nothing was sent or changed before the dialog.
void GuildUIPanel::CancelHandler(std::any) {}

void GuildUIPanel::GuildDevResult(int32_t build) {
    // `build` is placed into the tip's text; the totals on the page change only with the club data
    // requested by the delayed Refresh.
    club::WordTipText(Text("guildDevTishi0", {std::to_string(build)}));
    Invoke(&GuildUIPanel::Refresh, kDevRefresh);
}

void GuildUIPanel::GuildUpgradeResult() {
    club::WordTip("guildUpgrade5");
    Invoke(&GuildUIPanel::Refresh, kAppointRefresh);
    // The exchange is queried again as well, because its items are tied to a club level and that
    // has just changed.
    ShopMsgSender::QueryStore(kClubStore);
}

void GuildUIPanel::SaveIcon(const std::string& iconId) {
    // Changes only the picture on the settings page. Nothing is sent until Sure reads the number
    // back from the sprite's name, and selecting the manage tab again puts the stored icon back.
    if (!mIcon) return;
    mIcon->set_spriteName("club_" + iconId);
    mIcon->MakePixelPerfect();
}

// ---- the clubs to join ----

void GuildUIPanel::ShowGuildList(const SearchClubResp& resp) {
    SetShown(mGuildSelfPanel, false);
    SetShown(mGuildListPanel, true);
    ClearGrid(mGuildGrid);
    // Works on a copy, so the reply itself keeps its order. Nulls are dropped before sorting, and
    // the cut to the count comes after it, so the best-placed clubs are the ones kept.
    RecordList<ClubInfoRe> list = resp.getList();
    std::erase(list, nullptr);
    std::sort(list.begin(), list.end(), GuildCompare{});
    // The rows are the first `count` clubs of the sorted list.
    list.resize(Bounded(resp.getCount(), list, "the club list"));
    for (size_t i = 0; i < list.size(); ++i) {
        engine::GameObject* row = MakeRow(mGuild0, mGuildGrid,
                                          "Guild_" + D4(static_cast<int>(i)) + "_" + list[i]->getClubName() + "_" +
                                              std::to_string(list[i]->getClubId()),
                                          {0, 0, 0});
        Reposition(mGuildGrid);
        if (GuildItem* item = row ? row->GetComponent<GuildItem>() : nullptr) item->InitInfo(list[i]);
    }
    // Depends on the count the reply states, not on the rows made, so it stays hidden when the
    // count is positive but the list is short.
    SetShown(mEmptyTishi, resp.getCount() <= 0);
    UG_Main* guide = UG_Main::Instance();
    UserGuide* progress = UserGuide::Instance();
    // The guide check comes after the rows are in place, and only when both guide objects exist.
    if (guide && progress && (progress->NeedShowOut(44) || progress->needCheckFunctionGuide)) guide->CheckAfterEnterGuildUIPanel();
}

void GuildUIPanel::SearchGuildShow(const SearchClubResp& resp) {
    // Search results share the grid with the ordinary club rows. Ordinary rows are only hidden,
    // while rows of an earlier search, known by their "GuildSearch" name prefix, are removed. The
    // prefix given to the new rows below must therefore keep matching this test.
    if (mGuildGrid)
        for (engine::Transform* child : mGuildGrid->transform()->children()) {
            engine::GameObject* row = child->gameObject();
            row->SetActive(false);
            if (row->name().starts_with("GuildSearch")) RemoveRow(row);
        }
    RecordList<ClubInfoRe> list = resp.getList();
    std::erase(list, nullptr);
    std::sort(list.begin(), list.end(), GuildCompare{});
    // The rows are the first `count` clubs of the sorted list.
    list.resize(Bounded(resp.getCount(), list, "the search result"));
    for (size_t i = 0; i < list.size(); ++i) {
        engine::GameObject* row = MakeRow(mGuild0, mGuildGrid,
                                          "GuildSearch_" + D4(static_cast<int>(i)) + "_" + list[i]->getClubName() + "_" +
                                              std::to_string(list[i]->getClubId()),
                                          {0, 0, 0});
        if (GuildItem* item = row ? row->GetComponent<GuildItem>() : nullptr) item->InitInfo(list[i]);
    }
    Reposition(mGuildGrid);
    if (widgets::UIScrollView* sv = mGuildSV.get()) {
        // Brings the list back to its top after scrolling. The position and the clip offset belong
        // together: resetting only one would move the visible area away from the rows.
        sv->transform()->set_localPosition({0, 10, 0});
        if (widgets::UIPanel* panel = sv->panel()) panel->set_clipOffset({0, 0});
    }
}

void GuildUIPanel::UpdateClubList(int32_t id) {
    if (!mGuildGrid) return;
    // Goes through all rows instead of stopping at the first, because the same club can have both
    // a hidden ordinary row and a search row.
    for (engine::Transform* child : mGuildGrid->transform()->children())
        if (GuildItem* item = child->gameObject()->GetComponent<GuildItem>(); item && item->info && item->info->getClubId() == id)
            item->ChangeState();
}

// ---- tabs ----

void GuildUIPanel::ShowPage(engine::GameObject* page) {
    // Shows the given page and hides the other three. With a null page all four are hidden, since
    // no existing page equals it.
    for (const auto* p : {&mLobbyPanbel, &mManagePanel, &mExchangePanel, &mDevelopmentPanel})
        if (*p) (*p)->SetActive(p->get() == page);
}

void GuildUIPanel::OnToggleChange() {
    // Runs for a change of any main tab, including the one being switched off, so it goes by which
    // toggles are on now. ckickShopTag lets the exchange part run once per visit: it is cleared
    // here and set again when another tab is selected, which prevents a repeated query and sound.
    if (mShopToggle && mShopToggle->value() && ckickShopTag) {
        ckickShopTag = false;
        ShowPage(mExchangePanel.get());
        const auto& role = RoleData::Instance().get_RoleInfoResp();
        SetText(mValue, std::to_string(role ? role->getClubContribution() : 0));
        // Asks for the goods only while no rows exist; on a later visit the rows already there are
        // kept.
        if (RowCount(mItemGrid) == 0) ShopMsgSender::QueryStore(kClubStore);
        Sound();
    }
    if (mLobbyToggle && mLobbyToggle->value()) {
        ShowPage(mLobbyPanbel.get());
        // The counter stops at the limit, so the lobby tab makes its sound for the rest of the
        // window's life.
        if (mOpenToggleSound < kSilentLobbySelections)
            ++mOpenToggleSound;
        else
            Sound();
        ckickShopTag = true;
    }
    if (mManageToggle && mManageToggle->value()) {
        // Without a rank only the tip appears: the page shown before stays, although the manage
        // tab is now the selected one.
        if (isPresident == 0) {
            club::WordTip("guildNoPower");
        } else {
            ShowPage(mManagePanel.get());
            // The fields are refilled from the stored club record at each selection, so edits that
            // were not saved are dropped.
            if (clubInfo) {
                SetIcon(mIcon, clubInfo->getImageId());
                if (mXYInput) mXYInput->set_value(clubInfo->getDeclaration());
                if (mGGInput) mGGInput->set_value(clubInfo->getDescription());
                if (mLvInputField) mLvInputField->set_value(std::to_string(clubInfo->getLevelLimit()));
                // Only the value 1 ticks the box; Sure sends the same 1 or 0 back.
                if (mCheckBox) mCheckBox->set_value(clubInfo->getApprove() == 1);
            }
        }
        Sound();
        ckickShopTag = true;
    }
    if (mDevelopmentToggle && mDevelopmentToggle->value()) {
        ShowPage(mDevelopmentPanel.get());
        Sound();
        ckickShopTag = true;
    }
}

void GuildUIPanel::OnToggleChange1() {
    // Switches the two manage subpages. Applications are open to whoever reached the manage page;
    // settings need rank flag 1 or 2. Rank 3 gets the tip and keeps the application list in view.
    if (mToggleApplication && mToggleApplication->value()) {
        SetShown(mApplicationPanel, true);
        SetShown(mSettingsPanel, false);
    }
    if (mToggleSettings && mToggleSettings->value()) {
        if (isPresident == 1 || isPresident == 2) {
            SetShown(mApplicationPanel, false);
            SetShown(mSettingsPanel, true);
            // Rank flag 2 may edit the settings but does not see the dismiss button.
            if (mDismissBtn) mDismissBtn->gameObject()->SetActive(isPresident == 1);
        } else {
            club::WordTip("guildNoPower");
        }
    }
}

// ---- buttons ----

void GuildUIPanel::Close(engine::GameObject*) { club::ClosePanel(kPanelName); }

void GuildUIPanel::Rule(engine::GameObject*) {
    GameRulesUI::ShowRules(XmlFile::Instance().GetFixedText("GuildUIPanel_53"), XmlFile::Instance().GetFixedText("GuildUIPanel_54"));
}

void GuildUIPanel::GoToCreateGuild(engine::GameObject*) { club::OpenPanel(GuildCreatePanel::kPanelName); }
void GuildUIPanel::GoToSearchGuild(engine::GameObject*) { club::OpenPanel(GuildSearchPanel::kPanelName); }
void GuildUIPanel::GoToChangeGuild(engine::GameObject*) { ClubMsgSender::SearchClub(0, ""); }

void GuildUIPanel::GoToTaskPanel(engine::GameObject*) {
    club::OpenPanel("TaskPanel", "LeftToCenter");
    Close(nullptr);
}

void GuildUIPanel::GuildSwitch(engine::GameObject* go) {
    engine::Transform* child = go ? go->transform()->Find("Label") : nullptr;
    widgets::UILabel* label = child ? child->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
    if (!label) {
        Logger::LogError("GuildUIPanel: the switch button has no \"Label\"");
        return;
    }
    // The label names the view a press leads to, so "guildEvent" means the members are showing
    // now. The displayed text is the only state, so both branches must set it from the same keys
    // that are compared here. Any other text takes the second branch, which shows the members and
    // brings the label back in step.
    if (label->text() == Text("guildEvent")) {
        ClubMsgSender::GetClubListInfo(1, clubId);
        label->set_text(Text("guildMember"));
        SetShown(mGuildMember, false);
        SetShown(mGuildEvent, true);
    } else {
        ClubMsgSender::GetClubListInfo(3, clubId);
        label->set_text(Text("guildEvent"));
        SetShown(mGuildEvent, false);
        SetShown(mGuildMember, true);
    }
}

void GuildUIPanel::DismissTiShi(engine::GameObject*) {
    if (UIMgr* mgr = UIMgr::Instance())
        mgr->ShowDialog(Text("guildDismissTiShi"), UIMgr::PromptHandler(this, &GuildUIPanel::Dismiss), {}, true);
}

// Runs only once the dialog is confirmed, for the club stored by the latest ShowGuildInfo.
void GuildUIPanel::Dismiss(std::any) { ClubMsgSender::OperationClub(clubId, 0, 3); }

// ---- settings ----

bool GuildUIPanel::isNumberic(const std::string& message, int32_t& result) {
    // Accepts decimal digits only, so "-1", "+5" and " 7" fail, while "007" gives 7. The result is
    // -1 on every failure, which no accepted text can produce.
    result = -1;
    if (message.empty()) return false;
    for (char c : message)
        if (c < '0' || c > '9') return false;
    int32_t value = 0;
    // Digits alone are not enough: "2147483648" passes the loop above but does not fit 32 bits, so
    // from_chars reports an error and the text is rejected.
    const auto [end, ec] = std::from_chars(message.data(), message.data() + message.size(), value);
    if (ec != std::errc() || end != message.data() + message.size()) return false;
    result = value;
    return true;
}

bool GuildUIPanel::CheckLevelLimit(int32_t& level) const {
    // A missing field counts as empty text and fails. With limits 20 and 60, "20" and "60" pass,
    // while "61" and "" show the tip. After a failure `level` may hold -1 or the number out of
    // range, so it may be used only when this returns true.
    const std::string text = mLvInputField ? mLvInputField->value() : std::string();
    if (isNumberic(text, level) && level >= mDownLv && level <= mUpLv) return true;
    club::WordTip("guildLimitLv");
    return false;
}

int32_t GuildUIPanel::IconOfSettings() const {
    const std::string name = mIcon ? mIcon->spriteName() : std::string();
    // Takes the part between the first underscore and the next one, or the end: "club_12" and
    // "club_12_b" both give 12. Without a second underscore the computed length is huge and substr
    // cuts it at the end of the name. "club_" and a name without an underscore give -1.
    const size_t cut = name.find('_');
    int32_t icon = -1;
    if (cut == std::string::npos || !isNumberic(name.substr(cut + 1, name.find('_', cut + 1) - cut - 1), icon)) return -1;
    return icon;
}

void GuildUIPanel::SelectEvent(engine::GameObject* sender, bool secected) {
    // Acts only when the level field loses focus. The check is made for its tip alone; the number
    // is dropped, and Sure checks again before sending.
    if (!sender || sender->name() != "LvInput" || secected) return;
    int32_t level = 0;
    CheckLevelLimit(level);
}

void GuildUIPanel::Sure(engine::GameObject*) {
    int32_t level = 0;
    // Both checks come before the request, so an invalid level or an icon name without a number
    // sends nothing at all.
    if (!CheckLevelLimit(level)) return;
    const int32_t icon = IconOfSettings();
    if (icon < 0) {
        Logger::LogError("GuildUIPanel: the settings' icon \"" + (mIcon ? mIcon->spriteName() : std::string()) +
                         "\" carries no icon number; nothing sent");
        return;
    }
    // Missing inputs are sent as empty texts and a missing checkbox as 0. The stored club record
    // is not touched here; UpdateClubInfo changes it.
    ClubMsgSender::UpdateClubInfo(clubId, mXYInput ? mXYInput->value() : std::string(), mGGInput ? mGGInput->value() : std::string(),
                                  icon, mCheckBox && mCheckBox->value() ? 1 : 0, level);
}

void GuildUIPanel::GoToChooseIcon(engine::GameObject*) {
    const std::string name = mIcon ? mIcon->spriteName() : std::string();
    const size_t cut = name.find('_');
    // Cuts the name as IconOfSettings does but keeps the piece as text, so "club_12" hands "12" to
    // the picker and a name without an underscore hands over an empty text.
    const std::string icon = cut == std::string::npos ? std::string() : name.substr(cut + 1, name.find('_', cut + 1) - cut - 1);
    club::OpenPanel(GuildIconChoosePanel::kPanelName);
    // The picker is looked up only after the panel was asked to open; if there is no instance yet,
    // the current icon is simply not passed on.
    if (GuildIconChoosePanel* picker = GuildIconChoosePanel::Instance()) picker->SetCurrentIcon(icon);
}

}  // namespace game
