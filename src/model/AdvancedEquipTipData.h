#pragma once
// AdvancedEquipTipData: the equipment slot types (the Equip row's Type as decimal text) for
// which a better piece than the main hero's was gained since the better-equipment offer was
// last made. Not cleared on log-out. Main thread only.
#include <string>
#include <vector>

namespace game {

class AdvancedEquipTipData {
public:
    static AdvancedEquipTipData& Instance();
    // The list itself, created empty on first use and never replaced.
    std::vector<std::string>& get_TypeList() { return typeList; }

private:
    AdvancedEquipTipData() = default;
    std::vector<std::string> typeList;
};

}  // namespace game
