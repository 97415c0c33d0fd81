/*
 * Draws one item of the club shop and sends its purchase. InitInfo takes the name and text from
 * the equipment, magic or prop table and the price and stock from the store record; Start hooks
 * the buy button, and Refresh redraws the stock after the bought count changes. The club level an
 * item needs comes from the shop table by the record's position. It drives the limit label, the
 * check before buying and the sort order, the first two against the level of the club held by
 * GuildUIPanel.
 */
#include "features/social/club/GuildShopItem.h"

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "features/social/club/ClubKit.h"
#include "features/social/club/GuildUIPanel.h"
#include "net/records/ClubRecords.h"
#include "net/records/StoreRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/shop/ShopMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/EquipRows.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GuildShopItem);

namespace {

using Click = widgets::UIEventListener::VoidDelegate::Handler;
constexpr uint8_t kClubStore = 3;
constexpr size_t kNameUnits = 5;
constexpr engine::Color32 kBuyColour{110, 62, 32, 255};
constexpr engine::Color32 kSoldOutColour{78, 78, 78, 255};

void SetText(widgets::UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

// The own club's level, 0 without a shown club.
int32_t ClubLevel() {
    GuildUIPanel* window = GuildUIPanel::Instance();
    // With 0 as the fallback, an item that needs level 1 or more counts as locked until the window
    // has its club.
    return window && window->clubInfo ? window->clubInfo->getLevel() : 0;
}

}  // namespace

// Static, so that the comparer can use it without a row. A position missing from the table gives
// 0, which no club level is below.
int32_t GuildShopItem::RequiredLevel(int32_t position) {
    if (const GuildShopItemInfo* row = XmlFile::Instance().GetGSItem(position)) return row->GuildLv;
    Logger::LogError("GuildShopItem: no GuildShop row " + std::to_string(position) + "; the item needs no club level");
    return 0;
}

void GuildShopItem::GoToFind() {
    club::ChildFinder find(transform(), "GuildShopItem");
    mName = find.Get<widgets::UILabel>("Name");
    mCost = find.Get<widgets::UILabel>("Cost");
    mCount = find.Get<widgets::UILabel>("Count");
    mContent = find.Get<widgets::UILabel>("Content");
    mLimit = find.Get<widgets::UILabel>("Limit");
    mButtonBuy = find.Button("BuyBtn");
}

void GuildShopItem::InitInfo(std::shared_ptr<StoreItemRe> storeItemInfo) {
    GoToFind();
    info = std::move(storeItemInfo);
    if (!info) return;
    const int32_t no = info->getItemNo();
    if (CommonItemShow* cell = CommonItemShow::Create(transform(), 1, no, 0, -1, true, -1, false, false, nullptr))
        cell->transform()->set_localPosition({-260, 0, 0});
    // Both stay empty when the number belongs to none of the three kinds or its table has no row;
    // the labels are then cleared.
    std::string name, explain;
    if (CommonUtils::IsEquip(no)) {
        if (const EquipInfo* row = XmlFile::Instance().GetEquipInfo(no)) {
            name = CommonUtilsDisplay::GetEquipName(row->No, -1);
            explain = row->Explain;
        }
    } else if (CommonUtils::IsMagic(no)) {
        if (const MagicInfo* row = XmlFile::Instance().GetMagicInfo(no)) name = row->name, explain = row->explain;
    } else if (CommonUtils::IsProp(no)) {
        if (const PropInfo* row = XmlFile::Instance().GetPropInfo(no)) name = row->name, explain = row->explain;
    }
    int length = 0;
    name = widgets::Utf16Prefix(name, kNameUnits, &length);
    // Widens the name's background by 15 for each unit above four: length 5 adds 15 * 5 - 60 = 15,
    // while 4 would add 0. The change builds on the current width, so InitInfo expects a freshly
    // cloned row.
    if (length > 4)
        if (engine::Transform* bg = transform()->Find("NameBg"))
            if (auto* sprite = bg->gameObject()->GetComponent<widgets::UISprite>())
                sprite->set_width(sprite->width() + 15 * length - 60);
    SetText(mName.get(), name);
    SetText(mContent.get(), explain);
    SetText(mCost.get(), std::to_string(info->getCostNum()));
    ShowLeft();
    const int32_t level = RequiredLevel(info->getPosition());
    SetText(mLimit.get(), level != 0 ? club::Text("guildShop1", {std::to_string(level)}) : std::string());
    // The label shows only while the club is too low: for an item of level 3 it is visible at club
    // level 2 and hidden at 3. At required level 0 it is hidden, and its text is empty as well.
    if (mLimit) mLimit->gameObject()->SetActive(ClubLevel() < level);
}

// The units left, and the buy button enabled and brown while some are, else disabled and grey.
void GuildShopItem::ShowLeft() {
    // A stock of 10 with 4 bought leaves 6. At 0 or below, the button is disabled and its label
    // turns grey.
    const int32_t left = info->getItemNum() - info->getBuyNum();
    SetText(mCount.get(), club::Text("guildShop", {std::to_string(left)}));
    // Tested after the count is written, so a row without a buy button still shows what is left.
    if (!mButtonBuy) return;
    if (auto* button = mButtonBuy->gameObject()->GetComponent<widgets::UIButton>()) button->set_isEnabled(left > 0);
    if (engine::Transform* child = mButtonBuy->transform()->Find("Label"))
        if (auto* label = child->gameObject()->GetComponent<widgets::UILabel>()) label->set_color(left > 0 ? kBuyColour : kSoldOutColour);
}

void GuildShopItem::Refresh(int32_t buyNum) {
    if (!info) return;
    // The argument is added to the bought count and is not a new total: 4 bought and Refresh(2)
    // give 6. The record is shared, so its other holders see the new count too.
    info->setBuyNum(info->getBuyNum() + buyNum);
    ShowLeft();
}

void GuildShopItem::Buy(engine::GameObject*) {
    if (!info) return;
    const int32_t level = RequiredLevel(info->getPosition());
    // The button's enabled state depends on stock alone, so an item locked by club level can still
    // be clicked and is stopped here with the tip. The level is read anew, so a club that has
    // risen since InitInfo passes.
    if (ClubLevel() < level) {
        club::WordTipText(club::Text("guildShopTishi0", {std::to_string(level)}));
        return;
    }
    // Sends the id of the store record, not the item number used for the table look-ups.
    ShopMsgSender::BuyItem(kClubStore, info->getId());
}

void GuildShopItem::Start() { AddClickEvent(); }

void GuildShopItem::AddClickEvent() {
    if (!mButtonBuy) return;
    // Leaves Buy as the sole handler, so a click can't send the purchase twice; other handlers set
    // on this listener before Start are lost.
    mButtonBuy->onClick.Clear();
    mButtonBuy->onClick += Click(this, &GuildShopItem::Buy);
}

void GuildShopItem::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    mName = mCost = mCount = mContent = mLimit = nullptr;
    mButtonBuy = nullptr;
}

// Lower required level first. Items with the same level tie, and one without a table row counts as
// 0 and goes to the front.
int GuildShopItemCompare::Compare(const StoreItemRe& a, const StoreItemRe& b) {
    const int32_t la = GuildShopItem::RequiredLevel(a.getPosition()), lb = GuildShopItem::RequiredLevel(b.getPosition());
    return la < lb ? -1 : la > lb ? 1 : 0;
}

bool GuildShopItemCompare::operator()(const std::shared_ptr<StoreItemRe>& a, const std::shared_ptr<StoreItemRe>& b) const {
    // Both records must be non-null, as they are dereferenced without a check.
    return Compare(*a, *b) < 0;
}

}  // namespace game
