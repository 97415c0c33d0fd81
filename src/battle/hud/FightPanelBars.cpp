// The battle panel's army head bars: which template an army gets, building a bar from its pool,
// following the armies once per frame, and the HP, death, revival and hiding-buff steps.
#include <algorithm>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/hud/FightPanel.h"
#include "battle/hud/FightTips.h"
#include "battle/hud/SkillBar.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/kits/SpawnPool.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "tables/BattleRows.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kBarRange = 30.0f;  // bars of armies farther from the selected hero hide
constexpr float kBarHalfWidth = 30.0f;   // half the bars' width
constexpr float kBarHalfHeight = 24.0f;  // from a bar's point to the top of its name

BattleWarriors* Registry() {
    FightMain* root = FightMain::s_instance();
    return root ? &root->getBattleWarriors() : nullptr;
}

GameObject* ChildOf(GameObject* go, std::string_view path) {
    engine::Transform* t = go ? go->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void SetForeground(widgets::UISlider* slider, bool on) {
    if (GameObject* fg = slider ? ChildOf(slider->gameObject(), "Foreground") : nullptr) fg->SetActive(on);
}

// Named in these fight types: the player fights other players' or named heroes' armies.
bool NamedFightType(int type) {
    switch (type) {
        case 2: case 6: case 8: case 9: case 11: case 13: case 14: case 16: case 17: return true;
        default: return false;
    }
}

}  // namespace

// ---- WarriorHPBar ----

FightPanel::WarriorHPBar::WarriorHPBar(Warrior* w, GameObject* kObj, const Vector3& localPosition, bool isShowName)
    : warrior(w) {
    if (w == nullptr || kObj == nullptr) return;
    const WarriorData& d = w->getWarriorData();
    spawnPool = CreatePool(kObj->transform(), kObj->name(), d.isUnderControl ? 3 : 5);
    if (!spawnPool) return;
    engine::Transform* inst = spawnPool->Spawn(kObj->transform(), Vector3::zero, engine::Quaternion::identity);
    if (inst == nullptr) return;
    inst->set_localPosition(localPosition);
    m_kObj = inst->gameObject();
    if (GameObject* hp = ChildOf(m_kObj, "Hp")) {
        hpSlider = hp->GetComponent<widgets::UISlider>();
        if (!hp->activeSelf()) {  // a reused instance of a boss bar
            hp->SetActive(true);
            hp->transform()->set_localPosition(Vector3::zero);
        }
        if (hpSlider) hpSlider->set_value(1);
    }
    if (!w->isShowFightBuildingHpBar()) {
        if (GameObject* s = ChildOf(m_kObj, "SoldierHp")) {
            soldierHpSlider = s->GetComponent<widgets::UISlider>();
            SetForeground(soldierHpSlider, true);
            s->SetActive(d.currNum > 0);
            if (soldierHpSlider) soldierHpSlider->set_value(1);
        }
    }
    inst->set_localScale(d.isSingleSoldier ? Vector3(0.5f, 1, 1) : Vector3::one);
    if (GameObject* n = ChildOf(m_kObj, "Name")) name = n->GetComponent<widgets::UILabel>();
    if (name) {
        if (isShowName) {
            name->set_text(d.armyName);
            bool cyan = d.isMain || d.isUnderControl;
            name->set_color(cyan ? engine::Color(0, 228 / 255.0f, 1, 1)
                                 : engine::Color(1, 248 / 255.0f, 232 / 255.0f, 1));
            name->gameObject()->SetActive(true);
        } else {
            name->set_text("");
        }
    }
    if (d.isBoss) {  // the boss's HP is on the top target bar
        if (hpSlider) {
            hpSlider->transform()->set_localPosition(Vector3(0, 43, 0));
            hpSlider->gameObject()->SetActive(false);
        }
        if (soldierHpSlider) soldierHpSlider->gameObject()->SetActive(false);
    }
}

void FightPanel::WarriorHPBar::UpdateHpBar(float fHpInit, float fHp) {
    if (hpSlider) hpSlider->set_value(fHp <= 0 || fHpInit <= 0 ? 0 : fHp / fHpInit);
    if (fHp > 0 || isDeath) return;
    isDeath = true;
    if (!m_kObj) return;
    if (warrior && warrior->getWarriorData().isRevive) {
        m_kObj->SetActive(false);
    } else if (spawnPool) {
        // Back to the pool for good: the pool may hand the object to another army's bar.
        spawnPool->Despawn(m_kObj->transform());
        m_kObj = nullptr;
    }
}

void FightPanel::WarriorHPBar::UpdateSoldierHpBar(float fHpInit, float fHp) {
    if (!soldierHpSlider) return;
    soldierHpSlider->set_value(fHp <= 0 || fHpInit <= 0 ? 0 : fHp / fHpInit);
    SetForeground(soldierHpSlider, fHp > 0);
}

