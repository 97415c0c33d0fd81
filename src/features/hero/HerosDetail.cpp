/*
 * Fills two areas of the hero screen from one hero record, experience and level-up, and holds a
 * star pane that is wired to its button. The constructors resolve labels and buttons by prefab
 * path and tolerate a null root or a missing child, so the fill methods test each widget before
 * use. The level-up pane compares the present attributes with those of the next level, prices one
 * and ten levels in silver, and switches its buttons by silver and by the main hero's level. Its
 * click handlers repeat the level check and read the price back from the cost labels, so a fill
 * has to come before a click can send anything. Nothing is changed locally on a click: the pane
 * sends a request and shows new values at its next fill.
 */
#include "features/hero/HerosDetail.h"

#include <algorithm>
#include <string>

#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/hero/HeroScreenLog.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "protocol/hero/HeroMsgSender.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

constexpr int32_t kExpType = 1;      // the experience area's HeroUp type
constexpr int32_t kLevelUpType = 2;  // the level-up pane's

// Looks a widget up by path below the root. A missing path gives null and a log entry keyed by
// owner and path. A null root takes the same route as a missing path. Callers keep the result in a
// reference and test it at each use.
template <class T>
T* Child(engine::Transform* root, const char* path, const char* owner) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    if (!t) {
        herolog::Once(owner, path, std::string(owner) + ": no \"" + path + "\"");
        return nullptr;
    }
    return t->gameObject()->GetComponent<T>();
}

// Silver held now. Before the role record has arrived this is 0, so a positive cost then counts as
// not affordable.
int64_t Silver() {
    const auto& role = RoleData::Instance().get_RoleInfoResp();
    return role ? role->getMoney() : 0;
}

// The silver per missing experience point ("Condition101"); 0 without the row.
int64_t SilverPerPoint() {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo("Condition101");
    const std::optional<int32_t> amount = row ? ParseInt32(row->Amount) : std::nullopt;
    if (!amount) herolog::Once("base row", "Condition101", "HerosUpgradeLv: no number in Base row \"Condition101\"");
    return amount.value_or(0);
}

// The number a cost label shows; nullopt (logged) when it holds none.
std::optional<int32_t> LabelNumber(const widgets::UILabel* label) {
    if (!label) return std::nullopt;
    std::optional<int32_t> n = ParseInt32(label->text());
    if (!n) Logger::LogWarning("HerosUpgradeLv: the cost label \"" + label->text() + "\" is not a number");
    return n;
}

void Tip(const char* key) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(XmlFile::Instance().GetText(key));
}

// Switches the collider together with the two backgrounds, so a button that takes no clicks also
// looks grey. The parts are looked up separately, and a prefab that lacks one of them still gets
// the others switched.
void SetButton(widgets::UIEventListener* button, bool on) {
    if (!button) return;
    if (auto* collider = button->gameObject()->GetComponent<engine::BoxCollider>()) collider->set_enabled(on);
    if (engine::Transform* t = button->transform()->Find("Background")) t->gameObject()->SetActive(on);
    if (engine::Transform* t = button->transform()->Find("BackgroundGray")) t->gameObject()->SetActive(!on);
}

}  // namespace

// ---- experience --------------------------------------------------------------------------------

HerosDetail::HerosDetail(engine::Transform* root) {
    if (!root) return;
    obj = root->gameObject();
    m_exp = Child<widgets::UILabel>(root, "ExpInfo/LabelExp", "HerosDetail");
    m_lvMax = Child<widgets::UILabel>(root, "ExpInfo/LabelMaxLv", "HerosDetail");
    m_expProgress = Child<widgets::UISprite>(root, "ExpInfo/Sprite/Progress", "HerosDetail");
}

