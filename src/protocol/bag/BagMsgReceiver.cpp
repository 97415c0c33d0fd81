/*
 * Applies the bag replies to BagItemData and RoleData and then refreshes whichever screens are
 * open. The two change replies update the bag at once and refresh the screens in the same call.
 * Using, selling and composing instead start a coroutine on the kept instance, which waits a short
 * delay and then tells the tabs of the hero screen what happened. Gain texts are read as groups of
 * three numbers, the first being the item number.
 */
#include "protocol/bag/BagMsgReceiver.h"

#include <optional>
#include <vector>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/equip/EquipMeltingUIPanel.h"
#include "features/equip/NewEquipBuildUIPanel.h"
#include "features/hero/AwakenComposeUIPanel.h"
#include "features/magic/GemPanel.h"
#include "features/hero/HeroBreakUIPanel.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/magic/SoldierUpgradePanel.h"
#include "features/pvp/SnatchTreasureUI.h"
#include "features/shop/GoldBuyTip.h"
#include "model/AdvancedEquipTipData.h"
#include "model/BagItemData.h"
#include "model/CommonUtilsEquipRules.h"
#include "model/RedDotData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/BagRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "protocol/ModeReply.h"
#include "protocol/connection/ClientErrors.h"
#include "tables/XmlFile.h"
#include "uibase/NetDelayMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BagMsgReceiver);

namespace {

constexpr int32_t kSuccess = 1;
// What the hero screen's tabs are told happened.
constexpr int32_t kBagUsed = 0, kBagSold = 1, kBagComposed = 5;
// Counted separately from the bag codes above: 0 means composed to the chip tab but used to the
// bag tab, so the two sets must not be mixed.
constexpr int32_t kChipComposed = 0, kChipSold = 1, kChipGained = 2;

// Set in Awake. The handlers are static but coroutines need an object to run on, so each handler
// that starts one tests this for null first.
engine::Ref<BagMsgReceiver> gInstance;

// The body as T; a result other than 1 shown and null.
template <class T>
std::shared_ptr<T> Succeeded(int32_t id, const std::shared_ptr<MessageBody>& body) {
    auto resp = ModeReply<T>(id, body);
    if (!resp) return nullptr;
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        return nullptr;
    }
    return resp;
}

// The number groups of a gain text; a part that is not a number ends the walk (logged).
std::vector<std::vector<int32_t>> Groups(const std::string& gainItem) {
    // Example: "301,1,2,302,4" gives the single group {301, 1, 2}; the incomplete rest is dropped
    // without a log line.
    std::vector<int32_t> values;
    for (const std::string& part : SplitStrings(gainItem, ',')) {
        // Empty parts are skipped, not read as 0, so a trailing comma does no harm.
        if (part.empty()) continue;
        std::optional<int32_t> n = ParseInt32(part);
        if (!n) {
            Logger::LogError("BagMsgReceiver: the gain text \"" + gainItem + "\" holds \"" + part + "\", read up to it");
            break;
        }
        values.push_back(*n);
    }
    std::vector<std::vector<int32_t>> groups;
    // Written as k + 3 <= size because the size is unsigned: size - 3 would wrap round to a huge
    // number for a list of fewer than three values.
    for (size_t k = 0; k + 3 <= values.size(); k += 3) groups.push_back({values[k], values[k + 1], values[k + 2]});
    return groups;
}

// The open hero screen's tabs (each null when the screen or the tab is not there).
struct HeroTabs {
    // Plain pointers into the screen, which keeps ownership. Fetch them after a wait and do not
    // carry them across a co_await, since the screen may close meanwhile.
    HerosProp* bag = nullptr;
    HerosChip* chips = nullptr;
};
std::optional<HeroTabs> OpenHeroScreen() {
    HeroDetailPanel* screen = HeroDetailPanel::Instance();
    if (!screen) return std::nullopt;
    return HeroTabs{screen->herosProp.get(), screen->herosChip.get()};
}

}  // namespace

BagMsgReceiver* BagMsgReceiver::Instance() { return gInstance.get(); }

// Keeps only the groups whose item is an equipment or awakening chip. If 301 is such a chip and
// 500 is not, "301,1,2,500,3,4" becomes "301,1,2"; without any chip the result is empty.
std::string BagMsgReceiver::ChipGroups(const std::string& gainItem) {
    std::string chips;
    for (const auto& g : Groups(gainItem)) {
        if (!CommonUtils::IsEquipChip(g[0]) && !CommonUtils::IsAwakeningChip(g[0])) continue;
        if (!chips.empty()) chips += ",";
        chips += std::to_string(g[0]) + "," + std::to_string(g[1]) + "," + std::to_string(g[2]);
    }
    return chips;
}

