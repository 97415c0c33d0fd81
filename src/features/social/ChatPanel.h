#pragma once
// ChatPanel: the chat window. So far its three histories, kept across openings for the role
// (lines held untyped until the chat records are declared with the chat messages), and Clear,
// which forgets them when the role's caches are dropped, and the switch to a private chat with a
// player (the addressee's id and name). Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class ChatPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "ChatPanel";
    enum class Channel { World, Private, CustomerService };

    Channel channel = Channel::World;
    int32_t privateRoleId = 0;    // the addressee of the private chat
    std::string privateRoleName;  // shown in the addressee input

    // Switches to the private channel with that player as addressee.
    void AutoOpenPrivateChat(int32_t roleId, const std::string& name);

    // Empties the world, personal and customer-service histories.
    static void Clear();

    static inline std::vector<std::shared_ptr<MessageBody>> m_HistoryList;
    static inline std::vector<std::shared_ptr<MessageBody>> m_PersonalHistoryList;
    static inline std::vector<std::shared_ptr<MessageBody>> m_GMHistoryList;
};

}  // namespace game
