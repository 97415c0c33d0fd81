/*
 * Builds the magic item requests: the two with a body go through Send to SendBehindWait, while the
 * head-only query opens and closes the wait indicator itself.
 */
#include "protocol/magic/MagicMsgSender.h"

#include <memory>

#include "core/Logger.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/MagicRecords.h"
#include "protocol/SendBehindWait.h"
#include "uibase/NetDelayMgr.h"

namespace game {

namespace {

void Send(int32_t id, std::shared_ptr<MessageBody> body) { SendBehindWait("MagicMsgSender", id, std::move(body)); }

}  // namespace

void MagicMsgSender::QueryMagicInfo() {
    NetDelayMgr::Instance().OpenLoadingUI();
    // With nothing sent, no reply will come to close the indicator, so a failed send closes it
    // here.
    if (!Client::SendMessageOnlyHead(ServerMessage::SERVER_MAGIC_QUERY_REQ)) NetDelayMgr::Instance().CloseLoadingUI();
}

void MagicMsgSender::EquipMagic(int32_t id, int32_t equipPos) {
    auto req = std::make_shared<EquipWeaponReq>();
    req->setWeaponId(id);
    req->setEquipPosition(equipPos);
    Send(ServerMessage::SERVER_MAGIC_EQUIP_REQ, req);
}

std::string MagicMsgSender::JoinIds(const std::vector<int32_t>& ids) {
    std::string text;
    for (int32_t id : ids) text += std::to_string(id) + ",";
    // Drops the comma after the last id; pop_back on an empty string is undefined, hence the test.
    if (!text.empty()) text.pop_back();
    return text;
}

void MagicMsgSender::UpMagic(int32_t id, const std::vector<int32_t>& matIdList) {
    if (matIdList.empty()) return;
    auto req = std::make_shared<UpgradeWeaponReq>();
    req->setWeaponId(id);
    req->setWeaponIds(JoinIds(matIdList));
    Send(ServerMessage::SERVER_MAGIC_UP_REQ, req);
}

}  // namespace game
