#pragma once
// FightPanel: the in-battle HUD on the root of the panel prefab "FightPanel", which the battle
// root opens when a battle scene wakes; it lives exactly as long as the panel.
//
// Sections: set-up (Awake by fight type, Start's camera labels); buttons (pause, automatic
// fighting, both bar slides, camera, real-time quit, next wave); the 32 battle events it follows
// (subscribed in Awake, removed in OnDestroy); army head bars (FightPanelBars.cpp); floating tips
// (FightTips.h). It never drives the battle beyond the few orders its buttons give.
// Main thread only.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/hud/ArrowsShow.h"
#include "battle/hud/SkillBar.h"
#include "battle/hud/WarriorInfoBar.h"
#include "core/BattleEnums.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UILabel;
class UISlider;
class UISprite;
class UITexture;
}  // namespace widgets
namespace kits {
class SpawnPool;
}

namespace game {

class Warrior;
struct WarriorSkill;
struct BuffInfo;
struct PassMonsterInfo;
class HPTips;
class NavgationArrow;
class KillTips;
class BuffTips;
class PickTips;
class DropBagTips;
class BossWarningEffect;

class FightPanel : public engine::Behaviour {
public:
    static constexpr float SWITCH_CD_TIME = 30.0f;

    // One army's floating HP bar, a pooled copy of one of the seven templates.
    class WarriorHPBar {
    public:
        // A null army or template leaves the bar empty (no object).
        WarriorHPBar(Warrior* warrior, engine::GameObject* kObj, const engine::Vector3& localPosition,
                     bool isShowName);
        void UpdateHpBar(float fHpInit, float fHp);
        void UpdateSoldierHpBar(float fHpInit, float fHp);
        void disable();
        void use();
        void clean();

        engine::Ref<engine::GameObject> m_kObj;
        engine::Ref<widgets::UISlider> hpSlider;
        engine::Ref<widgets::UISlider> soldierHpSlider;
        engine::Ref<widgets::UILabel> name;
        bool isDeath = false;
        engine::Ref<kits::SpawnPool> spawnPool;
        Warrior* warrior = nullptr;
    };

    // One vice hero's head at the top left; a tap on it asks for a skill-group switch.
    class ViceWarriorInfoBar {
    public:
        // A copy of the template under its parent: group 2 at (x, 0), group 3 at (x, -130), with
        // x 0 for the first head of its group and 100 for the second (`hole`).
        ViceWarriorInfoBar(engine::GameObject* head, bool hole, uint8_t index);
        void UpdateHeadPic(const std::string& textureName);
        void UpdateHeroColor(int32_t quality);
        void UpdateHpBar(float percent);
        void UpdateSoldierHpBar(float percent);
        void UpdateCDTime(float percent);
        void UpdateHeroGroup(uint8_t group) { _group = group; }
        // The skill frame "effect_ui_jinengkuang-1" on the head with the skill's icon; nothing
        // when the icon is missing.
        void showSkillEffect(const std::string& skillIcon);
        void Death();
        void Revive();
        void clean();
        uint8_t Group() const { return _group; }
        engine::GameObject* Head() const { return _head.get(); }
        bool IsDeath = false;
        float cover() const;  // the group cover's fill

    private:
        widgets::UISlider* Slider(std::string_view child) const;
        engine::Ref<engine::GameObject> _head;
        uint8_t _group = 0;
    };

    FightPanel();
    ~FightPanel() override;

    // The live panel or null.
    static FightPanel* Instance() { return s_instance; }
    static FightPanel* instance() { return s_instance; }

    // ---- offered to the rest of the client ----
    // Hide: with the panel manager's invisible camera, the hierarchy moves to the layer "UI"
    // (not drawn by the HUD camera); without it nothing happens. Show: back to "NGUI".
    void Hide();
    void Show();
    // The sub-panels of the defence fights and of the mutual-attack fights (null when missing).
    engine::GameObject* DefencePanel() const { return defencePanel.get(); }
    // The defence fights' next-wave button (shown by the defence mode when a wave is cleared).
    engine::GameObject* NextWaveBtn() const { return nextWaveBtn.get(); }
    engine::GameObject* AttackMutualPanel() const { return attackMutualPane.get(); }
    void HideBtnFunDefence();
    void ResetSkillIcon();
    int skillIconResets() const { return skillIconResets_; }
    float RectWidth() const { return rectWidth; }
    float RectHeight() const { return rectHeight; }
    SkillBar* getSkillBar() const { return skillBar_.get(); }
    WarriorInfoBar* mainBar() const { return mainWarriorInfoBar.get(); }
    WarriorInfoBar* targetBar() const { return targetWarriorInfoBar.get(); }
    NavgationArrow* navArrow() const;
    // The drop bags' name tags (null before Awake).
    DropBagTips* get_DropBagTips() const { return mDropBagTips.get(); }
    // The boss warning on "AnchorCenter/BossWarning" (null when the prefab has no such object).
    engine::Ref<BossWarningEffect> mBossWarningEffect;
    // A world point on the HUD plane (centre (0, 0)); unchanged without a main camera.
    engine::Vector3 SwitchVector(const engine::Vector3& world) const;
    // Whether an HP bar at this world point lies wholly on the screen, in front of the main
    // camera (true without a camera).
    bool BarInView(const engine::Vector3& world) const;
    // The spawn pool named poolName, created with its holder poolName + "Pool" under the
    // template's parent when missing, with a prefab pool for the template preloaded.
    static kits::SpawnPool* CreatePool(engine::Transform* prefab, const std::string& poolName, int preloadAmount);
    // Greys a texture ("Unlit/Transparent Colored Black&White") or gives it back its plain shader
    // ("Unlit/Transparent Colored"); a null texture is ignored.
    static void setDisableShader(widgets::UITexture* texture);
    static void setEnableShader(widgets::UITexture* texture);