void HerosDetail::SetHerosDetailData(const HeroDetailRe& record) {
    const auto info = record.getHeroInfo();
    if (!info) return;
    // The bar runs towards the next level, so the row read is the one for level + 1. No such row
    // means the hero stands at the top level, which is handled in the else branch.
    const HeroUpInfo::UpgradeInfo* next = XmlFile::Instance().GetHeroUpgradeInfo(kExpType, info->getHeroLevel() + 1);
    if (next) {
        if (m_expProgress) {
            // Hidden at experience 0, and shown again once there is some: the open screen is
            // refilled from every hero list reply, so a bar hidden once would otherwise stay
            // hidden beside a text counting the experience gained since.
            const bool any = info->getHeroExp() != 0;
            m_expProgress->gameObject()->SetActive(any);
            // The test on Exp keeps a row with 0 from being divided by. With 30 points gained and
            // 120 needed the bar stands at 30 / 120 = 0.25.
            if (any && next->Exp > 0)
                if (auto* bar = m_expProgress->gameObject()->GetComponent<widgets::UIProgressBar>())
                    bar->set_value(static_cast<float>(info->getHeroExp()) / static_cast<float>(next->Exp));
        }
        if (m_exp) m_exp->set_text(std::to_string(info->getHeroExp()) + "/" + std::to_string(next->Exp));
        if (m_lvMax) m_lvMax->gameObject()->SetActive(false);
    } else {
        // At the top level there is no target to count towards: the bar goes, the text is blanked
        // and the top-level mark takes their place. The branch above undoes this when the pane is
        // filled with another hero.
        if (m_expProgress) m_expProgress->gameObject()->SetActive(false);
        if (m_exp) m_exp->set_text("");
        if (m_lvMax) m_lvMax->gameObject()->SetActive(true);
    }
}

// ---- level-up pane ---------------------------------------------------------------------------

HerosUpgradeLv::HerosUpgradeLv(engine::Transform* root) {
    if (!root) return;
    obj = root->gameObject();
    labelLv = Child<widgets::UILabel>(root, "LabelMgr/4LabelLv", "HerosUpgradeLv");
    labelForce = Child<widgets::UILabel>(root, "LabelMgr/5LabelForce", "HerosUpgradeLv");
    labelIntelligence = Child<widgets::UILabel>(root, "LabelMgr/6LabelIntelligence", "HerosUpgradeLv");
    labelTroop = Child<widgets::UILabel>(root, "LabelMgr/7LabelTroop", "HerosUpgradeLv");
    labelOnceNeed = Child<widgets::UILabel>(root, "LabelMgr/11LabelOneLvNeedMoney", "HerosUpgradeLv");
    labelTenNeed = Child<widgets::UILabel>(root, "LabelMgr/13LabelTenLvNeedMoney", "HerosUpgradeLv");
    if (engine::Transform* t = root->Find("ButtonOne")) {
        btnOnceUpgrade = widgets::UIEventListener::Get(t->gameObject());
        // The listener keeps a binding to this object, which the destructor has to take off again.
        btnOnceUpgrade->onClick += {this, &HerosUpgradeLv::OnOnceHandler};
    }
    if (engine::Transform* t = root->Find("ButtonTen")) {
        btnTenUpgrade = widgets::UIEventListener::Get(t->gameObject());
        btnTenUpgrade->onClick += {this, &HerosUpgradeLv::OnTenHandler};
    }
}

// Unbinds both clicks, since the listeners belong to the prefab and can outlive this plain object.
// A binding left behind would call into freed memory at the next click.
HerosUpgradeLv::~HerosUpgradeLv() {
    if (btnOnceUpgrade) btnOnceUpgrade->onClick -= {this, &HerosUpgradeLv::OnOnceHandler};
    if (btnTenUpgrade) btnTenUpgrade->onClick -= {this, &HerosUpgradeLv::OnTenHandler};
}