void FightPanel::WarriorHPBar::disable() {
    if (m_kObj) m_kObj->SetActive(false);
}

void FightPanel::WarriorHPBar::use() {
    if (m_kObj) m_kObj->SetActive(true);
}

void FightPanel::WarriorHPBar::clean() {
    m_kObj = nullptr;
    hpSlider = soldierHpSlider = nullptr;
    name = nullptr;
    spawnPool = nullptr;
    warrior = nullptr;
}

// ---- panel handlers ----

const FightPanel::WarriorHPBar* FightPanel::GetHpBar(const Warrior* warrior) const {
    for (const auto& [w, bar] : hpBarMap)
        if (w == warrior) return bar.get();
    return nullptr;
}

FightPanel::WarriorHPBar* FightPanel::FindBar(const Warrior* warrior) {
    return const_cast<WarriorHPBar*>(GetHpBar(warrior));
}

bool FightPanel::IsOwn(const Warrior* warrior) const {
    BattleWarriors* reg = Registry();
    if (reg == nullptr) return false;
    ESide side = warrior->getWarriorData().side;
    if (reg->GetBattleState() == BattleState::PVP) return side == reg->get_MainWarriorSide();
    if (reg->GetBattleState() == BattleState::PVE) return side == ESide::SIDE_Blue;
    return false;
}

Vector3 FightPanel::AnchorPoint(const Warrior* warrior) const {
    Troops* t = warrior->getTroops();
    Vector3 p = t ? t->GetPos() : Vector3::zero;
    return p + Vector3(0, warrior->getWarriorData().modelHeight, 0);
}

bool FightPanel::BarInView(const Vector3& world) const {
    engine::Camera* cam = engine::Camera::main();
    if (cam == nullptr) return true;
    const Vector3 s = cam->WorldToScreenPoint(world);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    if (w <= 0 || h <= 0 || rectWidth <= 0 || rectHeight <= 0) return true;
    // Room for the bar around its point: half its width each side, its name above, its soldier
    // bar below (units of the HUD plane, turned into screen pixels).
    const float mx = kBarHalfWidth * w / rectWidth, my = kBarHalfHeight * h / rectHeight;
    return s.z > 0 && s.x >= mx && s.x <= w - mx && s.y >= my && s.y <= h - my;
}

void FightPanel::createWarriorUI(Warrior* warrior) {
    if (warrior == nullptr || FightMain::s_instance() == nullptr) return;
    const WarriorData& d = warrior->getWarriorData();
    Vector3 pos = SwitchVector(AnchorPoint(warrior));
    GameObject* tmpl = nullptr;
    bool named = false;
    if (IsOwn(warrior)) {
        if (d.isMain) {
            initWarriorInfoBar(warrior);
            if (skillBar_) skillBar_->updateSKillIcon(warrior);
            return;
        }
        tmpl = warrior->isShowFightBuildingHpBar() ? blueFightBuildingHpBarObj.get() : blueHpBarObj.get();
        if (warrior->isScryed) {
            tmpl = blueFightWarriorHpBarObj.get();
        } else if (d.isUnderControl) {
            if (d.currNum > 0) tmpl = blueFightWarriorHpBarObj.get();
        } else {
            if (warrior->isArmy() && !d.isSingleSoldier) createViceHead(warrior);
            if (d.isSpecialNpc) {
                tmpl = redHpBarObj.get();
            } else if (d.isSingleSoldier) {
                return;
            } else if (d.currNum > 0) {
                tmpl = blueFightWarriorHpBarObj.get();
            }
        }
    } else {
        if (d.miliType == EMiliType::MT_JiSuiWu || d.miliType == EMiliType::MT_Baoxiang) return;
        if (d.isBoss && !d.isMain) {
            tmpl = redHpBarObj.get();
        } else {
            if (NamedFightType(static_cast<int>(FightData::Instance().get_type())) && d.currNum >= 1) {
                named = true;
                tmpl = d.isUnderControl ? redMainHeroHpBarObj.get() : redFightWarriorHpBarObj.get();
            }
            if (warrior->isShowFightBuildingHpBar()) tmpl = redFightBuildingHpBarObj.get();
            if (tmpl == nullptr) tmpl = redHpBarObj.get();
        }
    }
    auto bar = std::make_unique<WarriorHPBar>(warrior, tmpl, pos, named);
    // A bar whose army stands out of the camera's view (or behind it) when it is made starts
    // hidden; the following rule shows it once the army is drawn.
    if (!BarInView(AnchorPoint(warrior))) bar->disable();
    hpBarMap.emplace_back(warrior, std::move(bar));
}

