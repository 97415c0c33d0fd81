#pragma once
// CampaignShopUIPanel: the exchange shop of the campaign currency (prefab "CampaignShopUIPanel"),
// store type 2 of the shared store messages. The store receiver opens it on the first store
// reply of type 2 and refills it in place on each later one (slots reused by position, named
// after their store item id once filled); purchases change the kept reply and their slot; the
// refresh count-down asks for store 2 again when it runs out. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace game {

class QueryStoreResp;
class BuyResp;

class CampaignShopUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "CampaignShopUIPanel";
    static constexpr uint8_t kStoreType = 2;
    static constexpr int kNameUnits = 5;       // a goods name is cut to this many UTF-16 units
    static constexpr int kNameBgPerUnit = 15;  // the name background grows this much per unit above 4

    static CampaignShopUIPanel* Instance();

    // Looks up the widgets and binds close and refresh (spelled so: the receiver calls it).
    void InitCommponent();
    // Fills the shop from a store reply of type 2.
    void InitData(std::shared_ptr<QueryStoreResp> reply);
    // Applies a purchase of store 2: the currency, the slot's units left, the gained-item window.
    void BuySuccess(std::shared_ptr<BuyResp> reply);

    void ResetItem();
    void InitEventListener();
    void UnEventListener();
    void OnExchangeHandle(engine::GameObject* go);
    void OnRefreshHandle(engine::GameObject* go);
    void OnCloseHandle(engine::GameObject* go);
    void CloseUI();

    // The name a goods slot shows: its first five UTF-16 units.
    static std::string CutName(const std::string& name);

    void Awake() override;
    void OnDestroy() override;

    engine::Ref<engine::GameObject> labelCurrCoin, btnClose, itemObj, labelRemainTime, btnRefresh;
    engine::Ref<engine::Transform> itemObjGrid;
    std::vector<engine::Ref<engine::GameObject>> btnList;
    std::shared_ptr<QueryStoreResp> resp;

private:
    bool initialised_ = false;
};

}  // namespace game