// Works in order: present attributes, next-level attributes and the price of one level, the price
// of up to ten levels, and last the button states. The button step reads the prices from the
// labels, so it must stay after the steps that write them. The record is kept in heroInfoRe for
// the click handlers. A record without hero info clears it, and the handlers then do nothing.
void HerosUpgradeLv::setHerosUpgradeLvData(const HeroDetailRe& record) {
    heroInfoRe = record.getHeroInfo();
    if (!heroInfoRe) return;
    XmlFile& tables = XmlFile::Instance();
    HeroData& heroes = HeroData::Instance();
    const int32_t level = heroInfoRe->getHeroLevel();
    std::string lv = "[633818]Lv" + std::to_string(level);
    const auto base = heroes.CalHeroBaseProperty(record, tables.GetHeroUpColorEvo(heroInfoRe->getHeroNo(), heroInfoRe->getQuality()));
    const auto equip = heroes.CalHeroAllEquipProperty(record);
    // Present value is base plus equipment, and either part counts as 0 when its calculation gives
    // no result. The same equipment value is added to the next-level figure, so the difference
    // shown comes from the level and not from the gear.
    const int32_t nowForce = (base ? base->getForce() : 0) + (equip ? equip->getForce() : 0);
    const int32_t nowWit = (base ? base->getWit() : 0) + (equip ? equip->getWit() : 0);
    const int32_t nowTroops = (base ? base->getTroops() : 0) + (equip ? equip->getTroops() : 0);
    std::string force = "[633818]" + std::to_string(nowForce);
    std::string wit = "[633818]" + std::to_string(nowWit);
    std::string troops = "[633818]" + std::to_string(nowTroops);
    const HeroUpInfo::UpgradeInfo* next = tables.GetHeroUpgradeInfo(kLevelUpType, level + 1);
    hasNext_ = next != nullptr;
    const int64_t perPoint = SilverPerPoint();
    if (next) {
        lv += " -[-] [A84522]Lv" + std::to_string(next->Level);
        const HeroInfo* row = tables.GetHeroInfo(heroInfoRe->getHeroNo());
        const HeroUpStarInfo* star = tables.GetHeroUpStarInfo(heroInfoRe->getHeroNo());
        const HeroUpStarInfo::Upgrade* starUp = tables.GetHeroUpStarUpgradeInfo(heroInfoRe->getHeroNo(), 0);
        const HeroUpColorInfor::Upgrade* colour = tables.GetHeroUpColorEvo(heroInfoRe->getHeroNo(), heroInfoRe->getQuality());
        // Without a colour row the bonus is a default property, so the calculation below needs no
        // separate case for it.
        const CommonProperty bonus = colour ? colour->GetColorProperty() : CommonProperty{};
        // Captures by reference and works on level + 1. The base and the calculated growth are
        // summed as floats and cut to a whole number, and the equipment value is added after that.
        // A base of 50, a growth result of 12 and 8 from equipment show 70.
        auto nextValue = [&](float b, float growth, float add, int32_t equipValue) {
            return static_cast<int32_t>(b + static_cast<float>(HeroData::CalProperty(level + 1, b, growth,
                                                                                     starUp ? starUp->Growth : 0.0f, add, 0))) +
                   equipValue;
        };
        // Without the hero's table row the second half of each line is left out, and the labels
        // show the present values alone.
        if (row) {
            force += " -[-] [A84522]" + std::to_string(nextValue(static_cast<float>(row->heroProperty.Force),
                                                                 star ? star->Force : 0.0f, static_cast<float>(bonus.Force),
                                                                 equip ? equip->getForce() : 0));
            wit += " -[-] [A84522]" + std::to_string(nextValue(static_cast<float>(row->heroProperty.Intelligence),
                                                               star ? star->Intelligence : 0.0f,
                                                               static_cast<float>(bonus.Intelligence), equip ? equip->getWit() : 0));
            troops += " -[-] [A84522]" + std::to_string(nextValue(static_cast<float>(row->heroProperty.Troops),
                                                                  star ? star->Troops : 0.0f, static_cast<float>(bonus.Troops),
                                                                  equip ? equip->getTroops() : 0));
        }
        if (labelOnceNeed) {
            // The price covers the missing experience only. With 500 needed, 350 held and 2 silver
            // per point it is 150 * 2 = 300. A hero who already has the experience gets no price,
            // and the label is hidden.
            const bool short_ = heroInfoRe->getHeroExp() < next->Exp;
            labelOnceNeed->gameObject()->SetActive(short_);
            if (short_) labelOnceNeed->set_text(std::to_string((next->Exp - heroInfoRe->getHeroExp()) * perPoint));
        }
    } else {
        if (labelOnceNeed) labelOnceNeed->gameObject()->SetActive(false);
        if (btnOnceUpgrade)
            if (auto* c = btnOnceUpgrade->gameObject()->GetComponent<engine::BoxCollider>()) c->set_enabled(false);
    }
    if (labelLv) labelLv->set_text(lv);
    if (labelForce) labelForce->set_text(force);
    if (labelIntelligence) labelIntelligence->set_text(wit);
    if (labelTroop) labelTroop->set_text(troops);

    const int32_t mainLevel = heroes.GetMainHeroLevel();
    // Ten levels at most, and none beyond the main hero's level. With the hero at 25 and the main
    // hero at 30, n is 5 and the rows for 26 to 30 are summed. If the hero is level with or above
    // the main hero, n is 0 or less, the loop does not run and the sum stays 0.
    const int32_t n = std::min(10, mainLevel - level);
    int64_t sum = 0;
    for (int32_t l = level + 1; l <= level + n; ++l)
        if (const HeroUpInfo::UpgradeInfo* r = tables.GetHeroUpgradeInfo(kLevelUpType, l)) sum += r->Exp;
    if (labelTenNeed) {
        // Experience already held counts against the whole sum, not against each level. Rows of
        // 100, 200 and 300 with 150 held leave 450 points to pay for.
        const bool short_ = heroInfoRe->getHeroExp() < sum;
        labelTenNeed->gameObject()->SetActive(short_);
        if (short_) labelTenNeed->set_text(std::to_string((sum - heroInfoRe->getHeroExp()) * perPoint));
    }

    // Deploy status 1 is treated as the main hero. The level comparisons below are skipped for it,
    // and both click handlers return at once.
    const bool main = heroInfoRe->getDeployStatus() == 1;
    const int64_t silver = Silver();
    const std::optional<int32_t> once = LabelNumber(labelOnceNeed.get());
    // Silver is tested first: a price that can't be paid switches the button off whatever the
    // level. Otherwise the button is on while the hero is below the main hero's level, which is
    // the same limit OnOnceHandler applies.
    if (once && silver < *once) SetButton(btnOnceUpgrade.get(), false);
    else if (!main) SetButton(btnOnceUpgrade.get(), level < mainLevel);
    const std::optional<int32_t> ten = LabelNumber(labelTenNeed.get());
    if (ten && silver < *ten) {
        SetButton(btnTenUpgrade.get(), false);
    } else if (!main) {
        // All ten levels must fit under the main hero's level. With the main hero at 30 the button
        // is on up to level 20 and off from 21, in step with the check in OnTenHandler.
        const bool on = level <= mainLevel - 10;
        SetButton(btnTenUpgrade.get(), on);
        if (labelTenNeed) labelTenNeed->gameObject()->SetActive(on);
    }
}

