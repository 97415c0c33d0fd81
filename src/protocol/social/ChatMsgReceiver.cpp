/*
 * Takes chat replies from the connection to the chat window, the city HUD and the world map. A
 * handler casts the body, then shows the line in the open window, parks it for Update, or stores
 * it and raises the flags for a closed window. The parked channel and private lines share one
 * clock, m_LastTime, so showing one kind delays the other. Everything lives in statics, while
 * Update needs a living component to release what is parked.
 */
#include "protocol/social/ChatMsgReceiver.h"

#include <charconv>
#include <optional>

#include "city/MainUIPanel.h"
#include "core/CommonUtils.h"
#include "core/TextParse.h"
#include "features/social/chat/ChatPanel.h"
#include "features/worldmap/WorldMapMain.h"
#include "features/worldmap/WorldMapPanel.h"
#include "model/HeroData.h"
#include "net/Client.h"
#include "net/MessageBody.h"
#include "model/RoleData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/NGUIText.h"
#include "net/records/ChatRecords.h"
#include "protocol/connection/ClientErrors.h"
#include "tables/EquipRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/SystemBulletinPanel.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ChatMsgReceiver);

namespace {

constexpr int32_t kSuccess = 1;
constexpr int32_t kChannelBulletin = 3;
constexpr int32_t kChannelPrivate = 5;
constexpr int32_t kChannelTeam = 6;
constexpr uint8_t kFunctionTeam = 21;  // the team channel opens with this function
constexpr int32_t kMessageChatResp = 0xD002;
constexpr int32_t kMessagePersonalChatResp = 0xD004;
constexpr int32_t kMessageGmccResp = 0xFF1F;

void WordTip(const std::string& text) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(text);
}