    // ---- behaviour hooks ----
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // ---- buttons ----
    void OnBtnPause(engine::GameObject* go);
    void OnBtnAuto(engine::GameObject* go);
    void OnBtnHide(engine::GameObject* go);
    void OnBtnHidePvp(engine::GameObject* go);
    void OnBtnChangeCamera(engine::GameObject* go);
    void OnBtnQuitPvp(engine::GameObject* go);
    void OnNextWave(engine::GameObject* go);

    // ---- battle events (in subscription order) ----
    void createWarriorUI(Warrior* warrior);
    void showHpTips(Warrior* attack, Warrior* kWarrior, float change, uint8_t flag, bool isMiss, bool isCrit,
                    bool isParry, bool isBackAttack, bool isFlankAttack);
    void moveWarriorUI();
    void releaseSkill(int32_t result, Warrior* warrior, WarriorSkill* warriorSkill);
    void updateSkill(Warrior* warrior, WarriorSkill* warriorSkill);
    void releaseAttack(Warrior* warrior, float cd);
    void addBuff(Warrior* warrior, BuffInfo* buff);
    void pickSilver(engine::Vector3 position, int32_t num);
    void removeBuff(Warrior* warrior, BuffInfo* buff);
    void updateFightTotalTime(float time);
    void updateAttackTarget(Warrior* warrior);
    void OnKillTips(int32_t num);
    void OnShowNavArrow(Warrior* nearestMonster);
    void OnShowNavArrowPos(engine::Vector3 targetPos);
    void OnShowGuideArrow(ArrowsShow::DirectPoint directPoint);
    void OnHideGuideArrow(ArrowsShow::DirectionType directType);
    void selectedWarriorAuto(bool auto_, TrusteeshipType type);
    void disableSkill(Warrior* warrior, int32_t skillNo);
    void enableSkill(Warrior* warrior, int32_t skillNo);
    void warriorDeath(Warrior* warrior);
    void warriorRevive(Warrior* warrior);
    void useSkillWithWarriorRevive(Warrior* warrior);
    void OnBossWarningStart(const PassMonsterInfo* info);
    void OnSwitchSkillGroup();
    void OnMonsterWaveChange(int32_t leftWave, int32_t totalWave);
    void OnBarracksHpChange(float percent, ESide side);
    void OnMoraleChange(float morale, int32_t percent, ESide side);
    void OnNextWaveTime(int32_t second);
    void OnSkillFireEffect(Warrior* warrior, const std::string& skillIcon);
    void OnBeginCountDownReviveTime(Warrior* warrior, int32_t reviveNeedTime);
    void OnCalculateKillHeroNum(int32_t killNum, int32_t deathNum, ESide side);
    void OnShieldChange(float currShield, float totalShield);