// Checks in the order main hero, level cap, price, silver, and stops at the first that fails. The
// level cap and missing silver each show a tip, while a price label without a number ends the
// click with a log entry. The level and price used are those of the last fill.
void HerosUpgradeLv::OnOnceHandler(engine::GameObject*) {
    if (!heroInfoRe || heroInfoRe->getDeployStatus() == 1) return;
    if (heroInfoRe->getHeroLevel() >= HeroData::Instance().GetMainHeroLevel()) {
        Tip("hero_upgrade_fail_lv");
        return;
    }
    const std::optional<int32_t> cost = LabelNumber(labelOnceNeed.get());
    if (!cost) return;
    if (Silver() >= *cost) HeroMsgSender::UpgradeHero(heroInfoRe->getHeroId(), 1);
    else Tip("money_not_enough");
}

void HerosUpgradeLv::OnTenHandler(engine::GameObject*) {
    if (!heroInfoRe || heroInfoRe->getDeployStatus() == 1) return;
    // Mirrors the button rule from the fill: level 21 under a main hero of 30 is refused, level 20
    // passes. The check is repeated here because the fill can leave the button on for reasons of
    // its own.
    if (heroInfoRe->getHeroLevel() > HeroData::Instance().GetMainHeroLevel() - 10) {
        Tip("hero_upgrade_fail_lv");
        return;
    }
    const std::optional<int32_t> cost = LabelNumber(labelTenNeed.get());
    if (!cost) return;
    if (Silver() >= *cost) HeroMsgSender::UpgradeHero(heroInfoRe->getHeroId(), 10);
    else Tip("money_not_enough");
}

// ---- star pane -----------------------------------------------------------------------------------

HeroUpgradeStar::HeroUpgradeStar(engine::Transform* root) {
    if (!root) return;
    obj = root->gameObject();
    if (engine::Transform* t = root->Find("ButtonUpgradeStar")) {
        btnUpgradeStar = widgets::UIEventListener::Get(t->gameObject());
        btnUpgradeStar->onClick += {this, &HeroUpgradeStar::OnUpgradeStarHandler};
    }
}

// The listener can outlive this object, so the click binding is taken off here as in the level-up
// pane.
HeroUpgradeStar::~HeroUpgradeStar() {
    if (btnUpgradeStar) btnUpgradeStar->onClick -= {this, &HeroUpgradeStar::OnUpgradeStarHandler};
}

}  // namespace game