void FightPanel::initWarriorInfoBar(Warrior* warrior) {
    if (warrior == nullptr) return;
    const WarriorData& d = warrior->getWarriorData();
    if (mainHead) {
        if (mainWarriorInfoBar) mainWarriorInfoBar->clean();
        mainWarriorInfoBar = std::make_unique<WarriorInfoBar>(mainHead.get(), true);
        mainWarriorInfoBar->UpdateHeadPic(d.heroHead);
        mainWarriorInfoBar->UpdateHpBar(warrior->get_CurrHp(), d.hp);
        mainWarriorInfoBar->UpdateSoldierHpBar(warrior->get_CurrSoldierHp(), d.soldierHp);
        mainWarriorInfoBar->UpdateWarriorName(warrior);
    }
    if (targetHead) {
        if (targetWarriorInfoBar) targetWarriorInfoBar->clean();
        targetWarriorInfoBar = std::make_unique<WarriorInfoBar>(targetHead.get(), true);
        targetWarriorInfoBar->Hide();
    }
}

void FightPanel::moveWarriorUI() {
    if (moveWarriorUIOncePerFrame) return;
    moveWarriorUIOncePerFrame = true;
    BattleWarriors* reg = Registry();
    // A bar whose army the battle no longer holds (the battle was left or rebuilt while the panel
    // stayed open) goes: its army is gone and must not be read.
    const std::vector<Warrior*> none;
    const std::vector<Warrior*>& live = reg ? reg->GetWarriorList() : none;
    std::erase_if(hpBarMap, [&](auto& entry) {
        if (std::find(live.begin(), live.end(), entry.first) != live.end()) return false;
        if (entry.second) entry.second->clean();
        return true;
    });
    Warrior* selected = reg ? reg->get_SelectedWarrior() : nullptr;
    Troops* selectedHero = selected ? selected->getTroops() : nullptr;
    for (auto& [warrior, bar] : hpBarMap) {
        Troops* hero = warrior ? warrior->getTroops() : nullptr;
        if (warrior == nullptr || hero == nullptr || hero->GetDeath() || !bar || !bar->m_kObj) continue;
        // A cloaked army, or one whose hero model is not drawn, shows no bar; nor does one out of
        // the camera's view (behind it, or beside it), whose bar would land off the screen.
        if (hero->IsCloaking || !warrior->isHpBarVisible() || !BarInView(AnchorPoint(warrior))) {
            bar->disable();
            continue;
        }
        bar->m_kObj->transform()->set_localPosition(SwitchVector(AnchorPoint(warrior)));
        if (warrior->getWarriorData().isBoss || bar->isDeath) continue;
        // With no selected army there is no reference point: the bar keeps its visibility.
        if (selectedHero == nullptr) continue;
        float dist = Vector3::Distance(hero->GetPos(), selectedHero->GetPos());
        if (dist <= kBarRange) {
            if (!bar->m_kObj->activeSelf()) bar->use();
        } else if (bar->m_kObj->activeSelf()) {
            bar->disable();
        }
    }
    // The living troop armies of the enemy side point the edge arrows at themselves.
    if (reg && arrowShow) {
        const std::vector<Warrior*>* enemies = nullptr;
        if (reg->GetBattleState() == BattleState::PVE) enemies = &reg->getRedWarriorList();
        else if (reg->GetBattleState() == BattleState::PVP)
            enemies = &reg->getWarriorList(reg->get_MainWarriorSide() == ESide::SIDE_Red ? ESide::SIDE_Blue
                                                                                          : ESide::SIDE_Red);
        if (enemies && !enemies->empty()) {
            std::vector<Vector3> positions;
            for (Warrior* w : *enemies) {
                Troops* hero = w ? w->getTroops() : nullptr;
                if (hero && !hero->GetDeath() && w->isArmy()) positions.push_back(hero->GetPos());
            }
            arrowShow->ShowEnemyWhenNotInView(positions);
        }
    }
}

