/*
 * Builds the gift window and its list tabs for level, seven-day log-in and online-time gifts,
 * which open beside the sign-in page. The three list tabs share one base that finds the scroll
 * list, draws the rows, handles clicks and removes a row once its gift has been granted. Data
 * arrives through GiftPackagesData events: an update event redraws the whole list, a click goes
 * through the tab's own Take to a server request, and a finish event shows the gain panel and
 * drops the row. Because rows are found again by object name, that name is part of the contract
 * between drawing and removing. The window must find its elements and initialise its pages before
 * it enters one, and it mirrors RedDotData onto the four tab buttons.
 */
#include "features/shop/packages/GiftPackagesUIPanel.h"

#include <cstdio>

#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/shop/packages/PackageItem.h"
#include "model/AdvancedEquipTipData.h"
#include "model/HeroData.h"
#include "model/OnlinePackageTimer.h"
#include "model/RedDotData.h"
#include "net/records/GiftPackageRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIPanel.h"
#include "protocol/giftpackage/GiftPackageMsgSender.h"
#include "tables/XmlFile.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/CommonUtilsEquipRules.h"
#include "platform/widgets/UIEventListener.h"
#include "protocol/giftpackage/GiftPackagesDataRequests.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/PackagePanels.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelPackage);
ENGINE_REGISTER_COMPONENT(LoginPackage);
ENGINE_REGISTER_COMPONENT(OnlinePackage);
ENGINE_REGISTER_COMPONENT(GiftPackagesUIPanel);

namespace {

constexpr int32_t kTakeSound = 200068;
constexpr int32_t kCloseSound = 200004;
constexpr int32_t kGiftTutorialStep = 44;
constexpr const char* kCloseButton = "RealPanel/Window/BtnClose";
constexpr uint8_t kSignInFunction = 14;
// Passed to ClearAllChildBut as the name to keep. Rows are named by number, so no row matches it
// and the whole list is cleared.
constexpr const char* kKeepNone = "XXOO";

// Ties one tab's page path, button path and red dot type together. The button path is relative to
// "RealPanel", while the page path already includes it.
struct TabPlace {
    const char* tab;
    const char* button;
    RedDotType dot;
};
// The order is shared by index with the page arrays in InitUIElements and InitPackages and with
// m_RedDots, so a tab moved here must be moved there too.
constexpr TabPlace kTabs[] = {
    {"RealPanel/Common/0_QianDao", "TypeBtns/0_QianDao", RedDotType::GIFTPACKAGE_SIGNIN},
    {"RealPanel/Common/1_KaiFu", "TypeBtns/1_KaiFu", RedDotType::GIFTPACKAGE_LOGIN},
    {"RealPanel/Common/2_DengJi", "TypeBtns/2_DengJi", RedDotType::GIFTPACKAGE_LEVEL},
    {"RealPanel/Common/3_ZaiXian", "TypeBtns/3_ZaiXian", RedDotType::GIFTPACKAGE_ONLINE},
};

// Pads to at least three digits: 7 gives "007", and 1234 stays "1234". The buffer holds even the
// longest int32_t, which takes 11 characters plus the terminator.
std::string ThreeDigits(int32_t n) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
}

std::string Titled(const char* key, int32_t n) { return XmlFile::Instance().GetFixedText(key, {std::to_string(n)}); }

}  // namespace

// ---- the shared list tab ---------------------------------------------------------------------

void GiftListPackage::Init(PackagesUIPanel* host, const std::string& strTabsBtnPath) {
    // The list elements are looked up before the base Init, so they are already set if the base
    // triggers anything that draws rows. A failed lookup doesn't stop the base Init; BeginRows
    // then refuses to draw.
    InitUIElements();
    BasePackage::Init(host, strTabsBtnPath);
}

// Stops at the first missing element and leaves the later members unset. The scroll panel comes
// last, so a list without it can still be drawn, and EndRows tests for that case.
bool GiftListPackage::InitUIElements() {
    engine::Transform* root = transform();
    engine::Transform* item = root->Find("Scroll View/Item");
    if (!item) {
        LostUIElement("Scroll View/Item");
        return false;
    }
    m_ItemPrefab = item->gameObject();
    engine::Transform* grid = root->Find("Scroll View/ItemGrid");
    if (!grid || !grid->gameObject()->GetComponent<widgets::UIGrid>()) {
        LostUIElement("Scroll View/ItemGrid");
        return false;
    }
    m_ItemGrid = grid->gameObject()->GetComponent<widgets::UIGrid>();
    engine::Transform* scroll = root->Find("Scroll View");
    if (!scroll || !scroll->gameObject()->GetComponent<widgets::UIPanel>()) {
        LostUIElement("Scroll View");
        return false;
    }
    m_ScrollPanel = scroll->gameObject()->GetComponent<widgets::UIPanel>();
    return true;
}

