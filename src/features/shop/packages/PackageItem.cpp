/*
 * Fills reward rows from two sources, a PropBag list for gifts and a record's reward string for
 * activities, and runs the count-down of online rows. Both InitPackage overloads find the children
 * first, store the row's number, requirement and take handler, and let SetHasAwardState read those
 * stored values to name and bind the button. Icons are rebuilt on each fill, and an icon's object
 * name carries the item number that OnIconClick parses on gift rows. An online row joins the
 * shared OnlinePackageTimer in StartCD and has to leave it through StopCD before the row goes
 * away.
 */
#include "features/shop/packages/PackageItem.h"

#include <cstdio>
#include <memory>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextFormat.h"
#include "core/TextParse.h"
#include "features/bag/CommonPropDetailPanel.h"
#include "features/equip/EquipDetailShow.h"
#include "features/magic/MagicDetailShow.h"
#include "model/OnlinePackageTimer.h"
#include "net/records/ActivityRecords.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PackageItem);
ENGINE_REGISTER_COMPONENT(OnlinePackageItem);

namespace {

// Given to ClearAllChildBut as the name to spare. Icons made here are named by IconName, so none
// of them matches it.
constexpr const char* kKeepNone = "XXOO";

// Pads to at least three digits: 5 gives "005", while 1234 stays "1234".
std::string ThreeDigits(int32_t n) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
}

// For k 2 and item 1305 this gives "RewardIcon_02_1305". OnIconClick splits the name at '_' and
// wants exactly three parts with the number last, so the two must change together.
std::string IconName(size_t k, int32_t no) {
    char text[48];
    std::snprintf(text, sizeof text, "RewardIcon_%02zu_%d", k, no);
    return text;
}

// Null when the child is missing and also when it lacks the component, so the result has to be
// tested.
template <class T>
T* Under(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void ClearIcons(widgets::UIGrid* grid) {
    CommonUtilsDisplay::ClearAllChildBut(grid->transform(), kKeepNone, [](engine::GameObject* go) { engine::Destroy(go); });
}

// A fresh icon from the template under the grid: named, at zero, scale one, shown.
engine::GameObject* NewIcon(engine::GameObject* prefab, widgets::UIGrid* grid, const std::string& name) {
    engine::GameObject* icon = engine::Instantiate(prefab);
    icon->set_name(name);
    icon->transform()->SetParent(grid->transform(), false);
    icon->transform()->set_localPosition(engine::Vector3::zero);
    icon->transform()->set_localScale(engine::Vector3::one);
    icon->SetActive(true);
    return icon;
}

}  // namespace

// The kinds are tested in the order equipment, magic, prop. A number of a known kind that has no
// table row drops out of its branch and ends at the last line as well.
RewardLook LookOfReward(int32_t no, const std::string& ownName) {
    const XmlFile& xml = XmlFile::Instance();
    if (CommonUtils::IsEquip(no)) {
        if (const EquipInfo* row = xml.GetEquipInfo(no)) return {CommonUtilsDisplay::GetEquipName(no, -1), row->Quality};
    } else if (CommonUtils::IsMagic(no)) {
        if (const MagicInfo* row = xml.GetMagicInfo(no)) return {row->name, row->color};
    } else if (CommonUtils::IsProp(no)) {
        if (const PropInfo* row = xml.GetPropInfo(no)) return {row->name, row->color};
    }
    return {ownName, 1};
}

