/*
 * Sells boxes from a list the server sends. SendQueryMsgToServer asks for it behind the wait
 * panel, GetShopItemResp stores it in m_ShopItemList and ShowItemView builds one row per box. Each
 * row's object is named by its box id, and that name links the parts: the click handlers read the
 * id back from it, and a purchase reply finds its row by it. Renaming rows or nesting the
 * clickable objects deeper would break both the buying and the detail panel.
 */
#include "features/shop/recharge/ShopProductPackage.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/shop/recharge/ShopTabRows.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/SaleShareRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "protocol/connection/ClientErrors.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/PackagePanels.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShopProductPackage);

namespace {

constexpr int32_t kBuySound = 200068;
// Rows carry box ids as names, so none matches this one and clearing the grid removes them all.
constexpr const char* kKeepNone = "OOXX";
using M = ServerMessage;

struct BoxEntry {
    int32_t count = 0;
    int32_t item = 0;
};

// The entries "count:item" of a box's text; an entry without ":" or with a part that is no
// number is skipped, logged.
std::vector<BoxEntry> Entries(int32_t boxId, const std::string& itemStr) {
    // Example: "2:1001;abc;5:1002" gives {2, 1001} and {5, 1002}, with one warning for "abc". The
    // count stands before the colon and the item number after it.
    std::vector<BoxEntry> out;
    if (itemStr.empty()) return out;
    for (std::string_view entry : SplitText(itemStr, ';')) {
        const size_t colon = entry.find(':');
        std::optional<int32_t> count = colon == std::string_view::npos ? std::nullopt : ParseInt32(entry.substr(0, colon));
        std::optional<int32_t> item = colon == std::string_view::npos ? std::nullopt : ParseInt32(entry.substr(colon + 1));
        if (!count || !item) {
            Logger::LogWarning("ShopProductPackage: box " + std::to_string(boxId) + " entry \"" + std::string(entry) +
                               "\" is not count:item; skipped");
            continue;
        }
        out.push_back({*count, *item});
    }
    return out;
}

}  // namespace

void ShopProductPackage::Init(PackagesUIPanel* host, const std::string& strTabsBtnPath) {
    // The widgets are looked up before the handlers are registered, so a reply never meets fields
    // that haven't been searched for yet.
    FindObjects();
    Client::NetMessageRegist(M::SERVER_VIP_PRIZE_RESP, EventDispatcher::EventHandler(this, &ShopProductPackage::GetShopItemResp));
    Client::NetMessageRegist(M::SERVER_VIP_PRIZE_BUY_RESP,
                             EventDispatcher::EventHandler(this, &ShopProductPackage::UpdateShopItemResp));
    registered_ = true;
    BasePackage::Init(host, strTabsBtnPath);
}

void ShopProductPackage::OnDestroy() {
    // The handlers are bound to this object, so they must go with it. The flag skips a tab whose
    // Init never ran, and nothing is removed while the application quits.
    if (registered_ && !GlobalData::get_Instance().get_ApplicationIsQuit()) RemoveMessages();
}

// Removes by message id alone and needs no instance, so it can also be called when no tab object
// is at hand.
void ShopProductPackage::RemoveMessages() {
    Client::NetMessageRemove(M::SERVER_VIP_PRIZE_RESP);
    Client::NetMessageRemove(M::SERVER_VIP_PRIZE_BUY_RESP);
}

void ShopProductPackage::FindObjects() {
    engine::Transform* root = transform();
    if (engine::Transform* grid = root->Find("Scroll View/ItemGrid")) m_ItemGrid = grid->gameObject();
    if (engine::Transform* item = root->Find("Scroll View/Item")) m_Item = item->gameObject();
    engine::Transform* mask = root->Find("Label");
    // The notice is optional for the rest of the class, which tests it before each use; a missing
    // one is logged and the rows still work.
    m_ShopMask = mask ? mask->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
    if (!m_ItemGrid || !m_Item || !m_ShopMask)
        Logger::LogError(gameObject()->name() + ": missing \"Scroll View/ItemGrid\", \"Scroll View/Item\" or \"Label\"");
    if (m_ShopMask) {
        m_ShopMask->set_text(XmlFile::Instance().GetText("Item_shopnon"));
        // Hidden until a reply brings no boxes; its text is set beforehand, so showing it later
        // just takes an activation.
        m_ShopMask->gameObject()->SetActive(false);
    }
}