void FightPanel::showHpTips(Warrior* attack, Warrior* kWarrior, float change, uint8_t flag, bool isMiss, bool isCrit,
                            bool isParry, bool isBackAttack, bool isFlankAttack) {
    if (kWarrior == nullptr) return;
    const WarriorData& d = kWarrior->getWarriorData();
    Warrior* selected = Registry() ? Registry()->get_SelectedWarrior() : nullptr;
    if (kWarrior == selected && mainWarriorInfoBar) {
        mainWarriorInfoBar->UpdateHpBar(kWarrior->get_CurrHp(), d.hp);
        mainWarriorInfoBar->UpdateSoldierHpBar(kWarrior->get_CurrSoldierHp(), d.soldierHp);
    }
    if (ViceWarriorInfoBar* head = FindHead(kWarrior)) {
        head->UpdateHpBar(d.hp > 0 ? kWarrior->get_CurrHp() / d.hp : 0);
        head->UpdateSoldierHpBar(d.soldierHp > 0 ? kWarrior->get_CurrSoldierHp() / d.soldierHp : 0);
        if (kWarrior->get_CurrHp() <= 0) head->Death();
    }
    if (selected && selected->getTargetAttackWarrior() == kWarrior && targetWarriorInfoBar) {
        if (d.isBoss) {
            targetWarriorInfoBar->ManagerBloodsTip(kWarrior->get_CurrHp(), d.hp);
        } else {
            targetWarriorInfoBar->UpdateHpBar(kWarrior->get_CurrHp(), d.hp);
            targetWarriorInfoBar->UpdateSoldierHpBar(kWarrior->get_CurrSoldierHp(), d.soldierHp);
        }
    }
    // The number over the hit army needs both the world camera and the HUD camera.
    if (hpTips && engine::Camera::main() != nullptr && widgets::UICamera::mainCamera() != nullptr) {
        hpTips->SetHpTipsText(attack, kWarrior, SwitchVector(AnchorPoint(kWarrior)), change, flag, isMiss, isCrit,
                              isParry, isBackAttack, isFlankAttack, d.side);
    }
    if (WarriorHPBar* bar = FindBar(kWarrior)) {
        bar->UpdateHpBar(d.hp, kWarrior->get_CurrHp());
        bar->UpdateSoldierHpBar(d.soldierHp, kWarrior->get_CurrSoldierHp());
    }
}

void FightPanel::warriorDeath(Warrior* warrior) {
    if (ViceWarriorInfoBar* head = FindHead(warrior)) head->Death();
    if (WarriorHPBar* bar = FindBar(warrior)) {
        bar->isDeath = true;
        bar->disable();
    }
}

void FightPanel::warriorRevive(Warrior* warrior) {
    if (warrior == nullptr) return;
    const WarriorData& d = warrior->getWarriorData();
    if (WarriorHPBar* bar = FindBar(warrior)) {
        bar->isDeath = false;
        bar->use();
        bar->UpdateHpBar(d.hp, warrior->get_CurrHp());
        bar->UpdateSoldierHpBar(d.soldierHp, warrior->get_CurrSoldierHp());
    }
    if (ViceWarriorInfoBar* head = FindHead(warrior)) {
        head->Revive();
        if (head->Group() != currentGroup) return;  // its skills wait until its group is in use
    }
    if (d.isMain) {
        // The main-hero bar shows the player's own main army: an enemy player's main army that
        // revives must not write its numbers into it.
        if (mainWarriorInfoBar && IsOwn(warrior)) {
            mainWarriorInfoBar->UpdateHpBar(warrior->get_CurrHp(), d.hp);
            mainWarriorInfoBar->UpdateSoldierHpBar(warrior->get_CurrSoldierHp(), d.soldierHp);
        }
        return;
    }
    useSkillWithWarriorRevive(warrior);
}

void FightPanel::useSkillWithWarriorRevive(Warrior* warrior) {
    // A revived helper gives its assist skills back to the selected army.
    Warrior* selected = Registry() ? Registry()->get_SelectedWarrior() : nullptr;
    if (!warrior || !selected || !selected->getWarriorData().warriorSkillList) return;
    const std::string& armyId = warrior->getWarriorData().armyId;
    for (const auto& skill : *selected->getWarriorData().warriorSkillList) {
        if (!skill || skill->armyId != armyId || !skill->disable) continue;
        skill->disable = false;
        if (getSkillBar()) getSkillBar()->usingSkill(selected->getWarriorData().armyId, skill->skillNo, true);
    }
}

void FightPanel::addBuff(Warrior* warrior, BuffInfo* buff) {
    if (warrior == nullptr || buff == nullptr) return;
    if (buffTips && buff->buffXMLInfo) {
        Troops* t = warrior->getTroops();
        Vector3 p = (t ? t->GetPos() : Vector3::zero) + Vector3(0, 3, 0);
        buffTips->show(std::to_string(buff->buffXMLInfo->type), SwitchVector(p));
    }
    if (buff->buffXMLInfo && buff->buffXMLInfo->fun == 19)
        if (WarriorHPBar* bar = FindBar(warrior)) bar->disable();
}

void FightPanel::removeBuff(Warrior* warrior, BuffInfo* buff) {
    if (warrior == nullptr || buff == nullptr) return;
    if (buff->buffXMLInfo && buff->buffXMLInfo->fun == 19)
        if (WarriorHPBar* bar = FindBar(warrior)) bar->use();
}

}  // namespace game