void GiftListPackage::LostUIElement(const std::string& strMsg) {
    Logger::LogError(gameObject()->name() + ": missing \"" + strMsg + "\"");
}

// Must return true before AddRow or EndRows is called, since both use the grid without testing it.
// Old rows are cleared here, so each update is a full redraw and an empty list leaves an empty
// grid.
bool GiftListPackage::BeginRows() {
    if (!m_ItemGrid || !m_ItemPrefab) return false;
    CommonUtilsDisplay::ClearAllChildBut(m_ItemGrid->transform(), kKeepNone, [](engine::GameObject* go) { engine::Destroy(go); });
    return true;
}

// Clones the prefab into the grid with a neutral transform and names it after the gift, which is
// how FindRow reaches it later. The result is null when the prefab carries no PackageItem, so
// callers test it before use.
PackageItem* GiftListPackage::AddRow(int32_t no) {
    engine::GameObject* row = engine::Instantiate(m_ItemPrefab.get());
    row->transform()->SetParent(m_ItemGrid->transform(), false);
    row->transform()->set_localScale(engine::Vector3::one);
    row->transform()->set_localRotation(engine::Quaternion::identity);
    row->transform()->set_localPosition(engine::Vector3::zero);
    row->set_name(ThreeDigits(no));
    row->SetActive(true);
    return row->GetComponent<PackageItem>();
}

void GiftListPackage::EndRows() {
    // Laid out once after the last row instead of once per row.
    m_ItemGrid->Reposition();
    if (m_ScrollPanel) {
        // The two offsets are opposite and must change together: the content moves by -98 while
        // the clip window moves by +98, so the visible area stays put and the list returns to its
        // fixed starting position.
        m_ScrollPanel->transform()->set_localPosition(engine::Vector3(0, -98, 0));
        m_ScrollPanel->set_clipOffset(engine::Vector2(0, 98));
    }
}

// Formats the number exactly as AddRow does, so gift 7 is looked up as "007". Null means there is
// no grid or the row isn't drawn.
engine::Transform* GiftListPackage::FindRow(int32_t no) const {
    if (!m_ItemGrid) return nullptr;
    return m_ItemGrid->transform()->Find(ThreeDigits(no));
}

// Shared by the rows of all three list tabs. The sound plays before the name is checked, so it is
// heard even when the click leads to no claim.
void GiftListPackage::PackageClickEvent(engine::GameObject* go) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(kTakeSound);
    if (!go) return;
    // The clicked object's name must be "<no>_<requirement>": "12_30" becomes Take(12, 30). A name
    // with another number of parts, or a part that isn't a number, is ignored.
    const std::vector<std::string> parts = SplitStrings(go->name(), '_');
    if (parts.size() != 2) return;
    const std::optional<int32_t> no = ParseInt32(parts[0]);
    const std::optional<int32_t> requirement = ParseInt32(parts[1]);
    if (!no || !requirement) return;
    Take(*no, *requirement);
}

// Runs when a finish event reports a granted gift. RewardListOf is answered by the concrete tab;
// if it gives an empty or unknown list, the gain panel is skipped but the row is still removed.
void GiftListPackage::SetGetAwardSuccessfulByNo(int32_t no) {
    const std::string list = RewardListOf(no);
    const auto* items = list.empty() ? nullptr : XmlFile::Instance().GetPropBagItemList(list);
    if (items) {
        UIMgr* ui = UIMgr::Instance();
        engine::Transform* opened = ui ? ui->OpenUI("PackageGainPanel", false, "", false) : nullptr;
        if (auto* gain = opened ? opened->gameObject()->GetComponent<PackageGainPanel>() : nullptr) {
            const XmlFile& xml = XmlFile::Instance();
            gain->Init(no, *items, xml.GetFixedText("SignInUI_14"), xml.GetFixedText("SignInUI_3"), true, {});
        }
        for (const PropBagInfo::Item& item : *items) {
            const int32_t itemNo = item.GetPropNo();
            // The flag is shared state that is only raised here. Once it is set, further items in
            // the same gift change nothing.
            if (CommonUtils::IsEquip(itemNo) && CommonUtilsEquipRules::CompareEquipVsHeroEquiped(itemNo) &&
                !AdvancedEquipTipData::get_GetEquipFromGiftPackage()) {
                AdvancedEquipTipData::set_GetEquipFromGiftPackage(true);
            }
        }
    }
    if (engine::Transform* row = FindRow(no)) {
        // Detached before it is destroyed, so the Reposition that follows no longer counts this
        // row and the remaining rows close the gap.
        row->SetParent(nullptr, false);
        engine::Destroy(row->gameObject());
        m_ItemGrid->Reposition();
    }
}