// Children already found are kept, so a second call looks up only what is still null. The search
// stops at the first gap and leaves the later members null, which is why SetHasAwardState has to
// test the two it uses.
bool PackageItem::InitUIElements() {
    engine::Transform* root = transform();
    auto missing = [this](const char* path) {
        LostUIElement(std::string("PackageItem: no \"") + path + "\" under " + gameObject()->name());
        return false;
    };
    if (!m_TitleLabel && !(m_TitleLabel = Under<widgets::UILabel>(root, "Sprite/TitleLabel"))) return missing("Sprite/TitleLabel");
    if (!m_IconGrid && !(m_IconGrid = Under<widgets::UIGrid>(root, "IconGrid"))) return missing("IconGrid");
    if (!m_GetBtn && !(m_GetBtn = Under<widgets::UIButton>(root, "GetBtn"))) return missing("GetBtn");
    if (!m_GetBtnLabel && !(m_GetBtnLabel = Under<widgets::UILabel>(root, "GetBtn/Label"))) return missing("GetBtn/Label");
    if (!m_IconPrefab) {
        engine::Transform* t = root->Find("Item");
        if (!t) return missing("Item");
        m_IconPrefab = t->gameObject();
    }
    // Optional: a row without this label still counts as complete, and ShowActivityProgress then
    // does nothing.
    if (!m_ProgressActivity) m_ProgressActivity = Under<widgets::UILabel>(root, "GetBtn/ProgressLabel");
    return true;
}

void PackageItem::LostUIElement(const std::string& strMsg) { Logger::LogError(strMsg); }

void PackageItem::InitPackage(int32_t no, int32_t requireValue, const std::string& strPropBagNo,
                              const std::string& strTitle, int32_t hasAward, VoidDelegate onPackageClick,
                              BoolDelegate onIconPress) {
    if (!InitUIElements()) return;
    // These have to be stored before the SetHasAwardState call at the end, which puts both numbers
    // into the button's name and binds m_BtnClick.
    m_No = no;
    m_RequireValue = requireValue;
    m_BtnClick = std::move(onPackageClick);
    m_IconClick = std::move(onIconPress);
    const auto* list = XmlFile::Instance().GetPropBagItemList(strPropBagNo);
    if (!list) Logger::LogWarning("PackageItem: no PropBag list \"" + strPropBagNo + "\" for package " + std::to_string(no));
    // The row keeps its own copy of the list. A missing list leaves the row without icons, but
    // title and button are still set.
    m_RewardList = list ? *list : std::vector<PropBagInfo::Item>{};
    ClearIcons(m_IconGrid.get());
    for (size_t k = 0; k < m_RewardList.size(); ++k) {
        const PropBagInfo::Item& reward = m_RewardList[k];
        const int32_t itemNo = reward.GetPropNo();
        const RewardLook look = LookOfReward(itemNo, reward.ItemName);
        engine::GameObject* icon = NewIcon(m_IconPrefab.get(), m_IconGrid.get(), IconName(k, itemNo));
        if (CommonItemShow* cell =
                CommonItemShow::Create(icon->transform(), 1, itemNo, reward.maxNum, -1, true, -1, false, false, nullptr)) {
            cell->gameObject()->set_name("CommonItemShow");
            // With the inner collider off, a press lands on the icon object, where OnIconClick is
            // bound and whose name holds the item number.
            if (auto* collider = cell->GetComponent<engine::Collider>()) collider->set_enabled(false);
        }
        widgets::UIEventListener::Get(icon)->onClick = VoidDelegate(this, &PackageItem::OnIconClick);
        if (auto* label = Under<widgets::UILabel>(icon->transform(), "NameSprite/Label")) {
            CommonUtilsDisplay::ApplyItemNameStyleOnPlate(look.colour, label);
            label->set_text(look.name);
        }
    }
    m_IconGrid->Reposition();
    m_TitleLabel->set_text(strTitle);
    SetHasAwardState(hasAward, false);
}

