#pragma once
// AdvancedEquipTipData: process-wide state shared by screens that do not know each other.
// - The better-equipment offer: the equipment slot types (the Equip row's Type as decimal
//   text) for which a better piece than the main hero's was gained since the offer was last
//   made, and one flag per screen that hands out items.
// - The awakening errand: the hero screens to reopen when the player comes back from fetching
//   an awakening material.
// All state is static. It survives scene changes; the role-cache clear resets it
// (ResetForRoleChange), so one role's errand or offer never reaches the next role's city.
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class AdvancedEquipTipData {
public:
    AdvancedEquipTipData() = delete;

    // The list itself, created empty on first use and never replaced.
    static std::vector<std::string>& get_TypeList();

#define GAME_TIP_FLAG(Name)                    \
    static bool get_##Name() { return Name(); } \
    static void set_##Name(bool value) { Name() = value; }
    // Better equipment came from: a battle result, a chest, a mail attachment, a task, a gift
    // package, an activity, the shop, a chip composition, an activity prize.
    GAME_TIP_FLAG(BRSuccessEquipFlag)
    GAME_TIP_FLAG(GetEquipFormChest)
    GAME_TIP_FLAG(GetEquipFromMail)
    GAME_TIP_FLAG(GetEquipFromTask)
    GAME_TIP_FLAG(GetEquipFromGiftPackage)
    GAME_TIP_FLAG(GetEquipFromActivity)
    GAME_TIP_FLAG(GetEquipFromShop)
    GAME_TIP_FLAG(GetEquipFromChipCompose)
    GAME_TIP_FLAG(GetEquipFromActivityPrize)
    // The errand: under way; a battle ended or the world map opened meanwhile.
    GAME_TIP_FLAG(IsGetRouseItem)
    GAME_TIP_FLAG(IsChangeCity)
#undef GAME_TIP_FLAG

    // The hero whose screens are reopened.
    static int32_t get_OtherHeroNo() { return State().otherHeroNo; }
    static void set_OtherHeroNo(int32_t value) { State().otherHeroNo = value; }
    // The equipment type the awakening compose screen shows.
    static uint8_t get_EquipType() { return State().equipTye; }
    static void set_EquipType(uint8_t value) { State().equipTye = value; }
    // The screen left: 1 the hero soul screen, 2 the awakening compose screen, 0 none.
    static uint8_t get_FromType() { return State().fromType; }
    static void set_FromType(uint8_t value) { State().fromType = value; }
    // For FromType 1 the soul item's number; for 2 item numbers joined by ",". Absent at start.
    static const std::optional<std::string>& get_MaterialSequence() { return State().materialSequence; }
    static void set_MaterialSequence(std::optional<std::string> value) { State().materialSequence = std::move(value); }

    // Ends an errand: IsGetRouseItem, IsChangeCity, MaterialSequence, OtherHeroNo, FromType,
    // EquipType back to their start values, in that order.
    static void ResetGetAwakenMaterial();
    // Back to the start: the errand ended, the offer's nine flags off, the type list emptied.
    // Called by the role-cache clear on log-out, role change and forced re-login.
    static void ResetForRoleChange();

private:
    struct Fields {
        bool BRSuccessEquipFlag = false;
        bool GetEquipFormChest = false;
        bool GetEquipFromMail = false;
        bool GetEquipFromTask = false;
        bool GetEquipFromGiftPackage = false;
        bool GetEquipFromActivity = false;
        bool GetEquipFromShop = false;
        bool GetEquipFromChipCompose = false;
        bool GetEquipFromActivityPrize = false;
        bool IsGetRouseItem = false;
        bool IsChangeCity = false;
        int32_t otherHeroNo = 0;
        uint8_t equipTye = 0;
        uint8_t fromType = 0;
        std::optional<std::string> materialSequence;
    };
    static Fields& State();
#define GAME_TIP_FIELD(Name) \
    static bool& Name() { return State().Name; }
    GAME_TIP_FIELD(BRSuccessEquipFlag)
    GAME_TIP_FIELD(GetEquipFormChest)
    GAME_TIP_FIELD(GetEquipFromMail)
    GAME_TIP_FIELD(GetEquipFromTask)
    GAME_TIP_FIELD(GetEquipFromGiftPackage)
    GAME_TIP_FIELD(GetEquipFromActivity)
    GAME_TIP_FIELD(GetEquipFromShop)
    GAME_TIP_FIELD(GetEquipFromChipCompose)
    GAME_TIP_FIELD(GetEquipFromActivityPrize)
    GAME_TIP_FIELD(IsGetRouseItem)
    GAME_TIP_FIELD(IsChangeCity)
#undef GAME_TIP_FIELD
};

}  // namespace game