// ---- level gifts -----------------------------------------------------------------------------

void LevelPackage::RegisterEventHandler() {
    GiftPackagesData& data = GiftPackagesData::Instance();
    // Init is overloaded, so the cast picks the version that takes the list rather than the one
    // that takes the host window.
    data.LevelPackage_UpdateDataEvent += GiftPackagesData::LevelPackage_UpdateData::Handler(
        this, static_cast<void (LevelPackage::*)(GiftPackagesData::LevelList&)>(&LevelPackage::Init));
    data.LevelPackage_FinisheDataEvent += GiftPackagesData::LevelPackage_FinishData::Handler(this, &LevelPackage::SetGetAwardSuccessfulByNo);
}

// Each handler is rebuilt from the same object and method as in RegisterEventHandler, because that
// pair identifies what to remove. An event added there needs its counterpart here.
void LevelPackage::UnRegisterEventHandler() {
    GiftPackagesData& data = GiftPackagesData::Instance();
    data.LevelPackage_UpdateDataEvent -= GiftPackagesData::LevelPackage_UpdateData::Handler(
        this, static_cast<void (LevelPackage::*)(GiftPackagesData::LevelList&)>(&LevelPackage::Init));
    data.LevelPackage_FinisheDataEvent -= GiftPackagesData::LevelPackage_FinishData::Handler(this, &LevelPackage::SetGetAwardSuccessfulByNo);
}

void LevelPackage::SendQueryMsgToServer() { GiftPackagesDataRequests::LevelPackage_RequestData(GiftPackagesData::Instance()); }

// Redraws the tab from the model's list. Gifts already taken are skipped, and a gift without a
// table row is logged and skipped so that the others still appear.
void LevelPackage::Init(GiftPackagesData::LevelList& list) {
    if (!BeginRows()) return;
    const int32_t heroLevel = HeroData::Instance().GetMainHeroLevel();
    for (const auto& entry : list) {
        if (!entry || entry->getIsGet() == 1) continue;
        const LevelGiftInfo* row = XmlFile::Instance().GetLevelGiftInfoByNo(entry->getNo());
        if (!row) {
            Logger::LogError("LevelGiftInfo is null while no is " + std::to_string(entry->getNo()));
            continue;
        }
        PackageItem* item = AddRow(entry->getNo());
        if (!item) continue;
        // State 1 means the gift can be taken and 2 that the level is too low: for a level 30
        // gift, a hero at 29 gives 2 and a hero at 30 gives 1. The level is also passed as the
        // requirement that a click later hands to Take.
        item->InitPackage(entry->getNo(), row->level, row->propBagType, Titled("SignInUI_11", row->level),
                          heroLevel < row->level ? 2 : 1, PackageItem::VoidDelegate(this, &GiftListPackage::PackageClickEvent), {});
    }
    EndRows();
}

std::string LevelPackage::RewardListOf(int32_t no) const {
    const LevelGiftInfo* row = XmlFile::Instance().GetLevelGiftInfoByNo(no);
    return row ? row->propBagType : std::string();
}

// Reads the hero's level again instead of relying on the state drawn in the row, so a level gained
// since the last redraw counts. Below the requirement, only a dialog is shown and nothing is sent.
void LevelPackage::Take(int32_t no, int32_t requirement) {
    if (HeroData::Instance().GetMainHeroLevel() >= requirement) {
        GiftPackageMsgSender::LevelPackage_RequestGetLevelGift(no);
    } else if (UIMgr* ui = UIMgr::Instance()) {
        ui->ShowDialog(XmlFile::Instance().GetFixedText("SignInUI_13"));
    }
}

