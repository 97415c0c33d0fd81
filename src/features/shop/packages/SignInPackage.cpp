/*
 * Draws the month's sign-in board and turns presses on it into requests. The model's update event
 * calls the three-argument Init, which sorts the entries by day, builds a cell for each but the
 * last and treats that last one as the whole month's reward. A press opens a detail dialog, whose
 * confirm buttons run the checks and end in DoSignIn. The finish event then reaches
 * MarkAsFinished, which changes the entry and redraws through Refresh. Cells and entries are tied
 * by position and name: cell "05" is child 5, entry index 5 and day 6.
 */
#include "features/shop/packages/SignInPackage.h"

#include <algorithm>
#include <cstdio>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/REZIRurizoDivev.h"
#include "core/TextParse.h"
#include "features/bag/CommonPropDetailPanel.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/records/GiftPackageRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/giftpackage/GiftPackageMsgSender.h"
#include "protocol/giftpackage/GiftPackagesDataRequests.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/PackagePanels.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SignInPackage);

namespace {

// The name ClearAllChildBut is told to spare. Cells here are called "00" or "FinalRewardIcon_00",
// so none matches it.
constexpr const char* kKeepNone = "XXOO";
constexpr const char* kWindow = "GiftPackagesUIPanel";
constexpr int kGlowQueue = 9000;
// The last day of each scroll page, searched in ascending order by AutoMoveToPosition. The two
// tables below share its index, so all three must keep the same length and order.
constexpr int32_t kPageLastDays[4] = {10, 20, 30, 35};
// Each position and the clip offset of the same index cancel out, such as y 153 and -153, so the
// visible area stays in place while the content moves.
const engine::Vector3 kPagePositions[4] = {{0, -26, 0}, {0, 153, 0}, {0, 401, 0}, {0, 526, 0}};
const engine::Vector2 kPageOffsets[4] = {{0, 26}, {0, -153}, {0, -401}, {0, -526}};

using Listener = widgets::UIEventListener;

// Index 5 gives "05". ShowPackageDetail parses the name of a day's cell back into a number, so
// nothing else may be added to it.
std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

engine::GameObject* ChildObject(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// A cell without the child is left alone, while a child without a UISprite is still shown.
// MakePixelPerfect sizes the widget to its current sprite, so it has to follow set_spriteName.
void ShowSprite(engine::Transform* cell, const char* child, const std::string& sprite) {
    engine::GameObject* go = ChildObject(cell, child);
    if (!go) return;
    if (auto* s = go->GetComponent<widgets::UISprite>()) {
        s->set_spriteName(sprite);
        s->MakePixelPerfect();
    }
    go->SetActive(true);
}

void Hide(engine::Transform* cell, const char* child) {
    if (engine::GameObject* go = ChildObject(cell, child)) go->SetActive(false);
}

void ShowGlow(engine::Transform* cell) {
    engine::GameObject* glow = ChildObject(cell, "effect_ui_libao");
    if (!glow) return;
    glow->SetActive(true);
    for (int i = 0; i < glow->transform()->childCount(); ++i) {
        engine::GameObject* child = glow->transform()->GetChild(i)->gameObject();
        auto* queue = child->GetComponent<REZIRurizoDivev>();
        // Refresh runs this repeatedly on the same cells, so an existing component is reused and a
        // new one is added only the first time.
        if (!queue) queue = child->AddComponent<REZIRurizoDivev>();
        queue->renderQueue = kGlowQueue;
    }
}

// A cell from the template under `grid` showing `item`; false (nothing kept) when the item is not
// a known prop, piece of equipment or magic item.
engine::GameObject* NewCell(engine::GameObject* prefab, widgets::UIGrid* grid, const PropBagInfo::Item& item,
                            const std::string& name) {
    const int32_t no = item.GetPropNo();
    const XmlFile& xml = XmlFile::Instance();
    // The prop row is asked for whatever the number's kind, so equipment or magic without a row of
    // its own still passes when a prop row has that number.
    const bool known = (CommonUtils::IsEquip(no) && xml.GetEquipInfo(no)) || (CommonUtils::IsMagic(no) && xml.GetMagicInfo(no)) ||
                       xml.GetPropInfo(no);
    if (!known) return nullptr;
    engine::GameObject* cell = engine::Instantiate(prefab);
    if (CommonItemShow* show = CommonItemShow::Create(cell->transform(), 1, no, item.maxNum, -1, true, -1, false, false, nullptr)) {
        show->gameObject()->set_name("CommonItemShow");
        // With the inner collider off, presses land on the cell itself, where the click handlers
        // are bound.
        if (auto* collider = show->GetComponent<engine::Collider>()) collider->set_enabled(false);
    }
    cell->set_name(name);
    cell->transform()->SetParent(grid->transform(), false);
    cell->transform()->set_localPosition(engine::Vector3::zero);
    cell->transform()->set_localScale(engine::Vector3::one);
    cell->SetActive(true);
    return cell;
}

void Tip(const std::string& text) {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(text);
}

}  // namespace

// ---- set-up ----------------------------------------------------------------------------------

void SignInPackage::Init(PackagesUIPanel* host, const std::string& strTabsBtnPath) {
    // A failed search does not stop the set-up: the tab is still bound to its button, and the
    // later methods test the grids and buttons for null.
    InitUIElements();
    InitTime();
    BasePackage::Init(host, strTabsBtnPath);
}

bool SignInPackage::InitUIElements() {
    engine::Transform* root = transform();
    // Writes the result even when it is null, so the member never keeps an older object after a
    // failed search.
    auto object = [&](const char* path, engine::Ref<engine::GameObject>& out) {
        engine::GameObject* go = ChildObject(root, path);
        if (!go) LostUIElement(path);
        out = go;
        return go != nullptr;
    };
    auto grid = [&](const char* path, engine::Ref<widgets::UIGrid>& out) {
        engine::GameObject* go = ChildObject(root, path);
        auto* g = go ? go->GetComponent<widgets::UIGrid>() : nullptr;
        if (!g) LostUIElement(path);
        out = g;
        return g != nullptr;
    };
    // The tests short-circuit: the first missing element is logged, and those after it are not
    // searched for and stay as they were.
    if (!object("Top/GetButton", m_FinalRewardGetBtn) || !object("Top/GetButtonDisable", m_FinalRewardGetBtnDisable) ||
        !grid("Top/ItemGrid", m_FinalItemGrid) || !object("Bottom/Scroll View/Item", itemPrefab) ||
        !grid("Bottom/Scroll View/ItemGrid", itemGrid))
        return false;
    engine::GameObject* scroll = ChildObject(root, "Bottom/Scroll View");
    itemScrollPanel = scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr;
    if (!itemScrollPanel) {
        LostUIElement("Bottom/Scroll View");
        return false;
    }
    return object("Bottom/Cube", effectScrollMask);
}

void SignInPackage::LostUIElement(const std::string& strMsg) { Logger::LogError("SignInPackage: missing \"" + strMsg + "\""); }

void SignInPackage::InitTime() {
    // Kept because CanSignInThisTime compares later clock readings with the month read here.
    openDateTime_ = GlobalData::get_Instance().GetSystemTimeDate();
    const int year = openDateTime_.Year(), month = openDateTime_.Month();
    const DateTime first = DateTime::FromParts(year, month, 1);
    // December has no following month in the same year, so it rolls over to 1 January of the next.
    // The distance between the two firsts is the month's length, for example 31 for December and
    // 29 for February in a leap year.
    const DateTime next = month == 12 ? DateTime::FromParts(year + 1, 1, 1) : DateTime::FromParts(year, month + 1, 1);
    allDayCount_ = static_cast<int32_t>((next.Ticks() - first.Ticks()) / DateTime::TicksPerDay);
}

void SignInPackage::RegisterEventHandler() {
    GiftPackagesData& data = GiftPackagesData::Instance();
    // The cast picks the three-argument Init, because the overload taking the host has the same
    // name and the address alone would be ambiguous.
    data.SignInPackage_UpdateDataEvent += GiftPackagesData::SignInPackage_UpdateData::Handler(
        this, static_cast<void (SignInPackage::*)(int32_t, int32_t, GiftPackagesData::SignInList&)>(&SignInPackage::Init));
    data.SignInPackage_FinisheDataEvent += GiftPackagesData::SignInPackage_FinishData::Handler(this, &SignInPackage::MarkAsFinished);
}

void SignInPackage::UnRegisterEventHandler() {
    GiftPackagesData& data = GiftPackagesData::Instance();
    // Built from the same object and methods as in RegisterEventHandler, so that the removal
    // matches what was added.
    data.SignInPackage_UpdateDataEvent -= GiftPackagesData::SignInPackage_UpdateData::Handler(
        this, static_cast<void (SignInPackage::*)(int32_t, int32_t, GiftPackagesData::SignInList&)>(&SignInPackage::Init));
    data.SignInPackage_FinisheDataEvent -= GiftPackagesData::SignInPackage_FinishData::Handler(this, &SignInPackage::MarkAsFinished);
}

void SignInPackage::SendQueryMsgToServer() { GiftPackagesDataRequests::SignInPackage_RequestData(GiftPackagesData::Instance()); }

// ---- the month -------------------------------------------------------------------------------

void SignInPackage::Init(int32_t today, int32_t remedyPrice, GiftPackagesData::SignInList& itemList) {
    curToday_ = today;
    curRemedyPrice_ = remedyPrice;
    // Sorts the caller's list in place before it is copied. The entry with the highest day ends up
    // last and serves as the month's reward from here on; null entries count as day 0 and move to
    // the front.
    std::stable_sort(itemList.begin(), itemList.end(), [](const auto& a, const auto& b) {
        return (a ? a->getDay() : 0) < (b ? b->getDay() : 0);
    });
    curItemList_ = itemList;
    if (!itemGrid || !itemPrefab) return;
    CommonUtilsDisplay::ClearAllChildBut(itemGrid->transform(), kKeepNone, [](engine::GameObject* go) { engine::Destroy(go); });
    // The last entry gets no cell here: 31 entries give "00" to "29". Written as i + 1 < size(),
    // the test also holds for an empty list, where size() - 1 would wrap round to a huge number.
    for (size_t i = 0; i + 1 < curItemList_.size(); ++i) {
        const auto& entry = curItemList_[i];
        const auto* items = entry ? XmlFile::Instance().GetPropBagItemList(entry->getPrizeNo()) : nullptr;
        if (!items || items->empty() ||
            !NewCell(itemPrefab.get(), itemGrid.get(), items->front(), TwoDigits(static_cast<int>(i)))) {
            // Stops instead of skipping the bad entry. A gap would shift all later cells, and
            // Refresh pairs child i with entry i.
            Logger::LogError("SignInPackage-Init-Error");
            break;
        }
    }
    itemGrid->Reposition();
    // The month's icons have to exist before Refresh, which marks them through
    // SetFinalRewardState.
    RefreshFinalRewardItems();
    AutoMoveToPosition();
    Refresh();
}

void SignInPackage::RefreshFinalRewardItems() {
    if (curItemList_.empty() || !curItemList_.back() || !m_FinalItemGrid || !itemPrefab) return;
    const auto& month = curItemList_.back();
    const auto* items = XmlFile::Instance().GetPropBagItemList(month->getPrizeNo());
    finalItemList_ = items ? *items : std::vector<PropBagInfo::Item>{};
    CommonUtilsDisplay::ClearAllChildBut(m_FinalItemGrid->transform(), kKeepNone, [](engine::GameObject* go) { engine::Destroy(go); });
    for (size_t k = 0; k < finalItemList_.size(); ++k) {
        engine::GameObject* cell =
            NewCell(itemPrefab.get(), m_FinalItemGrid.get(), finalItemList_[k], "FinalRewardIcon_" + TwoDigits(static_cast<int>(k)));
        if (!cell) {
            Logger::LogError("SignInPackage-RefreshFinalRewardItems-Error");
            break;
        }
        Listener::Get(cell)->onClick = Listener::VoidDelegate::Handler(this, &SignInPackage::ShowCommonItemInfo);
        // Hidden first and shown again only when the month entry asks for a VIP level; level 3
        // uses the sprite "vip_3".
        Hide(cell->transform(), "Flag2");
        if (month->getNeedVipLv() != NONE_VIP_PACKAGE_LEVEL)
            ShowSprite(cell->transform(), "Flag2", "vip_" + std::to_string(month->getNeedVipLv()));
    }
    m_FinalItemGrid->Reposition();
}

void SignInPackage::ShowCommonItemInfo(engine::GameObject* go) {
    if (!go || go->name().find("FinalRewardIcon") == std::string::npos || curItemList_.empty() || !curItemList_.back()) return;
    // "FinalRewardIcon_02" leads to index 2 of the month's reward list. The list is fetched again
    // here, so the index is checked against its present size.
    const size_t sep = go->name().find('_');
    const std::optional<int32_t> index = ParseInt32(go->name().substr(sep + 1));
    const auto* items = XmlFile::Instance().GetPropBagItemList(curItemList_.back()->getPrizeNo());
    if (!index || !items || *index < 0 || static_cast<size_t>(*index) >= items->size()) return;
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI("CommonPropDetailPanel", true) : nullptr;
    if (auto* panel = opened ? opened->gameObject()->GetComponent<CommonPropDetailPanel>() : nullptr)
        panel->SetItemInfo((*items)[static_cast<size_t>(*index)].GetPropNo(), false, false, false, false);
}

void SignInPackage::AutoMoveToPosition() {
    if (!itemScrollPanel) return;
    for (int i = 0; i < 4; ++i) {
        // Takes the first page whose last day is not before today: day 10 stays on the first page,
        // day 14 passes 10 and stops at 20, the second. Beyond day 35 no page fits and the scroll
        // area stays where it is.
        if (kPageLastDays[i] < curToday_) continue;
        itemScrollPanel->transform()->set_localPosition(kPagePositions[i]);
        itemScrollPanel->set_clipOffset(kPageOffsets[i]);
        return;
    }
}

bool SignInPackage::VipOpen(const QueryCheckInListItemRe& e) const {
    // True when the entry has a VIP part that is not taken yet and the player's VIP level reaches
    // it. Whether the base reward was taken is not looked at, so Refresh tests that itself.
    return e.getIsGetVip() == 0 && e.getNeedVipLv() != NONE_VIP_PACKAGE_LEVEL &&
           ShopPaymentData::get_CURRENT_VIP_LEVEL() >= e.getNeedVipLv();
}

void SignInPackage::Refresh() {
    curCanGetMonthReward_ = true;
    if (!itemGrid) return;
    engine::Transform* grid = itemGrid->transform();
    for (size_t i = 0; i + 1 < curItemList_.size(); ++i) {
        const auto& e = curItemList_[i];
        // Init can stop early and leave fewer cells than entries; entries without a cell are
        // passed over.
        if (!e || static_cast<int>(i) >= grid->childCount()) continue;
        engine::Transform* cell = grid->GetChild(static_cast<int>(i));
        if (e->getCheckIn() != 1) curCanGetMonthReward_ = false;
        if (e->getNeedVipLv() == NONE_VIP_PACKAGE_LEVEL) Hide(cell, "Flag2");
        else ShowSprite(cell, "Flag2", "vip_" + std::to_string(e->getNeedVipLv()));
        // Assigned anew on every refresh, so a cell has one handler however often this runs.
        Listener::Get(cell->gameObject())->onClick = Listener::VoidDelegate::Handler(this, &SignInPackage::ShowPackageDetail);
        const int32_t day = e->getDay();
        const bool vipOpen = VipOpen(*e);
        // With today at 10, day 12 shows neither flag nor glow. Day 10 glows while its base reward
        // or an open VIP part is left, and day 8 glows only if it was signed and its VIP part is
        // open. Day 8 unsigned gets "buqian_61" even when its VIP part is open, and a day with
        // nothing left to take gets "SignInUI_23".
        if (day > curToday_) {
            Hide(cell, "Flag");
            Hide(cell, "effect_ui_libao");
        } else if ((day == curToday_ && (e->getCheckIn() != 1 || vipOpen)) || (day < curToday_ && e->getCheckIn() == 1 && vipOpen)) {
            Hide(cell, "Flag");
            ShowGlow(cell);
        } else if (e->getCheckIn() == 0) {
            ShowSprite(cell, "Flag", "buqian_61");
            Hide(cell, "effect_ui_libao");
        } else {
            ShowSprite(cell, "Flag", "SignInUI_23");
            Hide(cell, "effect_ui_libao");
        }
    }
    // Works out curCanGetMonthReward_ again over all day entries, including those the loop above
    // passed over.
    RefreshCanGetMonthRewardState();
}

void SignInPackage::RefreshCanGetMonthRewardState() {
    if (curItemList_.empty()) return;
    signInCount_ = 0;
    bool all = true;
    // The month's own entry is left out of the count. A null entry counts as a day not signed and
    // so blocks the month's reward.
    for (size_t i = 0; i + 1 < curItemList_.size(); ++i) {
        if (curItemList_[i] && curItemList_[i]->getCheckIn() == 1) ++signInCount_;
        else all = false;
    }
    curCanGetMonthReward_ = all;
    const auto& month = curItemList_.back();
    // The month's reward counts as taken only when its base part and any VIP part are both done.
    // While the VIP part is still open, the button goes by the day entries and can stay usable.
    const bool taken = month && month->getCheckIn() == 1 &&
                       (month->getNeedVipLv() == NONE_VIP_PACKAGE_LEVEL || month->getIsGetVip() == 1);
    if (taken) SetFinalRewardState(false, true);
    else SetFinalRewardState(curCanGetMonthReward_, false);
}

void SignInPackage::SetFinalRewardState(bool canAward, bool hasAward) {
    if (m_FinalRewardGetBtn && m_FinalRewardGetBtnDisable) {
        // The two button objects take turns, so exactly one of them is active after this.
        m_FinalRewardGetBtn->SetActive(canAward);
        m_FinalRewardGetBtnDisable->SetActive(!canAward);
        auto& click = Listener::Get(m_FinalRewardGetBtn.get())->onClick;
        // The same object and method are used for adding and removing, which lets the removal find
        // the handler added by an earlier call.
        const Listener::VoidDelegate::Handler handler(this, &SignInPackage::GetMouthReward);
        // Bound once however often the state is applied: one request per press.
        if (canAward && !monthButtonBound_) {
            click += handler;
            monthButtonBound_ = true;
        } else if (!canAward && monthButtonBound_) {
            click -= handler;
            monthButtonBound_ = false;
        }
    }
    if (!m_FinalItemGrid) return;
    engine::Transform* grid = m_FinalItemGrid->transform();
    for (int i = 0; i < grid->childCount(); ++i) {
        engine::Transform* cell = grid->GetChild(i);
        if (hasAward) ShowSprite(cell, "Flag", "SignInUI_23");
        else Hide(cell, "Flag");
        Hide(cell, "effect_ui_libao");
    }
}

// ---- the detail dialog and the takes ---------------------------------------------------------

QueryCheckInListItemRe* SignInPackage::Entry(int32_t day) const {
    // Days count from 1, so day 1 is index 0. The list keeps ownership of the entry, and the
    // caller must not delete it.
    if (day < 1 || day > MonthDay()) return nullptr;
    return curItemList_[static_cast<size_t>(day - 1)].get();
}

void SignInPackage::ShowPackageDetail(engine::GameObject* go) {
    if (!go) return;
    // Cell names count from 0 and days from 1: "05" opens day 6. A name that is no number opens
    // nothing.
    if (const std::optional<int32_t> index = ParseInt32(go->name())) ShowPackageDetail(*index + 1);
}

void SignInPackage::ShowPackageDetail(int32_t day) {
    QueryCheckInListItemRe* e = Entry(day);
    if (!e) return;
    const XmlFile& xml = XmlFile::Instance();
    // Stands in for a missing base list, because the dialogs take that list by value or reference
    // and not as a pointer.
    static const std::vector<PropBagInfo::Item> kNone;
    const auto* baseItems = xml.GetPropBagItemList(e->getPrizeNo());
    const auto* vipItems = xml.GetPropBagItemList(e->getVipPrizeNo());
    const std::string title = xml.GetFixedText("SignInUI_14");
    const bool monthEntry = day == MonthDay();
    const int vip = ShopPaymentData::get_CURRENT_VIP_LEVEL();

    // The order of the tests decides. With today at 10, day 10 unsigned can be taken, day 7
    // unsigned has an enabled button that leads to the make-up question, and day 12 is disabled.
    // The month's entry is enabled past today only once every day is signed. An entry already
    // signed is caught first, whatever its day.
    std::string baseCaption;
    bool baseEnabled = false;
    if (e->getCheckIn() == 1) baseCaption = xml.GetFixedText("SignInUI_18");
    else if (day == curToday_) baseCaption = xml.GetFixedText("SignInUI_15"), baseEnabled = true;
    else if (day < curToday_) baseCaption = xml.GetFixedText("SignInUI_16"), baseEnabled = true;
    else if (monthEntry && curCanGetMonthReward_) baseCaption = xml.GetFixedText("SignInUI_15"), baseEnabled = true;
    else baseCaption = xml.GetFixedText("SignInUI_17");

    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    // An entry without a VIP part gets the dialog with one button; the other dialog adds a second
    // list and button, answered by PackageDetailPlusConfirmBtn.
    if (e->getNeedVipLv() == NONE_VIP_PACKAGE_LEVEL) {
        engine::Transform* opened = ui->OpenUI("PackageDetailPanel", false, "", false);
        auto* panel = opened ? opened->gameObject()->GetComponent<PackageDetailPanel>() : nullptr;
        if (!panel) return;
        panel->Init(day, baseItems ? *baseItems : kNone, title, baseCaption, baseEnabled,
                    PackageDetailPanel::OnConfirmBtnClick(this, &SignInPackage::PackageDetailConfirmBtn));
        return;
    }
    const std::string vipText = xml.GetFixedText("SignInUI_22", {std::to_string(e->getNeedVipLv())});
    // The caption names the needed level, and the button is enabled only when the player's level
    // reaches it. A missed past day can have it enabled too; PackageDetailPlusConfirmBtn then
    // answers with a dialog instead of a request.
    std::string vipCaption;
    bool vipEnabled = false;
    if (e->getIsGetVip() == 1) vipCaption = xml.GetFixedText("SignInUI_18");
    else if (day <= curToday_) vipCaption = vipText, vipEnabled = vip >= e->getNeedVipLv();
    else if (monthEntry && curCanGetMonthReward_) vipCaption = vipText, vipEnabled = vip >= e->getNeedVipLv();
    else vipCaption = xml.GetFixedText("SignInUI_17");
    engine::Transform* opened = ui->OpenUI("PackageDetailPlusPanel", false, "", false);
    auto* panel = opened ? opened->gameObject()->GetComponent<PackageDetailPlusPanel>() : nullptr;
    if (!panel) return;
    panel->Init(day, baseItems ? *baseItems : kNone, title, baseCaption, baseEnabled,
                PackageDetailPlusPanel::OnConfirmBtnClick(this, &SignInPackage::PackageDetailConfirmBtn), vipItems, vipCaption,
                vipEnabled, PackageDetailPlusPanel::OnConfirmBtnClick(this, &SignInPackage::PackageDetailPlusConfirmBtn));
}

bool SignInPackage::CanSignInThisTime() {
    // The board belongs to the month in which the tab was set up. Once the clock passes into
    // another month, its days no longer fit and every take is refused.
    if (GlobalData::get_Instance().GetSystemTimeDate().Month() == openDateTime_.Month()) return true;
    Tip(XmlFile::Instance().GetText("sign_in_error_time"));
    return false;
}

void SignInPackage::PackageDetailConfirmBtn(int32_t day) {
    if (!CanSignInThisTime()) return;
    // Today's reward and the month's reward go out directly; any other day is treated as a make-up
    // and needs the player's consent to the price.
    if (day == curToday_ || day == MonthDay()) {
        DoSignIn(day, 0, 0);
        return;
    }
    // The dialog's answer carries no day, so the day is stored for DoMoneyMakeUpSign to pick up.
    curRemedyDate_ = day;
    if (UIMgr* ui = UIMgr::Instance())
        ui->ShowDialog(XmlFile::Instance().GetText("sign_in_makeup_query", {std::to_string(curRemedyPrice_)}),
                       UIMgr::PromptHandler(this, [this](std::any) { DoMoneyMakeUpSign(); }), {}, true);
}

void SignInPackage::DoMoneyMakeUpSign() {
    // Tested again because the question may have stayed open past the end of the month.
    if (!CanSignInThisTime()) return;
    const auto& role = RoleData::Instance().get_RoleInfoResp();
    // Coins equal to the price are enough. Without role data the player gets the same text as with
    // too few coins.
    if (role && role->getCoin() >= curRemedyPrice_) DoSignIn(curRemedyDate_, 1, 0);
    else Tip(XmlFile::Instance().GetText("gold_not_enough"));
}

void SignInPackage::PackageDetailPlusConfirmBtn(int32_t day) {
    if (!CanSignInThisTime()) return;
    QueryCheckInListItemRe* e = Entry(day);
    if (!e) return;
    const bool monthEntry = day == MonthDay();
    // On a day other than today the VIP part can be taken only after the base reward. Today and
    // the month's entry are exempt from this order.
    if (e->getCheckIn() != 1 && day != curToday_ && !monthEntry) {
        Tip(XmlFile::Instance().GetFixedText("SignInUI_23"));
        return;
    }
    if (day > curToday_ && !monthEntry) return;
    DoSignIn(day, 0, 1);
}

void SignInPackage::GetMouthReward(engine::GameObject*) {
    if (!CanSignInThisTime()) return;
    // Uses the value from the last refresh, and opens the detail dialog rather than sending the
    // request itself.
    if (curCanGetMonthReward_) ShowPackageDetail(MonthDay());
    else Tip(XmlFile::Instance().GetText("sign_in_not_enough"));
}

void SignInPackage::DoSignIn(int32_t day, int32_t isRemedy, int32_t isVip) {
    // The callers use three forms: (day, 0, 0) for a plain sign-in, (day, 1, 0) for a paid make-up
    // and (day, 0, 1) for the VIP part. No entry changes here; that waits for MarkAsFinished.
    GiftPackageMsgSender::SignInPackage_DoSignIn(day, isRemedy, isVip);
}

void SignInPackage::MarkAsFinished(int32_t day, int32_t isVip) {
    Tip(XmlFile::Instance().GetText("LoginActive_02"));
    // For a day outside the list only the tip above is shown.
    QueryCheckInListItemRe* e = itemGrid ? Entry(day) : nullptr;
    if (!e) return;
    // Base and VIP parts are recorded separately, so taking one leaves the other open. Changing
    // the held entry lets the board redraw without a new query.
    if (isVip != 0) e->setIsGetVip(1);
    else e->setCheckIn(1);
    // The gain panel has to show the list of the part just taken, which differs between base and
    // VIP.
    const std::string list = isVip != 0 ? e->getVipPrizeNo() : e->getPrizeNo();
    if (const auto* items = XmlFile::Instance().GetPropBagItemList(list)) {
        UIMgr* ui = UIMgr::Instance();
        engine::Transform* opened = ui ? ui->OpenUI("PackageGainPanel", false, "", false) : nullptr;
        if (auto* gain = opened ? opened->gameObject()->GetComponent<PackageGainPanel>() : nullptr) {
            const XmlFile& xml = XmlFile::Instance();
            gain->Init(e->getDay(), *items, xml.GetFixedText("SignInUI_14"), xml.GetFixedText("SignInUI_3"), true, {});
        }
    }
    // Has to come after the flag was set, because cells and the month's button are redrawn from
    // the entries. Signing the last open day is what enables the month's reward here.
    Refresh();
}

// ---- the mask and the lifecycle --------------------------------------------------------------

void SignInPackage::OnUIDepthChangedEvent() {
    UIMgr* ui = UIMgr::Instance();
    // The mask is active only while this window is in front; without a UIMgr it is switched off.
    if (effectScrollMask) effectScrollMask->SetActive(ui && ui->IsUIInFront(kWindow));
}

void SignInPackage::OnEnable() {
    // The flag keeps the handler from being added twice. It is set only after a real subscription,
    // so an enable without a UIMgr can be made up for by the next one.
    if (isEventOn_) return;
    if (UIMgr* ui = UIMgr::Instance()) {
        ui->m_OnPanelDepthChanged += UIMgr::OnPanelDepthChanged::Handler(this, &SignInPackage::OnUIDepthChangedEvent);
        isEventOn_ = true;
    }
}

void SignInPackage::OnDisable() {
    // Nothing to remove unless OnEnable subscribed, which also makes the later call from OnDestroy
    // harmless after a normal disable.
    if (!isEventOn_) return;
    if (UIMgr* ui = UIMgr::Instance())
        ui->m_OnPanelDepthChanged -= UIMgr::OnPanelDepthChanged::Handler(this, &SignInPackage::OnUIDepthChangedEvent);
    isEventOn_ = false;
}

void SignInPackage::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // Leaves the depth event in case the tab is destroyed while still subscribed; otherwise UIMgr
    // would keep a handler to a destroyed object.
    OnDisable();
}

}  // namespace game
