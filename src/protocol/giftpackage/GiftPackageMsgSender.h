#pragma once
// The gift-package requests: the four family queries (wait panel when asked), the sign-in and
// the three take requests (wait panel opened).
#include <cstdint>

namespace game {

class GiftPackageMsgSender {
public:
    static void SignInPackage_QuerySignIn(bool needShowLoadingUI);                    // 0xCC01, head only
    static void SignInPackage_DoSignIn(int32_t day, int32_t isRemedy, int32_t isVip);  // 0xCC03
    static void LoginPackage_QuerySevenDayLogin(bool needShowLoadingUI);              // 0xCC05, head only
    static void LoginPackage_RewardSevenDayLogin(int32_t no);                         // 0xCC07
    static void LevelPackage_QueryLevelGift(bool needShowLoadingUI);                  // 0xCC31, head only
    static void LevelPackage_RequestGetLevelGift(int32_t no);                         // 0xCC33
    static void OnlinePackage_QueryPackage(bool needShowLoadingUI);                   // 0xB105, head only
    // 0xB107. Only sends: the gift is marked taken by the award reply's handler on success, so
    // a failed send or an error reply never shows an unclaimed gift as taken. The wait panel is
    // opened for the send and closed right after it.
    static void OnlinePackage_AwardPackage(int32_t no);
};

}  // namespace game