void BagMsgReceiver::Awake() {
    // Set before the handlers are registered, so a reply can find the instance from the start.
    gInstance = this;
    InitNetMessage();
}

void BagMsgReceiver::InitNetMessage() {
    Client::NetMessageRegist(ServerMessage::SERVER_BAG_Equip_CHANGE_RESP, &BagMsgReceiver::OnRespBagEquipChange);
    Client::NetMessageRegist(ServerMessage::SERVER_BAG_ITEM_CHANGE_RESP, &BagMsgReceiver::OnRespBagItemChange);
    Client::NetMessageRegist(ServerMessage::SERVER_BAG_USE_PROP_RESP, &BagMsgReceiver::OnRespUseProp);
    Client::NetMessageRegist(ServerMessage::SERVER_BAG_SELL_ITEM_RESP, &BagMsgReceiver::OnRespSellProp);
    Client::NetMessageRegist(ServerMessage::SERVER_CHIPCOMPOSE_RESP, &BagMsgReceiver::OnRespComposeChip);
}

void BagMsgReceiver::OnRespBagEquipChange(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Succeeded<QueryEquipResp>(id, body);
    if (!resp) return;
    BagItemData& bag = BagItemData::Instance();
    // All entries go into the bag before the forge screen is rebuilt, so its list is made once,
    // from the finished state.
    for (const auto& entry : resp->getList())
        if (entry) bag.ChangeBagEquip(entry);
    if (NewEquipBuildUIPanel* forge = NewEquipBuildUIPanel::get_Instance()) {
        forge->CreateEquipList(forge->GetEquipList());
        forge->RefreshEquipInfo();
    }
}

void BagMsgReceiver::OnRespBagItemChange(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Succeeded<QueryItemResp>(id, body);
    if (!resp) return;
    // The bag changes first; everything below refreshes from the new contents.
    BagItemData& bag = BagItemData::Instance();
    for (const auto& entry : resp->getList())
        if (entry) bag.ChangeBagItem(entry);
    // With no chips left the red dot is set to 0 directly; otherwise CheckCanComposedChip takes
    // over.
    const auto* chips = bag.GetChipList();
    if (!chips || chips->empty()) {
        RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(
            static_cast<uint8_t>(RedDotType::BOTTOMLEFT_CHARACTER_SUIPIAN), 0);
    } else {
        bag.CheckCanComposedChip();
    }
    if (GemPanel* gems = GemPanel::Instance())
        for (const auto& entry : resp->getList()) {
            if (!entry) continue;
            gems->RefreshCGemGrid(*entry);
            gems->RefreshMGemGrid(*entry);
        }
    if (SnatchTreasureUI* snatch = SnatchTreasureUI::Instance()) {
        // Raised before RefreshAfterMix, so the refresh finds the flag set.
        snatch->bagReceive = true;
        snatch->RefreshAfterMix();
    }
    if (SoldierUpgradePanel* soldiers = SoldierUpgradePanel::Instance()) soldiers->RefreshPropCount();
    if (HeroBreakUIPanel* breakScreen = HeroBreakUIPanel::Intance()) breakScreen->RefreshItemNum();
    if (NewHeroDetailUIlPanel* detail = NewHeroDetailUIlPanel::get_Instance()) {
        // The per-item refresh needs that panel to be initialised; the awakening materials below
        // are set up either way.
        if (detail->GetIsCloselyPanleInit())
            for (const auto& entry : resp->getList())
                if (entry) detail->RefreshCloselyProp(entry->getItemNo());
        detail->InitAwakeMateral();
    }
    if (NewEquipBuildUIPanel* forge = NewEquipBuildUIPanel::get_Instance()) forge->RefreshGemItemInfo();
    if (EquipMeltingUIPanel* melting = EquipMeltingUIPanel::get_Instance()) melting->ReSetBlackNum();
}

void BagMsgReceiver::OnRespUseProp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    // Closed before the result is tested, so a refused use also frees the screen.
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = Succeeded<PropUseResp>(id, body);
    if (!resp) return;
    // Reset only after a success; a refused use leaves the operate type as it was.
    BagItemData::Instance().set_OperateType(-1);
    if (BagMsgReceiver* self = Instance()) self->StartCoroutine(self->UsedPropHandler(kUseDelay, resp));
}

void BagMsgReceiver::OnRespSellProp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = Succeeded<SellItemResp>(id, body);
    if (!resp) return;
    // The resource change is booked at once; only the tab refresh waits for the delay.
    RoleData::Instance().UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    if (BagMsgReceiver* self = Instance()) self->StartCoroutine(self->RefreshBagInfo(kSellDelay, resp));
}

