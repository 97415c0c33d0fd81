#include "features/shop/ShopPanel.h"

#include "net/records/StoreRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShopPanel);

namespace {
ShopPanel* gInstance = nullptr;
int32_t gShopType = 0;
}  // namespace

void ShopPanel::SetShopType(int32_t type) { gShopType = type; }
int32_t ShopPanel::GetShopType() { return gShopType; }

void ShopPanel::OnCloseHandler(engine::GameObject*) {
    if (UIMgr* mgr = UIMgr::Instance(); mgr && mgr->GetOpenUI("ShopPanel"))
        mgr->CloseUI("ShopPanel");
    else
        engine::Destroy(gameObject());
}

ShopPanel* ShopPanel::Instance() { return gInstance; }

void ShopPanel::Awake() {
    gInstance = this;
    // The window's close button, when the prefab has one.
    if (engine::Transform* close = transform()->Find("RealPanel/BtnClose"))
        widgets::UIEventListener::Get(close->gameObject())->onClick +=
            widgets::UIEventListener::VoidDelegate::Handler(this, [this](engine::GameObject* go) { OnCloseHandler(go); });
}

void ShopPanel::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

void ShopPanel::QueryStoreSuccess(std::shared_ptr<QueryStoreResp> reply) { shelf.Keep(std::move(reply)); }

void ShopPanel::UpdateOtherShopSource(int32_t storeType, uint8_t sourceType, int32_t sourceChange) {
    shelf.ApplySource(sourceType, sourceChange, storeType);
}

void ShopPanel::SetQueryResp(std::shared_ptr<BuyResp> reply) {
    if (!reply) return;
    shelf.ApplySource(reply->getSourceType(), reply->getSourceChange());
    lastBuy = std::move(reply);
}

void ShopPanel::BuySuccess(uint8_t storeType, int32_t storeItemId, int32_t buyNum) {
    bought.push_back({storeType, storeItemId, buyNum});
    shelf.AddBought(storeType, storeItemId, buyNum);
}

void ShopPanel::BuyShopSuccess(uint8_t shopType, uint8_t sourceType, int32_t sourceChange) {
    shopsBought.push_back(shopType);
    shelf.ApplySource(sourceType, sourceChange);
}

}  // namespace game
