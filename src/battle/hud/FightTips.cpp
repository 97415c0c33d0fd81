/*
 * Spawns and animates the battle's floating tips and drives the kill banner. The three pooled
 * kinds follow one path: a template found at construction feeds a pool, and each show call spawns
 * a copy, places it, fills in its text or sprite, restarts its tweens and hands it to Recycle.
 * Copies come back with the state of their last use, so every show has to set again whatever it
 * depends on. The kill banner is one object that is switched on and off. After clean(), show calls
 * return early because the template references are gone.
 */
#include "battle/hud/FightTips.h"

#include <cmath>

#include "battle/hud/FightPanel.h"
#include "battle/render/GraphicsQualityManager.h"
#include "battle/render/PoolAutoRecycle.h"
#include "battle/units/Warrior.h"
#include "battle/flow/FightMain.h"
#include "core/NumberFormat.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/NcCurveAnimation.h"
#include "platform/kits/NcSpriteAnimation.h"
#include "platform/kits/SpawnPool.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/ResourcesManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BloodFlyText);

namespace {

using engine::Vector3;

// The instance's PoolAutoRecycle, added on first use with the pool's name, set to `seconds`.
void Recycle(engine::Transform* instance, const std::string& poolName, float seconds) {
    // The pool name is written only when the component is added, so an instance keeps the pool it
    // first came from; later calls change just the time.
    auto* recycle = instance->gameObject()->GetComponent<PoolAutoRecycle>();
    if (recycle == nullptr) {
        recycle = instance->gameObject()->AddComponent<PoolAutoRecycle>();
        recycle->poolName = poolName;
    }
    recycle->set_recycleTime(seconds);
}

// Restarts the position tween from `from` to 50 (or `rise`) units higher, in local space.
void Rise(engine::GameObject* go, const Vector3& from, float rise) {
    if (auto* tp = go->GetComponent<widgets::TweenPosition>()) {
        // `from` is the local position the caller has just set, so the tween has to run in local
        // space too, or the tip would jump on its first step.
        tp->worldSpace = false;
        tp->from = from;
        tp->to = from + Vector3(0, rise, 0);
        // A reused instance's tween may still stand at the end of its last run; without the reset,
        // playing forward would show no rise.
        tp->ResetToBeginning();
        tp->PlayForward();
    }
}

void RestartScale(engine::GameObject* go) {
    if (auto* ts = go->GetComponent<widgets::TweenScale>()) {
        ts->ResetToBeginning();
        ts->PlayForward();
    }
}

// A null attacker counts as neither, so its hits get the label of ordinary warriors.
bool IsMainOrControlled(const Warrior* w) {
    return w && (w->getWarriorData().isMain || w->getWarriorData().isUnderControl);
}

}  // namespace

// ---- BloodFlyText ----

void BloodFlyText::SetText(const std::string& text) {
    for (auto& l : uiLabels)
        if (l) l->set_text(text);
}

void BloodFlyText::SetFontSize(int size) {
    for (auto& l : uiLabels)
        if (l) l->set_fontSize(size);
}

// ---- HPTips ----

HPTips::HPTips(engine::GameObject* kObj) {
    // With no parent object all five slots stay empty, and SetHpTipsText returns at its slot
    // check.
    if (kObj == nullptr) return;
    for (int i = 0; i < 5; ++i) {
        // Children are numbered from 1 and the arrays from 0: "HpTipLabel_1" fills slot 0. A
        // missing child leaves only its own slot empty.
        std::string name = "HpTipLabel_" + std::to_string(i + 1);
        m_kLabelObj[i] = kObj->transform()->Find(name);
        if (m_kLabelObj[i]) m_kLabelPool[i] = FightPanel::CreatePool(m_kLabelObj[i], name, 10);
    }
}

// The order of the tests decides. A positive change gives 2 whatever the side. Otherwise `eSide`
// is set against the selected warrior's side: with Blue selected, a change of -120 on Red gives 1
// for a main or controlled attacker with flag 1, 3 for the same attacker with another flag, and 4
// for other attackers; on Blue it gives 5. Without a selected warrior the result is also 5.
int HPTips::LabelIndex(const Warrior* attack, float hpChange, uint8_t flag, ESide eSide) {
    if (eSide == ESide::SIDE_None) return 0;
    if (hpChange > 0) return 2;
    FightMain* root = FightMain::s_instance();
    Warrior* selected = root ? root->getBattleWarriors().get_SelectedWarrior() : nullptr;
    if (selected == nullptr) return 5;
    ESide own = selected->getWarriorData().side;
    bool enemyOfSelected = (eSide == ESide::SIDE_Red && own == ESide::SIDE_Blue) ||
                           (eSide == ESide::SIDE_Blue && own == ESide::SIDE_Red);
    if (!enemyOfSelected) return 5;
    if (IsMainOrControlled(attack)) return flag == 1 ? 1 : 3;
    return 4;
}

