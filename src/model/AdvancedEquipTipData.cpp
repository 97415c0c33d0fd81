#include "model/AdvancedEquipTipData.h"

namespace game {

AdvancedEquipTipData& AdvancedEquipTipData::Instance() {
    static AdvancedEquipTipData instance;
    return instance;
}

}  // namespace game
