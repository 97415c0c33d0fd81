#pragma once
// CampaignShopUIPanel: the campaign store ("CampaignShopUIPanel"). So far the least the store
// receiver calls: the screen while it exists, its set-up, the offer it is given and the
// purchases made, kept as given. Its layout and buttons come with the campaign store's work.
#include <memory>
#include <vector>

#include "features/shop/StoreShelf.h"
#include "platform/engine/Behaviour.h"

namespace game {

class QueryStoreResp;
class BuyResp;

class CampaignShopUIPanel : public engine::Behaviour {
public:
    static CampaignShopUIPanel* Instance();

    void InitCommponent() { ++setUps; }
    void InitData(std::shared_ptr<QueryStoreResp> reply);
    void BuySuccess(std::shared_ptr<BuyResp> reply);

    void Awake() override;
    void OnDestroy() override;

    int setUps = 0;
    StoreShelf shelf;
    std::vector<std::shared_ptr<BuyResp>> purchases;
};

}  // namespace game