void HPTips::SetHpTipsText(Warrior* attack, Warrior* /*defend*/, Vector3 position, float hpChange, uint8_t flag,
                           bool isMiss, bool isCrit, bool isParry, bool isBackAttack, bool isFlankAttack,
                           ESide eSide) {
    // The number is the whole part of |change|; a hit below one shows nothing at all.
    double whole = std::fabs(std::trunc(static_cast<double>(hpChange)));
    // A change of -0.6 is cut to 0 and dropped, while -12.7 shows as 12. A miss passes with 0
    // because it shows a sprite and no number.
    if (whole == 0 && !isMiss) return;
    int h = LabelIndex(attack, hpChange, flag, eSide);
    // The test for 0 must come first, since h - 1 is used as an index right after it.
    if (h == 0 || !m_kLabelObj[h - 1] || !m_kLabelPool[h - 1]) return;
    engine::Transform* inst =
        m_kLabelPool[h - 1]->Spawn(m_kLabelObj[h - 1], Vector3::zero, engine::Quaternion::identity);
    if (inst == nullptr) return;

    std::string sprite;
    Vector3 spritePos(-50, 0, 0);
    bool number = true;
    std::string hs = std::to_string(h);
    // One sprite at most is shown, the first match in this order: a critical hit from behind on
    // label 3 shows "beixi_3", not "baoji_3". A miss has no number beside it, so its sprite sits
    // at the centre instead of 50 units to the left.
    if (isMiss) {
        sprite = "shanbi_" + hs;
        spritePos = Vector3::zero;
        number = false;
    } else if (isParry) {
        sprite = "gedang_2";
    } else if (isBackAttack) {
        sprite = "beixi_" + hs;
    } else if (isFlankAttack) {
        sprite = "ceji_" + hs;
    } else if (isCrit) {
        sprite = "baoji_" + hs;
    }
    if (engine::Transform* st = inst->Find("StateSprite")) {
        if (auto* sp = st->gameObject()->GetComponent<widgets::UISprite>()) {
            // A plain hit must switch the sprite off, as the reused copy may still carry the last
            // hit's picture.
            sp->set_enabled(!sprite.empty());
            if (!sprite.empty()) sp->set_spriteName(sprite);
        }
        st->set_localPosition(spritePos);
    }

    // Jitter so that hits in a row do not cover each other: two engine draws, x then y.
    float x = engine::Random::Range(-50.0f, 0.0f);
    float y = engine::Random::Range(0.0f, 20.0f);
    Vector3 placed = position + Vector3(x, y, 0);
    inst->set_localPosition(placed);
    inst->set_localScale(Vector3::one);
    if (!inst->gameObject()->activeSelf()) inst->gameObject()->SetActive(true);

    auto* fly = inst->gameObject()->GetComponent<BloodFlyText>();
    // Labels and tweens are looked up once per instance. The quality level is read at the same
    // moment, so an instance keeps its scale effect, or the lack of it, when the level changes
    // later. With no quality manager the level counts as high.
    if (fly == nullptr) {
        fly = inst->gameObject()->AddComponent<BloodFlyText>();
        for (widgets::UILabel* l : inst->gameObject()->GetComponentsInChildren<widgets::UILabel>(true))
            fly->uiLabels.emplace_back(l);
        fly->tweenPosition = inst->gameObject()->GetComponent<widgets::TweenPosition>();
        GraphicsQualityManager* gq = GraphicsQualityManager::instance();
        bool high = gq == nullptr || gq->hpTipsLevel() == GraphicsQualityManager::HpTipsLevel::High;
        if (high) fly->tweenScale = inst->gameObject()->GetComponent<widgets::TweenScale>();
    }
    // A miss writes an empty text to clear the number of the previous use. `whole` has no sign, so
    // damage and heals both show plain digits.
    fly->SetText(number ? FormatGeneral(whole, 15) : std::string());
    fly->SetFontSize(25);
    // The rise starts at the jittered place; starting from `position` would undo the jitter.
    if (fly->tweenPosition) Rise(inst->gameObject(), placed, 50);
    if (fly->tweenScale) RestartScale(inst->gameObject());
    Recycle(inst, m_kLabelObj[h - 1]->name(), kLifeTime);
}

void HPTips::clean() {
    for (int i = 0; i < 5; ++i) {
        m_kLabelObj[i] = nullptr;
        m_kLabelPool[i] = nullptr;
    }
}

// ---- BuffTips ----

BuffTips::BuffTips(engine::GameObject* kObj) : m_kBuffTipObj(kObj) {
    if (kObj) pool = FightPanel::CreatePool(kObj->transform(), "BuffTips", 8);
}

