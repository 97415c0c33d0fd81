/*
 * Turns the server's magic item replies into changes of the bag model, then tells the magic screen
 * if it is open. Awake registers four static handlers with Client; each turns the message body
 * into the record it expects. Query, equip and level-up pass through Succeeded, so the code behind
 * it runs for a good result alone, while new items go straight through ModeReply. Equip and
 * level-up write the hero's fight value first, then the bag, and call the panel last, so the panel
 * finds the new state.
 */
#include "protocol/magic/MagicMsgReceiver.h"

#include <charconv>

#include "core/Logger.h"
#include "features/magic/MagicPanel.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/HeroRecords.h"
#include "net/records/MagicRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "protocol/ModeReply.h"
#include "protocol/connection/ClientErrors.h"
#include "ui/FightValueChangePanel.h"
#include "uibase/NetDelayMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MagicMsgReceiver);

namespace {

constexpr int32_t kSuccess = 1;

// The wait indicator closed, then the record when its result is 1 (else the game-error text).
template <class T>
std::shared_ptr<T> Succeeded(int32_t id, const std::shared_ptr<MessageBody>& body) {
    // Closed before the body is looked at, so a wrong body or a refused request cannot leave the
    // player behind the indicator.
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = ModeReply<T>(id, body);
    if (!resp) return nullptr;
    if (resp->getResult() != kSuccess) {
        ClientErrors::ResultError(resp->getResult());
        return nullptr;
    }
    return resp;
}

// A hero the model does not know is skipped.
void SetHeroFightValue(int32_t heroId, int32_t fightValue) {
    std::shared_ptr<HeroInfoRe> hero = HeroData::Instance().GetHeroInfoRe(heroId);
    if (!hero) return;
    hero->setFightValue(fightValue);
    FightValueChangePanel::ShowIfChange();
}

}  // namespace

void MagicMsgReceiver::Awake() { InitNetMessage(); }

void MagicMsgReceiver::InitNetMessage() {
    Client::NetMessageRegist(ServerMessage::SERVER_MAGIC_QUERY_RESP, &MagicMsgReceiver::OnRespMagicQuery);
    Client::NetMessageRegist(ServerMessage::SERVER_MAGIC_EQUIP_RESP, &MagicMsgReceiver::OnRespMagicEquip);
    Client::NetMessageRegist(ServerMessage::SERVER_MAGIC_UP_RESP, &MagicMsgReceiver::OnRespMagicUp);
    Client::NetMessageRegist(ServerMessage::SERVER_MAGIC_GET_RESP, &MagicMsgReceiver::OnRespMagicGet);
}

void MagicMsgReceiver::OnRespMagicQuery(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Succeeded<QueryRoleWeaponInfoResp>(id, body);
    if (!resp) return;
    BagItemData::Instance().InitMagicDetailList(resp->getList());
}

void MagicMsgReceiver::OnRespMagicEquip(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Succeeded<EquipWeaponResp>(id, body);
    if (!resp) return;
    // Done ahead of the bag lookup: the hero's fight value follows the reply even when the item is
    // unknown here.
    SetHeroFightValue(resp->getHeroId(), resp->getFightValue());
    BagItemData::MagicRecord item = BagItemData::Instance().GetMagicById(resp->getWeaponId());
    if (!item) {
        Logger::LogError("magic equip reply: item " + std::to_string(resp->getWeaponId()) + " is not in the bag");
        return;
    }
    // Noted before the change: the type, and the position the item leaves (0 for an equip).
    const int32_t type = item->magicInfo ? item->magicInfo->type : 0;
    // Position 0 in the reply means taken out. An item in position 3 with reply 0 gives 3 here;
    // with reply 2 it gives 0. Read after EquipMagic, the old position could be gone.
    const int32_t unEquipPos = resp->getEquipPosition() != 0 ? 0 : item->getPosition();
    BagItemData::Instance().EquipMagic(resp->getWeaponId(), resp->getEquipPosition());
    if (MagicPanel* panel = MagicPanel::Instance())
        panel->EquipMagicSuccess(resp->getWeaponId(), resp->getEquipPosition(), type, unEquipPos);
}

std::vector<int32_t> MagicMsgReceiver::ParseIds(const std::string& text) {
    std::vector<int32_t> ids;
    size_t from = 0;
    // "7,x,9" is cut at 1 and 3 and gives 7 and 9, with "x" logged. After the last part `from` is
    // one past the size, which ends the loop.
    while (from <= text.size()) {
        size_t to = text.find(',', from);
        if (to == std::string::npos) to = text.size();
        const std::string part = text.substr(from, to - from);
        if (!part.empty()) {
            int32_t value = 0;
            const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
            // Both tests are needed: from_chars stops at the first foreign character without an
            // error, so "12a" is caught by `end`, and a number beyond int32 by `ec`.
            if (ec == std::errc() && end == part.data() + part.size())
                ids.push_back(value);
            else
                Logger::LogError("magic level-up reply: \"" + part + "\" is no item id, skipped");
        }
        from = to + 1;
    }
    return ids;
}

void MagicMsgReceiver::OnRespMagicUp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Succeeded<UpgradeWeaponResp>(id, body);
    if (!resp) return;
    SetHeroFightValue(resp->getHeroId(), resp->getFightValue());
    BagItemData::Instance().UpMaigcSuccess(resp->getWeaponId(), resp->getLevel(), resp->getExp(),
                                           ParseIds(resp->getDelWeaponIds()));
    if (MagicPanel* panel = MagicPanel::Instance()) panel->UpMagicSuccess(resp->getWeaponId());
}

void MagicMsgReceiver::OnRespMagicGet(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    // Not through Succeeded: no wait indicator is closed and no result is tested here.
    auto resp = ModeReply<NotifyNewWeaponResp>(id, body);
    if (!resp) return;
    BagItemData::Instance().AddNewMagic(resp->getList());
}

}  // namespace game
