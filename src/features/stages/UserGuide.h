#pragma once
// UserGuide: the player's tutorial progress, kept on the game server as one text of marks
// ("1,0,1": step i is finished when mark i is not 0; a step beyond the end is not). Loaded
// after log-in, written back on every change. Lives on the kept object "MessageReceiver";
// `get_Instance` is the live object, else null.
//
// Three switches change where progress comes from (skip the tutorial, keep progress in the
// device preferences, log every change). They are debug-build and test settings: unless
// `s_SwitchesAllowed` (true in debug builds only) they are ignored, so a release build takes
// progress only from the server, never from the editable preference.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"

namespace game {

class MessageBody;

class UserGuide : public engine::Behaviour {
public:
    enum class STEP : int32_t {
        S00_SAMPLE = 0, S01_CreateRole, S02_FirstFightFirstWar, S03_FirstFightSecondWar, Finish_FirstFightWin,
        S04_FirstEquip, S05_FirstMissionComplete, S06_SecondMissionConfirm, Finish_SecondFightWin,
        S07_FirstLearnSkill, S08_SecondMissionComplete, S09_ThirdMissionConfirm, Finish_ThirdFightWin,
        S10_NewChestGuide, S11_GuideHeroLevelUp, S12_FirstHeroEquipGuide, S13_SecondHeroEquipGuide,
        S14_ThirdHeroEquipGuide, S15_GuideHeroSkillTwoUpgrade, S16_FirstGuideEnterWar, S17_ThirdMissionComplete,
        S18_ForthMissionConfirm, Finish_ForthFightWin, S19_GiftGuide, S20_SecondEquip, S21_FirstEquipMax,
        S22_SecondLearnSkill, S23_ForthMissionComplete, S24_FifthMissionConfirm, Finish_FifthFightWin,
        S25_GuideEquipUpgrade, S26_FifthMissionComplete, S27_SixthMissionConfirm, Finish_SixthFightWin,
        S28_GuideWarGift, S29_ForthHeroEquipGuide, S30_FifthHeroEquipGuide, S31_SixthHeroEquipGuide,
        S32_GuideHeroUpgrade, S33_GuideHeroSkillThreeUpgrade, S34_NewGoldChestGuide, S35_SecondGuideEnterWar,
        S36_FirstGuideRelationship, S37_FinishUserGuideTask, SSS_UserGuideEnd, S40_ArenaGuide,
    };
    // The step's enumeration name ("" beyond the named steps).
    static std::string StepName(int32_t step);

    using QueryUserGuideCallback = engine::Delegate<void()>;
    static constexpr int32_t SERVER_SETUSERGUIDE_REQ = 0xA571;
    static constexpr int32_t SERVER_SETUSERGUIDE_RESP = 0xA572;
    static constexpr int32_t SERVER_GETUSERGUIDE_REQ = 0xA573;
    static constexpr int32_t SERVER_GETUSERGUIDE_RESP = 0xA574;

    static UserGuide* get_Instance();
    static UserGuide* Instance() { return get_Instance(); }

    // ---- switches (see above) ----
    static bool s_SwitchesAllowed;
    bool m_bIgnoreUserGuide = false;
    bool m_bUseLocalProgrss = false;
    bool m_bLoggerProgerss = false;

    // False while the tutorial is skipped or no progress reply has been applied; else true when
    // the step is beyond the marks or its mark is 0.
    bool NeedShowOut(STEP step) const { return NeedShowOut(static_cast<int32_t>(step)); }
    bool NeedShowOut(int32_t step) const;
    // Sets the step's mark (growing the marks with 0s) and stores the whole progress.
    void MarkAndUpdateStep(STEP step, int32_t markValue) { MarkAndUpdateStep(static_cast<int32_t>(step), markValue); }
    void MarkAndUpdateStep(int32_t step, int32_t markValue);

    const std::string& Progress() const { return m_Progress; }
    // Parses the marks; a field that is not a number reads 0 (logged).
    void set_Progress(const std::string& text);
    const std::vector<int32_t>& marks() const { return m_CurProgress; }
    bool HasValidProgress() const { return m_bHasVaildProgress; }

    const std::string& LocalDataKey() const { return m_LocalDataKey; }
    void GenerateUserGuideLocalDataKey(int32_t roleId);

    // Forgets the progress (invalid until the next reply) and resets the switches of the screens.
    void ResetUserGuide();
    // True once the main tutorial is over; else shows the tip "UserGuideTips_1" and is false.
    bool CheckIfThisButtonCanEnable();
    void IgnoreAllUserGuide();
    void CustomSetMethod(int32_t key);

    // Asks the game server for the role's progress (0xA573, head only). The reply with result 1
    // sets the progress and runs `callback` once; another result shows its error text and runs
    // nothing.
    void SendQueryUserGuideProgressReq(int32_t roleId, QueryUserGuideCallback callback);

    // Applies a loaded progress directly: steps 0..lastStep, those in doneSteps finished.
    void SetProgress(int32_t lastStep, std::set<int32_t> doneSteps);

    // ---- switches read by other screens ----
    bool needCheckFunctionGuide = false;            // hooks raised after the main tutorial too
    bool needCheckBackFlankAttackInFight = false;   // the battle HUD raises trigger 26 once
    // The city start reopens the screens a finished battle asks for; a tutorial step that leads
    // the player itself turns this off.
    static inline bool needOpenOtherPanelWhileSceneMainInit = true;

    void Awake() override;
    void OnDestroy() override;

private:
    bool Ignoring() const { return s_SwitchesAllowed && m_bIgnoreUserGuide; }
    bool UsingLocal() const { return s_SwitchesAllowed && m_bUseLocalProgrss; }
    void Init();
    void StoreProgress();
    void ApplyQueryReply(int32_t result, const std::string& rate);
    void SimulateUserGuideQueryResp();
    void SimulateEmptyUserGuideQueryResp();
    void QueryUserGuideProgressResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void SetUserGuideProgressResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    QueryUserGuideCallback UserGuideUpdated;
    bool m_bHasVaildProgress = false;
    std::string m_LocalDataKey;
    std::vector<int32_t> m_CurProgress;
    std::string m_Progress;
};

}  // namespace game
