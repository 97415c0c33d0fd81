/*
 * Holds the shared steps of a VIP gift claim: sending the request, reading and extending the text
 * of claimed levels, looking up a level's bag, and showing the gain, the red dot and the button.
 * The functions keep no state of their own; the claimed levels live in ShopPaymentData as text and
 * the bags in the XML tables. A successful claim is recorded by the caller through
 * RecordClaimedLevel, not by SendVipGiftClaim.
 */
#include "features/shop/VipGift.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "model/RedDotData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/RechargeRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "tables/XmlFile.h"
#include "ui/PackagePanels.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {
constexpr int32_t kClaimSound = 200068;
}

void SendVipGiftClaim(int32_t vipNo) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kClaimSound);
    auto req = std::make_shared<GetVipAwardReq>();
    req->setVipNo(vipNo);
    // A send that fails is only logged, so the caller gets no result and the level stays unclaimed
    // here.
    if (!Client::SendMessage(ServerMessage::SERVER_VIP_PRIZE_BAG_REQ, req, Client::ServerName::GameServer))
        Logger::LogError("VIP gift: request " + std::to_string(ServerMessage::SERVER_VIP_PRIZE_BAG_REQ) + " not sent");
}

// Order and duplicates are kept as they stand in the text, so "0,2,2" gives three entries.
std::vector<int32_t> ParseClaimedLevels(std::string_view text) {
    std::vector<int32_t> out;
    if (text.empty()) return out;
    for (std::string_view part : SplitText(text, ','))
        if (std::optional<int32_t> level = ParseInt32(part)) out.push_back(*level);
    return out;
}

void RecordClaimedLevel(int32_t level) {
    std::string taken = ShopPaymentData::get_VIP_PACKAGE_ISGET();
    const std::vector<int32_t> levels = ParseClaimedLevels(taken);
    // The search compares parsed numbers, not text, so level 1 is not taken as present because of
    // "10".
    if (std::find(levels.begin(), levels.end(), level) != levels.end()) return;
    // The comma goes in only between entries: an empty text becomes "2", while "0,1" becomes
    // "0,1,2".
    if (!taken.empty()) taken += ",";
    taken += std::to_string(level);
    ShopPaymentData::set_VIP_PACKAGE_ISGET(std::move(taken));
}

// The pointer leads into the table's own list, so callers read it and do not free it. An empty
// list is turned into null, which leaves callers one case to test.
const std::vector<PropBagInfo::Item>* VipGiftItems(int32_t level) {
    XmlFile& xml = XmlFile::Instance();
    const VIPInfo* row = xml.GetVIPInfo(level);
    if (!row || row->m_VipPrizeNo.empty()) return nullptr;
    const std::vector<PropBagInfo::Item>* items = xml.GetPropBagItemList(row->m_VipPrizeNo);
    return items && !items->empty() ? items : nullptr;
}

void ShowVipGiftGain(const std::vector<PropBagInfo::Item>& items, const std::string& caption) {
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    // A gain panel that is already open is filled again instead of being opened a second time.
    engine::Transform* opened = ui->GetOpenUI("PackageGainPanel");
    if (!opened) opened = ui->OpenUI("PackageGainPanel", false, "", false);
    if (PackageGainPanel* gain = opened ? opened->gameObject()->GetComponent<PackageGainPanel>() : nullptr)
        gain->Init(0, items, "VIP礼包奖励", caption, true, PackageGainPanel::OnConfirmBtnClick());
}

void UpdateVipGiftDot(size_t claimedCount) {
    // Levels count from 0, so a player at level 3 has 3 + 1 = 4 bags to claim; with 3 claimed the
    // dot is on, with 4 it is off.
    const size_t wanted = static_cast<size_t>(ShopPaymentData::get_CURRENT_VIP_LEVEL()) + 1;
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(static_cast<uint8_t>(RedDotType::SHOP_VIP_PACKAGE),
                                                               claimedCount != wanted ? 1 : 0);
}

void ShowClaimButton(engine::GameObject* button, bool claimed) {
    if (!button) return;
    // The button may have been hidden by a page above the player's level, so it is switched on
    // before its look is set.
    button->SetActive(true);
    if (auto* b = button->GetComponent<widgets::UIButton>()) b->set_isEnabled(!claimed);
    if (engine::Transform* l = button->transform()->Find("Label"))
        if (auto* label = l->gameObject()->GetComponent<widgets::UILabel>()) label->set_text(claimed ? "已领取" : "领取");
}

}  // namespace game
