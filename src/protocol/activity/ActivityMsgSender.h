#pragma once
// The activity queries. Each opens the network wait panel unless its flag is false.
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
};

}  // namespace game
