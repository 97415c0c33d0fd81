#pragma once
// GiftPackageMsgSender: the gift-package requests to the game server. Static, main thread. So
// far the four family queries (sign-in, seven-day log-in, level and online gifts), each head
// only, with the wait indicator when asked.
namespace game {

class GiftPackageMsgSender {
public:
    static void SignInPackage_QuerySignIn(bool needShowLoadingUI);        // 0xCC01
    static void LoginPackage_QuerySevenDayLogin(bool needShowLoadingUI);  // 0xCC05
    static void LevelPackage_QueryLevelGift(bool needShowLoadingUI);      // 0xCC31
    static void OnlinePackage_QueryPackage(bool needShowLoadingUI);       // 0xB105
};

}  // namespace game
