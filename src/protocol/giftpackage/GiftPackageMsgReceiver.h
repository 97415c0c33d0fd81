#pragma once
// GiftPackageMsgReceiver: the eight gift-package replies, registered from Awake to OnDestroy.
// Every handler closes the wait panel; a result other than 1 shows the game-error text and
// leaves the gift model alone, a success hands the reply to GiftPackagesData. The receiver's
// object also carries the online-time counter (OnlinePackageTimer), added in Awake.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class GiftPackageMsgReceiver : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void InitNetMessage();

    static void SignInPackage_OnRespDoSignIn(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void SignInPackage_OnRespQuerySignIn(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespQuerySevenDayLogin(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespRewardCheckIn7Day(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespQueryLevelGift(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespGetLevelGift(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnResponed_Query_OnlinePackage(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // The online gift is marked taken only here, on success: until the server confirms, it
    // stays claimable.
    static void OnRespond_Award_OnlinePackage(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
};

}  // namespace game
