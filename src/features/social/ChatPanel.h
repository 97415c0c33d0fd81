#pragma once
// ChatPanel: the chat window, least form. Its three histories are kept across openings for the
// role (Clear forgets them when the role's caches are dropped). While it lives it is the open
// chat window (get_Instance): the chat receiver shows lines in it (UpdateChatArea,
// UpdatePersonalChatArea, GMCCRespHandler, each recorded in `shown` with the game time), and
// when it starts it replays the lines kept while it was closed (then the world list and its flag
// are reset). SendInput applies the sending rules to a typed text. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class ChatGmccMsgReq;
class ChatResp;
class MessageBody;
class PersonalChatResp;

class ChatPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "ChatPanel";
    enum class Channel { World, Guild, Private, CustomerService };

    // The open chat window, or null.
    static ChatPanel* get_Instance();

    Channel channel = Channel::World;
    int32_t privateRoleId = 0;    // the addressee of the private chat
    std::string privateRoleName;  // shown in the addressee input

    // Switches to the private channel with that player as addressee.
    void AutoOpenPrivateChat(int32_t roleId, const std::string& name);

    // A line shown in the window: its kind ("chat", "private", "gm"), sender and text, and when.
    struct Shown {
        std::string kind, name, content;
        float at = 0;
    };
    std::vector<Shown> shown;
    void UpdateChatArea(const std::shared_ptr<ChatResp>& line, bool needSave);
    void UpdatePersonalChatArea(const std::shared_ptr<PersonalChatResp>& line, bool needSave);
    void GMCCRespHandler(const std::shared_ptr<ChatGmccMsgReq>& answer);

    // The send button (returnKey false) or the keyboard's return key (true) with a typed text:
    // the toolkit's symbol codes are stripped and an empty result sends nothing. On a channel
    // tab, the send button's "/gm " command (more than three characters) goes to the game-master
    // console (sent only in debug builds, else logged) and "/gs " crash tests are logged and never
    // stop the program; the return key sends on channel 1 whatever the tab. The private tab sends
    // to the addressee, the customer-service tab in state 2 (chatting). False when nothing went.
    bool SendInput(const std::string& text, bool returnKey);

    // Empties the world, personal and customer-service histories.
    static void Clear();

    static inline std::vector<std::shared_ptr<MessageBody>> m_HistoryList;
    static inline std::vector<std::shared_ptr<MessageBody>> m_PersonalHistoryList;
    static inline std::vector<std::shared_ptr<MessageBody>> m_GMHistoryList;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
