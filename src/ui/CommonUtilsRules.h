#pragma once
// CommonUtilsRules: the game rules many features share that may show a tip or a panel: the chance
// test, the requirement check and the better-equipment search and offer. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct ConditionInfo;

class CommonUtilsRules {
public:
    // A chance d in [0, 1]: true when one draw of engine::Random::Range(0, 1000000) is below
    // d x 1,000,000 truncated; below 0 (or NaN) never, 1 and above always.
    static bool isGetRank(double d);
    // The requirement against the logged-in role, in the order role level (skipped at 0), gold,
    // money, cross-server money, exploit, stamina, VIP level; the first one above the current
    // value fails (equal passes) and, with showDialogIfNot, shows its tip. Null is met.
    static bool IsMeetCondition(const ConditionInfo* condition, bool showDialogIfNot);
    // The keyword of a condition type code ("money" for 1 ...); the empty text for other codes.
    static std::string GetConditionType(int32_t type);
    // Bag equipment ids ("," between them) better than the main hero's: see the rules in the
    // source. typeList may be null; when given, it is also the pending list and may grow.
    static std::string CheckAdvancedEquipThanHeroEquiped(bool checkAll, std::vector<std::string>* typeList);
    // The better-equipment offer: after the tutorial's end, the pieces of
    // CheckAdvancedEquipThanHeroEquiped(false, typeList) in "AdvancedEquipPanel".
    static void GetAdvancedEquip(std::vector<std::string>* typeList);
};

}  // namespace game
