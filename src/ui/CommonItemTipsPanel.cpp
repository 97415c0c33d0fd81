/*
 * Fills the item pop-up along two display paths, one for props and one for equipment. Init binds
 * the children, shows the item and stores the opener's handler and argument, which ClickOk later
 * hands back before closing. A bare equipment number is first wrapped in a temporary detail
 * record, so owned and table pieces share the same ShowEquipInfo code. ShowBuyItemInfo is a second
 * pass that rewrites the name, price and caption, so it has to follow Init. Widgets are checked
 * for null before use, so a missing child drops its part of the display instead of stopping the
 * rest.
 */
#include "ui/CommonItemTipsPanel.h"

#include <cmath>

#include "core/CommonUtils.h"
#include "model/CommonUtilsEquipRules.h"
#include "tables/CommonProperty.h"
#include "model/HeroData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CommonItemTipsPanel);

namespace {

constexpr int32_t kCellDepth = 2;
constexpr float kStrengthGap = 5.0f;  // between the name and the strengthening level
// Ends with a slash because child names are appended to it directly.
constexpr const char* kInfo = "RealPanel/Detail/Info/";

// Truncated toward zero; values outside int32 are pinned to its ends.
int32_t Truncate(float v) {
    // Only NaN differs from itself; casting it to an integer is undefined, so it becomes 0.
    if (!(v == v)) return 0;
    // As a float this bound is exactly 2^31. The next float below it is 2147483520, which fits, so
    // the cast below stays in range; 12.9 gives 12 and -12.9 gives -12.
    if (v >= 2147483647.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// Switches the whole object that carries the component, children included, and ignores a null
// component.
void SetActive(engine::Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}

}  // namespace

void CommonItemTipsPanel::FindChildObjs() {
    // nameLabel doubles as the "already bound" mark: once it is set, later calls from Init or
    // Start return here.
    if (nameLabel) return;
    engine::Transform* root = transform();
    auto find = [root](const std::string& path) { return root->Find(path); };
    auto go = [&](const std::string& path) -> engine::GameObject* {
        engine::Transform* t = find(path);
        return t ? t->gameObject() : nullptr;
    };
    auto label = [&](const std::string& path) -> widgets::UILabel* {
        engine::GameObject* g = go(path);
        return g ? g->GetComponent<widgets::UILabel>() : nullptr;
    };
    auto listener = [&](const std::string& path) -> widgets::UIEventListener* {
        engine::GameObject* g = go(path);
        return g ? widgets::UIEventListener::Get(g) : nullptr;
    };
    const std::string info = kInfo;
    nameLabel = label(info + "LabelName");
    sellInfo = go(info + "SellInfo");
    priceLabel = label(info + "SellInfo/LabelPrice");
    specLabel = label(info + "LabelSpec");
    userLvObj = go(info + "UseLv");
    userLvLabel = label(info + "UseLv/LabelUseLv");
    fightValueLabel = label(info + "UseLv/LabelFightValue");
    // A child of the name label, so its local position is measured from the name; ShowEquipInfo
    // relies on this to place it.
    strengthLvLabel = label(info + "LabelName/LabeStrengthLv");
    itemTra = find(info + "Item");
    btnClose = listener("Close");
    btnOk = listener(info + "BtnOk");
    btnClose2 = listener("RealPanel/ButtonClose");
    equipDetailTra = find("RealPanel/EquipDetail");
    attriGrid = equipDetailTra ? equipDetailTra->Find("Info/Attri/Grid") : nullptr;
    const auto labels = equipattri::FindRowLabels(equipDetailTra.get());
    // The index is the row order, and ShowEquipInfo writes attribute pair i into label i.
    for (size_t i = 0; i < labels.size(); ++i) attriLabels[i] = labels[i];
    gemInfoTra = equipDetailTra ? equipDetailTra->Find("Info/Attri/Grid/GemInfo") : nullptr;
}

void CommonItemTipsPanel::Start() {
    FindChildObjs();
    using Handler = widgets::UIEventListener::VoidDelegate::Handler;
    if (btnClose) btnClose->onClick += Handler(this, &CommonItemTipsPanel::CloseUI);
    if (btnClose2) btnClose2->onClick += Handler(this, &CommonItemTipsPanel::CloseUI);
    if (btnOk) btnOk->onClick += Handler(this, &CommonItemTipsPanel::ClickOk);
}

// Looks up the child "Label" of the OK button on each call; without the button or that child the
// text is dropped.
void CommonItemTipsPanel::SetCaption(const std::string& text) {
    engine::Transform* t = btnOk ? btnOk->transform()->Find("Label") : nullptr;
    if (auto* caption = t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr)
        caption->set_text(text);
}

// Handler and argument are stored whatever the item kind, so OK works even when neither branch
// shows anything. An empty btnStr keeps the caption the button already has.
void CommonItemTipsPanel::Init(int32_t itemNo, const std::string& btnStr, const PromptHandler& handler,
                               std::any arg) {
    FindChildObjs();
    if (CommonUtils::IsProp(itemNo))
        ShowPropInfo(itemNo);
    else if (CommonUtils::IsEquip(itemNo))
        ShowEquipInfo(itemNo);
    if (!btnStr.empty()) SetCaption(btnStr);
    param = std::move(arg);
    promptHandler = handler;
}

void CommonItemTipsPanel::Init(const std::shared_ptr<EquipDetailRe>& equipDetail, const std::string& btnStr,
                               const PromptHandler& handler, std::any arg) {
    FindChildObjs();
    // A null detail leaves the display as it was, yet the caption, handler and argument below are
    // still set.
    ShowEquipInfo(equipDetail);
    if (!btnStr.empty()) SetCaption(btnStr);
    param = std::move(arg);
    promptHandler = handler;
}

// Adds a new cell on each call and removes none, so a panel instance is meant to be filled once.
// The empty delegate selects the Create overload whose cell ignores taps, and count 0 is below the
// 1 from which a count is shown.
void CommonItemTipsPanel::AddItemCell(int32_t itemNo) {
    if (itemTra)
        CommonItemShow::Create(itemTra.get(), kCellDepth, itemNo, 0, CommonItemShow::VoidDelegate(), -1, -1,
                               false, nullptr);
}

// Visibility and the cell are settled before the row is checked, so an unknown number still shows
// its cell while the texts stay unchanged. A sell price of 0 hides the whole sell block.
void CommonItemTipsPanel::ShowPropInfo(int32_t itemNo) {
    const PropInfo* row = XmlFile::Instance().GetPropInfo(itemNo);
    if (userLvObj) userLvObj->SetActive(false);
    if (equipDetailTra) equipDetailTra->gameObject()->SetActive(false);
    SetActive(strengthLvLabel.get(), false);
    SetActive(specLabel.get(), true);
    AddItemCell(itemNo);
    if (!row) return;
    if (nameLabel) nameLabel->set_text(row->name);
    if (sellInfo) sellInfo->SetActive(row->sellPrice != 0);
    if (row->sellPrice != 0 && priceLabel) priceLabel->set_text(std::to_string(row->sellPrice));
    if (specLabel) specLabel->set_text(row->explain);
}

// Without a table row no fight value is computed, but the record is still passed on so that the
// cell appears.
void CommonItemTipsPanel::ShowEquipInfo(int32_t equipNo) {
    const EquipInfo* row = XmlFile::Instance().GetEquipInfo(equipNo);
    auto info = std::make_shared<EquipInfoRe>();
    info->setEquipNo(equipNo);
    auto detail = std::make_shared<EquipDetailRe>();
    detail->setEquipInfo(info);
    if (row) {
        CommonProperty p;
        p.Force = row->Force;
        p.Intelligence = row->Intelligence;
        p.Troops = row->Troops;
        p.Hp = row->Hp;
        p.Attack = row->Attack;
        p.MagicAttack = row->MagicAttack;
        // Crit and CritAvo go through Truncate, which drops the fraction: 7.8 counts as 7 in the
        // fight value.
        p.Crit = Truncate(row->Crit);
        p.CritAvo = Truncate(row->CritAvo);
        p.IgnorAttackAvo = row->IgnorAttackAvo;
        p.IgnorMagicAvo = row->IgnorMagicAvo;
        p.Miss = row->Miss;
        p.Hit = row->Hit;
        p.Speed = row->Speed;
        p.CutCD = row->CutCD;
        p.HpBack = row->HpBack;
        p.CureUp = row->CureUp;
        p.AttackSpeed = row->AttackSpeed;
        p.AttackDef = row->AttackDef;
        p.MagicDef = row->MagicDef;
        p.AttackRange = row->AttackRange;
        p.Radius = row->Radius;
        p.LookRange = row->LookRange;
        p.BulletSpeed = row->BulletSpeed;
        // Has to be stored before the call below, which reads the fight value back from this
        // record.
        info->setFightValue(CommonUtilsEquipRules::CalculateFightValue(p, nullptr));
    }
    ShowEquipInfo(detail);
}

// A missing detail or inner record returns before anything on the panel is touched.
void CommonItemTipsPanel::ShowEquipInfo(const std::shared_ptr<EquipDetailRe>& equipDetailRe) {
    const std::shared_ptr<EquipInfoRe> info = equipDetailRe ? equipDetailRe->getEquipInfo() : nullptr;
    if (!info) return;
    const XmlFile& tables = XmlFile::Instance();
    // Looked up by number and strengthening level, so the attribute rows can reflect the level of
    // the piece.
    const std::shared_ptr<HeroPropertyRe> base =
        HeroData::Instance().GetEquipBasePropertyRe(info->getEquipNo(), info->getLevel());
    const EquipInfo* row = tables.GetEquipInfo(info->getEquipNo());
    if (userLvObj) userLvObj->SetActive(true);
    if (equipDetailTra) equipDetailTra->gameObject()->SetActive(true);
    SetActive(specLabel.get(), false);
    AddItemCell(row ? row->No : info->getEquipNo());
    if (!row) return;  // nothing to describe: the cell alone

    if (nameLabel) nameLabel->set_text(CommonUtilsDisplay::GetEquipName(row->No, -1));
    if (sellInfo) sellInfo->SetActive(row->Sale != 0);
    if (row->Sale != 0 && priceLabel) priceLabel->set_text(std::to_string(row->Sale));
    if (userLvLabel) {
        // A level equal to the requirement is enough: for a row level of 30, a main hero at 29
        // gets "bag_detail_7" and one at 30 gets "bag_detail_5".
        const bool tooLow = HeroData::Instance().GetMainHeroLevel() < row->Level;
        userLvLabel->set_text(
            tables.GetText(tooLow ? "bag_detail_7" : "bag_detail_5", {std::to_string(row->Level)}));
    }
    if (fightValueLabel)
        fightValueLabel->set_text(tables.GetText("bag_detail_6", {std::to_string(info->getFightValue())}));
    if (strengthLvLabel) {
        const int32_t lv = info->getLevel();
        strengthLvLabel->gameObject()->SetActive(lv >= 1);
        if (lv >= 1) {
            strengthLvLabel->set_text(tables.GetText("string_14", {std::to_string(lv)}));
            // The width is read after the name text was set above, since it depends on that text.
            // A name 120 wide puts the level at x = 125.
            const float nameWidth = nameLabel ? static_cast<float>(nameLabel->width()) : 0.0f;
            strengthLvLabel->transform()->set_localPosition(engine::Vector3(nameWidth + kStrengthGap, 0, 0));
        }
    }
    const auto pairs = equipattri::BuildPairs(*row, base.get());
    // Pairs and labels match by index, so BuildPairs must not yield more entries than attriLabels
    // holds.
    for (size_t i = 0; i < pairs.size(); ++i) equipattri::SetAttriLabel(attriLabels[i].get(), pairs[i]);
    setEquipStone(*info);
}

void CommonItemTipsPanel::setEquipStone(const EquipInfoRe& equipInfoRe) {
    equipattri::SetEquipStone(equipDetailTra.get(), equipInfoRe);
}

void CommonItemTipsPanel::ShowBuyItemInfo(const std::string& count, const std::string& price,
                                          const std::string& priceType, bool canBuy) {
    const XmlFile& tables = XmlFile::Instance();
    // Appends to the text already shown, so the name must be filled first and each further call
    // adds another suffix: "Sword" with count "3" becomes "Sword x3".
    if (nameLabel) nameLabel->set_text(nameLabel->text() + " x" + count);
    engine::Transform* root = transform();
    if (engine::Transform* t = root->Find(std::string(kInfo) + "SellInfo/SellLabel"))
        if (auto* l = t->gameObject()->GetComponent<widgets::UILabel>())
            l->set_text(tables.GetText("shop_buy_price"));
    if (priceLabel) priceLabel->set_text(price);
    if (engine::Transform* t = root->Find(std::string(kInfo) + "SellInfo/MoneySp"))
        if (auto* s = t->gameObject()->GetComponent<widgets::UISprite>()) {
            s->set_spriteName(priceType);
            // Takes the size from the sprite just chosen, so it has to come after the name is set.
            s->MakePixelPerfect();
        }
    // Replaces a caption given to Init. Only the text depends on canBuy; the stored handler stays
    // the same.
    SetCaption(tables.GetText(canBuy ? "buy" : "enter"));
}

void CommonItemTipsPanel::ClickOk(engine::GameObject*) {
    // The handler runs while the panel is still open; an empty one is skipped and OK then just
    // closes.
    if (promptHandler) promptHandler(param);
    CloseUI(nullptr);
}

// Closes by panel name through the UI manager and does nothing when there is no manager. The
// argument is unused, which is why ClickOk can pass null.
void CommonItemTipsPanel::CloseUI(engine::GameObject*) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

}  // namespace game