// ---- seven-day log-in gifts ------------------------------------------------------------------

void LoginPackage::RegisterEventHandler() {
    GiftPackagesData& data = GiftPackagesData::Instance();
    data.LoginPackage_UpdateDataEvent += GiftPackagesData::LoginPackage_UpdateData::Handler(
        this, static_cast<void (LoginPackage::*)(int32_t, GiftPackagesData::LoginList&)>(&LoginPackage::Init));
    data.LoginPackage_FinisheDataEvent += GiftPackagesData::LoginPackage_FinishData::Handler(this, &LoginPackage::SetGetAwardSuccessfulByNo);
}

void LoginPackage::UnRegisterEventHandler() {
    GiftPackagesData& data = GiftPackagesData::Instance();
    data.LoginPackage_UpdateDataEvent -= GiftPackagesData::LoginPackage_UpdateData::Handler(
        this, static_cast<void (LoginPackage::*)(int32_t, GiftPackagesData::LoginList&)>(&LoginPackage::Init));
    data.LoginPackage_FinisheDataEvent -= GiftPackagesData::LoginPackage_FinishData::Handler(this, &LoginPackage::SetGetAwardSuccessfulByNo);
}

void LoginPackage::SendQueryMsgToServer() { GiftPackagesDataRequests::LoginPackage_RequestData(GiftPackagesData::Instance()); }

void LoginPackage::Init(int32_t maxDay, GiftPackagesData::LoginList& list) {
    if (!BeginRows()) return;
    // Kept beyond this call because Take compares against it on a later click. If BeginRows fails,
    // the earlier day count and list stay in place.
    m_CurrentDayCount = maxDay;
    // RewardListOf searches these entries after the gift is granted, since log-in rewards come
    // with the data and not from an XML table as in the other two list tabs.
    m_DataList = list;
    for (const auto& entry : list) {
        if (!entry || entry->getCheckIn() == 1) continue;
        PackageItem* item = AddRow(entry->getNo());
        if (!item) continue;
        // With a day count of 3, the day 3 gift gets state 1 and the day 4 gift gets state 2.
        item->InitPackage(entry->getNo(), entry->getDay(), entry->getItemNo(), Titled("SignInUI_10", entry->getDay()),
                          m_CurrentDayCount < entry->getDay() ? 2 : 1,
                          PackageItem::VoidDelegate(this, &GiftListPackage::PackageClickEvent), {});
    }
    EndRows();
}

// A linear search by gift number, not by day. An unknown number gives an empty string, which makes
// the caller skip the gain panel.
std::string LoginPackage::RewardListOf(int32_t no) const {
    for (const auto& entry : m_DataList)
        if (entry && entry->getNo() == no) return entry->getItemNo();
    return {};
}

// Tests the day count from the last update, so a new day is recognised only after the next Init
// with fresh data.
void LoginPackage::Take(int32_t no, int32_t requirement) {
    if (m_CurrentDayCount >= requirement) {
        GiftPackageMsgSender::LoginPackage_RewardSevenDayLogin(no);
    } else if (UIMgr* ui = UIMgr::Instance()) {
        ui->ShowDialog(XmlFile::Instance().GetFixedText("SignInUI_12"));
    }
}

// ---- online-time gifts -----------------------------------------------------------------------

void OnlinePackage::RegisterEventHandler() {
    GiftPackagesData& data = GiftPackagesData::Instance();
    data.OnlinePackage_UpdateDataEvent += GiftPackagesData::OnlinePackage_UpdateData::Handler(
        this, static_cast<void (OnlinePackage::*)(int32_t, GiftPackagesData::OnlineList&)>(&OnlinePackage::Init));
    // Uses the delegate type declared for level gifts, as the handler is the same shared method
    // taking just a gift number. The removal below has to use the same type.
    data.OnlinePackage_FinishDataEvent += GiftPackagesData::LevelPackage_FinishData::Handler(this, &OnlinePackage::SetGetAwardSuccessfulByNo);
    data.OnlinePackage_UpdateAwardStateByNoEvent +=
        GiftPackagesData::OnlinePackage_UpdateAwardStateByNo::Handler(this, &OnlinePackage::UpdatePackageAwardStateByNo);
}

