#pragma once
// SkillBar: the battle screen's seven skill buttons ("skill_N/skill_N" under the panel's
// "AnchorBottomRight/Offset/SkillBtn", N 0 to 6): the general attack (0), three small skills (1 to
// 3), the big skill (4) and the two helper skills of the helper group in use (5, 6). It turns
// presses, releases and a held attack button into orders for the player's army: directly in a
// local battle, with a skill-release request to the fight server in a real-time one. Each button
// carries a SkillBtnCooling (the radial cover, the count-down number and the ready effects) and,
// once it has something to release, a SkillBarInfo naming the army and the skill.
//
// The bar is a component on the button root, made by the battle panel in its Awake; it builds
// itself in Awake and lets go of its handlers in OnDestroy. Main thread only.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/BattleEnums.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine
namespace widgets {
class UICamera;
class UILabel;
class UISprite;
class UITexture;
}  // namespace widgets
namespace kits {
struct Gesture;
}

namespace game {

class Warrior;
struct WarriorSkill;

enum class SkillBtnType : int32_t { SBT_GENERAL = 0, SBT_LITTLE = 1, SBT_BIG = 2 };

// What a button releases: the army id and the skill number in decimal ("0" the general attack).
class SkillBarInfo : public engine::Behaviour {
public:
    std::string ArmyId;
    std::string SkillId;
};

// The cool-down display of one button: "cooling" (filled sprite: 1 all covered), "Label" (whole
// seconds left, rounded up; not on general buttons), the ready effects "effect_UI_dazhao" (big)
// or "effect_UI_shuaxin" (small) and the big button's pressed effect "effect_UI_dianji".
// It advances on the frame's game time and stands still while the battle is paused.
class SkillBtnCooling : public engine::Behaviour {
public:
    SkillBtnType skillType = SkillBtnType::SBT_GENERAL;

    void StartCooling(float coolingTime, float elapsedCoolingTime);
    // Corrects a running cool-down; nothing when idle.
    void UpdateCooling(float coolingTime, float elapsedCoolingTime);
    void Reset();
    void StopCooling();
    void ShowEffect();
    bool isCooling() const { return _isCooling; }
    void set_isCooling(bool v) { _isCooling = v; }
    float totalCoolingTime() const { return _totalCoolingTime; }
    float elapsedCoolingTime() const { return _elapsedCoolingTime; }

    // Restarts an effect: at local zero, switched off and on, its kit animations (inactive parts
    // too) back at their start, its particle systems at that start size and playing.
    static void ResetEffect(engine::GameObject* parent, float particleStartSize);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void LookUp();
    void CoolingComplete();
    engine::GameObject* ChildObject(const char* name) const;

    engine::Ref<widgets::UITexture> _skillTexture;
    engine::Ref<widgets::UISprite> _coolingSprite;
    engine::Ref<engine::GameObject> _effectDaZhao, _effectDianJi, _effectShuaXin;
    float _totalCoolingTime = 0;
    float _elapsedCoolingTime = 0;
    engine::Ref<widgets::UILabel> _remainingTime;
    bool _isCooling = false;
    bool _isFirstTimeDianji = true;
};

class SkillBar : public engine::Behaviour {
public:
    static constexpr int kButtons = 7;

    // A new material with the alpha-channel shader (its black-and-white form when isGray) and
    // the alpha texture "Skill/SmallAlphaChannel" (isSkill) or "Skill/BigAlphaChannel".
    static std::shared_ptr<engine::Material> CreateSkillIconMaterialWithAlphaChannel(bool isSkill,
                                                                                     bool isGray);
    // Applies one visibility row of seven flags (effects, labels, lock, icon, cover, background,
    // the button itself) to a button; nothing for a null transform or a row of another length.
    static void SetSkillBtnStatus(engine::Transform* trans, const std::vector<bool>& arrChildVisible);
    // True when the screen rectangle of the widgets under go holds the screen point.
    static bool NGUIObjectToRectContainsPoint(engine::GameObject* go, widgets::UICamera* uiCamera,
                                              const engine::Vector2& point);

    // ---- fed by the battle panel ----
    // Puts an army's general attack and skills on the buttons; a second army of the same id
    // takes the place of the first.
    void updateSKillIcon(Warrior* warrior);
    void startCooling(const std::string& armyId, const std::string& skillNo, float cd, float passed);
    void updateCooling(const std::string& armyId, const std::string& skillNo, float cd, float passed);
    // Records the current game time as the skill's last release.
    void setSkillReleaseTime(int32_t skillNo);
    void disableSkill(const std::string& armyId, int32_t skillNo, bool isSkill);
    void usingSkill(const std::string& armyId, int32_t skillNo, bool isSkill);
    // Locks the two helper buttons again.
    void ResetHelperSkillIcon();
    void SetAutoType(TrusteeshipType type) { trusteeshipType = type; }
    // A helper skill comes into use (the battle event m_changeSkillIcon).
    void changeSkillIcon(WarriorSkill* warriorSkill);
    // Tutorial visibility: eight "_"-separated numbers, the rows of buttons 0 to 6 (0 to 4) and
    // the bar's "Sprite" (1 shown). Anything else does nothing; a row number outside 0 to 4
    // leaves its button unchanged and is logged.
    void SetSkillBtnStatus(const std::string& parameter);

    // ---- input ----
    void onSkill(engine::GameObject* go, bool isPressed);
    void OnLongTap(const kits::Gesture& gesture);
    void SwipeStart(const kits::Gesture& gesture);
    // The release rules by battle kind (skillNo the button's SkillId text).
    void fireSkill(const std::string& armyId, const std::string& skillNo, bool isPressed, bool isPressing);
    // The first button whose SkillBarInfo holds exactly these texts; -1 when none.
    int skillNoConvertIdx(const std::string& armyId, const std::string& skillNo) const;

    // ---- state read by the panel and tests ----
    bool isDisabled(const std::string& armyId, int32_t skillNo) const {
        return disabled.count({armyId, std::to_string(skillNo)}) != 0;
    }
    engine::GameObject* button(int index) const;
    SkillBtnCooling* cooling(int index) const;

    // One cool-down as last (re)started: its length and how much of it had passed.
    struct Cooling {
        float cd = 0;
        float passed = 0;
    };
    using Key = std::pair<std::string, std::string>;  // army id, skill number as text

    TrusteeshipType trusteeshipType = TrusteeshipType::None;
    std::map<Key, Cooling> coolings;
    std::set<Key> disabled;
    std::map<int32_t, float> elapsedCoolingTimeDic;  // skill number to game time of its release
    int32_t lastReleasedSkill = -1;
    int helperIconResets = 0;
    float longTapSpaceTime = 0.2f;

    void Awake() override;
    void OnDestroy() override;
    void clean();

private:
    void SetIcon(engine::GameObject* btn, const std::string& iconPath, bool isSkill);
    void Wire(engine::GameObject* btn, const std::string& armyId, const std::string& skillId, bool addInfo);
    Warrior* ArmyOf(const std::string& armyId) const;

    engine::Ref<engine::GameObject> _skillbtn;
    std::vector<engine::Ref<engine::GameObject>> _lsSkillBtn;
    std::vector<engine::Ref<SkillBtnCooling>> _lsSkillBtnCooling;
    std::map<std::string, Warrior*> warriorMap;
    float lastLongTapTime = 0;
    bool built_ = false;
    std::set<std::string> missingIcons_;  // logged once each
};

}  // namespace game
