#pragma once
// GuildUIPanel: the guild screen. So far the least the store receiver calls: the screen while
// it exists, the guild store's offer it is given and the purchases made in it, kept as given.
// Its tabs, layout and requests come with the guild screen's work.
#include <cstdint>
#include <memory>
#include <vector>

#include "features/shop/StoreShelf.h"
#include "platform/engine/Behaviour.h"

namespace game {

class QueryStoreResp;

class GuildUIPanel : public engine::Behaviour {
public:
    static GuildUIPanel* Instance();

    void ShowShopInfo(std::shared_ptr<QueryStoreResp> reply) { shelf.Keep(std::move(reply)); }
    void BuySuccess(uint8_t storeType, int32_t storeItemId, int32_t buyNum);

    void Awake() override;
    void OnDestroy() override;

    struct Bought {
        uint8_t storeType;
        int32_t storeItemId;
        int32_t buyNum;
    };
    StoreShelf shelf;
    std::vector<Bought> bought;
};

}  // namespace game
