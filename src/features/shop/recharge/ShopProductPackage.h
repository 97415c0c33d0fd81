#pragma once
// ShopProductPackage: the item shop tab of the shop window ("RealPanel/Common/1_DaoJu"), selling
// the server's sale boxes. Every entry of the tab asks for the boxes (0xA587, then the wait
// panel) and rebuilds all rows from the reply; a row, a clone of "Scroll View/Item" under
// "Scroll View/ItemGrid" named by its box id, shows the name, the price, "总共可购买{0}个" with
// what is left and the contents ("name" "X" count " " per entry); its button ("GetBtn") buys one
// at once (0xA589, no confirmation, no wait panel) and is disabled with a grey caption when none
// is left; its icon opens the contents in "PackageDetailPanel". An empty reply shows the label
// "Label" ("Item_shopnon") and leaves earlier rows. A purchase reply updates its row in place.
//
// The two replies (0xA588, 0xA590) are registered by Init and removed when the tab is destroyed,
// so a reply after the window closed reaches nothing. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "features/shop/packages/PackagesUIPanel.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}
namespace widgets {
class UILabel;
}

namespace game {

class MessageBody;
class QuerySaleBoxRe;

class ShopProductPackage : public BasePackage {
public:
    void Init(PackagesUIPanel* host, const std::string& strTabsBtnPath) override;
    // 0xA587 with no body, then the wait panel.
    void SendQueryMsgToServer() override;
    void FindObjects();
    void GetShopItemResp(int32_t msgId, const void* sender, std::shared_ptr<MessageBody> args);
    void ShowItemView();
    void UpdateShopItemResp(int32_t msgId, const void* sender, std::shared_ptr<MessageBody> args);
    void ShowBoxDetail(engine::GameObject* go);
    void Buy(engine::GameObject* go);

    // Removes the two reply handlers. The tab's own destruction does it, and so does the
    // window's, for a tab never shown (its object never woke, so it gets no OnDestroy).
    static void RemoveMessages();
    void OnDestroy() override;

    const std::vector<std::shared_ptr<QuerySaleBoxRe>>& shopItems() const { return m_ShopItemList; }

private:
    engine::Ref<engine::GameObject> m_ItemGrid;
    engine::Ref<engine::GameObject> m_Item;
    engine::Ref<widgets::UILabel> m_ShopMask;
    std::vector<std::shared_ptr<QuerySaleBoxRe>> m_ShopItemList;
    bool registered_ = false;
};

}  // namespace game
