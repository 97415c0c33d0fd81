#pragma once
// FightMsgSender: the fight-side query and the fight-report operations of the game server.
// Only the side query sends anything (never for NEWPVP_ATTACK); the reports are kept as named
// operations that send nothing. Nothing calls them yet. Static, main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/BattleEnums.h"
#include "protocol/training/DeployType.h"

namespace game {

class MessageBody;
struct WarriorData;

class FightMsgSender {
public:
    // 0xAA03 {deployType}, without the wait indicator; NEWPVP_ATTACK sends nothing.
    // `rivalInfo` is not used.
    static void FightSideInfoQuery(DeployType deployType, const std::shared_ptr<MessageBody>& rivalInfo = nullptr);

    // Send nothing.
    static void EnsureFormat(DeployType deployType, int32_t formatNo, const std::vector<int64_t>& roleIdList,
                             const std::vector<int64_t>& idList, const std::vector<int32_t>& deployPosList,
                             const std::vector<int32_t>& formatPosList);
    static void FightEnd();
    static void AttackVerify(int32_t attackType, int64_t attackId, ESide attackSide, int64_t defendId,
                             ESide defendSide, float hurt, float curHp, int32_t skillNo,
                             const std::vector<int64_t>& jiansheList);
    static void DebugFightInfo(int32_t type, const WarriorData* caster, const WarriorData* target,
                               const std::vector<float>& probGroup, float hurt);
    static void DebugSkillFightInfo(int32_t type, const WarriorData* caster, const WarriorData* target,
                                    int32_t skillNo, int32_t skillLv, const std::vector<float>& probGroup, float hurt);
    static void ShowNextWave();
    static void ShowNextRound(int32_t nextRoundNo);

    static inline bool receiveNextWave = true;             // not read
    static inline std::vector<int64_t> attackReqList;      // not read
};

}  // namespace game
