/*
 * Shows an army's HP, soldier HP, shield, name and picture on its head object, and can draw a
 * boss's HP as a stack of coloured layers over a red bottom one. For the layered bar,
 * InitComponents must run first and InitThisHp second, since the latter fills the queue from the
 * sliders the former found. ManagerBloodsTip then turns HP reports into queued damages or
 * immediate heals. NeedCheckExcute starts one queued damage at a time, and each finished tween
 * settles one layer until that damage is used up.
 */
#include "battle/hud/WarriorInfoBar.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Warrior.h"
#include "model/RoleData.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/ResourcesManager.h"
#include "ui/TweenSlider.h"

namespace game {

namespace {

using engine::GameObject;

// Yields null for a null root or a path that is not there, so optional parts of a head can be
// looked up without checks.
template <class T>
T* At(GameObject* root, std::string_view path) {
    if (root == nullptr) return nullptr;
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// An army without full HP shows an empty bar, not a bar of NaN.
float Ratio(float cur, float total) { return total > 0 ? cur / total : 0.0f; }

// Cuts towards zero, so 99.9 reads "99". The negated range test also catches NaN, for which both
// comparisons are false; such values and those beyond two thousand million read "0".
std::string Whole(float v) {
    double t = std::trunc(static_cast<double>(v));
    if (!(t >= -2e9 && t <= 2e9)) t = 0;
    return std::to_string(static_cast<int64_t>(t));
}

// The foreground widget a slider draws with (its reference, else the child "Foreground").
widgets::UIWidget* Foreground(widgets::UISlider* s) {
    if (s == nullptr) return nullptr;
    if (widgets::UIWidget* w = s->foregroundWidget.get()) return w;
    return At<widgets::UIWidget>(s->gameObject(), "Foreground");
}

}  // namespace

// With a null head every reference stays empty, and the update methods test their own widget
// before using it.
WarriorInfoBar::WarriorInfoBar(GameObject* head, bool isShowDetailNum) : _head(head), _isShowDetailNum(isShowDetailNum) {
    if (head == nullptr) return;
    _headPic = At<widgets::UITexture>(head, "HeadPic/head");
    _hpBar = At<widgets::UISlider>(head, "HpBar");
    _soldierHpBar = At<widgets::UISlider>(head, "SoldierHpBar");
    _shieldSp = At<widgets::UISprite>(head, "Shield");
    _name = At<widgets::UILabel>(head, "HeadPic/name");
    if (_isShowDetailNum) {
        _hpLabel = At<widgets::UILabel>(head, "HpBar/Label");
        if (_soldierHpBar) _soldierHpLabel = At<widgets::UILabel>(head, "SoldierHpBar/Label");
    }
}

WarriorInfoBar::~WarriorInfoBar() { clean(); }

// Runs from the destructor too, so it may run a second time after an explicit call.
void WarriorInfoBar::clean() {
    // The tweens outlive the bar: their finish handlers must not reach it any more.
    for (auto& s : colorGameObjs)
        if (TweenSlider* t = TweenOf(s.get())) t->RemoveOnFinished(widgets::EventDelegate::Callback(this, [] {}));
    if (redOneTween) redOneTween->RemoveOnFinished(widgets::EventDelegate::Callback(this, [] {}));
    _name = nullptr;
    _hpBar = nullptr;
    _soldierHpBar = nullptr;
    _head = nullptr;
    _headPic = nullptr;
}

void WarriorInfoBar::Show() {
    if (_head) _head->SetActive(true);
}

void WarriorInfoBar::Hide() {
    if (_head) _head->SetActive(false);
}

void WarriorInfoBar::UpdateHeadPic(const std::string& textureName) {
    if (!_headPic) return;
    _headPic->set_mainTexture(std::shared_ptr<engine::Texture>(
        ResourcesManager::get_Instance().GetHeroTexture(textureName + "_t", false)));
}

// The text is cut to whole points while the slider gets the exact ratio: 1234.9 of 2000 reads
// "1234/2000" and fills about 0.617.
void WarriorInfoBar::UpdateHpBar(float currHp, float totalHp) {
    if (_isShowDetailNum && _hpLabel) _hpLabel->set_text(Whole(currHp) + "/" + Whole(totalHp));
    if (_hpBar) _hpBar->set_value(Ratio(currHp, totalHp));
}

void WarriorInfoBar::UpdateSoldierHpBar(float currSoldierHp, float totalSoldierHp) {
    if (!_soldierHpBar) return;
    if (_isShowDetailNum && _soldierHpLabel) _soldierHpLabel->set_text(Whole(currSoldierHp) + "/" + Whole(totalSoldierHp));
    _soldierHpBar->set_value(Ratio(currSoldierHp, totalSoldierHp));
}

void WarriorInfoBar::UpdateShieldBar(float currShield, float totalShield) {
    if (_shieldSp) _shieldSp->set_fillAmount(Ratio(currShield, totalShield));
}

void WarriorInfoBar::UpdateWarriorName(Warrior* warrior) {
    if (warrior == nullptr) return;
    const WarriorData& d = warrior->getWarriorData();
    std::string name = d.armyName;
    // The main army carries the player's role name, or an empty one when there is no role info
    // yet.
    if (d.isMain) {
        const auto& info = RoleData::Instance().get_RoleInfoResp();
        name = info ? info->getRoleName() : std::string();
    }
    if (_name) _name->set_text(name);
    if (d.bossShield > 0 && _shieldSp) _shieldSp->gameObject()->SetActive(true);
}

// ---- building blocks ----

int WarriorInfoBar::Layers(float hp) const {
    // Counts whole steps, plus one when at least 100 points are left over. With a step of 1000,
    // 2500 gives 3 and 2099 gives 2. Below 100 points the count is 0, which DisplayHpLabel shows
    // as no text.
    if (hpStepVariable <= 0) return 0;
    int h = static_cast<int>(hp);
    return static_cast<int>(hp / hpStepVariable) + (h % hpStepVariable > 99 ? 1 : 0);
}

// Chooses the HP of one layer. Up to 1000000 the boss is a single layer; above that, a remainder
// of up to 500000 is spread over the q layers, and a larger one makes a further layer. If hpStep
// were 1000000, 2400000 would give two layers of 1200000 and 2600000 three of 866666. The division
// by q cannot meet zero: with q 0 the remainder is the whole HP, which is above 500000.
void WarriorInfoBar::CalcBloodCounts() {
    float t = realBossTotalHp;
    int n = static_cast<int>(t);
    if (t <= 1000000.0f) {
        hpStepVariable = n;
    } else {
        int r = n % hpStep, q = n / hpStep;
        if (r == 0) hpStepVariable = hpStep;
        else if (r <= 500000) hpStepVariable = hpStep + r / q;
        else hpStepVariable = static_cast<int>(t / static_cast<float>(q + 1));
    }
    // A boss without HP still gets one layer of one point: nothing is divided by zero.
    if (hpStepVariable < 1) hpStepVariable = 1;
}

// Tells whether HP remains for one more colour beyond those queued. Without isBlood, currentHp
// includes the red bottom layer, so a whole step must be left for it; with isBlood the caller has
// already taken that step off. With a step of 1000 and 2500 HP, two colours are queued (2500 and
// 1500 exceed 1100, 500 does not) and red is the third layer.
bool WarriorInfoBar::DoNeedNextSlider(float currentHp, bool isBlood) const {
    float rest = currentHp - static_cast<float>(hpStepVariable) * static_cast<float>(colorSliders.size());
    return isBlood ? rest > 100 : rest > static_cast<float>(hpStepVariable) + 100;
}

void WarriorInfoBar::DisplayHpLabel(int colorCount) {
    if (label_colorCount)
        label_colorCount->set_text(colorCount <= 0 ? std::string()
                                                   : std::string("x").append(std::to_string(colorCount)));
}

void WarriorInfoBar::RefreshHpLabel() { DisplayHpLabel(Layers(displayTotalHp)); }

void WarriorInfoBar::ResetSlidersDepth() {
    // The front of the queue is drawn on top: three queued sliders get depths 6, 5 and 4. A slider
    // without a foreground still uses up its number.
    int depth = static_cast<int>(colorSliders.size()) + 3;
    for (auto& s : colorSliders)
        if (widgets::UIWidget* fg = Foreground(s.get())) fg->set_depth(depth--);
        else --depth;
}

// Hides and refills the colours, then queues them in their fixed order. The queue grows inside the
// loop, so each test already counts the sliders accepted before it.
void WarriorInfoBar::ResetSliderObject(float totalHp) {
    colorSliders.clear();
    for (auto& s : colorGameObjs) {
        if (!s) continue;
        s->gameObject()->SetActive(false);
        s->set_value(1);
        if (DoNeedNextSlider(totalHp, false)) {
            colorSliders.push_back(s);
            s->gameObject()->SetActive(true);
        }
    }
}

// The layer that takes damage now: the front colour, or red once no colour is queued.
widgets::UISlider* WarriorInfoBar::Top() const {
    return colorSliders.empty() ? redOne.get() : colorSliders.front().get();
}

TweenSlider* WarriorInfoBar::TweenOf(widgets::UISlider* s) const {
    return s ? s->gameObject()->GetComponent<TweenSlider>() : nullptr;
}

// Gives the queued colours as positions in colorGameObjs, front first.
std::vector<int> WarriorInfoBar::queuedLayers() const {
    std::vector<int> out;
    for (const auto& q : colorSliders)
        for (size_t i = 0; i < colorGameObjs.size(); ++i)
            if (colorGameObjs[i].get() == q.get()) out.push_back(static_cast<int>(i));
    return out;
}

engine::GameObject* WarriorInfoBar::head() const { return _head.get(); }

widgets::UISlider* WarriorInfoBar::bottom() const { return redOne.get(); }

widgets::UISlider* WarriorInfoBar::colour(int i) const {
    return i >= 0 && i < static_cast<int>(colorGameObjs.size()) ? colorGameObjs[i].get() : nullptr;
}

// ---- the layered bar ----

void WarriorInfoBar::InitComponents() {
    auto finished = widgets::EventDelegate::Callback(this, [this] { OnceDamageOneColor(); });
    // The search runs once even if the head has no "Colors", so a repeated call neither doubles
    // the sliders nor adds their finish handler again.
    if (!haveColors) {
        haveColors = true;
        if (_head && _head->transform()->Find("Colors")) {
            for (int i = 0; i < 3; ++i) {
                auto* s = At<widgets::UISlider>(_head.get(), "Colors/HpBar_" + std::to_string(i));
                // A missing slider still takes its place as null, because the colour arithmetic
                // relies on position i being "HpBar_i".
                colorGameObjs.emplace_back(s);
                if (s == nullptr) continue;
                s->set_value(1);
                s->gameObject()->SetActive(false);
                TweenSlider* t = TweenOf(s);
                if (t == nullptr) {
                    t = s->gameObject()->AddComponent<TweenSlider>();
                    t->set_enabled(false);
                }
                t->AddOnFinished(finished);
            }
        }
    }
    if (!redOne) redOne = At<widgets::UISlider>(_head.get(), "HpBar_Red");
    if (redOne && !TweenOf(redOne.get())) {
        redOneTween = redOne->gameObject()->AddComponent<TweenSlider>();
        redOneTween->set_enabled(false);
        redOneTween->AddOnFinished(finished);
    }
    // A damage tween is still running and may overwrite the full red value set below, so
    // OnceDamageOneColor sets it again when that damage ends.
    if (sliderTween) delayRestoreRedValue = true;
    if (redOne) {
        redOne->set_value(1);
        redOne->gameObject()->SetActive(true);
    }
    if (_hpBar) _hpBar->gameObject()->SetActive(false);
    label_colorCount = At<widgets::UILabel>(_head.get(), "HpBar_Count");
    // Lets ManagerBloodsTip swallow the next report of full HP, which is no change.
    isInitFullBlood = true;
}

void WarriorInfoBar::InitThisHp(float, float totalHp) {
    haveQueues = true;
    // lastLeaveHp follows the HP last reported, while displayTotalHp follows what the bar has
    // drawn and lags behind by the damages still waiting.
    realBossTotalHp = lastLeaveHp = totalHp;
    if (redOne) redOne->set_value(1);
    // The step must be known before the sliders are queued and the layers counted, as both divide
    // the HP by it.
    CalcBloodCounts();
    ResetSliderObject(totalHp);
    displayTotalHp = totalHp;
    curSliderHp = static_cast<float>(hpStepVariable);
    DisplayHpLabel(Layers(totalHp));
    ResetSlidersDepth();
    thisDamage = 0;
    // The flag allows this on the first such call only; the boss's real current HP then replaces
    // the full values set above.
    if (!isInitWorldBoss && static_cast<int>(FightData::Instance().get_type()) == 15) {
        isInitWorldBoss = true;
        InitWorldBossHp();
    }
}

void WarriorInfoBar::InitWorldBossHp() {
    FightMain* root = FightMain::s_instance();
    Warrior* boss = root ? root->getBattleWarriors().GetBossInfo() : nullptr;
    if (boss == nullptr) return;
    int cur = static_cast<int>(boss->get_CurrHp());
    int total = static_cast<int>(boss->getWarriorData().hp);
    lastLeaveHp = displayTotalHp = static_cast<float>(cur);
    realBossTotalHp = static_cast<float>(total);
    CalcBloodCounts();
    const int s = hpStepVariable;
    ResetSliderObject(static_cast<float>(cur));
    DisplayHpLabel(cur / s + (cur % s > 100 ? 1 : 0));
    if (cur == total) return;
    // Up to 100 points above one step no colour is queued, so red alone holds all the HP.
    if (cur <= s + 100) {
        curSliderHp = static_cast<float>(cur);
        return;
    }
    // An exact multiple means a full top layer, not an empty one: with a step of 1000, 2000 gives
    // 1000 and 2300 gives 300.
    int top = cur % s == 0 ? s : cur % s;
    if (total - cur < s) {
        curSliderHp = static_cast<float>(top);
        return;
    }
    // Finds which colour is on top after the lost layers, the colours repeating every three. With
    // a step of 1000000, a total of 5000000 and 2300000 left, two layers are gone, so m is 3 and
    // the start index 2. The 1300000 above red then fill that colour to 0.3 and queue colour 0
    // below it.
    int m = ((total - cur) / s + 1) % 3;
    if (m <= 0) m = 3;
    curSliderHp = static_cast<float>(top);
    ResetSlidersToAddHp(m - 1, cur - s);
}

void WarriorInfoBar::ManagerBloodsTip(float curHp, float totalHp) {
    if (curHp == totalHp && isInitFullBlood) {
        isInitFullBlood = false;
        return;
    }
    // A fall is only stored here, for example 800 for 5000 to 4200, and drawn later in order of
    // arrival.
    if (lastLeaveHp >= curHp) {
        damageValCache.push_back(lastLeaveHp - curHp);
        lastLeaveHp = curHp;
        return;
    }
    // A heal is drawn at once, ahead of damages still queued; the flag keeps NeedCheckExcute from
    // starting one meanwhile.
    isBossAddingHp = true;
    BossAddBlood(std::min(curHp, totalHp) - lastLeaveHp, totalHp);
    lastLeaveHp = curHp;
    isBossAddingHp = false;
}

void WarriorInfoBar::NeedCheckExcute() {
    if (!haveColors || !haveQueues || damageValCache.empty() || isBossAddingHp || !isOnceExcute) return;
    // Must be cleared before the call: without a tween the whole damage is settled inside it, and
    // OnceDamageOneColor sets the flag again there. Clearing it afterwards would block the queue.
    isOnceExcute = false;
    CalcCostThisDamage();
}

void WarriorInfoBar::CalcCostThisDamage() {
    if (damageValCache.empty() || displayTotalHp <= 0) return;
    thisDamage = damageValCache.front();
    damageValCache.pop_front();
    EveryDamageCalc();
}

void WarriorInfoBar::EveryDamageCalc() {
    widgets::UISlider* top = Top();
    TweenSlider* t = colorSliders.empty() ? redOneTween.get() : TweenOf(top);
    if (t == nullptr) {
        // No tween to wait for: the layer is taken at once.
        OnceDamageOneColor();
        return;
    }
    const float s = static_cast<float>(hpStepVariable);
    t->ResetToBeginning();
    t->from = curSliderHp / s;
    // A damage larger than the layer only empties it here; OnceDamageOneColor carries the rest to
    // the next layer with a new tween.
    t->to = std::max((curSliderHp - thisDamage) / s, 0.0f);
    t->duration = 0.1f;
    sliderTween = t;
    t->PlayForward();
}

// Settles one layer. With a step of 1000, 300 points on top and a damage of 800, the layer is
// removed, 500 damage is left and the next layer starts at 1000; the following round leaves 500 on
// it. A damage that exactly empties a layer leaves it in front with 0 points until the next
// damage.
void WarriorInfoBar::OnceDamageOneColor() {
    if (curSliderHp >= thisDamage) {
        curSliderHp -= thisDamage;
        displayTotalHp -= thisDamage;
        thisDamage = 0;
    } else {
        thisDamage -= curSliderHp;
        displayTotalHp -= curSliderHp;
        curSliderHp = static_cast<float>(hpStepVariable);
        if (!colorSliders.empty()) {
            // The copy keeps hold of the slider after pop_front has removed the queue's own
            // reference.
            engine::Ref<widgets::UISlider> front = colorSliders.front();
            colorSliders.pop_front();
            if (front) {
                front->gameObject()->SetActive(false);
                front->set_value(1);
                bool held = std::any_of(colorSliders.begin(), colorSliders.end(),
                                        [&](const auto& q) { return q.get() == front.get(); });
                // A used slider goes to the back for a deeper layer, so a few colours can show
                // many layers. With a step of 1000 and 5000 HP, the queue 0, 1, 2 becomes 1, 2, 0
                // after the first layer. The held test prevents queuing a slider twice.
                if (DoNeedNextSlider(displayTotalHp, false) && !held) {
                    colorSliders.push_back(front);
                    front->gameObject()->SetActive(true);
                }
            }
        }
    }
    ResetSlidersDepth();
    RefreshHpLabel();
    if (thisDamage <= 0) {
        isOnceExcute = true;
        sliderTween = nullptr;
        if (delayRestoreRedValue) {
            delayRestoreRedValue = false;
            if (redOne) redOne->set_value(1);
        }
    } else {
        EveryDamageCalc();
    }
    if (!colorSliders.empty()) {
        // Starts at 1 because the front may be in the middle of its tween; the layers beneath it
        // must look full.
        for (size_t i = 1; i < colorSliders.size(); ++i)
            if (colorSliders[i] && colorSliders[i]->value() != 1) colorSliders[i]->set_value(1);
        if (redOne) redOne->set_value(1);
    }
}

void WarriorInfoBar::BossAddBlood(float restoreBlood, float totalHp) {
    displayTotalHp += restoreBlood;
    const float s = static_cast<float>(hpStepVariable);
    float room = s - curSliderHp;
    // The heal fits in the top layer, or the boss has a single layer, so no colour needs to be
    // added.
    if (restoreBlood <= room || s >= totalHp) {
        curSliderHp = std::min(curSliderHp + restoreBlood, totalHp);
        if (widgets::UISlider* top = Top()) top->set_value(curSliderHp / s);
        RefreshHpLabel();
        return;
    }
    float over = restoreBlood - room;
    int k = 0;
    if (!colorSliders.empty()) {
        int pos = -1;
        for (size_t i = 0; i < colorGameObjs.size(); ++i)
            if (colorGameObjs[i].get() == colorSliders.front().get()) pos = static_cast<int>(i);
        if (pos < 0) {
            engine::Debug::Log("Do not exist!");
            return;
        }
        // The layer above the front has the previous colour, and position 0 wraps round to the
        // last one.
        k = pos == 0 ? static_cast<int>(colorGameObjs.size()) : pos;
    } else {
        int t = static_cast<int>(totalHp);
        // Only red is left, so the colour just above it is worked out from the total: with a step
        // of 1000 and 5000 HP there are four coloured layers, 0, 1, 2, 0, so k is 1 and the index
        // 0.
        k = (t / hpStepVariable - (t % hpStepVariable == 0 ? 1 : 0)) % 3;
        if (k <= 0) k = 3;
    }
    if (redOne) redOne->set_value(1);
    curSliderHp = std::fmod(over, s);
    ResetSlidersToAddHp(k - 1, static_cast<int>(over));
    RefreshHpLabel();
}

// Rebuilds the queue from the colour at startIndex, where remain is the HP above the red layer. An
// index out of range or an empty place leaves no colours, which makes red the top.
void WarriorInfoBar::ResetSlidersToAddHp(int startIndex, int remain) {
    for (auto& s : colorGameObjs) {
        if (!s) continue;
        s->set_value(1);
        s->gameObject()->SetActive(false);
    }
    colorSliders.clear();
    const int n = static_cast<int>(colorGameObjs.size());
    if (startIndex < 0 || startIndex >= n || !colorGameObjs[startIndex]) return;
    const int s = hpStepVariable;
    widgets::UISlider* first = colorGameObjs[startIndex].get();
    // An exact multiple of the step has remainder 0 but means a full layer, so it is drawn as 1.
    first->set_value(remain >= s && remain % s == 0 ? 1.0f : static_cast<float>(remain % s) / static_cast<float>(s));
    first->gameObject()->SetActive(true);
    colorSliders.emplace_back(first);
    for (int step = 1; step < n; ++step) {
        // Wraps past the last colour to the first; n - 1 steps at most, so no slider is queued
        // twice.
        widgets::UISlider* next = colorGameObjs[(startIndex + step) % n].get();
        if (next == nullptr || !DoNeedNextSlider(static_cast<float>(remain), true)) break;
        next->set_value(1);
        next->gameObject()->SetActive(true);
        colorSliders.emplace_back(next);
    }
    ResetSlidersDepth();
}

}  // namespace game
