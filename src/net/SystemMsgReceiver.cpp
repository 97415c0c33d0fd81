/*
 * Registers OnRespGm for the reply id as the component awakes, then logs success when the decoded
 * body carries result 1.
 */
#include "net/SystemMsgReceiver.h"

#include <stdexcept>

#include "core/Logger.h"
#include "net/Client.h"
#include "net/records/SystemRecords.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SystemMsgReceiver);

void SystemMsgReceiver::Awake() {
    InitNetMessage();
}

void SystemMsgReceiver::InitNetMessage() {
    Client::NetMessageRegist(SERVER_GM_CMD_RESP,
                             EventDispatcher::EventHandler(this, &SystemMsgReceiver::OnRespGm));
}

void SystemMsgReceiver::OnRespGm(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    // The cast gives null for an absent body as well as for another type, so both throw.
    auto* resp = dynamic_cast<GmResp*>(body.get());
    if (!resp) throw std::runtime_error("reply without GmResp");
    if (resp->getResult() == 1) Logger::Log("GM Command Success!");
}

}  // namespace game
