/*
 * Keeps a grid of product rows in step with the shared recharge list. The Init that takes the host
 * finds the grid and the row template once; the Init that takes a list rebuilds the rows and runs
 * as an event handler. SendQueryMsgToServer returns no list itself: the answer arrives through
 * that event, so the handler has to be registered before the query or the list goes unheard.
 */
#include "features/shop/recharge/PaymentPackage.h"

#include <cstdio>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "features/shop/recharge/PaymentItemShow.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIPanel.h"
#include "protocol/shop/ShopPaymentDataRequests.h"
#include "ui/CommonUtilsDisplay.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PaymentPackage);

namespace {

// Rows are named with digits, so no row matches this name and the clearing removes them all.
constexpr const char* kKeepNone = "XXOO";

using UpdateHandler = ShopPaymentData::PaymentPackage_UpdateData::Handler;

// The cast picks the list overload, as two methods are named Init. Adding and removing both go
// through here, so they name the same handler.
UpdateHandler ListHandler(PaymentPackage* tab) {
    return UpdateHandler(tab, static_cast<void (PaymentPackage::*)(ShopPaymentData::PackageList&)>(&PaymentPackage::Init));
}

}  // namespace

// Two digits are a minimum, not a limit: place 0 gives "01" and place 99 gives "100". The buffer
// holds the 20 digits of the largest 64-bit value.
std::string PaymentPackage::RowName(size_t i) {
    char text[24];
    std::snprintf(text, sizeof text, "%02zu", i + 1);
    return text;
}

void PaymentPackage::Init(PackagesUIPanel* host, const std::string& strTabsBtnPath) {
    // A failed lookup doesn't stop the tab; the list Init checks the grid and template itself and
    // then builds nothing.
    InitUIElements();
    BasePackage::Init(host, strTabsBtnPath);
}

void PaymentPackage::RegisterEventHandler() {
    BasePackage::RegisterEventHandler();
    ShopPaymentData::Instance().PaymentPackage_UpdateDataEvent += ListHandler(this);
}

void PaymentPackage::UnRegisterEventHandler() {
    BasePackage::UnRegisterEventHandler();
    ShopPaymentData::Instance().PaymentPackage_UpdateDataEvent -= ListHandler(this);
}

void PaymentPackage::SendQueryMsgToServer() {
    BasePackage::SendQueryMsgToServer();
    ShopPaymentDataRequests::PaymentPackage_RequestData(ShopPaymentData::Instance());
}

bool PaymentPackage::InitUIElements() {
    engine::Transform* root = transform();
    auto lost = [this](const char* path) {
        Logger::LogError(gameObject()->name() + ": missing \"" + path + "\"");
        return false;
    };
    engine::Transform* scroll = root->Find("Scroll View");
    if (!scroll || !scroll->gameObject()->GetComponent<widgets::UIPanel>()) return lost("Scroll View");
    m_ScrollPanel = scroll->gameObject()->GetComponent<widgets::UIPanel>();
    engine::Transform* grid = root->Find("Scroll View/ItemGrid");
    if (!grid || !grid->gameObject()->GetComponent<widgets::UIGrid>()) return lost("Scroll View/ItemGrid");
    m_ItemGrid = grid->gameObject()->GetComponent<widgets::UIGrid>();
    engine::Transform* item = root->Find("Scroll View/Item");
    if (!item) return lost("Scroll View/Item");
    m_ItemPrefab = item->gameObject();
    return true;
}

void PaymentPackage::Init(ShopPaymentData::PackageList& dataList) {
    if (!m_ItemGrid || !m_ItemPrefab) return;
    CommonUtilsDisplay::ClearAllChildBut(m_ItemGrid->transform(), kKeepNone, [](engine::GameObject* go) { engine::Destroy(go); });
    // A copy: a row's Init must not see the list change under it.
    const ShopPaymentData::PackageList list = dataList;
    for (size_t i = 0; i < list.size(); ++i) {
        engine::GameObject* row = engine::Instantiate(m_ItemPrefab.get());
        // The parent comes first, so the scale, rotation and position set below are relative to
        // the grid.
        row->transform()->SetParent(m_ItemGrid->transform(), false);
        row->transform()->set_localScale(engine::Vector3::one);
        row->transform()->set_localRotation(engine::Quaternion::identity);
        row->transform()->set_localPosition(engine::Vector3::zero);
        row->SetActive(true);
        row->set_name(RowName(i));
        // A null list entry still gets a row, which keeps the template's look.
        if (PaymentItemShow* show = row->GetComponent<PaymentItemShow>(); show && list[i]) show->Init(*list[i]);
    }
    // Runs once, after the last row is in place, because the grid lays out the children it has at
    // that moment.
    m_ItemGrid->Reposition();
}

}  // namespace game
