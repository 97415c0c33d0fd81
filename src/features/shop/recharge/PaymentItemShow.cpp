/*
 * Shows one product in a shop row and carries a click on it through to the payment. Init finds the
 * widgets, stores the product in m_data and fills texts and sprites by its Type; both click
 * handlers do nothing without m_data. A row click raises an in-progress flag in the shared
 * ShopPaymentData and sends a purchase check, whose answer returns through the event that Start
 * subscribed to. The row with the matching product number then enters the static payment
 * functions, which work on a product passed in and touch no row.
 */
#include "features/shop/recharge/PaymentItemShow.h"

#include <vector>

#include "bridge/VeskoPluginsUtils.h"
#include "core/Logger.h"
#include "core/NumberFormat.h"
#include "model/RoleData.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/shop/ShopTotalMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/PackagePanels.h"
#include "uibase/ReconnectingPanel.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PaymentItemShow);

namespace {

// The last product whose check reply can start a card purchase that rebuilds the list.
constexpr int32_t kLastCardProduct = 7;
// Owner of the bridge callbacks: they live beyond any row.
constexpr char kPaymentToken = 0;

// The widget of type T at `path` below `root`, or null.
template <class T>
T* Widget(engine::Transform* root, const char* path) {
    // A missing child and a child without a T both give null, so callers need a single test.
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

engine::GameObject* Child(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject() : nullptr;
}

// An empty name hides the sprite, so whatever the template showed there disappears; a null sprite
// is ignored. The object is activated again before its sprite is set, so a tag hidden by an
// earlier call comes back. MakePixelPerfect has to follow set_spriteName, because it takes the
// size from the current sprite.
void ShowTag(widgets::UISprite* sprite, const std::string& name) {
    if (!sprite) return;
    if (name.empty()) {
        sprite->gameObject()->SetActive(false);
        return;
    }
    sprite->gameObject()->SetActive(true);
    sprite->set_spriteName(name);
    sprite->MakePixelPerfect();
}

// The address of kPaymentToken serves as the handler's owner: it has static storage, so it stays
// valid after the row that started the payment is gone.
VeskoPluginsUtils::AnyCtrlSdkHandler IgnoredPayResult() {
    // The channel reports the payment to the game server itself; the client's answer is unused.
    return VeskoPluginsUtils::AnyCtrlSdkHandler(
        &kPaymentToken, [](const std::optional<std::string>&, const std::optional<std::string>&) {});
}

}  // namespace

// ---- lookups -----------------------------------------------------------------------------

std::string PaymentItemShow::IconOfType(int32_t type) {
    // Indexed by Type - 1, so the order of the entries matters. Some Types share an icon: 2 and 4
    // both give "shangdian (10)", and the arrow of ArrowOfType tells them apart. A new entry also
    // needs the upper bound below raised.
    static const char* const kIcons[] = {"shangdian (7)", "shangdian (10)", "shangdian (13)", "shangdian (10)",
                                         "shangdian (13)", "shangdian (13)", "shangdian (20)", "jinzi",
                                         "songmu", "qingtong", "baiyin", "huangjin", "cuiyu-", "baijin"};
    // Guards the array access, and the empty result is how Init recognises a Type it can't draw.
    if (type < 1 || type > 14) return {};
    return kIcons[type - 1];
}

bool PaymentItemShow::ArrowOfType(int32_t type) { return type >= 4 && type <= 6; }

// Zero and unknown values fall to the empty name, which ShowTag turns into a hidden sprite.
// IconTag follows the same convention.
std::string PaymentItemShow::CornerTag(uint8_t tag1) {
    switch (tag1) {
        case 1: return "shangdian (3)";
        case 2: return "shangdian (4)";
        case 3: return "shangdian (3)0";
        default: return {};
    }
}

std::string PaymentItemShow::IconTag(uint8_t tag2) {
    switch (tag2) {
        case 1: return "shangdian (8)";
        case 2: return "shangdian (6)";
        default: return {};
    }
}

// ---- lifecycle ---------------------------------------------------------------------------

void PaymentItemShow::Start() {
    // The handler is bound to this row, so it has to be removed before the row dies. OnDestroy
    // builds the same object and method pair again to name the handler it removes.
    ShopPaymentData::Instance().PaymentPackage_BuyCheckEvent +=
        ShopPaymentData::PaymentPackage_BuyCheck::Handler(this, &PaymentItemShow::OnBuyCheckPass);
    subscribed_ = true;
}

void PaymentItemShow::OnDestroy() {
    // A row destroyed before Start ran has nothing to remove, and during application exit the
    // shared data is left alone.
    if (GlobalData::get_Instance().get_ApplicationIsQuit() || !subscribed_) return;
    ShopPaymentData::Instance().PaymentPackage_BuyCheckEvent -=
        ShopPaymentData::PaymentPackage_BuyCheck::Handler(this, &PaymentItemShow::OnBuyCheckPass);
}

// Returns false in every case, so that InitUIElements can log the path and leave in one statement.
bool PaymentItemShow::Lost(const char* path) {
    Logger::LogError(gameObject()->name() + ": missing \"" + path + "\"");
    return false;
}

// Each condition assigns the field and tests it at once. The search stops at the first gap, which
// leaves the later fields unassigned; Init gives up on false, and that is why it can use the
// widgets without null checks.
bool PaymentItemShow::InitUIElements() {
    engine::Transform* root = transform();
    if (!(m_ItemBGSPrite = Widget<widgets::UISprite>(root, "SpriteBG"))) return Lost("SpriteBG");
    if (!(m_RightTopTagSprite = Widget<widgets::UISprite>(root, "SpecialTag"))) return Lost("SpecialTag");
    if (!(m_IconTagSprite = Widget<widgets::UISprite>(root, "Icon/Tag"))) return Lost("Icon/Tag");
    if (!(m_IconSprite = Widget<widgets::UISprite>(root, "Icon/Type"))) return Lost("Icon/Type");
    if (!(m_IconUpdateTag = Child(root, "Icon/Arrow"))) return Lost("Icon/Arrow");
    if (!(m_CashLabel = Widget<widgets::UILabel>(root, "Cost"))) return Lost("Cost");
    if (!(m_Content_1 = Child(root, "Content/Content_0"))) return Lost("Content/Content_0");
    if (!(m_Content_1_Label_1 = Widget<widgets::UILabel>(root, "Content/Content_0/Label_0")))
        return Lost("Content/Content_0/Label_0");
    if (!(m_Content_1_Label_2 = Widget<widgets::UILabel>(root, "Content/Content_0/Label_1")))
        return Lost("Content/Content_0/Label_1");
    if (!(m_Content_2 = Child(root, "Content/Content_1"))) return Lost("Content/Content_1");
    if (!(m_Content_2_Label_1 = Widget<widgets::UILabel>(root, "Content/Content_1/Label_1")))
        return Lost("Content/Content_1/Label_1");
    if (!(m_Content_2_Label_2 = Widget<widgets::UILabel>(root, "Content/Content_1/Label_2")))
        return Lost("Content/Content_1/Label_2");
    return true;
}

// ---- showing -----------------------------------------------------------------------------

void PaymentItemShow::Init(const PaymentPackageItemInfo& data) {
    if (!InitUIElements()) return;
    // The data and the click handlers are set before the Type is examined. A row with Type 15, for
    // example, keeps the template's look but still answers clicks and can send a purchase check.
    m_data = data;
    widgets::UIEventListener::Get(gameObject())->onClick =
        widgets::UIEventListener::VoidDelegate::Handler(this, &PaymentItemShow::OnContentClick);
    if (engine::GameObject* icon = Child(transform(), "Icon"))
        widgets::UIEventListener::Get(icon)->onClick =
            widgets::UIEventListener::VoidDelegate::Handler(this, &PaymentItemShow::OnIconClick);
    // Switched off first, so that only Types 4 to 6 end up with the arrow, even if the template or
    // an earlier Init left it on.
    m_IconUpdateTag->SetActive(false);

    const PaymentConfigData& c = data.m_ConfigData;
    const std::string icon = IconOfType(c.Type);
    if (icon.empty()) return;  // the template's texts and tags stay
    if (ArrowOfType(c.Type)) m_IconUpdateTag->SetActive(true);

    XmlFile& xml = XmlFile::Instance();
    std::string first;
    std::string second;
    // The order of the arguments has to match the placeholders of the table texts. With Num1 300,
    // Day 30 and Num2 100, the first text receives 300 and the second receives 30, then 100.
    if (c.Type <= 7) {
        first = xml.GetFixedText(c.Content1, {std::to_string(c.Num1)});
        second = xml.GetFixedText(c.Content2, {std::to_string(c.Day), std::to_string(c.Num2)});
    } else if (c.Type == 8) {
        first = xml.GetFixedText(c.Content1, {std::to_string(c.Num1)});
        // For Type 8 the second number depends on the icon tag. With Num1 60 and Num2 6, a m_Tag2
        // of 1 shows 60 in both lines, while any other tag shows 6 in the second.
        second = xml.GetFixedText(c.Content2, {std::to_string(data.m_Tag2 == 1 ? c.Num1 : c.Num2)});
    } else {
        first = xml.GetFixedText(c.Content1);
        second = xml.GetFixedText(c.Content2);
    }

    m_IconSprite->set_spriteName(icon);
    m_IconSprite->MakePixelPerfect();
    m_Content_1_Label_1->set_text(first);
    m_Content_1_Label_2->set_text(second);
    m_CashLabel->set_text(xml.GetFixedText("Shop_2", {FormatFloat(c.pay_Cash)}));
    ShowTag(m_RightTopTagSprite.get(), CornerTag(data.m_Tag1));
    ShowTag(m_IconTagSprite.get(), IconTag(data.m_Tag2));
}

void PaymentItemShow::OnIconClick(engine::GameObject*) {
    // The detail panel stays shut while a purchase is in progress, and for a product that has no
    // reward list.
    if (ShopPaymentData::Instance().get_PaymentPackage_IsInProgress()) return;
    if (!m_data || m_data->m_RewardList.empty()) return;
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI("PackageDetailPanel") : nullptr;
    if (PackageDetailPanel* detail = opened ? opened->gameObject()->GetComponent<PackageDetailPanel>() : nullptr)
        detail->Init(0, m_data->m_RewardList, m_data->m_ConfigData.pay_ProductName,
                     XmlFile::Instance().GetFixedText("Shop_23"), true, {});
}

// ---- the purchase check ------------------------------------------------------------------

void PaymentItemShow::OnContentClick(engine::GameObject*) {
    ShopPaymentData& shop = ShopPaymentData::Instance();
    if (shop.get_PaymentPackage_IsInProgress() || !m_data) return;
    // The flag lives in the shared data, so it blocks clicks on the other rows as well, not just a
    // double click here. It is raised before sending, so no second request can slip in between.
    shop.set_PaymentPackage_IsInProgress(true);
    ShopTotalMsgSender::PaymentPackage_QueryBuyCheck(m_data->m_ConfigData.No);
}

void PaymentItemShow::OnBuyCheckPass(int32_t buyItemId) {
    // Each subscribed row receives the same answer; comparing the product number keeps the others
    // from paying too.
    if (!m_data || m_data->m_ConfigData.No != buyItemId) return;
    // The rebuild below destroys this row: pay with a copy.
    const PaymentConfigData product = m_data->m_ConfigData;
    // Products 1 to 7 go through this call, while product 8 goes straight to the payment. No
    // member may be read after it; the overload called next is static and needs just the local
    // copy.
    if (buyItemId >= 1 && buyItemId <= kLastCardProduct) ShopPaymentData::Instance().ProtectMethod_OnlyShowBoxAndGold();
    DoBuyOperation(product);
}

// Runs the static version with the row's own product, and does nothing if Init never stored one.
void PaymentItemShow::DoBuyOperation() {
    if (m_data) DoBuyOperation(m_data->m_ConfigData);
}

void PaymentItemShow::GetOrderIdStr(const std::string& json) {
    if (m_data) GetOrderIdStr(m_data->m_ConfigData, json);
}

void PaymentItemShow::getPayCallBack(const std::optional<std::string>&, const std::optional<std::string>&) {}

// ---- the payment -------------------------------------------------------------------------

void PaymentItemShow::DoBuyOperation(const PaymentConfigData& product) {
    GlobalData& global = GlobalData::get_Instance();
    VeskoPluginsUtils& bridge = VeskoPluginsUtils::get_getInstance();
    if (global.ChannelName == kAppStoreChannel) {
        if (global.Is_GetShopList) {
            bridge.U3DPurchasedTransaction(product.pay_ProductId);
            UIMgr* ui = UIMgr::Instance();
            engine::Transform* opened = ui ? ui->OpenUI("ReconnectingPanel", false, "", false) : nullptr;
            if (ReconnectingPanel* wait = opened ? opened->gameObject()->GetComponent<ReconnectingPanel>() : nullptr)
                wait->SetText(XmlFile::Instance().GetText("Pay_text"));
            return;
        }
        // First the store's product information; the next click buys.
        const std::vector<PaymentConfigData> list = XmlFile::Instance().GetPaymentConfigList();
        bridge.InitAppStorePay(&list);
        return;
    }
    const RoleDetailResp* detail = RoleData::Instance().get_RoleDetail().get();
    // The order request needs the server and account ids from the role detail, so without it the
    // purchase ends here and no order is requested.
    if (!detail) {
        Logger::LogError("PaymentItemShow: no role detail; no order for product " + std::to_string(product.No));
        return;
    }
    bridge.PaymentCreateNoOrder(std::to_string(detail->getServerId()), std::to_string(detail->getAccountId()), "",
                                VeskoPluginsUtils::AnyInitSdkHandler(&kPaymentToken, [product](const std::string& json) {
                                    GetOrderIdStr(product, json);
                                }));
}

void PaymentItemShow::GetOrderIdStr(const PaymentConfigData& product, const std::string& json) {
    // An empty answer means there is no order to pay, so it is neither registered nor passed to
    // the SDK.
    if (json.empty()) {
        Logger::LogError("PaymentItemShow: the channel gave no order for product " + std::to_string(product.No) +
                         "; nothing sent");
        return;
    }
    // Fetched again instead of being captured with the request, because the order arrives in a
    // callback and the role detail may have changed or gone by then.
    const RoleDetailResp* detail = RoleData::Instance().get_RoleDetail().get();
    if (!detail) {
        Logger::LogError("PaymentItemShow: no role detail; order of product " + std::to_string(product.No) +
                         " not registered");
        return;
    }
    GlobalData& global = GlobalData::get_Instance();
    const std::string& channel = global.ChannelName;
    const std::string itemId = std::to_string(product.No);
    const int32_t price = FloorToInt(product.pay_Cash);  // toward zero: 0.99 gives 0
    const std::string serverId = std::to_string(detail->getServerId());
    Logger::Log("PaymentItemShow: order of product " + itemId + " (" + std::to_string(json.size()) +
                " characters) on \"" + channel + "\"");
    // These two channels must leave before AnySdkPay below, since their payment waits for the
    // server's reply to this message.
    if (channel == ShopTotalMsgSender::kOrderChannel || channel == ShopTotalMsgSender::kSignChannel) {
        ShopTotalMsgSender::SendChannelOrder(product, json);
        return;
    }
    // Selects the user id and the token together, so the two always come from the same source: the
    // channel's own pair for these two names, the account id and issuer id for the rest.
    const bool qihoo = channel == kQihooChannel || channel == kCoolpadChannel;
    // The order is sent to the server before the SDK is asked to pay, so the registration goes out
    // ahead of any payment for it.
    ShopTotalMsgSender::SendChargeOrder(itemId, json, "", price);
    VeskoPluginsUtils::get_getInstance().AnySdkPay(
        RoleData::Instance().get_accoutName(), serverId, json, product.pay_ProductId, product.pay_Amount, price,
        product.pay_ProductName, serverId, qihoo ? detail->getQihooUserId() : std::to_string(detail->getAccountId()),
        serverId, global.get_CallBackAddress(), qihoo ? detail->getQihooToken() : std::to_string(detail->getIssuerID()),
        "", GlobalData::channelAppSecret, IgnoredPayResult());
}

}  // namespace game
