#pragma once
// ChatMsgReceiver: the chat replies (channel lines 0xD002, private lines 0xD004, customer-service
// answers 0xFF1F). A receiver of the start scene: it registers its handlers when it wakes and
// keeps its state static (one copy for the process).
//
// While the chat window is open, the player's own channel lines show at once and other players'
// wait in `queue` (at most 101, oldest dropped), shown one per 0.5 s of game time by Update
// (`m_LastTime` the time of the last one, 0 when no pacing runs); a private line within 1 s of a
// shown line is shown 1 s after it came (SendPrivateChat). Other players' channel and private
// text is stripped of the toolkit's markup on receipt; bulletins keep theirs.
//
// Lines arriving while the chat window is closed are kept for it (`mList`, at most
// CHAT_RECORD_MAX_NUM channel lines, oldest dropped first; `mPList` and `mGMList` unbounded) and
// flagged (`hasNew`, `hasNewP`, `hasNewGM`) for the city HUD's chat button. The latest channel or
// private line also becomes the HUD's one-line preview (`mMainCityMsg`, shown by
// MainUIPanel::ShowChatMsg). System bulletins (channel 3) go to the bulletin bar while the city
// HUD or the world map is there.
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
    static constexpr size_t QUEUE_MAX_NUM = 101;
    static inline std::deque<std::shared_ptr<ChatResp>> queue;  // others' lines for the open window
    static inline float m_LastTime = 0;                          // game time of the last shown line
    // Private lines waiting for their second: shown at `due` (game time).
    struct PendingPrivate {
        float due = 0;
        std::shared_ptr<PersonalChatResp> line;
    };
    static inline std::vector<PendingPrivate> pendingPrivate;

    // Empties the HUD chat text and the waiting lines (log-out, role change, reconnection).
    static void Clear();
    // Waits 1 s of game time, then marks the time and shows the line in the open window.
    static void SendPrivateChat(std::shared_ptr<PersonalChatResp> resp);

    // The HUD preview of a line: "[3bd3dd][<channel>][-] <VIP tag> [fde67b]<name>[-][fff3db]"
    // + "chat_say" + the content (a team line: "chat_team" of name and content) + "[-]".
    static std::string GetMainCityMsg(int32_t type, const std::string& name, const std::string& content,
                                      int32_t vipLv);

    static void OnRespChat(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespPersonalChat(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespGMCC(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    // A system bulletin on the bar: plain text as written; "*key" the key's text; "*key,args"
    // the key's text with the arguments, an argument of an Equip row ("36...") as the piece's
    // name in its grade colour, for the hero type after a final "#" (-1 without one).
    static void ShowBulletin(const std::string& content);

    void Awake() override;
    // The pacing of `queue` and the private lines waiting for their second.
    void Update() override;

private:
    static void InitNetMessage();
    static void ShowChatOnScreens();
};

}  // namespace game
