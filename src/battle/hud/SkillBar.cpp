/*
 * Runs the battle's skill buttons: it puts icons, army and skill on them, shows their cool-downs
 * and turns presses into attacks or skill releases. Awake collects the buttons and gives each a
 * SkillBtnCooling; updateSKillIcon and changeSkillIcon then write a SkillBarInfo record on a
 * button through Wire. A press or long tap reads that record, finds the warrior in warriorMap and
 * goes to fireSkill, which acts by battle kind. Cool-downs and enabling find their button by the
 * same record, so a button without one is not reached by them.
 */
#include "battle/hud/SkillBar.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/WarriorData.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "battle/flow/MessageDispatcher.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/NcEffectAnimation.h"
#include "platform/kits/TouchGestures.h"
#include "platform/widgets/NGUIMath.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/fight/PVPMsgSender.h"
#include "startup/ResourcesManager.h"
#include "tables/BattleRows.h"
#include "tables/TableValues.h"
#include "tables/XmlFile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SkillBar);
ENGINE_REGISTER_COMPONENT(SkillBtnCooling);
ENGINE_REGISTER_COMPONENT(SkillBarInfo);

namespace {

using engine::GameObject;
using Listener = widgets::UIEventListener;

// The visibility rows of the tutorial, in the order effects, labels, lock, icon, cover,
// background, button.
const std::vector<bool> kIconVisibleStatus[5] = {
    {},
    {false, false, false, true, true, true, true},
    {true, false, true, true, true, true, true},
    {false, false, true, true, true, true, true},
    {false, false, false, false, false, false, false},
};

// Null in gives null out, so look-ups can be chained and the result passed to SetActive or
// EnableCollider unchecked.
GameObject* ChildOf(const GameObject* go, std::string_view path) {
    if (go == nullptr) return nullptr;
    engine::Transform* t = go->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void SetActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void EnableCollider(GameObject* go, bool on) {
    if (go == nullptr) return;
    if (auto* c = go->GetComponent<engine::Collider>()) c->set_enabled(on);
}

// The whole text must be a number: "12" passes, "12a" and "" fail. On "12a" out has already been
// set to 12, so it must not be used after a false result.
bool ParseInt(std::string_view text, int32_t& out) {
    if (text.empty()) return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

// An icon name from the skill table names a picture under "Skill/", nothing else.
bool SafeIconName(const std::string& name) {
    return !name.empty() && name.find("..") == std::string::npos && name.front() != '/' && name.front() != '\\' &&
           name.find(':') == std::string::npos;
}

// The warrior's skill of that number with its table row; null when the number does not parse,
// the warrior has no such skill or the skill has no row.
const WarriorSkill* SkillOf(Warrior* w, const std::string& skillNo) {
    int32_t no = 0;
    if (!ParseInt(skillNo, no)) return nullptr;
    // The first entry with the number decides; if it has no row the answer is null and later
    // entries are not tried. A non-null result can therefore be used without testing csvSkillInfo.
    // The warrior itself must not be null.
    if (const auto& list = w->getWarriorData().warriorSkillList)
        for (const auto& s : *list)
            if (s && s->skillNo == no) return s->csvSkillInfo ? s.get() : nullptr;
    return nullptr;
}

BattleWarriors* Registry() {
    FightMain* root = FightMain::s_instance();
    return root ? &root->getBattleWarriors() : nullptr;
}

void OnPress(SkillBar* bar, GameObject* btn) {
    Listener::Get(btn)->onPress += Listener::BoolDelegate::Handler(bar, &SkillBar::onSkill);
}

}  // namespace

// ---- icon material ----

std::shared_ptr<engine::Material> SkillBar::CreateSkillIconMaterialWithAlphaChannel(bool isSkill,
                                                                                    bool isGray) {
    // A new material is made on each call, so turning one button grey leaves the others as they
    // are. The mask texture goes in separately: the small one for skills, the big one for the
    // basic attack.
    auto m = std::make_shared<engine::Material>(
        engine::Shader::Find(isGray ? "Unlit/Transparent Colored Black&White AlphaChannel"
                                    : "Unlit/Transparent Colored AlphaChannel"));
    m->SetTexture("_MainTexAlphaChannel",
                  std::shared_ptr<engine::Texture>(ResourcesManager::get_Instance().LoadUITexture(
                      isSkill ? "Skill/SmallAlphaChannel" : "Skill/BigAlphaChannel")));
    return m;
}

// ---- building and releasing ----

void SkillBar::Awake() {
    if (built_) return;
    built_ = true;
    _skillbtn = gameObject();
    XmlFile& xml = XmlFile::Instance();
    for (int n = 0; n < kButtons; ++n) {
        std::string name = "skill_" + std::to_string(n);
        // Each button sits in a holder of the same name, so number 2 is found at
        // "skill_2/skill_2".
        GameObject* btn = ChildOf(gameObject(), name + "/" + name);
        if (btn == nullptr) {
            // Both lists get an empty entry for a missing button, because the position in them is
            // the button's number. Skipping it would shift all later buttons by one.
            _lsSkillBtn.emplace_back(nullptr);
            _lsSkillBtnCooling.emplace_back(nullptr);
            continue;
        }
        if (n >= 1) {
            if (GameObject* cl = ChildOf(btn, "conditionLabel")) {
                if (auto* label = cl->GetComponent<widgets::UILabel>()) {
                    // Buttons 1 to 4 name the level from their SkillUpInfo row, or 0 without a
                    // row; higher ones carry the assistant text, which has no number.
                    if (n <= 4) {
                        const SkillUpInfo* up = xml.GetSkillUpInfo(n);
                        label->set_text(xml.GetText("Skill_Open_Condition",
                                                    {std::to_string(up ? up->mainOpenLv : 0)}));
                    } else {
                        label->set_text(xml.GetText("Assistant_Skill_Open_Condition"));
                    }
                }
            }
        }
        _lsSkillBtn.emplace_back(btn);
        auto* c = btn->AddComponent<SkillBtnCooling>();
        // Button 4 is big, 1 to 3 are little, 0 and those from 5 on are general. Setting this
        // after AddComponent is enough, since SkillBtnCooling::Awake does not read it.
        c->skillType = n == 4 ? SkillBtnType::SBT_BIG : (n >= 1 && n <= 3) ? SkillBtnType::SBT_LITTLE
                                                                            : SkillBtnType::SBT_GENERAL;
        _lsSkillBtnCooling.emplace_back(c);
    }
    MessageDispatcher::Instance().m_changeSkillIcon +=
        MessageDispatcher::ChangeSkillIcon(this, &SkillBar::changeSkillIcon);
    kits::TouchGestures* gestures = kits::TouchGestures::instance();
    // This changes the gesture object obtained from instance(), so the 0.2 s hold for its other
    // listeners too.
    gestures->set_longTapTime(0.2f);
    gestures->onLongTap += engine::Delegate<void(const kits::Gesture&)>(this, &SkillBar::OnLongTap);
}

void SkillBar::OnDestroy() { clean(); }

void SkillBar::clean() {
    // A second call does nothing, so clean may run before OnDestroy calls it again. The two
    // handlers removed below are the ones Awake added.
    if (!built_) return;
    built_ = false;
    MessageDispatcher::Instance().m_changeSkillIcon -=
        MessageDispatcher::ChangeSkillIcon(this, &SkillBar::changeSkillIcon);
    if (kits::TouchGestures* gestures = kits::TouchGestures::instance())
        gestures->onLongTap -= engine::Delegate<void(const kits::Gesture&)>(this, &SkillBar::OnLongTap);
    _skillbtn = nullptr;
    _lsSkillBtnCooling.clear();
    warriorMap.clear();
}

GameObject* SkillBar::button(int index) const {
    return index >= 0 && index < static_cast<int>(_lsSkillBtn.size()) ? _lsSkillBtn[index].get() : nullptr;
}

// Any index outside the list gives null, including the -1 of skillNoConvertIdx, so that result can
// be passed in directly.
SkillBtnCooling* SkillBar::cooling(int index) const {
    return index >= 0 && index < static_cast<int>(_lsSkillBtnCooling.size()) ? _lsSkillBtnCooling[index].get()
                                                                              : nullptr;
}

// ---- putting skills on the buttons ----

void SkillBar::SetIcon(GameObject* btn, const std::string& iconPath, bool isSkill) {
    GameObject* icon = ChildOf(btn, "skill");
    auto* tex = icon ? icon->GetComponent<widgets::UITexture>() : nullptr;
    if (tex == nullptr) return;
    std::shared_ptr<engine::Texture2D> t;
    // The first six characters are "Skill/": "Skill/53100020" is checked as "53100020". A path
    // with nothing after the prefix is not loaded and counts as missing.
    if (iconPath.size() > 6 && SafeIconName(iconPath.substr(6))) t = ResourcesManager::get_Instance().LoadUITexture(iconPath);
    if (!t) {
        // The prefab's picture stays; the name is reported once.
        if (missingIcons_.insert(iconPath).second) engine::Debug::LogError("Skill icon not found: " + iconPath);
        return;
    }
    tex->set_mainTexture(std::shared_ptr<engine::Texture>(t));
    // The fresh coloured material replaces the one in place, a grey one included.
    tex->set_material(CreateSkillIconMaterialWithAlphaChannel(isSkill, false));
}

void SkillBar::Wire(GameObject* btn, const std::string& armyId, const std::string& skillId, bool addInfo) {
    // A button going away with the panel (a battle left in the same frame) is not wired.
    if (!btn || btn->IsDestroyed()) return;
    // An existing record is rewritten in place. onSkill reads it at the moment of the press, so
    // the handler itself needs to know nothing about army or skill.
    auto* info = btn->GetComponent<SkillBarInfo>();
    if (info == nullptr && addInfo) info = btn->AddComponent<SkillBarInfo>();
    if (info) {
        info->ArmyId = armyId;
        info->SkillId = skillId;
    }
    EnableCollider(btn, true);
    Listener* l = Listener::Get(btn);
    if (!l) return;
    l->onPress = nullptr;  // one handler, however often the button is given
    OnPress(this, btn);
}

void SkillBar::updateSKillIcon(Warrior* warrior) {
    if (warrior == nullptr) return;
    const WarriorData& d = warrior->getWarriorData();
    // Presses find the warrior through this map; an army that was never entered here has buttons
    // that do nothing.
    warriorMap[d.armyId] = warrior;
    if (GameObject* attack = button(0)) {
        // A troop type outside the four cases leaves icon null, and the attack button keeps its
        // present picture while still being wired.
        const char* icon = nullptr;
        switch (d.miliType) {
            case EMiliType::MT_QiangBing: icon = "Skill/53100020"; break;
            case EMiliType::MT_DaoDunBing: icon = "Skill/53100010"; break;
            case EMiliType::MT_GongBing: icon = "Skill/53100040"; break;
            case EMiliType::MT_MouShi: icon = "Skill/53100050"; break;
            default: break;
        }
        if (icon) SetIcon(attack, icon, false);
        // The basic attack is recorded as skill "0", the value fireSkill compares with in PVE.
        Wire(attack, d.armyId, "0", true);
    }
    if (!d.warriorSkillList) return;
    for (const auto& skill : *d.warriorSkillList) {
        // Entries that are null, disabled or beyond button 6 are passed over; their buttons keep
        // whatever they had.
        if (!skill || skill->index > 6 || skill->disable) continue;
        GameObject* btn = button(skill->index);
        if (btn == nullptr) continue;
        SetActive(ChildOf(btn, "conditionLabel"), false);
        if (skill->csvSkillInfo) SetIcon(btn, "Skill/" + skill->csvSkillInfo->skillIcon, true);
        Wire(btn, d.armyId, std::to_string(skill->skillNo), true);
    }
}

// Puts one skill on its button during the battle: unlocks it, sets icon and record, and picks up a
// cool-down already running. The army is that of the selected warrior, or empty without one, in
// which case a press finds no warrior.
void SkillBar::changeSkillIcon(WarriorSkill* warriorSkill) {
    if (warriorSkill == nullptr) return;
    BattleWarriors* reg = Registry();
    Warrior* selected = reg ? reg->get_SelectedWarrior() : nullptr;
    if (reg && selected && selected->getTroops())
        reg->setSelectedWarriorAuto(selected->getTroops()->Auto, trusteeshipType);
    GameObject* btn = button(warriorSkill->index);
    if (btn == nullptr) return;
    EnableCollider(btn, true);
    SetActive(ChildOf(btn, "skill"), true);
    SetActive(ChildOf(btn, "lock"), false);
    SetActive(ChildOf(btn, "conditionLabel"), false);
    if (warriorSkill->csvSkillInfo) SetIcon(btn, "Skill/" + warriorSkill->csvSkillInfo->skillIcon, true);
    // A button that never carried anything gets its record here, so the skill can be pressed.
    std::string armyId = selected ? selected->getWarriorData().armyId : std::string();
    std::string skillId = std::to_string(warriorSkill->skillNo);
    // Wire must come before startCooling below, which finds the button by the record written here.
    Wire(btn, armyId, skillId, true);
    auto it = elapsedCoolingTimeDic.find(warriorSkill->skillNo);
    if (it != elapsedCoolingTimeDic.end()) {
        float cd = warriorSkill->csvSkillInfo ? static_cast<float>(warriorSkill->csvSkillInfo->cd) : 0.0f;
        // Despite its name the map holds the time of release, not the time passed. Released at 100
        // with a cd of 10, at 104 this gives 4 and the button starts six tenths covered. At 115
        // the 15 is cut to 10, so the cover starts at 0 and the cool-down ends on the next running
        // Update.
        float elapsed = std::min(engine::Time::time() - it->second, cd);
        startCooling(armyId, skillId, cd, elapsed);
    }
}

// ---- cool-downs ----

int SkillBar::skillNoConvertIdx(const std::string& armyId, const std::string& skillNo) const {
    // Compares army and skill together, since two armies can carry the same skill number. The
    // first match wins; -1 means no button carries the pair.
    for (int i = 0; i < static_cast<int>(_lsSkillBtn.size()); ++i) {
        GameObject* btn = _lsSkillBtn[i].get();
        auto* info = btn ? btn->GetComponent<SkillBarInfo>() : nullptr;
        if (info && info->ArmyId == armyId && info->SkillId == skillNo) return i;
    }
    return -1;
}

void SkillBar::startCooling(const std::string& armyId, const std::string& skillNo, float cd, float passed) {
    // The entry is stored even when no button carries the skill at the moment; updateCooling below
    // changes only entries that exist.
    coolings[{armyId, skillNo}] = {cd, passed};
    if (SkillBtnCooling* c = cooling(skillNoConvertIdx(armyId, skillNo))) c->StartCooling(cd, passed);
}

void SkillBar::updateCooling(const std::string& armyId, const std::string& skillNo, float cd, float passed) {
    auto it = coolings.find({armyId, skillNo});
    if (it != coolings.end()) it->second = {cd, passed};
    if (SkillBtnCooling* c = cooling(skillNoConvertIdx(armyId, skillNo))) c->UpdateCooling(cd, passed);
}

void SkillBar::setSkillReleaseTime(int32_t skillNo) {
    lastReleasedSkill = skillNo;
    // Keyed by skill number alone, without the army; a later release overwrites the time.
    // changeSkillIcon reads it to resume the cover.
    elapsedCoolingTimeDic[skillNo] = engine::Time::time();
}

// ---- enabling and locking ----

namespace {
void SetUsable(SkillBar* bar, const std::vector<engine::Ref<GameObject>>& buttons, const std::string& armyId,
               int32_t skillNo, bool isSkill, bool usable) {
    (void)bar;
    const std::string id = std::to_string(skillNo);
    // Goes through all the buttons instead of stopping at the first match, so a pair carried twice
    // is changed on both. Turning off the collider is what stops presses; the grey material only
    // shows it.
    for (const auto& ref : buttons) {
        GameObject* btn = ref.get();
        auto* info = btn ? btn->GetComponent<SkillBarInfo>() : nullptr;
        if (info == nullptr || info->ArmyId != armyId || info->SkillId != id) continue;
        if (GameObject* icon = ChildOf(btn, "skill")) {
            if (auto* tex = icon->GetComponent<widgets::UITexture>())
                tex->set_material(SkillBar::CreateSkillIconMaterialWithAlphaChannel(isSkill, !usable));
            icon->SetActive(true);
        }
        EnableCollider(btn, usable);
        SetActive(ChildOf(btn, "lock"), false);
        SetActive(ChildOf(btn, "conditionLabel"), false);
    }
}
}  // namespace

void SkillBar::disableSkill(const std::string& armyId, int32_t skillNo, bool isSkill) {
    // The set remembers the pair whether or not a button carries it now; usingSkill takes it out
    // again.
    disabled.insert({armyId, std::to_string(skillNo)});
    SetUsable(this, _lsSkillBtn, armyId, skillNo, isSkill, false);
}

void SkillBar::usingSkill(const std::string& armyId, int32_t skillNo, bool isSkill) {
    disabled.erase({armyId, std::to_string(skillNo)});
    SetUsable(this, _lsSkillBtn, armyId, skillNo, isSkill, true);
}

void SkillBar::ResetHelperSkillIcon() {
    ++helperIconResets;
    // Puts buttons 5 and 6 back to the locked look, the reverse of what changeSkillIcon does.
    // Their records stay, but with the collider off they get no presses. The cool-down is dropped
    // without its closing effect.
    for (int i : {5, 6}) {
        GameObject* btn = button(i);
        if (btn == nullptr) continue;
        EnableCollider(btn, false);
        SetActive(ChildOf(btn, "skill"), false);
        SetActive(ChildOf(btn, "lock"), true);
        SetActive(ChildOf(btn, "conditionLabel"), true);
        if (SkillBtnCooling* c = cooling(i)) c->Reset();
    }
}

// ---- tutorial visibility ----

void SkillBar::SetSkillBtnStatus(engine::Transform* trans, const std::vector<bool>& row) {
    // Row 0 of the table is empty and ends here, so the value 0 means "leave this button as it
    // is".
    if (trans == nullptr || row.size() != 7) return;
    for (int i = 0; i < trans->childCount(); ++i) {
        GameObject* child = trans->GetChild(i)->gameObject();
        const std::string& name = child->name();
        static const char* const kKeys[] = {"effect_UI_", "Label", "lock", "skill", "cooling", "bk"};
        // The first key contained in the child's name picks the column, and the keys stand in
        // column order. "conditionLabel" contains "Label" and follows column 1; a child matching
        // no key is left alone. With row 2 the effects and the lock are on and the labels off.
        for (int k = 0; k < 6; ++k) {
            if (name.find(kKeys[k]) != std::string::npos) {
                child->SetActive(row[k]);
                break;
            }
        }
    }
    trans->gameObject()->SetActive(row[6]);
}

// Takes eight numbers joined by "_": a table row for each button, then the switch for "Sprite"
// beside the bar. In "4_0_1_1_1_1_1_1" button 0 is hidden, button 1 left alone, the others get row
// 1 and "Sprite" is shown.
void SkillBar::SetSkillBtnStatus(const std::string& parameter) {
    if (parameter.empty()) return;
    std::vector<std::string_view> parts = SplitText(parameter, '_');
    if (parts.size() != 8) return;
    // All eight are parsed before anything is changed, so one bad number leaves the whole bar
    // untouched. A number without a row, by contrast, skips just its own button.
    std::vector<int32_t> values(8, 0);
    for (size_t i = 0; i < 8; ++i) {
        if (!ParseInt(parts[i], values[i])) {
            engine::Debug::LogError("SetSkillBtnStatus: not a number: " + parameter);
            return;
        }
    }
    for (int i = 0; i < kButtons; ++i) {
        GameObject* btn = button(i);
        if (btn == nullptr) continue;
        if (values[i] < 0 || values[i] > 4) {
            engine::Debug::LogError("SetSkillBtnStatus: no row " + std::to_string(values[i]) + " for button " +
                                    std::to_string(i));
            continue;
        }
        SetSkillBtnStatus(btn->transform(), kIconVisibleStatus[values[i]]);
    }
    engine::Transform* parent = _skillbtn ? _skillbtn->transform()->parent() : nullptr;
    if (engine::Transform* sprite = parent ? parent->Find("Sprite") : nullptr)
        sprite->gameObject()->SetActive(values[7] == 1);
}

// ---- input ----

Warrior* SkillBar::ArmyOf(const std::string& armyId) const {
    auto it = warriorMap.find(armyId);
    return it == warriorMap.end() ? nullptr : it->second;
}

void SkillBar::onSkill(GameObject* go, bool isPressed) {
    auto* info = go ? go->GetComponent<SkillBarInfo>() : nullptr;
    if (info == nullptr) return;
    Warrior* w = ArmyOf(info->ArmyId);
    // A dead army's buttons do nothing. An unknown army passes this test and is turned away in
    // fireSkill.
    if (w && w->getTroops() && w->getTroops()->GetDeath()) return;
    fireSkill(info->ArmyId, info->SkillId, isPressed, false);
}

bool SkillBar::NGUIObjectToRectContainsPoint(GameObject* go, widgets::UICamera* uiCamera,
                                             const engine::Vector2& point) {
    if (uiCamera == nullptr || go == nullptr) return false;
    // The widget's world bounds are projected by their two corners into a screen rectangle.
    // Corners at (100,50) and (180,130) give one 80 wide and 80 high, which contains (150,90).
    engine::Bounds b = widgets::NGUIMath::CalculateAbsoluteWidgetBounds(go->transform());
    engine::Vector2 mn = uiCamera->WorldToScreenPoint(b.min());
    engine::Vector2 mx = uiCamera->WorldToScreenPoint(b.max());
    engine::Rect r(mn.x, mn.y, mx.x - mn.x, mx.y - mn.y);
    return r.Contains(point);
}

void SkillBar::OnLongTap(const kits::Gesture& gesture) {
    GameObject* attack = button(0);
    if (attack == nullptr) return;
    // The camera has to be the one drawing the button's layer, or the projected rectangle would
    // not match the touch position.
    widgets::UICamera* cam = widgets::NGUITools::FindCameraForLayer(attack->layer());
    // Tests where the touch began, so a finger that has since slid off the button still counts.
    if (!NGUIObjectToRectContainsPoint(attack, cam, gesture.startPosition)) return;
    float now = engine::Time::time();
    if (now - lastLongTapTime < longTapSpaceTime) return;
    auto* info = attack->GetComponent<SkillBarInfo>();
    if (info == nullptr) return;
    // The gap between long taps starts here, before the death test, so a tap for a dead army uses
    // it up as well.
    lastLongTapTime = now;
    Warrior* w = ArmyOf(info->ArmyId);
    if (w && w->getTroops() && w->getTroops()->GetDeath()) return;
    fireSkill(info->ArmyId, info->SkillId, true, true);
}

void SkillBar::SwipeStart(const kits::Gesture& gesture) {
    GameObject* attack = button(0);
    if (attack == nullptr) return;
    widgets::UICamera* cam = widgets::NGUITools::FindCameraForLayer(attack->layer());
    if (NGUIObjectToRectContainsPoint(attack, cam, gesture.startPosition)) Listener::Get(attack)->onPress = nullptr;
}

// Called for the press, the release and the long tap; the two flags tell them apart, the long tap
// having both set. PVP sends requests through PVPMsgSender, PVE acts on the warrior directly, and
// any other battle state does nothing.
void SkillBar::fireSkill(const std::string& armyId, const std::string& skillNo, bool isPressed, bool isPressing) {
    BattleWarriors* reg = Registry();
    if (reg == nullptr) return;
    BattleState kind = reg->GetBattleState();
    Warrior* w = ArmyOf(armyId);
    if (kind == BattleState::PVP) {
        if (w == nullptr) return;
        int idx = skillNoConvertIdx(armyId, skillNo);
        // A press on the attack button only raises isAttack. Its release goes on to the skill
        // look-up below and ends there unless the warrior has a skill with that number.
        if (idx == 0 && (isPressed || isPressing)) {
            if (!w->isAttack) w->isAttack = true;
            return;
        }
        // Without a button there is no cool-down to ask, so the skill goes ahead.
        if (idx != -1 && cooling(idx) && cooling(idx)->isCooling()) return;
        const WarriorSkill* skill = SkillOf(w, skillNo);
        if (skill == nullptr) return;
        const CSVSkillInfo& row = *skill->csvSkillInfo;
        Troops* hero = w->getTroops();
        if (hero && (hero->isSilent || hero->isSwim) && !row.ignoreControlRelease) return;
        Warrior* target = w->getTargetAttackWarrior();
        if (row.needObject == 1) {
            // A skill that needs a target acts on release only, and not at all without one.
            if (target == nullptr || isPressed) return;
            Troops* th = target->getTroops();
            float dist = hero && th ? engine::Vector3::Distance(hero->GetPos(), th->GetPos()) : 0.0f;
            // With a distance of 8 and the target 12 away, the hero is sent towards it and the
            // skill is stored as current, but no request goes out. At exactly 8 it is sent. If
            // either side has no troops the distance counts as 0.
            if (dist > static_cast<float>(row.distance)) {
                if (hero && th) hero->updateTargetPos(th->GetPos(), true, true);
                w->setCurrentSkillInPvp(row.no);
                return;
            }
            w->setCurrentSkillInPvp(row.no);
            PVPMsgSender::ReleaseSkillReq(w, target, row.no);
            return;
        }
        // With powerTime at 0 or below only the release sends a request; above 0 both press and
        // release do.
        if (row.powerTime <= 0 && isPressed) return;
        w->setCurrentSkillInPvp(row.no);
        PVPMsgSender::ReleaseSkillReq(w, target, row.no);
        return;
    }
    if (kind != BattleState::PVE) return;
    if (w == nullptr) return;
    if (skillNo == "0" && (isPressed || isPressing)) {
        w->attackCurrentTarget();
        return;
    }
    int idx = skillNoConvertIdx(armyId, skillNo);
    if (idx != -1 && cooling(idx) && cooling(idx)->isCooling()) return;
    const WarriorSkill* skill = SkillOf(w, skillNo);
    if (skill == nullptr) return;
    const int32_t no = skill->skillNo;
    // With powerTime above 0 the warrior is told twice, false on the press and true on the
    // release. Other skills are reported once, on release.
    if (skill->csvSkillInfo->powerTime > 0) {
        w->setCurrentSkill(no, !isPressed);
    } else if (!isPressed) {
        w->setCurrentSkill(no, true);
    }
}

// ---- SkillBtnCooling ----

GameObject* SkillBtnCooling::ChildObject(const char* name) const { return ChildOf(gameObject(), name); }

// Fills only the references still empty, so it can be called again at little cost. StartCooling
// and ShowEffect call it because they may run before Start. General buttons stop after cover and
// icon, having no time label or effects.
void SkillBtnCooling::LookUp() {
    if (!_coolingSprite)
        if (GameObject* c = ChildObject("cooling")) _coolingSprite = c->GetComponent<widgets::UISprite>();
    if (!_skillTexture)
        if (GameObject* c = ChildObject("skill")) _skillTexture = c->GetComponent<widgets::UITexture>();
    if (skillType == SkillBtnType::SBT_GENERAL) return;
    if (!_remainingTime)
        if (GameObject* c = ChildObject("Label")) _remainingTime = c->GetComponent<widgets::UILabel>();
    if (skillType == SkillBtnType::SBT_BIG) {
        if (!_effectDaZhao) _effectDaZhao = ChildObject("effect_UI_dazhao");
        if (!_effectDianJi) _effectDianJi = ChildObject("effect_UI_dianji");
    } else if (!_effectShuaXin) {
        _effectShuaXin = ChildObject("effect_UI_shuaxin");
    }
}

void SkillBtnCooling::Awake() {
    if (GameObject* c = ChildObject("cooling")) _coolingSprite = c->GetComponent<widgets::UISprite>();
}

void SkillBtnCooling::Start() {
    // A cool-down started in the frame the bar was built keeps its cover.
    if (_coolingSprite && !_isCooling) _coolingSprite->set_fillAmount(0);
    LookUp();
}

void SkillBtnCooling::StartCooling(float coolingTime, float elapsedCoolingTime) {
    LookUp();
    _totalCoolingTime = coolingTime;
    _elapsedCoolingTime = elapsedCoolingTime;
    // The cover is the share still to wait: 4 of 10 seconds passed gives 0.6. A cool-down of 0
    // gives no cover, avoids the division and ends on the next running Update.
    if (_coolingSprite)
        _coolingSprite->set_fillAmount(coolingTime > 0 ? 1.0f - elapsedCoolingTime / coolingTime : 0.0f);
    _isCooling = true;
    if (skillType == SkillBtnType::SBT_GENERAL) return;
    if (_remainingTime) _remainingTime->gameObject()->SetActive(true);
    if (skillType == SkillBtnType::SBT_BIG) {
        SetActive(_effectDaZhao.get(), false);
        // While _isFirstTimeDianji is set the effect is left out; the flag is cleared below, so
        // later starts play it.
        if (!_isFirstTimeDianji) ResetEffect(_effectDianJi.get(), 0.2f);
    }
    _isFirstTimeDianji = false;
}

void SkillBtnCooling::UpdateCooling(float coolingTime, float elapsedCoolingTime) {
    // Corrects a running cool-down but never starts one; the cover and the label follow in the
    // next Update.
    if (!_isCooling) return;
    _totalCoolingTime = coolingTime;
    _elapsedCoolingTime = elapsedCoolingTime;
}

void SkillBtnCooling::Update() {
    FightMain* root = FightMain::s_instance();
    // Time does not advance while the fight is paused, so a cool-down keeps its remaining seconds
    // across a pause.
    if (root == nullptr || root->get_m_bFightingIsPausing() || !_isCooling) return;
    _elapsedCoolingTime += engine::Time::deltaTime();
    float remaining = _totalCoolingTime - _elapsedCoolingTime;
    // Rounded up, so 3.2 shows as 4 and 0.3 as 1; 0 appears only when the time is over.
    if (skillType != SkillBtnType::SBT_GENERAL && _remainingTime)
        _remainingTime->set_text(std::to_string(static_cast<int>(std::ceil(std::max(remaining, 0.0f)))));
    if (remaining <= 0) {
        CoolingComplete();
        // The last step usually overshoots, say to -0.02; zero keeps the cover below from getting
        // a negative amount.
        remaining = 0;
    }
    if (_coolingSprite) _coolingSprite->set_fillAmount(_totalCoolingTime > 0 ? remaining / _totalCoolingTime : 0.0f);
}

void SkillBtnCooling::CoolingComplete() {
    _isCooling = false;
    _elapsedCoolingTime = 0;
    if (skillType == SkillBtnType::SBT_GENERAL) return;
    if (_remainingTime) _remainingTime->gameObject()->SetActive(false);
    // A big button plays effect_UI_dazhao when it is ready again, a little one effect_UI_shuaxin.
    ResetEffect(skillType == SkillBtnType::SBT_BIG ? _effectDaZhao.get() : _effectShuaXin.get(), 0.2f);
}

void SkillBtnCooling::Reset() {
    _isCooling = false;
    _elapsedCoolingTime = 0;
    if (_coolingSprite) _coolingSprite->set_fillAmount(0);
}

// Ends the cool-down like Reset, silently, but keeps the elapsed time; the next StartCooling
// overwrites it.
void SkillBtnCooling::StopCooling() {
    if (_coolingSprite) _coolingSprite->set_fillAmount(0);
    _isCooling = false;
}

// Plays the ready effect without any cool-down; a general button shows nothing.
void SkillBtnCooling::ShowEffect() {
    LookUp();
    if (skillType == SkillBtnType::SBT_BIG) ResetEffect(_effectDaZhao.get(), 0.2f);
    else if (skillType == SkillBtnType::SBT_LITTLE) ResetEffect(_effectShuaXin.get(), 0.2f);
}

void SkillBtnCooling::ResetEffect(GameObject* parent, float particleStartSize) {
    if (parent == nullptr) return;
    parent->transform()->set_localPosition(engine::Vector3::zero);
    // Switching off and on again restarts an effect that is already active. The animations and
    // particles below are then rewound one by one, inactive children included.
    parent->SetActive(false);
    parent->SetActive(true);
    for (auto* a : parent->GetComponentsInChildren<kits::NcUvAnimation>(true)) a->ResetAnimation();
    for (auto* a : parent->GetComponentsInChildren<kits::NcCurveAnimation>(true)) a->ResetAnimation();
    for (auto* p : parent->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // The size is set before Play so that the particles of this run already have it.
        p->startSize = particleStartSize;
        p->Play();
    }
}

}  // namespace game