void OnlinePackage::UnRegisterEventHandler() {
    GiftPackagesData& data = GiftPackagesData::Instance();
    data.OnlinePackage_UpdateDataEvent -= GiftPackagesData::OnlinePackage_UpdateData::Handler(
        this, static_cast<void (OnlinePackage::*)(int32_t, GiftPackagesData::OnlineList&)>(&OnlinePackage::Init));
    data.OnlinePackage_FinishDataEvent -= GiftPackagesData::LevelPackage_FinishData::Handler(this, &OnlinePackage::SetGetAwardSuccessfulByNo);
    data.OnlinePackage_UpdateAwardStateByNoEvent -=
        GiftPackagesData::OnlinePackage_UpdateAwardStateByNo::Handler(this, &OnlinePackage::UpdatePackageAwardStateByNo);
}

void OnlinePackage::SendQueryMsgToServer() { GiftPackagesDataRequests::OnlinePackage_RequestLocalData(GiftPackagesData::Instance()); }

// The first argument is ignored, because each entry carries its own CanAward flag and no
// comparison with a current value is needed.
void OnlinePackage::Init(int32_t, GiftPackagesData::OnlineList& list) {
    if (!BeginRows()) return;
    for (const auto& entry : list) {
        if (!entry || entry->State == 1) continue;
        const OnlinePackageInfo* row = XmlFile::Instance().GetOnlinePackageInfoByNo(entry->No);
        if (!row) {
            Logger::LogError("OnlinePackageInfo is null while no is " + std::to_string(entry->No));
            continue;
        }
        PackageItem* item = AddRow(entry->No);
        if (!item) continue;
        item->InitPackage(entry->No, row->NeedMinutes, row->PropBag, Titled("SignInUI_21", row->NeedMinutes),
                          entry->CanAward ? 1 : 2, PackageItem::VoidDelegate(this, &GiftListPackage::PackageClickEvent), {});
        // The table holds minutes and the countdown is started in seconds: 5 minutes become 300.
        // Rows whose item isn't an OnlinePackageItem simply get no countdown.
        if (auto* online = dynamic_cast<OnlinePackageItem*>(item)) online->StartCD(row->NeedMinutes * 60);
    }
    EndRows();
}

// Changes a single row in place, so the list isn't rebuilt and the other rows' countdowns keep
// running. Row names are parsed back to numbers, so "007" matches gift 7, and the search ends at
// the first match. The countdown is stopped only when the gift becomes available.
void OnlinePackage::UpdatePackageAwardStateByNo(int32_t no, bool canAward) {
    if (!m_ItemGrid) return;
    engine::Transform* grid = m_ItemGrid->transform();
    for (int32_t i = 0; i < grid->childCount(); ++i) {
        engine::Transform* child = grid->GetChild(i);
        const std::optional<int32_t> rowNo = ParseInt32(child->gameObject()->name());
        if (!rowNo || *rowNo != no) continue;
        if (auto* item = child->gameObject()->GetComponent<PackageItem>()) {
            item->SetHasAwardState(canAward ? 1 : 2, false);
            if (canAward) {
                if (auto* online = dynamic_cast<OnlinePackageItem*>(item)) online->StopCD();
            }
        }
        return;
    }
}

std::string OnlinePackage::RewardListOf(int32_t no) const {
    const OnlinePackageInfo* row = XmlFile::Instance().GetOnlinePackageInfoByNo(no);
    return row ? row->PropBag : std::string();
}

// Unlike the level and log-in tabs, no condition is tested before the request is sent, so the
// requirement stays unnamed.
void OnlinePackage::Take(int32_t no, int32_t) { GiftPackageMsgSender::OnlinePackage_AwardPackage(no); }

// ---- the window ------------------------------------------------------------------------------

void GiftPackagesUIPanel::Start() {
    // The order matters: the lookups fill the references that the click handler and the pages
    // need, and the pages are initialised before one of them is entered.
    InitUIElements();
    AddClickEvent();
    InitPackages();
    // Sign-in is the first page only once the main hero has reached that function's opening level;
    // below it, the window starts on the log-in gifts.
    const bool signInOpen = HeroData::Instance().GetMainHeroLevel() >= XmlFile::Instance().GetFunctionOpenLv(kSignInFunction);
    EnterPackage(signInOpen ? static_cast<BasePackage*>(m_SignInPackage.get()) : m_LoginPackage.get(), true);
    RegisterRedDotsEvent();
    // The event only reports later changes, so the current dots are drawn once by hand after
    // subscribing.
    RefreshRedDots();
    // The tutorial is told last, when the window is complete and a page is showing. Either
    // singleton may be absent, in which case the step is skipped.
    UG_Main* tutorial = UG_Main::Instance();
    UserGuide* guide = UserGuide::get_Instance();
    if (tutorial && guide && (guide->NeedShowOut(kGiftTutorialStep) || guide->needCheckFunctionGuide))
        tutorial->CheckAfterEnterGiftPackagesUIPanel();
}