void ShopProductPackage::SendQueryMsgToServer() {
    // The wait panel opens only after a successful send, because the reply is what closes it;
    // opening it on a failed send would leave it up with no reply to come.
    if (!Client::SendMessageOnlyHead(M::SERVER_VIP_PRIZE_REQ)) {
        Logger::LogError("ShopProductPackage: request " + std::to_string(M::SERVER_VIP_PRIZE_REQ) + " not sent");
        return;
    }
    NetDelayMgr::Instance().OpenLoadingUI();
}

void ShopProductPackage::GetShopItemResp(int32_t, const void*, std::shared_ptr<MessageBody> args) {
    // Closed before the reply is examined, so an unreadable record or an error result can't leave
    // the player behind the wait panel.
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = RecordCast<QuerySaleBoxResp>(args);
    if (!resp) return;
    if (resp->getResult() != 1) return ClientErrors::ResultError(resp->getResult());
    const auto& list = resp->getQueryList();
    if (resp->getCount() > 0 && !list.empty()) {
        // The reply states a count next to the list, and the smaller of the two wins: a count of 5
        // with 3 entries takes 3, a count of 2 with 3 entries takes the first 2. The check above
        // has ruled out zero and negative counts, so the cast is exact.
        const size_t n = std::min(list.size(), static_cast<size_t>(resp->getCount()));
        m_ShopItemList.assign(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
        ShowItemView();
        return;
    }
    // Nothing on sale: the notice shows (and stays), earlier rows too.
    if (m_ShopMask) m_ShopMask->gameObject()->SetActive(true);
}

void ShopProductPackage::ShowItemView() {
    // The old rows are cleared only once there is something to build and somewhere to put it.
    if (m_ShopItemList.empty() || !m_ItemGrid || !m_Item) return;
    CommonUtilsDisplay::ClearAllChildBut(m_ItemGrid->transform(), kKeepNone, [](engine::GameObject* go) { engine::Destroy(go); });
    for (const auto& box : m_ShopItemList) {
        // The list holds pointers and may contain null entries; they get no row, and ShowBoxDetail
        // tests for them as well.
        if (!box) continue;
        engine::GameObject* row = engine::Instantiate(m_Item.get());
        row->transform()->SetParent(m_ItemGrid->transform(), false);
        row->transform()->set_localScale(engine::Vector3::one);
        row->SetActive(true);
        // The decimal box id is the key that Buy, ShowBoxDetail and UpdateShopItemResp rely on.
        row->set_name(std::to_string(box->getBoxId()));
        engine::Transform* r = row->transform();
        shoptabs::SetLabel(r, "Icon/Name", box->getBoxName());
        // "Icon" and "GetBtn" are direct children of the row, which is why the handlers reach the
        // row with a single parent().
        if (engine::Transform* icon = r->Find("Icon"))
            widgets::UIEventListener::Get(icon->gameObject())->onClick =
                widgets::UIEventListener::VoidDelegate::Handler(this, &ShopProductPackage::ShowBoxDetail);
        if (engine::Transform* button = r->Find("GetBtn"))
            widgets::UIEventListener::Get(button->gameObject())->onClick =
                widgets::UIEventListener::VoidDelegate::Handler(this, &ShopProductPackage::Buy);
        shoptabs::SetLabel(r, "Content/CostLabel", std::to_string(box->getCostPrice()));
        shoptabs::SetLabel(r, "Content/LimitLabel", shoptabs::LimitText(box->getItemSaleNum()));
        shoptabs::SetBuyable(r, box->getItemSaleNum() >= 1);
        std::string contents;
        // Builds one line from the parsed entries: 2 of one item and 5 of another read as
        // "<name>X2 <name>X5 ". Malformed entries are left out, and an empty box text gives an
        // empty label.
        for (const BoxEntry& e : Entries(box->getBoxId(), box->getItemStr()))
            contents += CommonUtilsDisplay::GetItemNameByNo(e.item) + "X" + std::to_string(e.count) + " ";
        shoptabs::SetLabel(r, "Content/NumLabel", contents);
    }
    if (auto* grid = m_ItemGrid->GetComponent<widgets::UIGrid>()) grid->Reposition();
}

void ShopProductPackage::UpdateShopItemResp(int32_t, const void*, std::shared_ptr<MessageBody> args) {
    auto resp = RecordCast<BuySaleBoxResp>(args);
    if (!resp) return;
    if (resp->getResult() != 1) return ClientErrors::ResultError(resp->getResult());
    // The row is found by the box id in the reply, so the answer lands correctly even if the
    // player has clicked another box since. If the list was rebuilt without that box, there is no
    // row and the reply is dropped.
    engine::Transform* row = m_ItemGrid ? m_ItemGrid->transform()->Find(std::to_string(resp->getBoxId())) : nullptr;
    if (!row) return;
    shoptabs::SetLabel(row, "Content/LimitLabel", shoptabs::LimitText(resp->getRemainBoxNum()));
    // The button is only ever switched off here; a remaining count above zero changes the label
    // and leaves the button as it was.
    if (resp->getRemainBoxNum() <= 0) shoptabs::SetBuyable(row, false);
}

void ShopProductPackage::Buy(engine::GameObject* go) {
    engine::Transform* row = go ? go->transform()->parent() : nullptr;
    // A name that isn't a number becomes 0 and is rejected below, so a click on an object outside
    // a proper row sends nothing.
    const int32_t boxId = row ? ParseInt32(row->gameObject()->name()).value_or(0) : 0;
    if (boxId <= 0) return;
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kBuySound);
    // The row isn't changed on sending; the remaining count is updated when the purchase reply
    // arrives.
    auto req = std::make_shared<BuySaleBoxReq>();
    req->setBoxId(boxId);
    if (!Client::SendMessage(M::SERVER_VIP_PRIZE_BUY_REQ, req, Client::ServerName::GameServer))
        Logger::LogError("ShopProductPackage: request " + std::to_string(M::SERVER_VIP_PRIZE_BUY_REQ) + " not sent");
}

