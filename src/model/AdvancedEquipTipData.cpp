#include "model/AdvancedEquipTipData.h"

#include <charconv>

#include "core/Logger.h"
#include "model/HeroData.h"
#include "platform/engine/GameObject.h"
#include "net/records/HeroRecords.h"

namespace game {

AdvancedEquipTipData::Fields& AdvancedEquipTipData::State() {
    static Fields fields;
    return fields;
}

std::vector<std::string>& AdvancedEquipTipData::get_TypeList() {
    static std::vector<std::string> typeList;
    return typeList;
}

void AdvancedEquipTipData::ResetGetAwakenMaterial() {
    set_IsGetRouseItem(false);
    set_IsChangeCity(false);
    set_MaterialSequence(std::nullopt);
    set_OtherHeroNo(0);
    set_FromType(0);
    set_EquipType(0);
}

void AdvancedEquipTipData::ResetForRoleChange() {
    ResetGetAwakenMaterial();
    Fields& f = State();
    f.BRSuccessEquipFlag = f.GetEquipFormChest = f.GetEquipFromMail = f.GetEquipFromTask = false;
    f.GetEquipFromGiftPackage = f.GetEquipFromActivity = f.GetEquipFromShop = false;
    f.GetEquipFromChipCompose = f.GetEquipFromActivityPrize = false;
    get_TypeList().clear();
}

}  // namespace game
