/*
 * Draws one hero's skills as entries in a scrolling grid and turns taps on them into upgrade
 * requests, tips or a selection. HerosSkill takes the hero's record, keeps its skills and hero
 * data, and creates or reuses one HerosSkillShow per skill in the tables. The entry works out its
 * own price, open condition and button state, while its taps go back to HerosSkill through
 * handlers attached on creation. The two sides share the entry's object name, which holds position
 * and learned state, and its skillNo. An upgrade tap checks the conditions again from the kept
 * record, so setHerosSkillData must run before taps can do anything.
 */
#include "features/hero/HerosSkill.h"

#include <algorithm>
#include <string>

#include "battle/hud/SkillBar.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/hero/HeroScreenLog.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/hero/HeroMsgSender.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "ui/CommonSkillTips.h"
#include "ui/CommonUtilsPrompts.h"
#include "ui/UIPrefabs.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HerosSkillShow);

namespace {

constexpr const char* kExpensive = "[DA0202]";
constexpr const char* kAffordable = "[4B3219]";

// Gives 0 while there is no role record, so until one arrives each price above 0 is shown as too
// expensive.
int64_t Silver() {
    const auto& role = RoleData::Instance().get_RoleInfoResp();
    return role ? role->getMoney() : 0;
}

// Puts a colour tag in front of the number: with 500 silver a cost of 800 gives "[DA0202]800",
// while a cost of exactly 500 counts as affordable. RefreshSilverInfo reads the number back from
// this text, so it must stay the last thing after the closing bracket.
std::string CostText(int32_t cost) { return std::string(Silver() < cost ? kExpensive : kAffordable) + std::to_string(cost); }

void Tip(const std::string& text) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(text);
}

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// A missing child is logged and gives nullptr, as does a child without the wanted component, so
// the code that uses the result has to test it. The root itself must not be null.
template <class T>
T* Child(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    if (!t) {
        herolog::Once("skill entry child", path, std::string("HerosSkillShow: the entry has no \"") + path + "\"");
        return nullptr;
    }
    return t->gameObject()->GetComponent<T>();
}

void SetButton(engine::GameObject* button, bool enabled) {
    if (!button) return;
    if (auto* b = button->GetComponent<widgets::UIButton>()) b->set_isEnabled(enabled);
}

}  // namespace

// ---- one entry --------------------------------------------------------------------------------

engine::Transform* HerosSkillShow::CreatePrefab(engine::Transform* parent) {
    engine::GameObject* go = PlaceUIPrefab("HerosSkillShow", kPrefabName, parent);
    return go ? go->transform() : nullptr;
}

// Runs once per entry; later refreshes call Init alone on the existing object. The panel depths
// are therefore raised by `depth` a single time, and the handlers stay attached across refreshes.
HerosSkillShow* HerosSkillShow::Create(engine::Transform* parent, int32_t depth, int32_t skillNo, int32_t level,
                                       bool learned, std::shared_ptr<HeroInfoRe> hero, const Handler& upgrade,
                                       const Handler& tips, const Handler& select) {
    engine::Transform* t = CreatePrefab(parent);
    if (!t) return nullptr;
    t->set_localPosition(engine::Vector3::zero);
    t->set_localScale(engine::Vector3::one);
    t->gameObject()->SetActive(true);
    auto* entry = t->gameObject()->GetComponent<HerosSkillShow>();
    if (!entry) entry = t->gameObject()->AddComponent<HerosSkillShow>();
    // Has to come before Init and setOnClickHandler, which write to the widgets and buttons looked
    // up here and skip those that are null.
    entry->InitComponent();
    for (widgets::UIPanel* panel : t->gameObject()->GetComponentsInChildren<widgets::UIPanel>(true))
        panel->set_depth(panel->depth() + depth);
    entry->skillNo = skillNo;
    entry->Init(skillNo, level, learned, hero);
    entry->setOnClickHandler(upgrade, tips, select);
    return entry;
}

