#pragma once
// WarriorInfoBar: one head bar of the battle panel: portrait ("HeadPic/head"), name
// ("HeadPic/name"), HP ("HpBar", numbers in its "Label"), soldier HP ("SoldierHpBar") and shield
// ("Shield"). The panel's target bar also carries the layered boss bar: the boss's HP is cut into
// layers of equal size S, a bottom layer "HpBar_Red" and up to three coloured ones ("Colors/
// HpBar_0..2", used in turn) stacked over it, with the counter "HpBar_Count" ("x" + layers).
// Every loss is animated on the top layer, 0.1 s per layer it crosses; losses that arrive
// meanwhile wait in order; heals are applied at once.
//
// Layer size: full HP T up to 1000000 is one layer (S = T, at least 1); above, with q millions
// and a rest r, r 0 gives S 1000000, r up to 500000 spreads it (S = 1000000 + r / q), a larger
// rest makes q + 1 equal layers. Layers(H) = H / S, plus one when the rest of the whole HP is
// above 99. Main thread only.
#include <deque>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}
namespace widgets {
class UILabel;
class UISlider;
class UISprite;
class UITexture;
}  // namespace widgets

namespace game {

class TweenSlider;
class Warrior;

class WarriorInfoBar {
public:
    static constexpr int hpStep = 1000000;

    WarriorInfoBar(engine::GameObject* head, bool isShowDetailNum);
    ~WarriorInfoBar();
    WarriorInfoBar(const WarriorInfoBar&) = delete;
    WarriorInfoBar& operator=(const WarriorInfoBar&) = delete;
    void clean();
    void Show();
    void Hide();

    void UpdateHeadPic(const std::string& textureName);
    void UpdateHpBar(float currHp, float totalHp);
    void UpdateSoldierHpBar(float currSoldierHp, float totalSoldierHp);
    void UpdateShieldBar(float currShield, float totalShield);
    void UpdateWarriorName(Warrior* warrior);

    // ---- the layered boss bar ----
    void InitComponents();
    void InitThisHp(float curHp, float totalHp);
    void ManagerBloodsTip(float curHp, float totalHp);
    void NeedCheckExcute();

    // ---- read by tests ----
    int layerSize() const { return hpStepVariable; }
    float shownHp() const { return displayTotalHp; }
    float topLayerHp() const { return curSliderHp; }
    size_t waitingLosses() const { return damageValCache.size(); }
    // The queued coloured layers, top first, as indexes 0..2 of "Colors".
    std::vector<int> queuedLayers() const;
    widgets::UISlider* colour(int i) const;
    widgets::UISlider* bottom() const;
    engine::GameObject* head() const;

private:
    int Layers(float hp) const;
    void CalcBloodCounts();
    void ResetSliderObject(float totalHp);
    bool DoNeedNextSlider(float currentHp, bool isBlood) const;
    void DisplayHpLabel(int colorCount);
    void ResetSlidersDepth();
    void InitWorldBossHp();
    void BossAddBlood(float restoreBlood, float totalHp);
    void ResetSlidersToAddHp(int startIndex, int remainRestoreHp);
    void CalcCostThisDamage();
    void EveryDamageCalc();
    void OnceDamageOneColor();
    void RefreshHpLabel();
    widgets::UISlider* Top() const;
    TweenSlider* TweenOf(widgets::UISlider* s) const;

    engine::Ref<engine::GameObject> _head;
    engine::Ref<widgets::UITexture> _headPic;
    engine::Ref<widgets::UISlider> _hpBar;
    engine::Ref<widgets::UISlider> _soldierHpBar;
    engine::Ref<widgets::UISprite> _shieldSp;
    engine::Ref<widgets::UILabel> _name;
    engine::Ref<widgets::UILabel> _hpLabel;
    engine::Ref<widgets::UILabel> _soldierHpLabel;
    bool _isShowDetailNum = false;

    int hpStepVariable = 0;
    float thisDamage = 0;
    float displayTotalHp = 0;
    float curSliderHp = 0;
    float lastLeaveHp = 0;
    engine::Ref<widgets::UISlider> redOne;
    engine::Ref<widgets::UILabel> label_colorCount;
    std::deque<float> damageValCache;
    bool haveQueues = false;
    std::deque<engine::Ref<widgets::UISlider>> colorSliders;
    std::vector<engine::Ref<widgets::UISlider>> colorGameObjs;
    bool haveColors = false;
    bool isInitFullBlood = true;
    bool isInitWorldBoss = false;
    bool isBossAddingHp = false;
    engine::Ref<TweenSlider> redOneTween;
    engine::Ref<TweenSlider> sliderTween;
    bool delayRestoreRedValue = false;
    float realBossTotalHp = 0;
    bool isOnceExcute = true;
};

}  // namespace game
