#pragma once
// ChatMsgReceiver: the chat replies (channel lines 0xD002, private lines 0xD004, customer-service
// answers 0xFF1F). A receiver of the start scene: it registers its handlers when it wakes and
// keeps its state static (one copy for the process).
//
// Lines arriving while the chat window is closed are kept for it (`mList`, at most
// CHAT_RECORD_MAX_NUM channel lines, oldest dropped first; `mPList` and `mGMList` unbounded) and
// flagged (`hasNew`, `hasNewP`, `hasNewGM`) for the city HUD's chat button. The latest channel or
// private line also becomes the HUD's one-line preview (`mMainCityMsg`, shown by
// MainUIPanel::ShowChatMsg). System bulletins (channel 3) go to the bulletin bar while the city
// HUD or the world map is there. The chat window of this client does not take lines while it is
// open, so every line takes the closed window's path.
//
// Main thread only.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class ChatGmccMsgReq;
class ChatResp;
class MessageBody;
class PersonalChatResp;

class ChatMsgReceiver : public engine::Behaviour {
public:
    static constexpr int32_t CHAT_RECORD_MAX_NUM = 100;

    static inline bool hasNew = false;    // a line came while the chat window was closed
    static inline bool hasNewP = false;   // a private line came while it was closed
    static inline bool hasNewGM = false;  // a customer-service answer came while it was closed
    static inline std::vector<std::shared_ptr<ChatResp>> mList;           // pending channel lines
    static inline std::vector<std::shared_ptr<PersonalChatResp>> mPList;  // pending private lines
    static inline std::vector<std::shared_ptr<ChatGmccMsgReq>> mGMList;   // pending answers
    static inline std::string mMainCityMsg;  // the HUD preview of the latest line
    static inline std::deque<std::shared_ptr<MessageBody>> queue;

    // Empties the HUD chat text and the waiting lines (log-out, role change, reconnection).
    static void Clear();

    // The HUD preview of a line: "[3bd3dd][<channel>][-] <VIP tag> [fde67b]<name>[-][fff3db]"
    // + "chat_say" + the content (a team line: "chat_team" of name and content) + "[-]".
    static std::string GetMainCityMsg(int32_t type, const std::string& name, const std::string& content,
                                      int32_t vipLv);

    static void OnRespChat(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespPersonalChat(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespGMCC(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    void Awake() override;

private:
    static void InitNetMessage();
    static void ShowBulletin(const std::string& content);
    static void ShowChatOnScreens();
};

}  // namespace game