void HerosSkillShow::InitComponent() {
    engine::Transform* root = transform();
    labelNeedMoney = Child<widgets::UILabel>(root, "LabelNeedMoney");
    labelSkillLv = Child<widgets::UILabel>(root, "LabelSkillLv");
    labelSkillName = Child<widgets::UILabel>(root, "LabelSkillName");
    textureIcon = Child<widgets::UITexture>(root, "Texture");
    spriteDisable = Child<widgets::UISprite>(root, "SpriteDisable");
    labelOpenLvTip = Child<widgets::UILabel>(root, "LabelOpenLvTip");
    // Unlike Child, this lookup stays silent when the object is absent; the button is then left
    // null and its handler is not attached.
    auto object = [root](const char* path) -> engine::GameObject* {
        engine::Transform* t = root->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    btnUpgrade = object("ButtonUpgrade");
    btnStudy = object("ButtonStudy");
    btnShowTips = object("Texture");
    btnSelect = gameObject();
}

// Learning and upgrading share one handler, which tells them apart by the button's object name and
// by the entry's name. The handlers find the entry as the parent of the tapped object, so buttons
// and icon must stay direct children of the entry.
void HerosSkillShow::setOnClickHandler(const Handler& upgrade, const Handler& tips, const Handler& select) {
    if (btnUpgrade) widgets::UIEventListener::Get(btnUpgrade.get())->onClick = upgrade;
    if (btnStudy) widgets::UIEventListener::Get(btnStudy.get())->onClick = upgrade;
    if (btnShowTips) widgets::UIEventListener::Get(btnShowTips.get())->onClick = tips;
    if (btnSelect) widgets::UIEventListener::Get(btnSelect.get())->onClick = select;
}

// Fills a new entry or refreshes a reused one, so state left by an earlier call has to be
// overwritten. Silver affects the colour of the price but not canAct: a button can be enabled
// although the price shows as too expensive.
void HerosSkillShow::Init(int32_t no, int32_t level, bool learned, const std::shared_ptr<HeroInfoRe>& hero) {
    XmlFile& tables = XmlFile::Instance();
    skillNo = no;
    const CSVSkillInfo* csv = tables.GetCSVSkillInfo(no);
    if (textureIcon && csv) {
        if (auto texture = ResourcesManager::get_Instance().LoadUITexture("Skill/" + csv->skillIcon))
            textureIcon->set_mainTexture(std::shared_ptr<engine::Texture>(texture));
        else
            textureIcon->set_mainTexture("Skill/" + csv->skillIcon);
    }
    if (labelSkillName && csv) labelSkillName->set_text(csv->name);
    // An unlearned skill comes in with level 0 and is shown as level 1, the level that learning it
    // gives.
    if (labelSkillLv) labelSkillLv->set_text(tables.GetText("level", {std::to_string(level == 0 ? 1 : level)}));

    const bool mainHero = hero && hero->getDeployStatus() == 1;
    const HeroSkillInfo::SkillInfo* entry = hero ? tables.getHeroSkillInfo(hero->getHeroNo(), no) : nullptr;
    const int32_t slot = entry ? entry->Type : 0;
    const SkillUpInfo* open = tables.GetSkillUpInfo(slot);
    // The row of the level to be bought: level 0 asks for row 1, level 3 for row 4. No row means
    // there is nothing further to buy, and the price, the condition text and the upgrade button
    // are switched off below.
    const SkillUpInfo::Upgrade* next = tables.GetSkillUpInfo(slot, level + 1);
    canAct = false;
    if (next && hero) {
        const int32_t cost = mainHero ? next->needMainSilver : next->needOtherSilver;
        if (learned) {
            canAct = hero->getHeroLevel() >= next->needHeroLv;
            if (mainHero && labelOpenLvTip) labelOpenLvTip->gameObject()->SetActive(false);
        } else if (mainHero) {
            const int32_t openLv = open ? open->mainOpenLv : 0;
            // The opening level itself is enough: with openLv 10 a hero of level 9 is locked and
            // sees the condition text, one of level 10 is not.
            const bool locked = hero->getHeroLevel() < openLv;
            if (labelOpenLvTip) {
                labelOpenLvTip->gameObject()->SetActive(locked);
                if (locked)
                    labelOpenLvTip->set_text("[00F6FF]" + tables.GetText("Skill_Open_Condition", {std::to_string(openLv)}));
            }
            canAct = !locked;
        } else {
            // A hero that is not the main one opens skills by colour instead of level. The hero's
            // quality is first translated to a colour through the table; if either row is missing,
            // the skill stays closed.
            const HeroUpCostInfo* colour = tables.GetHeroUpCostInfo(hero->getQuality());
            canAct = colour && open && colour->Colour >= open->otherColorOpen;
        }
        if (labelNeedMoney) {
            labelNeedMoney->gameObject()->SetActive(true);
            labelNeedMoney->set_text(CostText(cost));
        }
    } else {
        if (labelNeedMoney) labelNeedMoney->gameObject()->SetActive(false);
        if (labelOpenLvTip) labelOpenLvTip->gameObject()->SetActive(false);
        SetButton(btnUpgrade.get(), false);
    }
    if (textureIcon) textureIcon->set_material(SkillBar::CreateSkillIconMaterialWithAlphaChannel(true, !learned));
    if (spriteDisable) spriteDisable->gameObject()->SetActive(!learned);
    // Both buttons are set on each call, because a reused entry can go from unlearned to learned
    // between two refreshes.
    Show(btnUpgrade.get(), learned);
    Show(btnStudy.get(), !learned);
    if (learned) {
        SetButton(btnUpgrade.get(), canAct);
    } else {
        SetButton(btnStudy.get(), canAct);
        if (btnStudy)
            if (engine::Transform* t = btnStudy->transform()->Find("Sprite/Label"))
                if (auto* label = t->gameObject()->GetComponent<widgets::UILabel>())
                    label->set_color(canAct ? engine::Color{110 / 255.0f, 62 / 255.0f, 32 / 255.0f, 1.0f}
                                            : engine::Color{72 / 255.0f, 72 / 255.0f, 72 / 255.0f, 1.0f});
    }
}

// ---- the tab ------------------------------------------------------------------------------------

HerosSkill::HerosSkill(engine::Transform* root) {
    if (!root) return;
    obj = root->gameObject();
    if (engine::Transform* g = root->Find("ScrollView/Grid")) skillGrid = g->gameObject()->GetComponent<widgets::UIGrid>();
    if (!skillGrid) herolog::Once("skill tab child", "ScrollView/Grid", "HerosSkill: the tab has no grid \"ScrollView/Grid\"");
}

// 0 stands for a skill that is not in the kept list; ShowTipsHandler turns it into level 1.
int32_t HerosSkill::LearnedLevel(int32_t no) const {
    for (const auto& s : skillList)
        if (s && s->getSkillNo() == no) return s->getSkillLevel();
    return 0;
}

// A null record leaves the tab as it was. Otherwise the skills and the hero are stored before the
// grid is checked, so without a grid the data is still kept and just nothing is drawn.
void HerosSkill::setHerosSkillData(const std::shared_ptr<HeroDetailRe>& record) {
    if (!record) return;
    skillList.assign(record->getSkillList().begin(), record->getSkillList().end());
    // Null entries count as number 0 and so sort ahead of positive skill numbers.
    std::stable_sort(skillList.begin(), skillList.end(), [](const auto& a, const auto& b) {
        return (a ? a->getSkillNo() : 0) < (b ? b->getSkillNo() : 0);
    });
    heroInfoRe = record->getHeroInfo();
    if (!heroInfoRe || !skillGrid) return;
    XmlFile& tables = XmlFile::Instance();
    engine::Transform* grid = skillGrid->transform();
    auto* panel = obj ? obj->GetComponent<widgets::UIPanel>() : nullptr;
    auto* scroll = grid->parent() ? grid->parent()->gameObject()->GetComponent<widgets::UIScrollView>() : nullptr;
    // The tables decide which skills appear and in what order; the record only adds the learned
    // state and level. A learned skill that is absent from this list gets no entry.
    const std::vector<int32_t> numbers = tables.GetHeroSkillNoList(heroInfoRe->getHeroNo());
    for (size_t i = 0; i < numbers.size(); ++i) {
        const int32_t no = numbers[i];
        if (!tables.GetCSVSkillInfo(no)) continue;
        // Counts places in the table list, including skipped ones: if the second skill has no
        // table row, the entries are named with 1 and 3.
        const int32_t k = static_cast<int32_t>(i) + 1;
        bool learned = false;
        int32_t level = 0;
        for (const auto& s : skillList)
            if (s && s->getSkillNo() == no) {
                learned = true;
                level = s->getSkillLevel();
                break;
            }
        // The name is position, dash, state, where state 0 is learned and 1 is not: "2-1" is the
        // second skill, still unlearned. OnUpgradeHandler parses it again, so both places must
        // keep the same format.
        const std::string name = std::to_string(k) + "-" + (learned ? "0" : "1");
        const std::string other = std::to_string(k) + "-" + (learned ? "1" : "0");
        engine::Transform* found = grid->Find(name);
        // A skill learned since the last call still carries its old name. Position 2 now looks for
        // "2-0", finds "2-1" instead, and the entry is renamed below; without this second search a
        // duplicate would be created.
        if (!found) found = grid->Find(other);
        HerosSkillShow* entry = found ? found->gameObject()->GetComponent<HerosSkillShow>() : nullptr;
        if (entry) {
            entry->Init(no, level, learned, heroInfoRe);
        } else {
            // The handlers hold a pointer to this tab, so it must stay alive and in place for as
            // long as the entries can be tapped.
            entry = HerosSkillShow::Create(grid, panel ? panel->depth() : 0, no, level, learned, heroInfoRe,
                                           {this, &HerosSkill::OnUpgradeHandler}, {this, &HerosSkill::ShowTipsHandler},
                                           {this, &HerosSkill::OnSelectHandler});
            if (!entry) continue;
        }
        entry->skillNo = no;
        entry->gameObject()->set_name(name);
        auto* drag = entry->gameObject()->GetComponent<widgets::UIDragScrollView>();
        if (!drag) drag = entry->gameObject()->AddComponent<widgets::UIDragScrollView>();
        drag->scrollView = scroll;
        skillGrid->Reposition();
        skillGrid->set_repositionNow(true);
    }
    // Each refresh puts the selection back on the first entry, whatever was selected before, or
    // clears it when the grid is empty.
    currSelect = grid->childCount() > 0 ? grid->GetChild(0) : nullptr;
}

// Recolours the prices after a change of silver without needing the hero record, by taking each
// cost from its label. With 1000 silver "[DA0202]800" is cut to "800" and written back as
// "[4B3219]800".
void HerosSkill::RefreshSilverInfo() {
    if (!skillGrid) return;
    engine::Transform* grid = skillGrid->transform();
    for (int i = 0; i < grid->childCount(); ++i) {
        engine::Transform* t = grid->GetChild(i)->Find("LabelNeedMoney");
        auto* label = t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
        if (!label) continue;
        const std::string& text = label->text();
        const size_t close = text.rfind(']');
        // Text without a bracket is tried whole as a number.
        const std::string digits = close == std::string::npos ? text : text.substr(close + 1);
        const std::optional<int32_t> cost = ParseInt32(digits);
        if (!cost) {
            Logger::LogWarning("HerosSkill: the cost label \"" + text + "\" holds no number; left as it is");
            continue;
        }
        label->set_text(CostText(*cost));
    }
}

// Works from the entry's name, its skillNo and the kept record. The checks run in a fixed order,
// with the first failure ending the tap: learned state, opening condition, existence of the target
// level, hero level, silver.
void HerosSkill::OnUpgradeHandler(engine::GameObject* button) {
    engine::Transform* entryT = button ? button->transform()->parent() : nullptr;
    auto* entry = entryT ? entryT->gameObject()->GetComponent<HerosSkillShow>() : nullptr;
    if (!entry || !heroInfoRe) return;
    const std::vector<std::string> parts = SplitStrings(entryT->gameObject()->name(), '-');
    const std::optional<int32_t> k = parts.size() == 2 ? ParseInt32(parts[0]) : std::nullopt;
    const std::optional<int32_t> state = parts.size() == 2 ? ParseInt32(parts[1]) : std::nullopt;
    if (!k || !state) {
        Logger::LogWarning("HerosSkill: the entry name \"" + entryT->gameObject()->name() + "\" is not position-state");
        return;
    }
    XmlFile& tables = XmlFile::Instance();
    const int32_t no = entry->skillNo;
    // An unlearned skill aims at level 1; a learned one, state 0, aims at its recorded level plus
    // one, so level 3 gives 4.
    int32_t target = 1;
    if (*state != 1) {
        bool found = false;
        for (const auto& s : skillList)
            if (s && s->getSkillNo() == no) {
                target = s->getSkillLevel() + 1;
                found = true;
                break;
            }
        // The name says learned but the kept list has no such skill, so there is no level to count
        // up from.
        if (!found) {
            Tip(tables.GetText("hero_skill_1"));
            return;
        }
    }
    // The slot of the skill, as the entry's cost and conditions use it: the tap checks and
    // prices the slot the entry shows, not the entry's place in the list.
    const HeroSkillInfo::SkillInfo* info = tables.getHeroSkillInfo(heroInfoRe->getHeroNo(), no);
    const int32_t slot = info ? info->Type : 0;
    const bool mainHero = heroInfoRe->getDeployStatus() == 1;
    // Opening conditions matter only for learning. If the slot has no row, this check is passed
    // over and the level row below decides.
    if (button->name() == "ButtonStudy") {
        if (const SkillUpInfo* open = tables.GetSkillUpInfo(slot)) {
            if (mainHero) {
                if (HeroData::Instance().GetMainHeroLevel() < open->mainOpenLv) {
                    Tip(tables.GetText("hero_skill_3", {std::to_string(open->mainOpenLv)}));
                    return;
                }
            } else {
                const HeroUpCostInfo* colour = tables.GetHeroUpCostInfo(heroInfoRe->getQuality());
                if (!colour || colour->Colour < open->otherColorOpen) {
                    // The message follows the colour the skill requires, not the colour the hero
                    // has: a requirement of 4 picks tip 3, 3 picks tip 2, and other values pick
                    // tip 1.
                    const char* key = open->otherColorOpen == 4   ? "hero_skill_open_tip_3"
                                      : open->otherColorOpen == 3 ? "hero_skill_open_tip_2"
                                                                  : "hero_skill_open_tip_1";
                    Tip(tables.GetText(key));
                    return;
                }
            }
        }
    }
    const SkillUpInfo::Upgrade* up = tables.GetSkillUpInfo(slot, target);
    if (!up) {
        Tip(tables.GetText("hero_skill_1"));
        return;
    }
    if (heroInfoRe->getHeroLevel() < up->needHeroLv) {
        Tip(tables.GetText("level_not_to_up_skill", {std::to_string(target)}));
        return;
    }
    if (!CommonUtilsPrompts::CheckMoneyWhetherEnough(up->needMainSilver)) return;
    // Only sends the request. The kept list and the entries do not change here; they change when
    // setHerosSkillData is given a new record.
    HeroMsgSender::UpgradeSkill(heroInfoRe->getHeroId(), no, 0);
    static const engine::Vector3 kPlaces[] = {{220, 165, 0}, {220, 24, 0}, {220, -114, 0}, {220, -254, 0}};
    // Position 2 picks the second place, (220, 24, 0). From the fifth entry on there is no place
    // in the table, and tipsLabelPosition keeps its previous value.
    if (*k >= 1 && *k <= 4) tipsLabelPosition = kPlaces[*k - 1];
}

// Reads the level from the kept list at the moment of the tap, so a reused entry shows the tip for
// its current level.
void HerosSkill::ShowTipsHandler(engine::GameObject* icon) {
    engine::Transform* entryT = icon ? icon->transform()->parent() : nullptr;
    auto* entry = entryT ? entryT->gameObject()->GetComponent<HerosSkillShow>() : nullptr;
    if (!entry) return;
    const int32_t level = LearnedLevel(entry->skillNo);
    UIMgr* mgr = UIMgr::Instance();
    engine::Transform* t = mgr ? mgr->OpenUI(CommonSkillTips::kPanelName, true) : nullptr;
    if (auto* tips = t ? t->gameObject()->GetComponent<CommonSkillTips>() : nullptr)
        tips->Init(entry->skillNo, level == 0 ? 1 : level);
}

void HerosSkill::OnSelectHandler(engine::GameObject* entry) { currSelect = entry ? entry->transform() : nullptr; }

}  // namespace game