// Accepts only a text that is one whole number: "3601" gives 3601, while "", "36a" and a value
// beyond 32 bits give nothing. from_chars stops quietly at the first character it cannot use,
// hence the test that it reached the end.
std::optional<int32_t> Int32(const std::string& text) {
    int32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace

// Only the preview and the parked lines go; the lists stored for a closed window and the hasNew
// flags stay. With the clock at 0 the next line is shown without a wait.
void ChatMsgReceiver::Clear() {
    mMainCityMsg.clear();
    queue.clear();
    pendingPrivate.clear();
    m_LastTime = 0;
}

void ChatMsgReceiver::SendPrivateChat(std::shared_ptr<PersonalChatResp> resp) {
    // Each line gets its own due time: lines that came at 10.2 and 10.3 are due at 11.2 and 11.3.
    // Lines due in the same frame are all shown in that frame.
    pendingPrivate.push_back({engine::Time::time() + 1.0f, std::move(resp)});
}

void ChatMsgReceiver::Update() {
    ChatPanel* panel = ChatPanel::get_Instance();
    const float now = engine::Time::time();
    // The index moves on only past a line that is not due; after an erase the next line has slid
    // into place i and must be looked at there.
    for (size_t i = 0; i < pendingPrivate.size();) {
        if (pendingPrivate[i].due > now) {
            ++i;
            continue;
        }
        // Moved out first, because the erase destroys the entry that holds it.
        auto line = std::move(pendingPrivate[i].line);
        pendingPrivate.erase(pendingPrivate.begin() + static_cast<long>(i));
        // Also holds back the channel queue below, which then waits half a second after this
        // private line.
        m_LastTime = now;
        if (panel) {
            panel->UpdatePersonalChatArea(line, true);
        } else {  // the window closed meanwhile: kept for it, as a line that came while closed
            hasNew = true;
            hasNewP = true;
            mPList.push_back(std::move(line));
            ShowChatOnScreens();
        }
    }
    // While the window is closed, the queue is not drained and its lines stay where they are.
    if (!panel || queue.empty()) return;
    // With the last line at 10.0, a frame at 10.4 shows nothing and one at 10.5 shows the next
    // line. A clock of 0 skips the wait.
    if (m_LastTime != 0 && now - m_LastTime < 0.5f) return;
    m_LastTime = now;
    auto line = queue.front();
    queue.pop_front();
    panel->UpdateChatArea(line, true);
    // Stops the pacing: after the last queued line, the next channel or private line need not
    // wait.
    if (queue.empty()) m_LastTime = 0;
}

void ChatMsgReceiver::Awake() {
    InitNetMessage();
    // The statics outlive the component, so a second waking would otherwise start with the lines
    // stored before it.
    mGMList.clear();
    mPList.clear();
    mList.clear();
}

void ChatMsgReceiver::InitNetMessage() {
    Client::NetMessageRegist(kMessageChatResp, &ChatMsgReceiver::OnRespChat);
    Client::NetMessageRegist(kMessagePersonalChatResp, &ChatMsgReceiver::OnRespPersonalChat);
    Client::NetMessageRegist(kMessageGmccResp, &ChatMsgReceiver::OnRespGMCC);
}

std::string ChatMsgReceiver::GetMainCityMsg(int32_t type, const std::string& name, const std::string& content,
                                            int32_t vipLv) {
    // Stays null for a type not listed below; the label is then empty and the preview begins with
    // an empty pair of brackets. The null must not reach GetFixedText.
    const char* key = nullptr;
    switch (type) {
        case 1: key = "ChatPanel_2"; break;
        case 2: key = "ChatPanel_3"; break;
        case 4: key = "ChatPanel_5"; break;
        case kChannelPrivate: key = "ChatPanel_4"; break;
        case kChannelTeam: key = "ChatPanel_17"; break;
        default: break;
    }
    const XmlFile& tables = XmlFile::Instance();
    const std::string label = key ? tables.GetFixedText(key) : std::string();
    // Level 3 gives "[ffa600][VIP3][-]". Level 0 gives no tag, but the spaces on both sides of it
    // remain in the result.
    const std::string vip = vipLv != 0 ? "[ffa600][VIP" + std::to_string(vipLv) + "][-]" : std::string();
    const std::string body = type == kChannelTeam ? tables.GetText("chat_team", {name, content}) : content;
    return "[3bd3dd][" + label + "][-] " + vip + " [fde67b]" + name + "[-][fff3db]" + tables.GetText("chat_say") +
           body + "[-]";
}

void ChatMsgReceiver::ShowChatOnScreens() {
    if (MainUIPanel* hud = MainUIPanel::get_Instance()) hud->ShowChat();
    if (WorldMapPanel* map = WorldMapPanel::get_Instance()) map->ShowChat();
}

// Example: "*note,3601,7#2" gives hero type 2, key "note" and the arguments "3601" and "7". The
// first is looked up as equipment and replaced by its coloured name if the row exists; the second
// stays as it is.
void ChatMsgReceiver::ShowBulletin(const std::string& content) {
    if (content.empty() || content[0] != '*') {
        SystemBulletinPanel::Show(content);
        return;
    }
    std::string rest = content.substr(1);
    const XmlFile& tables = XmlFile::Instance();
    // Tested before the "#" is looked for, so without a comma the whole rest is the key, any "#"
    // part included.
    if (rest.find(',') == std::string::npos) {
        SystemBulletinPanel::Show(tables.GetText(rest));
        return;
    }
    int32_t heroType = -1;  // the hero on view
    if (rest.find('#') != std::string::npos) {
        std::vector<std::string> parts = SplitStrings(rest, '#');
        if (parts.size() >= 2) {
            // A part after "#" that is no number leaves the type at -1, but is still cut from the
            // text.
            heroType = Int32(parts[1]).value_or(heroType);
            rest = parts[0];
        }
    }
    std::vector<std::string> parts = SplitStrings(rest, ',');
    const std::string key = parts.front();
    std::vector<std::string> args(parts.begin() + 1, parts.end());
    for (std::string& arg : args) {
        if (arg.rfind("36", 0) != 0) continue;  // equipment numbers begin with 36
        // The prefix test lets through texts such as "36abc"; Int32 turns those down and they stay
        // as written.
        const std::optional<int32_t> no = Int32(arg);
        const EquipInfo* equip = no ? tables.GetEquipInfo(*no) : nullptr;
        if (!equip) continue;  // no such row: the raw text stays
        arg = CommonUtilsDisplay::GetItemColorStr(equip->Quality) + CommonUtilsDisplay::GetEquipName(equip->No, heroType) + "[-]";
    }
    SystemBulletinPanel::Show(tables.GetText(key, args));
}

void ChatMsgReceiver::OnRespChat(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto line = RecordCast<ChatResp>(body);
    if (!line) return;
    if (line->getResult() != kSuccess) {
        ClientErrors::ResultError(line->getResult());
        return;
    }
    // Bulletins leave here, before the sender and team tests, so they never enter the stored lists
    // or the preview.
    if (line->getMsgType() == kChannelBulletin) {
        // Shown only where the bar can be seen: the city HUD or the world map.
        if (MainUIPanel::get_Instance() || WorldMapMain::Instance()) ShowBulletin(line->getMsgContent());
        return;
    }
    // A line without a sender name is shown as a dialog and is not treated as chat.
    if (line->getSendRoleName().empty()) {
        WordTip(line->getMsgContent());
        return;
    }
    // Below the opening level a team line leaves no trace: it is neither stored nor flagged nor
    // previewed.
    if (line->getMsgType() == kChannelTeam &&
        HeroData::Instance().GetMainHeroLevel() < XmlFile::Instance().GetFunctionOpenLv(kFunctionTeam))
        return;
    const bool own = line->getSendRoleId() == RoleData::Instance().GetRoleId();
    // Another player's text carries no markup of the toolkit into this client.
    if (!own) line->setMsgContent(widgets::NGUIText::StripSymbols(line->getMsgContent()));
    if (ChatPanel* panel = ChatPanel::get_Instance()) {
        if (own) {
            panel->UpdateChatArea(line, true);
        } else {
            // Makes room before adding: with 101 lines waiting, the oldest goes and the new one
            // takes the last place.
            if (queue.size() >= QUEUE_MAX_NUM) queue.pop_front();
            queue.push_back(line);
        }
    } else {
        hasNew = true;
        if (mList.size() >= static_cast<size_t>(CHAT_RECORD_MAX_NUM)) mList.erase(mList.begin());
        mList.push_back(line);
        ShowChatOnScreens();
    }
    // Set before ShowChatMsg, which is given only the type and the sender and takes the text from
    // here. The preview is immediate, even for a line still waiting in the queue.
    mMainCityMsg = GetMainCityMsg(line->getMsgType(), line->getSendRoleName(), line->getMsgContent(),
                                  line->getVipLevel());
    if (MainUIPanel* hud = MainUIPanel::get_Instance()) hud->ShowChatMsg(line->getMsgType(), line->getSendRoleId());
}

void ChatMsgReceiver::OnRespPersonalChat(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto line = RecordCast<PersonalChatResp>(body);
    if (!line) return;
    if (line->getResult() != kSuccess) {
        ClientErrors::ResultError(line->getResult());
        return;
    }
    if (line->getRoleName().empty()) {
        WordTip(line->getMsgContent());
        return;
    }
    if (line->getRoleId() != RoleData::Instance().GetRoleId())
        line->setMsgContent(widgets::NGUIText::StripSymbols(line->getMsgContent()));
    if (ChatPanel* panel = ChatPanel::get_Instance()) {
        const float now = engine::Time::time();
        // With the last line shown at 20.0, a private line at 20.4 is parked until 21.4, while one
        // at 21.0 is shown at once and restarts the clock.
        if (m_LastTime != 0 && now - m_LastTime < 1.0f) {
            SendPrivateChat(line);
        } else {
            m_LastTime = now;
            panel->UpdatePersonalChatArea(line, true);
        }
    } else {
        hasNew = true;
        hasNewP = true;
        mPList.push_back(line);
        ShowChatOnScreens();
    }
    mMainCityMsg = GetMainCityMsg(kChannelPrivate, line->getRoleName(), line->getMsgContent(), line->getVipLv());
    if (MainUIPanel* hud = MainUIPanel::get_Instance()) hud->ShowChatMsg(kChannelPrivate, 0);
}

// Unlike the other two handlers, this one tests no result, leaves the text unstripped and does not
// touch the preview or the clock.
void ChatMsgReceiver::OnRespGMCC(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto answer = RecordCast<ChatGmccMsgReq>(body);
    if (!answer) return;
    if (ChatPanel* panel = ChatPanel::get_Instance()) {
        panel->GMCCRespHandler(answer);
        return;
    }
    hasNew = true;
    hasNewGM = true;
    mGMList.push_back(answer);
    ShowChatOnScreens();
}

}  // namespace game
