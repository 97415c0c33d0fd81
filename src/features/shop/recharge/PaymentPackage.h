#pragma once
// PaymentPackage: the recharge tab of the shop window ("RealPanel/Common/0_ChongZhi"). While it
// is entered it listens to the recharge list of ShopPaymentData and rebuilds its rows on every
// list event: the old rows are destroyed, each product is a clone of "Scroll View/Item" under
// "Scroll View/ItemGrid" named by its place in the list from 1, at least two digits ("01" ...
// "10"), shown by its PaymentItemShow. Entering asks for the list (cached, else 0xA581 behind
// the wait panel). Main thread only.
#include <string>

#include "features/shop/packages/PackagesUIPanel.h"
#include "model/ShopPaymentData.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}
namespace widgets {
class UIGrid;
class UIPanel;
}  // namespace widgets

namespace game {

class PaymentPackage : public BasePackage {
public:
    void Init(PackagesUIPanel* host, const std::string& strTabsBtnPath) override;
    void RegisterEventHandler() override;
    void UnRegisterEventHandler() override;
    void SendQueryMsgToServer() override;
    // Finds the scroll area, the grid and the template; the first missing path is logged.
    bool InitUIElements();
    // Rebuilds the rows from the list.
    void Init(ShopPaymentData::PackageList& dataList);

    // The row name of list place `i` (from 0).
    static std::string RowName(size_t i);

private:
    engine::Ref<widgets::UIPanel> m_ScrollPanel;
    engine::Ref<widgets::UIGrid> m_ItemGrid;
    engine::Ref<engine::GameObject> m_ItemPrefab;
};

}  // namespace game