// Ends at the first missing path and leaves everything after it unset. Start carries on
// regardless, which is why AddClickEvent, InitPackages and RefreshRedDots test each reference
// before using it.
bool GiftPackagesUIPanel::InitUIElements() {
    engine::Transform* root = transform();
    engine::Transform* close = root->Find(kCloseButton);
    if (!close) return LostUIElement(kCloseButton);
    m_CloseButton = widgets::UIEventListener::Get(close->gameObject());
    engine::Ref<BasePackage>* pages[] = {&m_SignInPackage, &m_LoginPackage, &m_LevelPackage, &m_OnlinePackage};
    for (size_t i = 0; i < 4; ++i) {
        engine::Transform* t = root->Find(kTabs[i].tab);
        BasePackage* page = t ? t->gameObject()->GetComponent<BasePackage>() : nullptr;
        if (!page) return LostUIElement(kTabs[i].tab);
        *pages[i] = page;
    }
    for (size_t i = 0; i < 4; ++i) {
        // For the first tab this gives "RealPanel/TypeBtns/0_QianDao/Prompt", the object that
        // RefreshRedDots switches on and off.
        const std::string path = std::string("RealPanel/") + kTabs[i].button + "/Prompt";
        engine::Transform* t = root->Find(path);
        if (!t) return LostUIElement(path);
        m_RedDots[i] = t->gameObject();
    }
    return true;
}

// Returns false so that a lookup can log and fail in a single return statement.
bool GiftPackagesUIPanel::LostUIElement(const std::string& path) {
    Logger::LogError(std::string(kPanelName) + ": missing \"" + path + "\"");
    return false;
}

void GiftPackagesUIPanel::AddClickEvent() {
    if (m_CloseButton) m_CloseButton->onClick = widgets::UIEventListener::VoidDelegate::Handler(this, &GiftPackagesUIPanel::Close);
}

// Hands each page this window as its host and the path of its tab button, without the "RealPanel/"
// prefix. A page that wasn't found is passed over.
void GiftPackagesUIPanel::InitPackages() {
    BasePackage* pages[] = {m_SignInPackage.get(), m_LoginPackage.get(), m_LevelPackage.get(), m_OnlinePackage.get()};
    for (size_t i = 0; i < 4; ++i)
        if (pages[i]) pages[i]->Init(this, kTabs[i].button);
}

void GiftPackagesUIPanel::EnterDefaultPackage() { EnterPackage(m_SignInPackage.get(), true); }

void GiftPackagesUIPanel::Close(engine::GameObject*) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(kCloseSound);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void GiftPackagesUIPanel::RegisterRedDotsEvent() {
    RedDotData::Instance().OnRedDotsUpdatedEvent += RedDotData::OnRedDotsUpdated(this, &GiftPackagesUIPanel::RefreshRedDots);
}

void GiftPackagesUIPanel::UnRegisterRedDotsEvent() {
    RedDotData::Instance().OnRedDotsUpdatedEvent -= RedDotData::OnRedDotsUpdated(this, &GiftPackagesUIPanel::RefreshRedDots);
}

// Unsubscribes before the base teardown; otherwise RedDotData would keep a handler to a destroyed
// window and call it on the next update.
void GiftPackagesUIPanel::OnDestroyEvent() {
    UnRegisterRedDotsEvent();
    PackagesUIPanel::OnDestroyEvent();
}

// Serves both as the event handler and as the first draw in Start. A dot is shown only for the
// value 1; any other value hides it.
void GiftPackagesUIPanel::RefreshRedDots() {
    const RedDotData& dots = RedDotData::Instance();
    for (size_t i = 0; i < 4; ++i)
        if (m_RedDots[i]) m_RedDots[i]->SetActive(dots.GetRedDotDataByType(kTabs[i].dot) == 1);
}

}  // namespace game
