#pragma once
// ExpActivityData: the controller of the training-field fight (fight type 4): 60 seconds against
// the monster groups of the level's row, one after another.
//
// InitFightData sets the fight time, reads the level from the into-fight reply's mode text (a
// missing row or a text that is no decimal is logged: no armies, and the first poll reports a
// loss), gives the stage controller a new drop manager for the training drops, builds the
// player's armies at the row's SpawnPoint turned by its CameraRotation, preloads every group
// and builds the first at once.
//
// FightStateCheckInUpdate (polled with IsFightTimeOut): nothing while a group is loading; the
// main hero dead reports the end; the next group comes 1.3 s after the non-boss monsters fall
// (built asynchronously); every group spawned and dead reports the win. IsFightTimeOut: while
// time is left a hero on automatic collects drops; when it is up the rest are killed and the
// collection goes on for 5 s before the report. The report (once a fight) keeps the result
// screen's outcome BR_BlueSideWin whatever happened, as the server reads the counts: reserve
// "bosses,others" of the dead monsters, absolute HP, the picked bags, winSide 0.
//
// The training formations: thirteen slots per server, role and training type, kept in the
// preferences under "[TrainingCacheData]-" + "LastSetverID" + "->" + role id + "->" + type as
// thirteen comma-separated fields (a hero id or nothing; slot 1 always the main hero). A stored
// text of another shape is ignored and never written; a field that is no number is an empty
// slot. A type of -1 stands for the current training type.
// Static state, main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/BattleEnums.h"

namespace game {

class CampaignHeroRe;
class HeroDetailRe;
class HeroInfoRe;
class IntoFightResp;
struct ExpActivityXMLInfo;

class ExpActivityData {
public:
    static constexpr float kFightSeconds = 60.0f;
    static constexpr float kNextGroupDelay = 1.3f;
    static constexpr float kCollectSeconds = 5.0f;

    // The training fight's into-fight reply (kept by the fight receiver), its outcome as the
    // result screens read it, and the training type being fought (1 to 6).
    static const std::shared_ptr<IntoFightResp>& get_fightResp() { return fightResp; }
    static void set_fightResp(std::shared_ptr<IntoFightResp> value) { fightResp = std::move(value); }
    static inline EBattleResult mFightResult = EBattleResult::BR_None;
    static inline int32_t m_CurTrainingType = 0;

    static void InitFightData();
    static bool FightStateCheckInUpdate();
    static bool IsFightTimeOut();
    // The result state's report call: the same as SendFightResult2Server(false).
    static void RequestFightEnd();
    // The report, once a fight.
    static void SendFightResult2Server(bool isWinner);
    // One step of automatic drop collection for a hero fighting on its own.
    static void ExcuteAutoPickBagCommand();
    static void Release();
    static void OnLoadMonsterHandle() { isMonsterLoaded = true; }

    static inline const ExpActivityXMLInfo* mInfo = nullptr;  // the row of the fight's level
    static inline int32_t mCurGWIndex = 0;                    // the current group in mInfo->npcList
    static inline bool mIsFightInEndProgress = false;          // time up: the collection window is open
    static inline bool mIsFightEnd = false;                    // the report was sent
    static inline float mTimeOutStartTime = 0;
    static inline bool isMonsterLoaded = true;
    static inline float mCurLeftTime = 0;
    static inline float time = 0;  // game time at which the current group was found cleared
    static inline bool isPrepLoad = false;

    // ---- training formations ----
    static constexpr int32_t m_FormationArrCount = 13;
    static ExpActivityData& Instance();
    int32_t get_m_CurTrainingType() const { return m_CurTrainingType; }
    // Stores the type and loads its formation.
    void set_m_CurTrainingType(int32_t type);
    int32_t get_m_CurTrainingLevel() const { return m_CurTrainingLevel; }
    void set_m_CurTrainingLevel(int32_t level) { m_CurTrainingLevel = level; }
    // With the training screen open, its start for the chosen level.
    void GoTrainingField();
    std::string GetLocalDataKeyByType(int32_t type);
    std::string ReadFormationByType(int32_t type);
    void WriteFormationByType(int32_t type, const std::string& strFormation);
    std::string GetDefaultFormation() const;
    // The formation of that type, one entry per slot (null for an empty one); also kept as the
    // current list, and the hero copies refreshed.
    std::vector<std::shared_ptr<CampaignHeroRe>> GetTrainingFormationByType(int32_t type);
    const std::vector<std::shared_ptr<CampaignHeroRe>>& GetCurFormationDataList() const { return m_HeroListInFormation; }
    void UpdateFormationWithUpOperation(int32_t index, int32_t heroId, int32_t type);
    void UpdateFormationWithDownOperation(int32_t index, int32_t type);
    void UpdateFormationWithSwitchOperation(int32_t oriPos, int32_t targetPos, int32_t type);
    // Copies of the player's heroes whose deploy status is their training slot (the main hero
    // 1), so the formation screens never touch the real deployment.
    void RefreshAllHeros(int32_t type);
    const std::vector<std::shared_ptr<HeroDetailRe>>& GetAllHeros(int32_t) const { return m_AllHeroDetailInfoReList; }
    std::shared_ptr<HeroInfoRe> GetHeroInfoReByHeroId(int32_t id) const;
    std::shared_ptr<HeroInfoRe> GetHeroInfoReByHeroNo(int32_t no) const;
    int32_t GetHeroDeployStatusById(int32_t id) const;
    std::shared_ptr<CampaignHeroRe> GetCampaignHeroReInFormationById(int32_t id) const;
    std::shared_ptr<CampaignHeroRe> GetCampaignHeroReInFormationByNo(int32_t no) const;
    static std::shared_ptr<CampaignHeroRe> CollectHeroInfoReById(int32_t heroId, int32_t deployStatus);
    // Back to the start (tests).
    static void Reset();

    std::string m_LocalDataKey;
    std::vector<std::shared_ptr<CampaignHeroRe>> m_HeroListInFormation;
    std::vector<std::shared_ptr<HeroDetailRe>> m_AllHeroDetailInfoReList;
    int32_t m_CurTrainingLevel = 0;

private:
    int32_t TypeOf(int32_t type) const { return type == -1 ? m_CurTrainingType : type; }
    // Reads the type's text; when it has exactly thirteen fields, edits them, puts the main
    // hero back into slot 1, writes the text and reloads the current type.
    template <class Edit>
    void EditFormation(int32_t type, Edit edit);
    static inline std::shared_ptr<IntoFightResp> fightResp;
};

}  // namespace game
