/*
 * Holds the single fight record and clears it at two depths: ResetFightData empties what one
 * battle filled, and Reset does that first, then clears the values that outlast a battle and the
 * notes of what was already logged.
 */
#include "battle/flow/FightData.h"

#include "battle/flow/FightDef.h"
#include "core/Logger.h"
#include "platform/engine/GC.h"
#include "platform/engine/Resources.h"
#include "net/records/FightServerRecords.h"
#include "startup/ResourcesManager.h"

namespace game {

FightData& FightData::Instance() {
    static FightData instance;
    return instance;
}

bool FightData::AddBirthPoint(const std::string& key, engine::Vector3 position) {
    // emplace leaves a key that is already there untouched and reports it in second.
    if (!birthPoint.emplace(key, position).second) {
        Logger::LogError("spawn point key met twice, the first kept: " + key);
        return false;
    }
    return true;
}

void FightData::ResetFightData() {
    blueWarriorList.clear();
    redWarriorList.clear();
    birthPoint.clear();
    m_lFightId = 0;
    m_bIsAutoFighting = false;
    gameMap.reset();
    landMapData.reset();
    Time = 0;
    FightUsedTime = 0;
    // The cached prefabs are dropped before the unload, so that the cache no longer keeps them in
    // use.
    ResourcesManager::get_Instance().ClearResourcePrefab();
    engine::Resources::UnloadUnusedAssets();
    engine::GC::Collect();
}

void FightData::Reset() {
    FightData& d = Instance();
    d.ResetFightData();
    d.m_sMapNo.clear();
    d.m_nBattleId = 0;
    d.m_nBattleState = 0;
    d.QuickMoveCDTime = 0;
    d.type = FightType::FIGHT_TYPE_NONE;
    d.isPvpEnd = false;
    d.pvpGameOverData.reset();
    d.panelFromBattleFail.clear();
    WarriorData::ResetLoggedIds();
    FightDef::ResetWarnedRows();
}

}  // namespace game
