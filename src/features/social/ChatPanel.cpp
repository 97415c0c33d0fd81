#include "features/social/ChatPanel.h"

#include "net/MessageBody.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ChatPanel);

void ChatPanel::AutoOpenPrivateChat(int32_t roleId, const std::string& name) {
    channel = Channel::Private;
    privateRoleId = roleId;
    privateRoleName = name;
}

void ChatPanel::Clear() {
    m_HistoryList.clear();
    m_PersonalHistoryList.clear();
    m_GMHistoryList.clear();
}

}  // namespace game
