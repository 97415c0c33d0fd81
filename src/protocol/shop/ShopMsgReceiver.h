#pragma once
// ShopMsgReceiver: the five store replies, registered when it wakes and kept for the run. Each
// reply goes to every open screen it concerns (the store window, the guild screen, the arena
// and real-time arena store tabs, the campaign store, the melting exchange); a real-time arena
// store reply is kept in SyncPvpData also while its screen is closed, and a campaign store
// reply opens that store when it is closed. A normal store reply (type 4) starts the count-down
// to its automatic refresh (NotifyManager::mNormalShopRefreshTime, one "NormalShopRefreshTime"
// timer of 5 s) that asks for the store again once it falls below 0. The replies of the
// purchasable shops' pair leave the wait indicator alone: their requests do not open it.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class ShopMsgReceiver : public engine::Behaviour {
public:
    static constexpr const char* kRefreshTimer = "NormalShopRefreshTime";

    void Awake() override;

    static void OnRespQueryStore(int32_t id, const void* sender, std::shared_ptr<MessageBody> args);
    static void OnRespRefreshStore(int32_t id, const void* sender, std::shared_ptr<MessageBody> args);
    static void OnRespBuyStore(int32_t id, const void* sender, std::shared_ptr<MessageBody> args);
    static void OnRespQueryStoreOpen(int32_t id, const void* sender, std::shared_ptr<MessageBody> args);
    static void OnRespBuyShop(int32_t id, const void* sender, std::shared_ptr<MessageBody> args);

    // The count-down's tick: 5 s less; below 0 the normal store is asked for again and the
    // timer goes.
    static void NormalShopRefreshTime();

    // Whole seconds from `now` to `refreshTime` (server milliseconds), truncated toward zero.
    // The difference is taken in 64 bits and held to the 32-bit range first, so a time weeks
    // away gives a long count-down instead of a wrapped one.
    static int32_t SecondsUntil(int64_t refreshTime, int64_t now);
};

}  // namespace game
