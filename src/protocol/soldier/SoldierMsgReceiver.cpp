/*
 * Applies one upgrade reply in a fixed order: the paid resource, the gold, the soldier level, then
 * the upgrade screen and the fight-value check. The reply carries no success flag for the attempt
 * that is used here; success is worked out by comparing the stored level with the new one.
 */
#include "protocol/soldier/SoldierMsgReceiver.h"

#include <algorithm>
#include <climits>

#include "features/magic/SoldierUpgradePanel.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/ServerMessage.h"
#include "net/records/SoldierRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "protocol/ModeReply.h"
#include "ui/FightValueChangePanel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SoldierMsgReceiver);

namespace {

constexpr uint8_t kCoin = 2;  // resource type of gold

}  // namespace

void SoldierMsgReceiver::Awake() {
    Client::NetMessageRegist(ServerMessage::SERVER_SOLDIER_UPGRADE_RESP, &SoldierMsgReceiver::OnRespSoldierUpgrade);
}

void SoldierMsgReceiver::OnRespSoldierUpgrade(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeSucceeded<UpgradeSoldierResp>(id, body);
    // Null means the reply was unusable or refused, and nothing may be changed.
    if (!resp) return;
    RoleData& role = RoleData::Instance();
    role.UpdateSourceNum(resp->getSourceType(), resp->getSoruceNum());
    // The gold offered is spent whether the attempt succeeds or not. Negated in 64 bits: a
    // hostile INT32_MIN would overflow.
    const int64_t coin = -static_cast<int64_t>(resp->getCostCoin());
    // A costCoin of 500 is passed on as -500. For INT32_MIN the negation gives 2147483648, one
    // above the range, and the clamp makes it 2147483647.
    role.UpdateSourceNum(kCoin, static_cast<int32_t>(std::clamp<int64_t>(coin, INT32_MIN, INT32_MAX)));
    const uint8_t type = resp->getSoldierType();
    // Must be read before the new level is stored, or the comparison below would find no rise.
    // From level 4, a reply of 5 is a success and a reply of 4 a failed attempt.
    const int32_t before = SoldierData::Instance().GetSoldierLevel(type);
    SoldierData::Instance().SetSoldierLevel(type, resp->getLevel());
    if (SoldierUpgradePanel* panel = SoldierUpgradePanel::Instance()) {
        if (before < resp->getLevel()) {
            panel->UpgradeSuccess(type);
            panel->ShowSuccessTips();
        } else {
            panel->ShowFailureTips();
        }
    }
    FightValueChangePanel::ShowIfChange();
}

}  // namespace game
