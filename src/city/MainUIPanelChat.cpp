// The HUD's chat button and preview line, and its activity icons.
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "city/MainUIPanel.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "model/ActivityData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/social/ChatMsgReceiver.h"
#include "protocol/task/TaskMsgReceiver.h"
#include "protocol/team/AttackMutualPVPMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"

namespace game {

namespace {

using engine::GameObject;

constexpr float kBlinkSeconds = 0.7f;
constexpr int kChatBgMargin = 92;  // the background reaches past the text by this much
// Compared as text with the middle part of the preview window's name, so the type ShowChatMsg
// writes there has to match it.
constexpr int32_t kTeamLine = 6;
constexpr const char* kSpriteDown = "message_down";
constexpr const char* kSpriteUp = "message_up";
constexpr const char* kChatHideKey = "Condition410";
constexpr const char* kFirstChargeEffect = "effect_ui_shouchonglibaotexiao";
constexpr uint8_t kGiftTaken = 2;  // a gift in this state hides its icon

// Gives nullptr both when the chat object is missing and when it has no button component, so
// callers need just one test before touching the sprite.
widgets::UIButton* ChatButton(GameObject* chat) {
    return chat ? chat->GetComponent<widgets::UIButton>() : nullptr;
}

// A missing chat object or a layout without a "Point" child is passed over silently.
void ShowPoint(GameObject* chat, bool shown) {
    engine::Transform* point = chat ? chat->transform()->Find("Point") : nullptr;
    if (point) point->gameObject()->SetActive(shown);
}

void SetActive(GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

// ---- chat button ----------------------------------------------------------------------------

void MainUIPanel::ShowChat() {
    // Works from the receiver's flags at every call, so it may be called repeatedly. The
    // IsInvoking test keeps a second call from flipping the sprite out of rhythm and scheduling
    // another blink on top of the running one.
    if (ChatMsgReceiver::hasNew) {
        if (!IsInvoking(&MainUIPanel::ChangeChatIcon)) {
            ChangeChatIcon();  // the first flip at once
            InvokeRepeating(&MainUIPanel::ChangeChatIcon, kBlinkSeconds, kBlinkSeconds);
        }
    } else {
        if (IsInvoking(&MainUIPanel::ChangeChatIcon)) CancelInvoke(&MainUIPanel::ChangeChatIcon);
        // Blinking can stop on either sprite, so the resting one is set explicitly.
        if (widgets::UIButton* button = ChatButton(m_btnChat.get())) button->set_normalSprite(kSpriteDown);
    }
    // Independent of the blink: private or customer-service lines light the dot even when hasNew
    // is false.
    ShowPoint(m_btnChat.get(), ChatMsgReceiver::hasNewP || ChatMsgReceiver::hasNewGM);
}

void MainUIPanel::ChangeChatIcon() {
    widgets::UIButton* button = ChatButton(m_btnChat.get());
    if (!button) return;
    // The button's current sprite is the blink's whole state. A button showing some third sprite
    // is left alone.
    if (button->normalSprite() == kSpriteDown)
        button->set_normalSprite(kSpriteUp);
    else if (button->normalSprite() == kSpriteUp)
        button->set_normalSprite(kSpriteDown);
}

// Resets the display but leaves the receiver's flags as they are; a later ShowChat starts the
// blink again if hasNew is still true then.
void MainUIPanel::CloseChatRemind() {
    CancelInvoke(&MainUIPanel::ChangeChatIcon);
    if (widgets::UIButton* button = ChatButton(m_btnChat.get())) button->set_normalSprite(kSpriteDown);
    ShowPoint(m_btnChat.get(), false);
}

// ---- preview line ---------------------------------------------------------------------------

void MainUIPanel::ShowChatMsg(int32_t type, int64_t id) {
    if (ChatMsgReceiver::mMainCityMsg.empty()) {
        SetActive(m_windowChat.get(), false);
        return;
    }
    // Only the pending hide of an older line: the button's blinking and the level-up effect's
    // removal stay scheduled (cancelling every delayed call would leave the effect on screen
    // and freeze the unread-chat blink while unread lines wait).
    CancelInvoke(&MainUIPanel::HideChatWindow);
    if (m_labelChat) {
        m_labelChat->set_text(ChatMsgReceiver::mMainCityMsg);
        if (m_BgChat) m_BgChat->set_width(static_cast<int>(m_labelChat->printedSize().x) + kChatBgMargin);
    }
    if (m_windowChat) {
        // The name is the only place where the line's link is kept; OnAreaClickHandler splits it
        // at the underscores, so both must agree on this format.
        m_windowChat->set_name("Window_" + std::to_string(type) + "_" + std::to_string(id));
        m_windowChat->SetActive(true);
    }
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(kChatHideKey);
    float seconds = 0.0f;
    const char* text = row ? row->Amount.c_str() : "";
    // Accepts a leading number and ignores what follows: "5s" gives 5 seconds. Text that doesn't
    // start with a number leaves end at text and takes the error path.
    auto [end, ec] = std::from_chars(text, text + std::char_traits<char>::length(text), seconds);
    if (!row || ec != std::errc() || end == text) {
        Logger::LogError(std::string("MainUIPanel: Base ") + kChatHideKey +
                         " is missing or not a number; the chat line hides at once");
        // Takes back the SetActive(true) above, since without a delay nothing would be scheduled
        // to hide the line.
        HideChatWindow();
        return;
    }
    Invoke(&MainUIPanel::HideChatWindow, seconds);
}

void MainUIPanel::HideChatWindow() {
    SetActive(m_windowChat.get(), false);
}

// The pressed object matters here, as its name carries the link: "Window_6_1234" splits into
// "Window", "6" and "1234", and the tap joins the team of role 1234. Null does nothing.
void MainUIPanel::OnAreaClickHandler(GameObject* go) {
    if (!go) return;
    const std::vector<std::string> parts = SplitStrings(go->name(), '_');
    if (parts.size() < 3) {
        Logger::LogWarning("MainUIPanel: the chat line \"" + go->name() + "\" carries no link");
        return;
    }
    if (parts[1] != std::to_string(kTeamLine)) return;  // only team lines link
    int32_t leader = 0;
    const std::string& number = parts[2];
    // ShowChatMsg writes a 64-bit id, but JoinTeam is given a 32-bit one. An id such as 3000000000
    // is out of range and is refused with a warning instead of being cut to another role's number;
    // trailing characters are refused too.
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), leader);
    if (ec != std::errc() || end != number.data() + number.size()) {
        Logger::LogWarning("MainUIPanel: the team line \"" + go->name() + "\" names no 32-bit role");
        return;
    }
    AttackMutualPVPMsgSender::JoinTeam(leader);
}

// ---- activity icons -------------------------------------------------------------------------

void MainUIPanel::RepositionIcons() {
    if (m_IconGrid) m_IconGrid->Reposition();
}

void MainUIPanel::SetActivityIconVisible(int32_t type, bool visible) {
    switch (type) {
        case 1: SetActive(m_btnActive_3.get(), visible); break;
        case 2: SetActive(m_btnActive.get(), visible); break;
        case 3: SetActive(m_btnActive_0.get(), visible); break;
        default: break;
    }
    RepositionIcons();
}

// Can only hide the icon; in any other state it stays as HandleActivityIcon set it.
void MainUIPanel::OnBindPhoneState() {
    if (m_btnActive_1 && ActivityData::get_Instance().get_STATE_CELLPHONE() == kGiftTaken) m_btnActive_1->SetActive(false);
}

void MainUIPanel::HandleActivityIcon() {
    // The phone-binding gift is offered on the store channel only (its state is not read here).
    SetActive(m_btnActive_1.get(), GlobalData::Instance().ChannelName == "appstore");
    const ActivityData& activity = ActivityData::get_Instance();
    SetActive(m_btnActive_3.get(), activity.get_LeftSeconds_SevenDays() > 0);
    if (m_btnActive_0) {
        // Every state except taken keeps the icon, so a gift that is ready but not yet collected
        // still shows.
        if (activity.get_State_FirstCharge() == kGiftTaken) {
            m_btnActive_0->SetActive(false);
        } else {
            m_btnActive_0->SetActive(true);
            if (m_firstChagrgeEffect) CommonUtilsDisplay::SetEffect(m_firstChagrgeEffect->transform(), kFirstChargeEffect);
        }
    }
    SetActive(m_btnActive.get(), activity.m_HasOneTimeLimitActivity);
    StartCoroutine(DelayUpdateIconState());
    // Closes the gaps once all four icons have been set, so one pass is enough.
    RepositionIcons();
}

// Reads the flag after the wait rather than before it, so the icon can appear or disappear. Going
// through SetActivityIconVisible also closes up the grid again.
engine::Coroutine MainUIPanel::DelayUpdateIconState() {
    co_await engine::WaitForSeconds(3.0f);
    // A time-limited activity whose reply came after the set-up.
    if (m_btnActive)
        if (MainUIPanel* hud = get_Instance())
            hud->SetActivityIconVisible(2, ActivityData::get_Instance().m_HasOneTimeLimitActivity);
}

// Leaves the flag untouched itself, so when no receiver exists the effect stays pending for a
// later call.
void MainUIPanel::ShowTaskComplete() {
    if (!TaskMsgReceiver::ifNeedPlayEffect) return;
    if (TaskMsgReceiver* receiver = TaskMsgReceiver::Instance()) receiver->PlayEffect();
}

}  // namespace game
