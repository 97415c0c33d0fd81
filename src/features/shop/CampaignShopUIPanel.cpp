#include "features/shop/CampaignShopUIPanel.h"

#include "net/records/StoreRecords.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CampaignShopUIPanel);

namespace {
CampaignShopUIPanel* gInstance = nullptr;
}

CampaignShopUIPanel* CampaignShopUIPanel::Instance() { return gInstance; }

void CampaignShopUIPanel::Awake() { gInstance = this; }

void CampaignShopUIPanel::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

void CampaignShopUIPanel::InitData(std::shared_ptr<QueryStoreResp> reply) { shelf.Keep(std::move(reply)); }

void CampaignShopUIPanel::BuySuccess(std::shared_ptr<BuyResp> reply) {
    if (!reply) return;
    shelf.ApplySource(reply->getSourceType(), reply->getSourceChange());
    shelf.AddBought(reply->getStoreType(), reply->getStoreItemId(), reply->getBuyNum());
    purchases.push_back(std::move(reply));
}

}  // namespace game