void BagMsgReceiver::OnRespComposeChip(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    // Checked by hand instead of through Succeeded, because a refusal must also give the compose
    // screen its button back and clear its process list.
    auto resp = ModeReply<ComposeChipResp>(id, body);
    if (!resp) return;
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        if (AwakenComposeUIPanel* compose = AwakenComposeUIPanel::Instance()) {
            compose->RefreshComposeItemBtn(true);
            compose->ClearComposeProcessList();
        }
        return;
    }
    if (AwakenComposeUIPanel* compose = AwakenComposeUIPanel::Instance()) compose->ComposePocess();
    if (BagMsgReceiver* self = Instance()) self->StartCoroutine(self->ComposeChipHandler(kComposeDelay, resp));
}

engine::Coroutine BagMsgReceiver::UsedPropHandler(float delaTime, std::shared_ptr<PropUseResp> resp) {
    co_await engine::WaitForSeconds(delaTime);
    if (std::optional<HeroTabs> tabs = OpenHeroScreen()) {
        // A reference into the record. It stays valid because resp is a by-value parameter and so
        // lives in the coroutine frame across the wait.
        const std::string& gain = resp->getGainItem();
        // The chip tab hears of the use only when the gain holds chips, and gets just those
        // groups; the bag tab below gets the whole text.
        if (!gain.empty() && tabs->chips && !tabs->chips->FirstInit) {
            const std::string chips = ChipGroups(gain);
            if (!chips.empty())
                tabs->chips->RefreshChipBagItem(kChipGained, resp->getPropId(), resp->getItemNo(), resp->getItemNum(), chips);
        }
        if (tabs->bag)
            tabs->bag->RefreshBagItem(kBagUsed, resp->getPropId(), resp->getItemNo(), resp->getItemNum(),
                                      resp->getExtraPropId(), gain, 0);
    }
    // Outside the hero screen test, as this tip can be open without that screen.
    if (GoldBuyTip* tip = GoldBuyTip::Instance()) {
        tip->RefreshGrid();
        tip->ShowUseSuccessTips();
    }
    co_await engine::NextFrame();
}

engine::Coroutine BagMsgReceiver::RefreshBagInfo(float delaTime, std::shared_ptr<SellItemResp> resp) {
    co_await engine::WaitForSeconds(delaTime);
    std::optional<HeroTabs> tabs = OpenHeroScreen();
    if (!tabs) co_return;
    const int32_t no = resp->getItemNo();
    bool chip = false;
    // Equipment skips the Prop lookup and goes to the bag tab; looking it up could end the
    // coroutine at the missing-row test.
    if (!CommonUtils::IsEquip(no)) {
        const PropInfo* row = XmlFile::Instance().GetPropInfo(no);
        if (!row) {
            Logger::LogWarning("BagMsgReceiver: item " + std::to_string(no) + " sold has no Prop row, no tab refreshed");
            co_return;
        }
        chip = row->type == PropInfo::PropType::Chip;
    }
    // A sold chip with no chip tab refreshes nothing; it must not fall through to the bag tab.
    if (chip) {
        if (tabs->chips) tabs->chips->RefreshChipBagItem(kChipSold, resp->getItemId(), no, resp->getNum(), "");
    } else if (tabs->bag) {
        tabs->bag->RefreshBagItem(kBagSold, resp->getItemId(), no, resp->getNum(), 0, "", 0);
    }
}

engine::Coroutine BagMsgReceiver::ComposeChipHandler(float delaTime, std::shared_ptr<ComposeChipResp> resp) {
    co_await engine::WaitForSeconds(delaTime);
    const std::string& gain = resp->getGainItem();
    if (std::optional<HeroTabs> tabs = OpenHeroScreen()) {
        if (tabs->chips) {
            tabs->chips->RefreshChipBagItem(kChipComposed, resp->getItemId(), resp->getItemNo(), resp->getItemNum(), gain);
            tabs->chips->SetMaskVisible(false);
        }
        // The bag tab gets fixed ones in place of the chip's numbers; what was gained is told by
        // the text alone.
        if (!gain.empty() && tabs->bag) tabs->bag->RefreshBagItem(kBagComposed, 1, 1, 1, 0, gain, 0);
    }
    if (gain.empty()) co_return;
    const std::vector<std::vector<int32_t>> groups = Groups(gain);
    // A text such as "5,6" is not empty yet yields no group, so front() needs the test. Only the
    // first group is compared with the heroes' equipment, even if the text holds more.
    if (!groups.empty() && CommonUtils::IsEquip(groups.front()[0]))
        AdvancedEquipTipData::set_GetEquipFromChipCompose(CommonUtilsEquipRules::CompareEquipVsHeroEquiped(groups.front()[0]));
}

}  // namespace game
