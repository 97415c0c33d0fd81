#pragma once
// The activity queries and awards. Each opens the network wait panel unless its flag is false;
// the awards and the plan purchase always open it.
#include <cstdint>

namespace game {

class ActivityMsgSender {
public:
    // 0xB101: actType 1 first charge, 2 phone binding.
    static void Request_Query_FirstCharge(uint8_t actType, bool needShowLoading);
    static void Request_Query_SevenDays(bool needShowLoadingUI);           // 0xB117, head only
    static void Request_Query_PersistentActivity(bool needShowLoadingUI);  // 0xB121, head only
    static void Query_OnOff_State_Request(bool needShowLoadingUI);         // 0xB125, head only
    static void Query_Package_Request(int32_t actNo, bool needShowLoadingUI);  // 0xB127

    static void Request_Award_FirstCharge(uint8_t actType);           // 0xB103
    static void Request_Award_SevenDays(uint8_t day, int32_t no);     // 0xB119
    static void Request_Award_PersistentActivity(int32_t no);         // 0xB123
    static void Request_BuyPlan_PersistentActivity();                 // 0xB131, head only
    static void Award_Package_Request(int32_t actNo, uint8_t rewardNo);  // 0xB129; 0 draws
};

}  // namespace game
