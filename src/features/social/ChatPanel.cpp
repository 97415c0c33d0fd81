/*
 * Keeps chat lines in memory and sends typed ones. Awake puts the window in gOpen, which
 * get_Instance hands out, and Start replays the receiver's waiting lines through the same three
 * functions that take live ones. Those functions append to `shown`, which goes with the window,
 * and to static histories that outlive it. SendInput picks the sender by `channel`, using the
 * addressee that AutoOpenPrivateChat stored.
 */
#include "features/social/ChatPanel.h"

#include "core/Logger.h"
#include "net/MessageBody.h"
#include "net/records/ChatRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/NGUIText.h"
#include "protocol/role/RoleMsgSender.h"
#include "protocol/social/ChatMsgReceiver.h"
#include "protocol/social/ChatMsgSender.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ChatPanel);

namespace {

ChatPanel* gOpen = nullptr;

// The first `n` characters (UTF-8 code points) of `text`, and whether it has more than `n`.
std::string FirstCharacters(const std::string& text, size_t n, bool* more) {
    // The lead byte gives the length of a character: 0xE4 >> 4 is 0xE, so a Chinese character
    // moves `at` by 3. A byte that starts no valid sequence moves it by 1, so the loop always
    // advances. A character cut off at the end can push `at` past the size, hence the clamp below.
    size_t at = 0, count = 0;
    while (at < text.size() && count < n) {
        const auto lead = static_cast<unsigned char>(text[at]);
        at += lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 1;
        ++count;
    }
    if (more) *more = at < text.size();
    return text.substr(0, std::min(at, text.size()));
}

}  // namespace

ChatPanel* ChatPanel::get_Instance() { return gOpen && !gOpen->IsDestroyed() ? gOpen : nullptr; }

void ChatPanel::Awake() { gOpen = this; }

void ChatPanel::OnDestroy() {
    // A newer window may have taken gOpen in its own Awake; it must not be unset by the older one
    // going away.
    if (gOpen == this) gOpen = nullptr;
}

void ChatPanel::Start() {
    // The lines kept while the window was closed.
    for (const auto& line : ChatMsgReceiver::mList) UpdateChatArea(line, true);
    // GMCCRespHandler has no needSave flag: an answer replayed below is stored in its history like
    // a live one.
    for (const auto& line : ChatMsgReceiver::mPList) UpdatePersonalChatArea(line, true);
    for (const auto& answer : ChatMsgReceiver::mGMList) GMCCRespHandler(answer);
    ChatMsgReceiver::hasNew = false;
    ChatMsgReceiver::mList.clear();
}

void ChatPanel::AutoOpenPrivateChat(int32_t roleId, const std::string& name) {
    channel = Channel::Private;
    privateRoleId = roleId;
    privateRoleName = name;
}

void ChatPanel::UpdateChatArea(const std::shared_ptr<ChatResp>& line, bool needSave) {
    if (!line) return;
    shown.push_back({"chat", line->getSendRoleName(), line->getMsgContent(), engine::Time::time()});
    if (needSave) m_HistoryList.push_back(line);
}

void ChatPanel::UpdatePersonalChatArea(const std::shared_ptr<PersonalChatResp>& line, bool needSave) {
    if (!line) return;
    shown.push_back({"private", line->getRoleName(), line->getMsgContent(), engine::Time::time()});
    if (needSave) m_PersonalHistoryList.push_back(line);
}

void ChatPanel::GMCCRespHandler(const std::shared_ptr<ChatGmccMsgReq>& answer) {
    if (!answer) return;
    shown.push_back({"gm", answer->getGmNickname(), answer->getContent(), engine::Time::time()});
    m_GMHistoryList.push_back(answer);
}

bool ChatPanel::SendInput(const std::string& text, bool returnKey) {
    // Stripping comes first, so a line made up of symbol codes alone counts as empty and is
    // refused before a channel is chosen.
    const std::string line = widgets::NGUIText::StripSymbols(text);
    if (line.empty()) return false;
    const bool channelTab = channel == Channel::World || channel == Channel::Guild;
    if (returnKey) return ChatMsgSender::ChatSend(1, line, 0, "");
    if (channelTab) {
        // The first four characters (not bytes: a line of four wide characters is no command).
        const std::string head = FirstCharacters(line, 4, nullptr);
        // The fourth character must be the space: "/gm add" gives the head "/gm " and is a
        // command, while "/gmadd" gives "/gma" and goes out as chat.
        if (head == "/gm ") {
            if (!SystemMsgSender::ConsoleEnabled()) {
                Logger::Log("ChatPanel: a console command is not sent by a release build");
                return false;
            }
            SystemMsgSender::GmCommand(line);
            return true;
        }
        if (head == "/gs ") {
            // The crash-report test words: logged, the program goes on.
            if (line.find("testjavacrash") != std::string::npos || line.find("testcppcrash") != std::string::npos)
                Logger::Log("ChatPanel: crash-report test \"" + line + "\" asked; the client does not stop");
            return false;
        }
        return ChatMsgSender::ChatSend(channel == Channel::Guild ? 2 : 1, line, 0, "");
    }
    // The name and the id both come from AutoOpenPrivateChat; without that call the id is still 0
    // and the name empty.
    if (channel == Channel::Private) return ChatMsgSender::PersonalChatSend(privateRoleName, line, privateRoleId);
    return ChatMsgSender::SendMessageToGM(2, line, line);
}

void ChatPanel::Clear() {
    m_HistoryList.clear();
    m_PersonalHistoryList.clear();
    m_GMHistoryList.clear();
}

}  // namespace game