void ShopProductPackage::ShowBoxDetail(engine::GameObject* go) {
    engine::Transform* row = go ? go->transform()->parent() : nullptr;
    const int32_t boxId = row ? ParseInt32(row->gameObject()->name()).value_or(0) : 0;
    if (boxId < 1) return;
    // Looks the box up in the stored list, since the row itself holds just texts. A box without
    // contents opens no panel.
    auto it = std::find_if(m_ShopItemList.begin(), m_ShopItemList.end(),
                           [boxId](const auto& b) { return b && b->getBoxId() == boxId; });
    if (it == m_ShopItemList.end() || (*it)->getItemStr().empty()) return;
    std::vector<PackageDetailPanel::Item> items;
    for (const BoxEntry& e : Entries(boxId, (*it)->getItemStr())) {
        PackageDetailPanel::Item item;
        // The panel's item takes the number as text in ItemName, and setting minimum and maximum
        // to the same value expresses a fixed count: an entry "2:1001" becomes "1001" with 2 and
        // 2.
        item.ItemName = std::to_string(e.item);
        item.minNum = item.maxNum = e.count;
        items.push_back(std::move(item));
    }
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI("PackageDetailPanel") : nullptr;
    if (PackageDetailPanel* detail = opened ? opened->gameObject()->GetComponent<PackageDetailPanel>() : nullptr)
        detail->Init(0, items, (*it)->getBoxName(), "确定", true, {});
}

}  // namespace game