void BuffTips::show(const std::string& buffType, Vector3 position) {
    if (!m_kBuffTipObj || !pool) return;
    // Buffs landing together rise above each other.
    if (engine::Time::time() - lastTipTime <= kLifeTime) position.y += static_cast<float>(engine::Random::Range(50, 100));
    engine::Transform* inst = pool->Spawn(m_kBuffTipObj->transform(), Vector3::zero, engine::Quaternion::identity);
    if (inst == nullptr) return;
    inst->set_localPosition(position);
    inst->set_localScale(Vector3::one);
    if (engine::Transform* s = inst->Find("Sprite")) {
        if (auto* sp = s->gameObject()->GetComponent<widgets::UISprite>()) {
            sp->set_spriteName(buffType);
            // Sizing comes after the name is set, so that it follows the new icon and not the
            // previous one.
            sp->MakePixelPerfect();
        }
    }
    inst->gameObject()->SetActive(true);
    Rise(inst->gameObject(), position, 50);
    RestartScale(inst->gameObject());
    Recycle(inst, "BuffTips", kLifeTime);
    // Reached only when a tip was really shown, so a failed spawn does not shift the next one.
    lastTipTime = engine::Time::time();
}

void BuffTips::clean() {
    m_kBuffTipObj = nullptr;
    pool = nullptr;
}

// ---- PickTips ----

PickTips::PickTips(engine::GameObject* kObj) : m_PickTipObj(kObj) {
    if (kObj) pool = FightPanel::CreatePool(kObj->transform(), "PickTips", 5);
}

// Rises twice as far as a buff tip and stays for one second; tips close in time are not moved
// apart.
void PickTips::show(Vector3 position, int32_t num) {
    if (!m_PickTipObj || !pool) return;
    engine::Transform* inst = pool->Spawn(m_PickTipObj->transform(), Vector3::zero, engine::Quaternion::identity);
    if (inst == nullptr) return;
    inst->set_localPosition(position);
    inst->set_localScale(Vector3::one);
    if (engine::Transform* l = inst->Find("Label"))
        if (auto* label = l->gameObject()->GetComponent<widgets::UILabel>()) label->set_text(std::to_string(num));
    inst->gameObject()->SetActive(true);
    Rise(inst->gameObject(), position, 100);
    RestartScale(inst->gameObject());
    Recycle(inst, "PickTips", 1.0f);
    lastTipTime = engine::Time::time();
}

void PickTips::clean() {
    m_PickTipObj = nullptr;
    pool = nullptr;
}

// ---- KillTips ----

KillTips::KillTips(engine::GameObject* kObj) : m_kKillTipObj(kObj) {
    if (kObj == nullptr) return;
    engine::Transform* t = kObj->transform();
    if (engine::Transform* c = t->Find("KillTip/Count")) hitlabel = c->gameObject()->GetComponent<widgets::UILabel>();
    if (engine::Transform* k = t->Find("KillTip")) tweenScale = k->gameObject()->GetComponent<widgets::TweenScale>();
    if (engine::Transform* w = t->Find("white")) whiteBg = w->gameObject()->GetComponent<widgets::UISprite>();
    spriteBg = t->Find("Sprite");
    if (engine::GameObject* effect = ResourcesManager::get_Instance().GetUIEffect("effect_ui_ink_brush")) {
        // Made a child of the banner, so the effect appears and disappears with it.
        bgEffect = engine::Instantiate(effect, t);
        bgEffect->transform()->set_localPosition(Vector3(0, 100, 0));
        bgEffect->transform()->set_localScale(Vector3::one);
    }
    if (whiteBg) whiteBg->set_fillAmount(0);
    kObj->SetActive(false);
}

void KillTips::show(int32_t killNum) {
    if (!m_kKillTipObj) return;
    if (hitlabel) hitlabel->set_text(std::to_string(killNum));
    if (tweenScale) {
        tweenScale->ResetToBeginning();
        tweenScale->PlayForward();
    }
    // The sprite after the number moves right as the number grows a digit.
    float x = killNum < 10 ? 30.0f : (killNum < 100 ? 50.0f : 70.0f);
    if (spriteBg) spriteBg->set_localPosition(Vector3(x, 135, 0));
    ShowParent();
}

void KillTips::RefreshSpriteValue(float val) {
    if (whiteBg) whiteBg->set_fillAmount(val);
}

void KillTips::Hide() {
    if (!m_kKillTipObj) return;
    m_kKillTipObj->SetActive(false);
    // The effect's animations are rewound here so that the next time the banner appears they begin
    // from the start. If the inner object is missing, the effect's root is searched instead.
    if (bgEffect) {
        engine::Transform* anim = bgEffect->transform()->Find("effect_ui_ink_brush");
        engine::GameObject* go = anim ? anim->gameObject() : bgEffect.get();
        if (auto* a = go->GetComponent<kits::NcSpriteAnimation>()) a->ResetAnimation();
        if (auto* a = go->GetComponent<kits::NcCurveAnimation>()) a->ResetAnimation();
    }
}

void KillTips::ShowParent() {
    // Kills may follow while the banner is up, so it is activated only when it is hidden.
    if (m_kKillTipObj && !m_kKillTipObj->activeSelf()) m_kKillTipObj->SetActive(true);
}

void KillTips::clean() {
    m_kKillTipObj = nullptr;
    hitlabel = nullptr;
    tweenScale = nullptr;
    bgEffect = nullptr;
    whiteBg = nullptr;
    spriteBg = nullptr;
}

}  // namespace game
