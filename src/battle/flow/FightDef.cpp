/*
 * Answers fixed questions about army kinds and table rows: combo timings, soldier numbers and
 * counts, and which kind a row's type stands for. The timing methods share one path, in which
 * Combo picks the table for the kind and Pick takes the entry for the blow. The row lookups also
 * remember which missing numbers they have warned of, and that memory lasts until ResetWarnedRows.
 */
#include "battle/flow/FightDef.h"

#include <array>
#include <set>

#include "platform/engine/Debug.h"
#include "tables/BattleRows.h"
#include "tables/HeroRows.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

using Row = std::array<float, 4>;

// Each row holds one time for each blow of the combo, the first blow at index 0.
struct ComboTimes {
    Row block, hurt, full;
};

const ComboTimes& Combo(EMiliType miliType) {
    static const ComboTimes spear{{0.33f, 0.4f, 0.35f, 0.9f}, {0.1f, 0.1f, 0.16f, 0.5f}, {0.96f, 0.96f, 1.1f, 1.36f}};
    static const ComboTimes sword{{0.33f, 0.4f, 0.35f, 0.6f}, {0.1f, 0.1f, 0.16f, 0.5f}, {0.83f, 0.96f, 1.03f, 1.36f}};
    static const ComboTimes archer{{0.24f, 0.24f, 0.45f, 0.9f}, {0.24f, 0.24f, 0.45f, 0.9f}, {0.5f, 0.5f, 0.86f, 1.1f}};
    static const ComboTimes adviser{{0.33f, 0.33f, 0.5f, 0.9f}, {0.33f, 0.33f, 0.5f, 0.9f}, {0.5f, 0.5f, 0.8f, 1.1f}};
    // Kinds without a table of their own have three blows, so the fourth entry is 0.
    static const ComboTimes other{{0.4f, 0.4f, 0.85f, 0}, {0.4f, 0.4f, 0.85f, 0}, {0.4f, 0.4f, 0.85f, 0}};
    switch (miliType) {
        case EMiliType::MT_QiangBing: return spear;
        case EMiliType::MT_DaoDunBing: return sword;
        case EMiliType::MT_GongBing: return archer;
        case EMiliType::MT_MouShi: return adviser;
        default: return other;
    }
}

// Blows count from 1, and a count outside 1 to 4 gives 0 instead of reading past the row. For the
// sword table, blow 3 gives block 0.35, hurt 0.16 and full 1.03.
float Pick(const Row& row, int loopCount) {
    return loopCount >= 1 && loopCount <= 4 ? row[static_cast<size_t>(loopCount - 1)] : 0.0f;
}

}  // namespace

namespace {
// The numbers warned so far, once each a run.
struct WarnedRows {
    std::set<int32_t> heroes, npcs;
};
WarnedRows& Warned() {
    static WarnedRows warned;
    return warned;
}
}  // namespace

const HeroInfo& FightDef::BattleHeroRow(int32_t heroNo) {
    if (const HeroInfo* row = XmlFile::Instance().GetHeroInfo(heroNo)) return *row;
    // The defaults are static because the method returns a reference, which must outlive the call.
    static const HeroInfo defaults;
    // A warning, not a debug line: a release client must say why an army looks bare.
    if (Warned().heroes.insert(heroNo).second)
        engine::Debug::LogWarning("battle: no Hero row " + std::to_string(heroNo) + "; its army fights on the defaults");
    return defaults;
}

bool FightDef::BattleNpcRowKnown(int32_t npcNo) {
    // The row's own number is compared because the lookup gives a row to read in any case. 0 is
    // refused beforehand, so a row numbered 0 cannot pass as known.
    if (npcNo != 0 && XmlFile::Instance().GetNewNpcInfo(npcNo).No == npcNo) return true;
    if (Warned().npcs.insert(npcNo).second)
        engine::Debug::LogWarning("battle: no NPC row " + std::to_string(npcNo) + "; that army is left out");
    return false;
}

void FightDef::ResetWarnedRows() { Warned() = WarnedRows(); }

EMiliType FightDef::chargeType(const HeroInfo& hero) {
    // Hero rows may name kinds 1 to 6 and NPC rows 1 to 16. The range is checked before the cast,
    // and a number outside it counts as a building.
    return hero.Type >= 1 && hero.Type <= 6 ? static_cast<EMiliType>(hero.Type) : EMiliType::MT_Building;
}

EMiliType FightDef::chargeTypeByNpcInfo(const NewNpcInfo& npc) {
    return npc.Type >= 1 && npc.Type <= 16 ? static_cast<EMiliType>(npc.Type) : EMiliType::MT_Building;
}

std::string FightDef::GetSoldierNoByMiliType(EMiliType miliType) {
    switch (miliType) {
        case EMiliType::MT_QiBing: return "33100003";
        case EMiliType::MT_QiangBing: return "33100002";
        case EMiliType::MT_DaoDunBing: return "33100001";
        case EMiliType::MT_GongBing:
        // Both archer kinds share one soldier number.
        case EMiliType::MT_GongBingJianTa: return "33100004";
        case EMiliType::MT_MouShi: return "33100006";
        default: return "";
    }
}

int FightDef::GetSoldierNumByMiliType(EMiliType miliType) {
    int kind = static_cast<int>(miliType);
    // Kinds 1 to 5 and MT_GongBingJianTa get six soldiers, the rest none.
    return (kind >= 1 && kind <= 5) || miliType == EMiliType::MT_GongBingJianTa ? 6 : 0;
}

float FightDef::LoopAttackCountMax(EMiliType miliType) {
    int kind = static_cast<int>(miliType);
    // BuffService::attackTrigger repeats this split for its push on the last blow, so a change
    // here must be made there too.
    return kind >= 2 && kind <= 5 ? 4.0f : 3.0f;
}

float FightDef::LoopAttackBlockTime(EMiliType miliType, int loopCount) {
    return Pick(Combo(miliType).block, loopCount);
}

float FightDef::LoopAttackHurtPointTime(EMiliType miliType, int loopCount) {
    return Pick(Combo(miliType).hurt, loopCount);
}

float FightDef::LoopAttackFullTime(EMiliType miliType, int loopCount) {
    return Pick(Combo(miliType).full, loopCount);
}

}  // namespace game