    // ---- state read by tests and the other HUD parts ----
    TrusteeshipType trusteeshipType = TrusteeshipType::None;
    uint8_t currentGroup = 3;
    bool isCountDownOver = true;
    const WarriorHPBar* GetHpBar(const Warrior* warrior) const;
    const ViceWarriorInfoBar* GetViceHead(const Warrior* warrior) const;
    // Heads of the real-time mutual attack, made from the deployed heroes before any army exists.
    const std::vector<std::unique_ptr<ViceWarriorInfoBar>>& fightHeroHeads() const { return viceInfoBarList; }
    void OnSwitchHeroHandler(engine::GameObject* go);
    int targetBarRebuilds() const { return targetBarRebuilds_; }
    int listenerCount() const { return listening_ ? kEventCount : 0; }
    static constexpr int kEventCount = 32;

private:
    void initMessageListener();
    void uninitMessageListener();
    void showMutualAttackPanel();
    void initInstanceStar();
    void initWarriorInfoBar(Warrior* warrior);
    void OnlyShowOne();
    void createViceHead(Warrior* warrior);
    void createFightHeroHeads();
    // Counts a head of group g, makes it with the row layout, its background and its click.
    std::unique_ptr<ViceWarriorInfoBar> makeViceHead(uint8_t g);
    // The heads the switch works on: the deployed heroes' in type 14, else the armies' heads.
    std::vector<ViceWarriorInfoBar*> switchHeads();
    void switchSkillLogic();
    void setRowEmphasis(uint8_t group);
    void switchRockonStep();
    ViceWarriorInfoBar* FindHead(const Warrior* warrior);
    void DelayHideHit();
    void SetCameraLabel(engine::GameObject* button);
    void Slide(engine::GameObject* button, const engine::Vector3& first, const engine::Vector3& second);
    bool IsOwn(const Warrior* warrior) const;
    engine::Vector3 AnchorPoint(const Warrior* warrior) const;
    widgets::UILabel* Label(std::string_view path) const;
    engine::GameObject* Child(std::string_view path) const;
    WarriorHPBar* FindBar(const Warrior* warrior);

    static FightPanel* s_instance;

    // Templates in field order.
    engine::Ref<engine::GameObject> redHpBarObj, blueHpBarObj, redFightBuildingHpBarObj, blueFightBuildingHpBarObj,
        redFightWarriorHpBarObj, blueFightWarriorHpBarObj, redMainHeroHpBarObj;
    // Bars in creation order (the order placement walks them).
    std::vector<std::pair<Warrior*, std::unique_ptr<WarriorHPBar>>> hpBarMap;

    engine::Ref<widgets::UILabel> fightTime;
    engine::Ref<engine::GameObject> leftGuideArrow, rightGuideArrow, upGuideArrow, downGuideArrow;
    engine::Ref<engine::GameObject> btnFunDefence, defencePanel, attackMutualPane, revivePanel;
    engine::Ref<engine::GameObject> nextWaveBtn;
    engine::Ref<widgets::UILabel> monsterLeftLabel, barracksHpLeftLabel, defenceMoraleLabel, nextWaveTimeLabel;
    engine::Ref<widgets::UILabel> myBarracksHpLabel, attackMutualMoraleLabel, myselfKillNumLabel, enemyKillNumLabel;
    engine::Ref<widgets::UISlider> blueBarracksHpSlider, redBarracksHpSlider;
    engine::Ref<widgets::UISprite> ViceHeadBk1, ViceHeadBk2;
    engine::Ref<widgets::UILabel> countDownTimeLabel;
    engine::Ref<engine::GameObject> mainHead, targetHead;
    engine::Ref<SkillBar> skillBar_;
    std::unique_ptr<WarriorInfoBar> mainWarriorInfoBar, targetWarriorInfoBar;
    std::unique_ptr<ArrowsShow> arrowShow;
    engine::Ref<NavgationArrow> navgationArrow;

    float rectWidth = 0, rectHeight = 0;
    bool moveWarriorUIOncePerFrame = false;
    bool listening_ = false;
    int skillIconResets_ = 0;
    int targetBarRebuilds_ = 0;

    std::unique_ptr<HPTips> hpTips;
    std::unique_ptr<KillTips> killTips;
    std::unique_ptr<BuffTips> buffTips;
    std::unique_ptr<PickTips> pickTips;
    std::unique_ptr<DropBagTips> mDropBagTips;

    std::vector<std::pair<Warrior*, std::unique_ptr<ViceWarriorInfoBar>>> viceWarriorInfoBarMap;
    std::vector<std::unique_ptr<ViceWarriorInfoBar>> viceInfoBarList;
    std::vector<std::pair<int, int>> viceWarriorHoleMap;  // group, heads
    float cdTime = 0;
    int switchTime_ = 0;  // seconds left of the switch count-down
    engine::Ref<engine::GameObject> viceHeadTemplate;
    // Running revive count-downs, one step per frame (a count-down of the battle's game time).
    struct ReviveCountDown {
        Warrior* warrior = nullptr;
        int total = 0, time = 0;
        float lastTick = 0;
        engine::Ref<widgets::UILabel> label;  // the selected army's only
    };
    std::vector<ReviveCountDown> revives_;
    void reviveRockonStep();

    std::deque<int32_t> killNums;
    bool onlyShowOneRunning_ = false;  // the repeating "OnlyShowOne": every frame once due
    float onlyShowOneAt_ = 0;
    std::string curAttackName, lastAttackName;
    bool isNextWarrior = true;
    float countDown_time = 3.0f;
    float countDown_delta = 0;
    bool countDown_Start = false;
};

}  // namespace game
