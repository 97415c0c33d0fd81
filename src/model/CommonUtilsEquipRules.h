#pragma once
// CommonUtilsEquipRules: the equipment rules many features share: fight values, the comparison
// of a piece with the main hero's and the order of equipment lists. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

struct CommonProperty;
class EquipDetailRe;

class CommonUtilsEquipRules {
public:
    using EquipList = std::vector<std::shared_ptr<EquipDetailRe>>;
    // Fight value of an attribute set (single precision, halves rounded away from zero):
    // Hp/10 + SoldierHP/10 + Attack + MagicAttack + Ad + MagicDef + half the hit-rate sum +
    // 10 x the skill levels. skillLvList may be null.
    static int32_t CalculateFightValue(const CommonProperty& property,
                                       const std::vector<int32_t>* skillLvList);
    // Fight value of an Equip row with its extra attributes, plus 10 x Character squared; 0
    // without a row.
    static int32_t CalcEquipFightValue(int32_t equipNo);
    // A piece just gained beats the main hero's piece of its slot (or the slot is empty): its
    // slot type joins AdvancedEquipTipData's list (once) and the result is true.
    static bool CompareEquipVsHeroEquiped(int32_t equipNo);
    // The decimal text of `type` is in AdvancedEquipTipData's list.
    static bool CheckTypeExistInTypeList(int32_t type);
    // The pieces grouped by their row's Quality, 6 down to 1, each group by slot type; pieces
    // of another quality, and pieces without a row (logged), are dropped.
    static EquipList ClassfyEquipByQuality(const EquipList& equipList);
    // Ascending equipType: 1 when a's is greater, -1 when smaller, 0 when equal.
    static int SortEquipByType(const EquipDetailRe& a, const EquipDetailRe& b);
};

}  // namespace game