void PackageItem::SetHasAwardState(int32_t hasAward, bool isLimitActivity) {
    if (!m_GetBtn || !m_GetBtnLabel) return;
    // Gift and activity rows use 0 and 2 with opposite meanings, so the two values are swapped
    // once here. A gift row with 2 and an activity row with 0 both take the early branch.
    const int32_t taken = isLimitActivity ? 2 : 0;
    const int32_t early = isLimitActivity ? 0 : 2;
    const XmlFile& xml = XmlFile::Instance();
    if (hasAward == 1) {
        m_GetBtn->set_isEnabled(true);
        // Package 5 with requirement 30 names the button "005_030", so a click handler can read
        // both numbers from the object it is given.
        m_GetBtn->gameObject()->set_name(ThreeDigits(m_No) + "_" + ThreeDigits(m_RequireValue));
        // Assigned rather than added, so applying state 1 again still leaves a single handler.
        widgets::UIEventListener::Get(m_GetBtn->gameObject())->onClick = m_BtnClick;
        m_GetBtnLabel->set_text("[6E3E20]" + xml.GetFixedText("Gift_Complete_Title"));
    } else if (hasAward == early) {
        // Too early and taken both disable the button in the same grey; only the caption key
        // differs.
        m_GetBtn->set_isEnabled(false);
        m_GetBtnLabel->set_text("[484848]" + xml.GetFixedText("Gift_Complete_Title"));
    } else if (hasAward == taken) {
        m_GetBtn->set_isEnabled(false);
        m_GetBtnLabel->set_text("[484848]" + xml.GetFixedText("Gift_Complete_Button"));
    }
}

void PackageItem::ShowActivityProgress(const TimeActionRewardRe& reward) {
    if (!m_ProgressActivity) return;
    // Cleared first, so a row that stops showing progress keeps no old text. Otherwise a value of
    // 3 against a target of 10 reads "3/10", coloured by whether getIsGet() is non-zero.
    m_ProgressActivity->set_text("");
    if (reward.getIsShowPro() == 1) return;
    m_ProgressActivity->set_text(std::string(reward.getIsGet() != 0 ? "[0078c4]" : "[a83502]") +
                                 std::to_string(reward.getCurVal()) + "/" + std::to_string(reward.getActTargetVal()));
}

void PackageItem::InitPackage(int32_t actNo, const TimeActionRewardRe& reward, VoidDelegate onPackageClick) {
    if (!InitUIElements()) return;
    m_TitleLabel->set_text(reward.getRewardName());
    m_No = actNo;
    m_RequireValue = reward.getRewardNo();
    m_BtnClick = std::move(onPackageClick);
    SetHasAwardState(reward.getIsGet(), true);
    ShowActivityProgress(reward);
    ClearIcons(m_IconGrid.get());
    size_t k = 0;
    // Entries are split at ';' and each reads "count:name", so "5:abc;2:def" gives 5 of abc and 2
    // of def. Empty entries, those without ':' and those whose count is no number are passed over,
    // and k grows only for icons made, so their indexes have no gaps.
    for (const std::string& entry : SplitStrings(reward.getRewardItems(), ';')) {
        if (entry.empty()) continue;
        const std::vector<std::string> parts = SplitStrings(entry, ':');
        if (parts.size() < 2) continue;
        const std::optional<int32_t> count = ParseInt32(parts[0]);
        if (!count) continue;
        PropBagInfo::Item item;
        // Only the name is set on this temporary item; GetPropNo has nothing else to go by.
        item.ItemName = parts[1];
        const int32_t itemNo = item.GetPropNo();
        engine::GameObject* icon = NewIcon(m_IconPrefab.get(), m_IconGrid.get(), IconName(k++, itemNo));
        CommonItemShow::Create(icon->transform(), 15, itemNo, *count, 0, true, -1, false, false, nullptr);
    }
}

void PackageItem::RefreshInfo_LimitActivity(int32_t, const TimeActionRewardRe& reward) {
    // Updates the label and button in place. Title, icons and the stored numbers stay, so the row
    // must have been filled by InitPackage before.
    ShowActivityProgress(reward);
    SetHasAwardState(reward.getIsGet(), true);
}

void PackageItem::OnIconClick(engine::GameObject* go) {
    if (!go) return;
    const std::vector<std::string> parts = SplitStrings(go->name(), '_');
    if (parts.size() != 3) return;
    const std::optional<int32_t> parsed = ParseInt32(parts[2]);
    if (!parsed) return;
    const int32_t no = *parsed;
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    if (CommonUtils::IsEquip(no)) {
        engine::Transform* opened = ui->OpenUI("EquipDetailShow", true);
        if (auto* panel = opened ? opened->gameObject()->GetComponent<EquipDetailShow>() : nullptr)
            panel->SetEquipDetailInfo(0, no, 3);
    } else if (CommonUtils::IsMagic(no)) {
        MagicDetailShow::ShowUnheldItem(no);
    } else {
        // Whatever is neither equipment nor magic is shown as a prop, even a number of no known
        // kind.
        engine::Transform* opened = ui->OpenUI("CommonPropDetailPanel", true);
        if (auto* panel = opened ? opened->gameObject()->GetComponent<CommonPropDetailPanel>() : nullptr)
            panel->SetItemInfo(no, false, false, false, false);
    }
}

// ---- online row ------------------------------------------------------------------------------

widgets::UILabel* OnlinePackageItem::CDLabel() {
    // Looked up on first use and then kept; null when the row has no such label.
    if (!m_CountDownLabel) m_CountDownLabel = Under<widgets::UILabel>(transform(), "Sprite/CountDownLabel");
    return m_CountDownLabel.get();
}

void OnlinePackageItem::StartCD(int32_t targetSec) {
    OnlinePackageTimer* timer = OnlinePackageTimer::get_Instance();
    // Without a timer there is nothing to count by, and the label is hidden just as for a target
    // already reached.
    const int32_t now = timer ? timer->get_TotalSeconds() : 0;
    if (timer && now < targetSec) {
        // Target and text must be set before the direct NotifyPerSecond call, which shows the
        // remaining time at once instead of at the next tick.
        m_TargetSceonds = targetSec;
        m_StrCountDown = XmlFile::Instance().GetFixedText("Activity_29");
        NotifyPerSecond();
        // A second StartCD during a count only moves the target; subscribing again would run the
        // handler twice per tick.
        if (!counting_) {
            timer->NotifyPerSecondEvent += OnlinePackageTimer::NotifyPerSecond::Handler(this, &OnlinePackageItem::NotifyPerSecond);
            counting_ = true;
        }
    } else if (widgets::UILabel* label = CDLabel()) {
        label->gameObject()->SetActive(false);
    }
}

void OnlinePackageItem::NotifyPerSecond() {
    OnlinePackageTimer* timer = OnlinePackageTimer::get_Instance();
    // Without a timer this comes to 0 and ends the count. With target 225 at second 100, 125
    // seconds remain, passed to the text as 2 and 5.
    const int32_t remaining = m_TargetSceonds - (timer ? timer->get_TotalSeconds() : m_TargetSceonds);
    if (remaining <= 0) {
        StopCD();
        return;
    }
    if (widgets::UILabel* label = CDLabel()) {
        const std::string args[] = {std::to_string(remaining / 60), std::to_string(remaining % 60)};
        label->set_text(FormatComposite(m_StrCountDown, args));
    }
}

void OnlinePackageItem::StopCD() {
    // With no count running, only the label is hidden. The flag is cleared even when the timer no
    // longer exists.
    if (counting_) {
        if (OnlinePackageTimer* timer = OnlinePackageTimer::get_Instance())
            timer->NotifyPerSecondEvent -= OnlinePackageTimer::NotifyPerSecond::Handler(this, &OnlinePackageItem::NotifyPerSecond);
        counting_ = false;
    }
    if (widgets::UILabel* label = CDLabel()) label->gameObject()->SetActive(false);
}

void OnlinePackageItem::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // Without this the timer would go on calling a destroyed row.
    StopCD();
}

}  // namespace game
