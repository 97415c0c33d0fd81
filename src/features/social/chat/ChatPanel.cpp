/*
 * Runs the full chat window: it draws lines as bubbles in five areas, sends typed text and leads
 * the player through a customer-service talk. Awake finds the widgets, then Start binds them,
 * redraws the static histories and replays what the receiver kept. A line passes through an Update
 * function into MakeBubble and ShowNewest, while OnToggleChange sets msgType, which OnSendHandler
 * uses as the channel. The customer-service part is a small state machine in GMCC: replies and
 * taps change the state, and UpdateGMCC makes the widgets match it.
 */
#include "features/social/chat/ChatPanel.h"

#include <charconv>
#include <cstdio>

#include "city/MainUIPanel.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "audio/AudioManager.h"
#include "features/social/chat/ChatFunctionPanel.h"
#include "features/social/chat/ChatPop.h"
#include "features/worldmap/WorldMapPanel.h"
#include "model/RoleData.h"
#include "net/records/AccountRecords.h"
#include "net/records/ChatRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/NGUIText.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/role/RoleMsgSender.h"
#include "protocol/scene/SceneMsgSender.h"
#include "protocol/social/ChatMsgReceiver.h"
#include "protocol/social/ChatMsgSender.h"
#include "protocol/team/AttackMutualPVPMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ChatPanel);
ENGINE_REGISTER_COMPONENT(GMCCSelections);

namespace {

using Click = widgets::UIEventListener::VoidDelegate::Handler;
using Key = widgets::UIEventListener::KeyCodeDelegate::Handler;

constexpr const char* kInfo = "RealPanel/Panel/Info";
// The channel numbers as they appear in a chat record's message type and in msgType when a line is
// sent.
constexpr int32_t kWorld = 1, kGuild = 2, kPrivate = 5, kTeam = 6;
constexpr int32_t kTabSound = 200005;
constexpr uint8_t kSilentWorldTabs = 5;  // the tabs' own start-up activations make no sound
constexpr int kEmoticons = 68;
constexpr int kEmoticonRoom = 32;  // a typed line longer than this takes no emoticon
// Seconds: the wait before the window closes, the wait before the scroll bars are set to their
// end, and the length of the panel's slide.
constexpr float kCloseDelay = 0.2f, kFixDelay = 0.1f, kSlide = 0.2f;
constexpr const char* kSendInterval = "Condition125";

ChatPanel* gOpen = nullptr;

void WordTip(const std::string& text) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(text);
}

// 3 gives "03" and 12 gives "12", but 100 gives three digits. MakeBubble reads exactly two digits
// back out of a bubble's name, so its numbers have to stay below 100.
std::string Two(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

template <class T>
void SetShown(const engine::Ref<T>& c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

// The first `n` UTF-16 units of a text equal `prefix` (an ASCII prefix of n units).
bool StartsWithUnits(const std::string& text, const char* prefix, int n) {
    return widgets::Utf16Length(text) >= n && text.rfind(prefix, 0) == 0;
}

// The whole text must be one int32: "12" and "-3" pass, while "", "12a", "+7" and a number too
// large for the type give nullopt.
std::optional<int32_t> WholeNumber(std::string_view text) {
    int32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Empty pieces are kept, so "a;;b" gives "a", "" and "b". An empty text gives one empty piece, so
// the result has at least one element and front() can be used on it.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// The send interval in seconds; nullopt (logged) when the Base row is missing or not a number.
std::optional<float> SendInterval(std::string* text) {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(kSendInterval);
    // The raw text is handed out as well, for the message that tells the player how long the
    // interval is.
    if (row && text) *text = row->Amount;
    float v = 0;
    if (row) {
        auto [end, ec] = std::from_chars(row->Amount.data(), row->Amount.data() + row->Amount.size(), v);
        // The number must fill the whole field: "2.5" is taken and "2.5s" is not. On nullopt
        // OnSendHandler skips the waiting check, so a bad table row does not block sending.
        if (!row->Amount.empty() && ec == std::errc() && end == row->Amount.data() + row->Amount.size()) return v;
    }
    Logger::LogError(std::string("ChatPanel: the Base row \"") + kSendInterval + "\" holds no number; no send interval");
    return std::nullopt;
}

}  // namespace

// ---- statics ----

ChatPanel* ChatPanel::get_Instance() { return gOpen && !gOpen->IsPendingDestroy() ? gOpen : nullptr; }

void ChatPanel::Clear() {
    // This empties the stored lists alone. Bubbles already drawn stay until their window goes, and
    // the next window has nothing to redraw from here.
    m_HistoryList.clear();
    m_PersonalHistoryList.clear();
    m_GMHistoryList.clear();
}

// ---- lifecycle ----

void ChatPanel::Awake() {
    gOpen = this;
    myTransform = transform();
    engine::Transform* root = transform();
    // Every path must exist; the first missing one is logged and the rest are not looked up.
    bool ok = true;
    // One flag is shared by all the lookups below: after the first miss each further call returns
    // null at once, so the log names one path and not a long list of them.
    auto find = [&](const std::string& path) -> engine::Transform* {
        if (!ok) return nullptr;
        engine::Transform* t = root->Find(path);
        if (!t) {
            Logger::LogError("ChatPanel: no \"" + path + "\"");
            ok = false;
        }
        return t;
    };
    auto object = [&](const std::string& path) -> engine::GameObject* {
        engine::Transform* t = find(path);
        return t ? t->gameObject() : nullptr;
    };
    auto button = [&](const std::string& path) -> widgets::UIEventListener* {
        engine::GameObject* go = object(path);
        return go ? widgets::UIEventListener::Get(go) : nullptr;
    };
    auto input = [&](const std::string& path) -> widgets::UIInput* {
        engine::GameObject* go = object(path);
        return go ? go->GetComponent<widgets::UIInput>() : nullptr;
    };
    auto toggle = [&](const std::string& path) -> widgets::UIToggle* {
        engine::GameObject* go = object(path);
        return go ? go->GetComponent<widgets::UIToggle>() : nullptr;
    };
    // A missing object ends the search through `ok`, but an object without the expected component
    // just leaves that field null. The code that uses an area therefore tests each field before
    // use.
    auto area = [&](const std::string& name, Area& a) {
        const std::string base = std::string(kInfo) + "/" + name;
        if (engine::GameObject* sv = object(base + "/Scroll View")) a.sv = sv->GetComponent<widgets::UIScrollView>();
        if (engine::GameObject* bar = object(base + "/Scroll Bar")) a.bar = bar->GetComponent<widgets::UIProgressBar>();
        if (engine::GameObject* t = object(base + "/Scroll View/Table")) a.table = t->GetComponent<widgets::UITable>();
    };
    const std::string info = kInfo;
    // The two templates sit in the private area, but bubbles of every area are copied from them:
    // the right one for the player's own lines, the left one for others' lines.
    mPopLeft = object(info + "/PrivateArea/Scroll View/PopLeft");
    mPopRight = object(info + "/PrivateArea/Scroll View/PopRight");
    area("WorldArea", mWorld);
    area("GuildArea", mGuild);
    area("TeamArea", mTeam);
    area("PrivateArea", mPrivate);
    area("GMArea", mGM);
    mGMArea = object(info + "/GMArea");
    m_buttonSend = button(info + "/ButtonSend");
    m_buttonImg = button(info + "/ButtonImg");
    m_buttonClose = button("RealPanel/Window/BtnClose");
    m_labelInput = input(info + "/ChatInput");
    m_nameInput = input(info + "/NameInput");
    m_tabWorld = toggle(info + "/Toggle0");
    m_tabGM = toggle(info + "/Toggle1");
    m_tabPrivate = toggle(info + "/Toggle2");
    m_tabGuild = toggle(info + "/Toggle3");
    m_tabTeam = toggle(info + "/Toggle4");
    mEmotions = object("Emotions");
    mE0 = object("Emotions/Scroll View/Grid/E0");
    mEGrid = object("Emotions/Scroll View/Grid");
    mEBtnClose = button("Emotions/CloseBtn");
    if (engine::GameObject* sel = object(info + "/GMSelections")) SELECTIONS = sel->GetComponent<GMCCSelections>();
    // The answer buttons are collected only when the whole layout was found; otherwise
    // `selections` stays empty and Start binds none of them.
    if (!ok || !SELECTIONS) return;
    selections.clear();
    for (engine::Transform* group : SELECTIONS->transform()->children()) {
        const std::string& name = group->gameObject()->name();
        // The problem group has four buttons and the rating group three; other children count as 0
        // and are passed over. The names found here, such as "Selection_0_2", are taken apart
        // again by OnGMCC.
        const int count = name == "GMSelection_0" ? 4 : name == "GMSelection_1" ? 3 : 0;
        const std::string prefix = name == "GMSelection_0" ? "Selection_0_" : "Selection_1_";
        for (int i = 0; i < count; ++i)
            if (engine::Transform* b = group->Find(prefix + std::to_string(i))) selections.emplace_back(b->gameObject());
    }
}

void ChatPanel::Start() {
    if (engine::Transform* panel = transform()->Find("RealPanel/Panel")) m_Panel = panel;
    if (m_buttonClose) m_buttonClose->onClick += Click(this, &ChatPanel::OnCloseHandler);
    if (mEBtnClose) mEBtnClose->onClick += Click(this, &ChatPanel::OnCloseE);
    if (m_buttonImg) m_buttonImg->onClick += Click(this, &ChatPanel::OnOpenEmotions);
    if (m_buttonSend) m_buttonSend->onClick += Click(this, &ChatPanel::OnSendHandler);
    // Keys go to the selected object: the typing field while the player types.
    if (m_labelInput) widgets::UIEventListener::Get(m_labelInput->gameObject())->onKey += Key(this, &ChatPanel::OnKey);
    for (const auto& s : selections)
        if (s) widgets::UIEventListener::Get(s.get())->onClick += Click(this, &ChatPanel::OnGMCC);
    for (const auto* tab : {&m_tabWorld, &m_tabPrivate, &m_tabGuild, &m_tabTeam, &m_tabGM})
        if (*tab)
            widgets::EventDelegate::Add((*tab)->onChange, widgets::EventDelegate::Callback(this, &ChatPanel::OnToggleChange));
    // Tells OnDestroy that the handlers were added. A window destroyed before Start ran has
    // nothing to remove.
    bound_ = true;
    m_isShow = false;
    // The old lines are drawn before the waiting ones to keep them in order. The other way round,
    // the waiting lines would already be in the histories and would be drawn twice.
    InitHistory();
    // This replay has to come before the OnToggleChange call below: its private and
    // customer-service branches empty mPList and mGMList, and lines not yet replayed would be
    // lost.
    if (ChatMsgReceiver::hasNew) {
        // Copies: a replayed record may change the receiver's lists.
        const auto lines = ChatMsgReceiver::mList;
        const auto privates = ChatMsgReceiver::mPList;
        const auto answers = ChatMsgReceiver::mGMList;
        for (const auto& line : lines) UpdateChatArea(line, true);
        for (const auto& line : privates) UpdatePersonalChatArea(line, true);
        for (const auto& answer : answers) GMCCRespHandler(answer);
        ChatMsgReceiver::hasNew = false;
        ChatMsgReceiver::mList.clear();
        ChatMsgReceiver::mPList.clear();
        ChatMsgReceiver::mGMList.clear();
    }
    // The tab that comes up lays itself out as a tap on it would.
    if (m_tabWorld || m_tabPrivate) OnToggleChange();
    Invoke(&ChatPanel::Fix, kFixDelay);
}

void ChatPanel::OnDestroy() {
    // Each removal names the same object and method as its partner in Start, so a handler added
    // there needs its matching line here. The block is skipped while the application quits.
    if (!GlobalData::get_Instance().get_ApplicationIsQuit() && bound_) {
        if (m_buttonClose) m_buttonClose->onClick -= Click(this, &ChatPanel::OnCloseHandler);
        if (mEBtnClose) mEBtnClose->onClick -= Click(this, &ChatPanel::OnCloseE);
        if (m_buttonImg) m_buttonImg->onClick -= Click(this, &ChatPanel::OnOpenEmotions);
        if (m_buttonSend) m_buttonSend->onClick -= Click(this, &ChatPanel::OnSendHandler);
        if (m_labelInput) widgets::UIEventListener::Get(m_labelInput->gameObject())->onKey -= Key(this, &ChatPanel::OnKey);
        for (const auto& s : selections)
            if (s) widgets::UIEventListener::Get(s.get())->onClick -= Click(this, &ChatPanel::OnGMCC);
        const widgets::EventDelegate::Callback mine(this, &ChatPanel::OnToggleChange);
        for (const auto* tab : {&m_tabWorld, &m_tabPrivate, &m_tabGuild, &m_tabTeam, &m_tabGM})
            if (*tab) widgets::EventDelegate::Remove((*tab)->onChange, mine);
    }
    // Emptied after the loop above, which still needs the buttons to take their handlers off.
    selections.clear();
    if (gOpen == this) gOpen = nullptr;
}

// ---- called from outside ----

void ChatPanel::AutoOpenPrivateChat(int64_t roleId, const std::string& name) {
    // These flags choose the tab that comes up at start-up, so this call has to come before the
    // toggles start. On a window already running, Ok taps the tab instead.
    if (m_tabWorld) m_tabWorld->startsActive = false;
    if (m_tabPrivate) m_tabPrivate->startsActive = true;
    // The field is shown by the private tab once the toggles start: selected while it is still
    // hidden it would take the focus without the keyboard, and a tap on it could not bring it.
    if (m_labelInput) {
        // A hidden field sets m_focusInputWhenShown, and the private branch of OnToggleChange uses
        // it up once the field is visible.
        if (m_labelInput->gameObject()->activeInHierarchy()) m_labelInput->set_isSelected(true);
        else m_focusInputWhenShown = true;
    }
    if (m_nameInput) m_nameInput->set_value(name);
    // The id goes out with the next private line and is reset to 0 by clearInput once that line
    // has been handled.
    m_privateRoleId = roleId;
}

void ChatPanel::Ok(const std::string& name) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(ChatFunctionPanel::kPanelName);
    if (m_tabPrivate) m_tabPrivate->OnClick();
    // Set here as well as by the tab's change handler, so the channel is right even when the tap
    // changes nothing because the tab was already on.
    msgType = kPrivate;
    if (m_nameInput) m_nameInput->set_value(name);
}

void ChatPanel::Cancle(engine::GameObject*) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(ChatFunctionPanel::kPanelName);
}

void ChatPanel::InitHistory() {
    // The points are lit from the receiver's flags, because redrawing with `false` below lights
    // none itself.
    if (ChatMsgReceiver::hasNewP) ShowPoint(m_tabPrivate.get(), true);
    if (ChatMsgReceiver::hasNewGM) ShowPoint(m_tabGM.get(), true);
    // Copies: drawing never records with `false`, but stays safe if it did.
    for (const auto& line : std::vector(m_HistoryList)) UpdateChatArea(line, false);
    for (const auto& line : std::vector(m_PersonalHistoryList)) UpdatePersonalChatArea(line, false);
    for (const auto& line : std::vector(m_GMHistoryList)) UpdateGMArea(line, false);
}

void ChatPanel::CheckToggle() {
    // Toggle1 and Toggle4, the customer-service and team tabs, are left out on purpose of the
    // match: when one of them is on, msgType keeps its earlier value.
    static const std::pair<const char*, int32_t> kChannels[] = {{"Toggle0", kWorld}, {"Toggle2", kPrivate}, {"Toggle3", kGuild}};
    const bool typed = m_labelInput && !widgets::NGUIText::StripSymbols(m_labelInput->value()).empty();
    for (widgets::UIToggle* t : widgets::UIToggle::list()) {
        if (!t->value()) continue;
        for (const auto& [name, channel] : kChannels)
            if (t->gameObject()->name() == name) msgType = channel;
        if (!typed) return;
    }
}

void ChatPanel::OnControlHandler(engine::GameObject*) {
    if (m_Panel) {
        if (m_isShow) {
            // The panel is first put at x = -430 and then slides 406 units to the right, ending at
            // x = -24. The other branch slides from wherever the panel is to x = 0.
            m_Panel->set_localPosition({-430, 0, 0});
            widgets::TweenPosition::Begin(m_Panel->gameObject(), kSlide, {-430 + 406, 0, 0});
            if (m_labelInput) {
                m_labelInput->set_value("");
                m_labelInput->RemoveFocus();
            }
            m_privateRoleId = 0;
        } else {
            widgets::TweenPosition::Begin(m_Panel->gameObject(), kSlide, {0, 0, 0});
        }
    }
    if (engine::Ref<TimerManager> timers = TimerManager::Instance())
        timers->AddTimer("ChatChange", kSlide, {this, &ChatPanel::ChatChangeUI});
}

// The slide's timer calls this when its time is up, and the call removes that timer by name.
void ChatPanel::ChatChangeUI() {
    if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy("ChatChange", false);
}

// ---- sending ----

void ChatPanel::OnSendHandler(engine::GameObject*) {
    // The checks run in a fixed order: customer service, the interval, empty text, then private,
    // console command, diagnostics and plain chat. The early returns keep the typed text, except
    // on the customer-service tab, which clears it after sending; every path that reaches the end
    // clears it too.
    SetShown(mEmotions.get(), false);
    if (!m_labelInput) return;
    auto clearInput = [this] {
        m_labelInput->set_value("");
        m_labelInput->RemoveFocus();
        // Forgetting the id stops a later line, perhaps typed to another name, from going out with
        // the id of the previous addressee.
        m_privateRoleId = 0;
    };
    const RoleData& role = RoleData::Instance();
    // Handled ahead of the interval check: a customer-service line neither waits for the interval
    // nor restarts it.
    if (IsOn(m_tabGM)) {
        const std::string text = widgets::NGUIText::StripSymbols(m_labelInput->value());
        if (text.empty()) return;
        ChatMsgSender::SendMessageToGM(2, text, text);
        const auto& info = role.get_RoleInfoResp();
        // The player's own line is drawn and recorded right here, as a right-hand bubble. A
        // missing role record costs the name, not the line.
        UpdateGMArea(GMChat(true, info ? info->getRoleName() : std::string(), text), true);
        clearInput();
        return;
    }
    // m_LastTime at 0 means nothing has been sent yet, so the first line has no wait. With an
    // interval of 5 and a line sent at 100, a try at 103 is refused (3 < 5) and one at 105 goes
    // through.
    const float now = engine::Time::time();
    std::string intervalText;
    if (std::optional<float> interval = SendInterval(&intervalText);
        interval && m_LastTime != 0 && now - m_LastTime < *interval) {
        WordTip(XmlFile::Instance().GetText("chat_private_3", {intervalText}));
        return;  // the typed text stays for a later try
    }
    const std::string text = widgets::NGUIText::StripSymbols(m_labelInput->value());
    if (text.empty()) return;
    // The private tab is tested before the commands, so a text starting with "/gm " typed there
    // goes to the addressee as an ordinary line.
    if (IsOn(m_tabPrivate)) {
        const std::string to = m_nameInput ? widgets::NGUIText::StripSymbols(m_nameInput->value()) : std::string();
        const auto& login = role.get_UserData();
        if (to.empty()) {
            // nothing to send to
        } else if (login && to == login->getRoleName()) {
            WordTip(XmlFile::Instance().GetText("chat_private_4"));
        } else {
            // The interval restarts only where a line is really sent. An empty addressee or the
            // player's own name leaves m_LastTime alone, so the corrected line can follow at once.
            m_LastTime = now;
            ChatMsgSender::PersonalChatSend(to, text, m_privateRoleId);
        }
    } else if (StartsWithUnits(text, "/gm ", 4)) {
        // A console command, sent whole by every build (the server decides who may use it); it
        // never restarts the interval.
        SystemMsgSender::GmCommand(text);
    } else if (StartsWithUnits(text, "/gs ", 4)) {
        // Local diagnostics: the crash-report test words are logged and the client goes on.
        if (text.find("testjavacrash") != std::string::npos || text.find("testcppcrash") != std::string::npos)
            Logger::Log("ChatPanel: crash-report test \"" + text + "\" asked; the client does not stop");
    } else {
        m_LastTime = now;
        ChatMsgSender::ChatSend(msgType, text, 0, "");
    }
    clearInput();
}

void ChatPanel::OnKey(engine::GameObject*, engine::KeyCode key) {
    // Other keys are ignored. The return key sends on channel 1, the world, whatever tab is open.
    if (key != engine::KeyCode::Return || !m_labelInput) return;
    const std::string text = widgets::NGUIText::StripSymbols(m_labelInput->value());
    if (text.empty()) return;
    ChatMsgSender::ChatSend(1, text, 0, "");
}

void ChatPanel::OnCloseHandler(engine::GameObject*) {
    // The reminders outside the window go away only when no private or customer-service line is
    // still unread; each flag is cleared by opening its tab.
    if (!ChatMsgReceiver::hasNewP && !ChatMsgReceiver::hasNewGM) {
        if (MainUIPanel* hud = MainUIPanel::get_Instance()) hud->CloseChatRemind();
        if (WorldMapPanel* map = WorldMapPanel::get_Instance()) map->CloseChatRemind();
    }
    if (engine::Ref<TimerManager> timers = TimerManager::Instance())
        timers->AddTimer("CloseUI", kCloseDelay, {this, &ChatPanel::CloseUI});
}

void ChatPanel::CloseUI() {
    // The timer is removed before the window is closed, so it does not outlive the object it
    // calls.
    if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy("CloseUI", false);
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

// ---- tabs ----

bool ChatPanel::IsOn(const engine::Ref<widgets::UIToggle>& tab) { return tab && tab->value(); }

void ChatPanel::ShowPoint(widgets::UIToggle* tab, bool shown) {
    // Callers pass tabs that may not have been found, and a tab without a "Point" child is simply
    // left as it is.
    if (!tab) return;
    if (engine::Transform* point = tab->transform()->Find("Point")) point->gameObject()->SetActive(shown);
}

void ChatPanel::SetInputShown(bool input, bool send, bool emoticon) {
    SetShown(m_labelInput, input);
    SetShown(m_buttonSend, send);
    SetShown(m_buttonImg, emoticon);
}

void ChatPanel::OnToggleChange() {
    // All five tabs share this handler and it receives no argument, so it reads the toggles to
    // learn which tab is on. If none is on, nothing but the delayed Fix happens.
    AudioManager* audio = AudioManager::get_Instance();
    auto sound = [audio] {
        if (audio) audio->PlayUIAudio(kTabSound);
    };
    if (IsOn(m_tabWorld)) {
        // The counter rises with each silent activation of the world tab; once it reaches 5 it
        // stops rising and every later activation plays the sound.
        if (mOpenToggleSound < kSilentWorldTabs)
            ++mOpenToggleSound;
        else
            sound();
        msgType = kWorld;
        SetInputShown(true, true, true);
        SetShown(SELECTIONS, false);
        ShowNewest(mWorld);
    } else if (IsOn(m_tabPrivate)) {
        sound();
        msgType = kPrivate;
        SetShown(m_nameInput, true);
        SetInputShown(true, true, true);
        // Completes AutoOpenPrivateChat: the field has just been shown by the line above, so it
        // can now take the focus. The flag is cleared first to make this happen once.
        if (m_focusInputWhenShown && m_labelInput) {
            m_focusInputWhenShown = false;
            m_labelInput->set_isSelected(true);
        }
        SetShown(SELECTIONS, false);
        ShowPoint(m_tabPrivate.get(), false);
        ShowNewest(mPrivate);
        // Opening the tab marks its lines as read. The waiting list can be emptied because Start
        // has already copied it into the history and drawn it.
        ChatMsgReceiver::hasNewP = false;
        ChatMsgReceiver::mPList.clear();
    } else if (IsOn(m_tabGuild)) {
        sound();
        msgType = kGuild;
        SetInputShown(true, true, true);
        SetShown(SELECTIONS, false);
        ShowNewest(mGuild);
    } else if (IsOn(m_tabTeam)) {
        sound();
        // Read-only here: msgType stays as it was.
        SetInputShown(false, false, false);
        SetShown(SELECTIONS, false);
        ShowNewest(mTeam);
    } else if (IsOn(m_tabGM)) {
        sound();
        ShowPoint(m_tabGM.get(), false);
        ChatMsgReceiver::hasNewGM = false;
        ChatMsgReceiver::mGMList.clear();
        ShowNewest(mGM);
        // Brings the page to the current state of the talk. With no talk under way this sends the
        // opening request, so opening the tab is what starts customer service.
        UpdateGMCC();
    }
    Invoke(&ChatPanel::Fix, kFixDelay);
}

void ChatPanel::Fix() {
    // A value of 1 is the end of the bar, where the newest line is. The short delay before this
    // call lets the layout settle first, and all five areas are set, hidden ones too.
    for (const Area* a : {&mWorld, &mGuild, &mTeam, &mPrivate, &mGM})
        if (a->bar) a->bar->set_value(1);
}

// ---- emoticons ----

void ChatPanel::OnOpenEmotions(engine::GameObject*) {
    if (!mEmotions) return;
    // The same button opens and closes the list.
    if (mEmotions->activeSelf()) {
        mEmotions->SetActive(false);
        return;
    }
    mEmotions->SetActive(true);
    // Before the first opening the grid holds the template E0 alone. Filling it leaves 1 + 68 = 69
    // children, so later openings skip the building and reuse the cells.
    if (!mEGrid || !mE0 || mEGrid->transform()->childCount() != 1) return;
    auto* grid = mEGrid->GetComponent<widgets::UIGrid>();
    for (int n = 0; n < kEmoticons; ++n) {
        engine::GameObject* cell = engine::Instantiate(mE0.get(), mEGrid->transform());
        cell->transform()->set_localPosition({0, 0, 0});
        cell->transform()->set_localScale({1, 1, 1});
        // Names run from "{00}" to "{67}". One string serves as the sprite to draw and as the
        // cell's name, which OnUseEmotions turns into the typed code.
        const std::string name = std::string("{").append(Two(n)).append("}");
        cell->set_name(name);
        if (auto* sprite = cell->GetComponent<widgets::UISprite>()) {
            sprite->set_spriteName(name);
            sprite->MakePixelPerfect();
        }
        cell->SetActive(true);
        if (grid) grid->Reposition();
        widgets::UIEventListener::Get(cell)->onClick = Click(this, &ChatPanel::OnUseEmotions);
    }
}

void ChatPanel::OnUseEmotions(engine::GameObject* go) {
    if (!go || !m_labelInput) return;
    const std::string& typed = m_labelInput->value();
    // Exactly 32 units still pass, so with a four-character code added the line can reach 36.
    if (widgets::Utf16Length(typed) > kEmoticonRoom) return;
    std::string code = go->name();
    // A cell named "{05}" adds "$05$" to the typed text.
    for (char& c : code)
        if (c == '{' || c == '}') c = '$';
    m_labelInput->set_value(typed + code);
}

void ChatPanel::OnCloseE(engine::GameObject*) { SetShown(mEmotions.get(), false); }

// ---- bubbles ----

engine::GameObject* ChatPanel::MakeBubble(engine::GameObject* templ, const Area& area, const std::string& suffix) {
    if (!templ || !area.table) return nullptr;
    engine::Transform* table = area.table->transform();
    engine::GameObject* copy = engine::Instantiate(templ, table);
    // The copy is already a child and counts itself: with three bubbles in the table it becomes
    // the fourth and is named "Pop04" plus the suffix.
    const int nn = table->childCount();
    copy->set_name("Pop" + Two(nn) + suffix);
    // Over the limit the oldest bubble, "Pop01", is dropped and the rest move down by one. With a
    // limit of 20 the new "Pop21" would become "Pop20", so the numbers stay without gaps and the
    // next overflow finds a "Pop01" again.
    if (nn > kAreaMax) {
        for (engine::Transform* c : table->children()) {
            if (c->gameObject()->name().rfind("Pop01", 0) != 0) continue;
            c->gameObject()->SetActive(false);
            // Detached before it is destroyed, so the renumbering below does not meet it again,
            // whenever the destruction takes effect. The loop stops here because the list of
            // children has just changed.
            c->SetParent(nullptr);
            engine::Destroy(c->gameObject());
            break;
        }
        for (engine::Transform* c : table->children()) {
            const std::string& old = c->gameObject()->name();
            // In "Pop07_Bob_42_1" the characters at 3 and 4 are "07", which gives 7; the new name
            // is "Pop06" followed by the unchanged "_Bob_42_1". Names with no number in that place
            // are left alone.
            const std::optional<int32_t> n = old.size() >= 5 ? WholeNumber(std::string_view(old).substr(3, 2)) : std::nullopt;
            if (!n) continue;
            c->gameObject()->set_name("Pop" + Two(*n - 1) + old.substr(5));
        }
    }
    copy->transform()->set_localPosition({0, 0, 0});
    copy->transform()->set_localScale({1, 1, 1});
    return copy;
}

void ChatPanel::ShowNewest(const Area& area) {
    // The table is laid out first, so that the scroll range computed below already includes the
    // new bubble.
    if (area.table) area.table->Reposition();
    if (area.sv) {
        area.sv->UpdateScrollbars(true);
        // The bar often reads 1 already, and an unchanged value moves nothing: the newest line
        // is brought into view directly, as the bar at 1 would.
        area.sv->SetDragAmount(0, 1, false);
        if (area.sv->verticalScrollBar) area.sv->verticalScrollBar->set_value(1);
    }
}

void ChatPanel::NoteShown(const char* kind, const std::string& name, const std::string& content) {
    shown.push_back({kind, name, content, engine::Time::time()});
}

void ChatPanel::UpdateChatArea(const std::shared_ptr<ChatResp>& line, bool record) {
    if (!line) return;
    if (record) {
        // The oldest line makes room before the new one is added, so the history does not grow
        // past kHistoryMax.
        if (m_HistoryList.size() >= kHistoryMax) m_HistoryList.erase(m_HistoryList.begin());
        m_HistoryList.push_back(line);
    }
    const int32_t channel = line->getMsgType();
    // World, guild and team have an area here; a record of another type stays in the history but
    // is not shown.
    const Area* area = channel == kWorld ? &mWorld : channel == kGuild ? &mGuild : channel == kTeam ? &mTeam : nullptr;
    if (!area) return;
    NoteShown("chat", line->getSendRoleName(), line->getMsgContent());
    // A record without a sender is a notice: it appears as a word tip and gets no bubble.
    if (line->getSendRoleName().empty()) {
        WordTip(line->getMsgContent());
        return;
    }
    const bool own = line->getSendRoleId() == RoleData::Instance().GetRoleId();
    std::string suffix;
    if (!own) {
        // For sender Bob with id 42 on the world channel the suffix is "_Bob_42_1_" followed by
        // the defend text; a team line ends after the channel number.
        suffix = "_" + line->getSendRoleName() + "_" + std::to_string(line->getSendRoleId()) + "_" + std::to_string(channel);
        if (channel != kTeam) suffix += "_" + line->getDefendStr();
    }
    engine::GameObject* bubble = MakeBubble(own ? mPopRight.get() : mPopLeft.get(), *area, suffix);
    if (!bubble) return;
    if (!own) widgets::UIEventListener::Get(bubble)->onClick = Click(this, &ChatPanel::OnAreaClickHandler);
    // The templates come from the private area, so a copy must be pointed at the scroll view of
    // the area it now belongs to, or dragging it would not move its own list.
    if (auto* drag = bubble->GetComponent<widgets::UIDragScrollView>()) drag->scrollView = area->sv;
    if (auto* pop = bubble->GetComponent<ChatPop>()) {
        // These fields are what OnAreaClickHandler reads on a tap. They are left out for the
        // player's own bubbles, which get no click handler.
        if (!own) {
            pop->senderId = line->getSendRoleId();
            pop->senderName = line->getSendRoleName();
            pop->channel = channel;
            pop->tag = channel == kTeam ? std::string() : line->getDefendStr();
        }
        pop->Init(*line, own);
    }
    // Made visible before ShowNewest, which lays out the table and scrolls to the end with this
    // bubble in it.
    bubble->SetActive(true);
    ShowNewest(*area);
}

void ChatPanel::UpdatePersonalChatArea(const std::shared_ptr<PersonalChatResp>& line, bool record) {
    if (!line) return;
    if (record) {
        if (m_PersonalHistoryList.size() >= kHistoryMax) m_PersonalHistoryList.erase(m_PersonalHistoryList.begin());
        m_PersonalHistoryList.push_back(line);
    }
    NoteShown("private", line->getRoleName(), line->getMsgContent());
    if (line->getRoleName().empty()) {
        WordTip(line->getMsgContent());
        return;
    }
    const bool own = line->getRoleId() == RoleData::Instance().GetRoleId();
    // The "5" in the suffix is kPrivate, in the place where UpdateChatArea writes its channel
    // number.
    const std::string suffix =
        own ? std::string() : "_" + line->getRoleName() + "_" + std::to_string(line->getRoleId()) + "_5_" + line->getDefendStr();
    engine::GameObject* bubble = MakeBubble(own ? mPopRight.get() : mPopLeft.get(), mPrivate, suffix);
    if (!bubble) return;
    if (!own) widgets::UIEventListener::Get(bubble)->onClick = Click(this, &ChatPanel::OnAreaClickHandler);
    if (auto* pop = bubble->GetComponent<ChatPop>()) {
        if (!own) {
            pop->senderId = line->getRoleId();
            pop->senderName = line->getRoleName();
            pop->channel = kPrivate;
            pop->tag = line->getDefendStr();
        }
        pop->Init(*line, own);
    }
    bubble->SetActive(true);
    ShowNewest(mPrivate);
    // Redrawn lines come with `record` false and light no point; a new line does so unless the
    // player is already on the private channel.
    if (record && msgType != kPrivate) ShowPoint(m_tabPrivate.get(), true);
}

void ChatPanel::OnAreaClickHandler(engine::GameObject* go) {
    ChatPop* pop = go ? go->GetComponent<ChatPop>() : nullptr;
    // The tap's meaning is decided in order: a team line joins the sender's team, a tag starting
    // with "mine" accepts a request for help, and everything else opens the pop-up of actions. A
    // bubble without a sender id does nothing.
    if (!pop || pop->senderId == 0) return;
    if (pop->channel == kTeam) {
        AttackMutualPVPMsgSender::JoinTeam(static_cast<int32_t>(pop->senderId));
        return;
    }
    if (pop->tag.rfind("mine", 0) == 0) {
        // The tag "mine,3,42" splits into "mine", "3" and "42", so mine is 3 and role is 42. If
        // one of the two is missing or not a whole number, nothing is sent.
        const std::vector<std::string> pieces = Split(pop->tag, ',');
        const std::optional<int32_t> mine = pieces.size() > 1 ? WholeNumber(pieces[1]) : std::nullopt;
        const std::optional<int32_t> role = pieces.size() > 2 ? WholeNumber(pieces[2]) : std::nullopt;
        if (!mine || !role) {
            Logger::LogError("ChatPanel: a mine-help tag without its mine and role: \"" + pop->tag + "\"");
            return;
        }
        SceneMsgSender::AgreeMineHelp(true, *mine, *role, nullptr);
        return;
    }
    UIMgr* mgr = UIMgr::Instance();
    if (!mgr) return;
    // The pop-up registers itself in its Awake, so Instance is asked after OpenUI, and the player
    // is filled in only if the pop-up exists by then.
    mgr->OpenUI(ChatFunctionPanel::kPanelName);
    if (ChatFunctionPanel* popUp = ChatFunctionPanel::Instance())
        popUp->Init(pop->senderName + "_" + std::to_string(pop->senderId));
}

// ---- customer service ----

void ChatPanel::GMCCRespHandler(const std::shared_ptr<ChatGmccMsgReq>& record) {
    if (!record) return;
    NoteShown("gm", record->getGmNickname(), record->getContent());
    switch (record->getFlag()) {
        case 1: {
            // The lists are taken only while no talk is under way, so a repeated answer cannot
            // throw the player out of a running chat or rating.
            if (GMCC != GMCCState::NonConnecting) break;
            const std::string& content = record->getContent();
            const size_t hash = content.find('#');
            if (hash == std::string::npos) {
                Logger::LogWarning("ChatPanel: customer-service lists without \"#\" ignored");
                break;
            }
            // "Pay;Bug#Good;Bad" gives the problems "Pay" and "Bug" and the impressions "Good" and
            // "Bad". Text after a second "#" is dropped.
            PROBLEM = Split(content.substr(0, hash), ';');
            IMPRESS = Split(Split(content.substr(hash + 1), '#').front(), ';');
            GMCC = GMCCState::ProblemSelection;
            UpdateGMCC();
            break;
        }
        case 3:
            // The rating can only follow a chat: in other states this reply changes nothing but
            // the tab's point.
            if (GMCC != GMCCState::Chating) break;
            GMCC = GMCCState::VoteSelection;
            UpdateGMCC();
            break;
        case 4:
            // This reply moves the talk to chatting whatever the state was, then falls through so
            // that its own text is drawn as well.
            GMCC = GMCCState::Chating;
            [[fallthrough]];
        case 2:
        case 10:
            UpdateGMArea(GMChat(false, record->getGmNickname(), record->getContent()), true);
            break;
        default:
            break;
    }
    if (!IsOn(m_tabGM)) ShowPoint(m_tabGM.get(), true);
}

void ChatPanel::UpdateGMCC() {
    switch (GMCC) {
        case GMCCState::NonConnecting:
            // The tap can lead back into this function through OnToggleChange. By then the tab is
            // on, and this test ends the recursion.
            if (m_tabGM && !m_tabGM->value()) m_tabGM->OnClick();
            SetInputShown(false, false, false);
            SetShown(mEmotions.get(), false);
            SetShown(SELECTIONS, false);
            ChatMsgSender::SendMessageToGM(0, "", "");
            break;
        case GMCCState::ProblemSelection:
            SetShown(mGMArea.get(), false);
            // Index 0 is the group of problems, and index 1, used below, the group for rating the
            // talk. Both take the place of the message area, which is hidden meanwhile.
            if (SELECTIONS) SELECTIONS->ActiveSelectionByIndex(0);
            SetInputShown(false, false, false);
            SetShown(mEmotions.get(), false);
            break;
        case GMCCState::Chating:
            if (m_tabGM && !m_tabGM->value()) m_tabGM->OnClick();
            SetShown(mGMArea.get(), true);
            SetInputShown(true, true, true);
            SetShown(SELECTIONS, false);
            break;
        case GMCCState::VoteSelection:
            SetShown(mGMArea.get(), false);
            if (SELECTIONS) SELECTIONS->ActiveSelectionByIndex(1);
            // The talk is over: its history and its bubbles both go, so neither this window nor
            // the next one shows the old lines again.
            m_GMHistoryList.clear();
            if (mGM.table)
                for (engine::Transform* c : mGM.table->transform()->children()) {
                    c->gameObject()->SetActive(false);
                    c->SetParent(nullptr);
                    engine::Destroy(c->gameObject());
                }
            SetInputShown(false, false, false);
            SetShown(mEmotions.get(), false);
            break;
    }
}

void ChatPanel::OnGMCC(engine::GameObject* go) {
    if (!go) return;
    // "Selection_0_2" splits into "Selection", "0" and "2": group 0, button 2. A name with fewer
    // than three pieces or without numbers is ignored.
    const std::vector<std::string> parts = Split(go->name(), '_');
    const std::optional<int32_t> group = parts.size() > 2 ? WholeNumber(parts[1]) : std::nullopt;
    const std::optional<int32_t> index = parts.size() > 2 ? WholeNumber(parts[2]) : std::nullopt;
    if (group && index) SelectionConfirmed(*group, *index);
}

void ChatPanel::SelectionConfirmed(int32_t group, int32_t index) {
    // A negative index is refused before the conversion to size_t, where -1 would turn into a huge
    // number.
    if (index < 0) return;
    const auto at = static_cast<size_t>(index);
    if (group == 0) {
        // The buttons are fixed but the lists come from the reply: with two problems received, a
        // tap on the fourth button (index 3) does nothing.
        if (at >= PROBLEM.size()) return;
        const std::string problem = PROBLEM[at];
        // The chosen problem goes out twice: under number 1 as the choice, then under 2, the
        // number that typed lines use, as the first line of the chat.
        ChatMsgSender::SendMessageToGM(1, problem, problem);
        ChatMsgSender::SendMessageToGM(2, problem, problem);
        GMCC = GMCCState::Chating;
        UpdateGMCC();
    } else if (group == 1) {
        if (at >= IMPRESS.size()) return;
        ChatMsgSender::SendMessageToGM(3, IMPRESS[at], IMPRESS[at]);
        // UpdateGMCC is not called after this, so no new opening request goes out now; that
        // happens when the tab is next opened.
        GMCC = GMCCState::NonConnecting;
        if (SELECTIONS) SELECTIONS->ActiveSelectionByIndex(0);
    }
}

void ChatPanel::UpdateGMArea(const GMChat& line, bool record) {
    // An empty line is dropped before it can take a place in the history.
    if (line.getContent().empty()) return;
    if (record) {
        if (m_GMHistoryList.size() >= kGMHistoryMax) m_GMHistoryList.erase(m_GMHistoryList.begin());
        m_GMHistoryList.push_back(line);
    }
    // Customer-service bubbles have no suffix and no click handler, since there is no player
    // behind them to act on.
    engine::GameObject* bubble = MakeBubble(line.getIsRight() ? mPopRight.get() : mPopLeft.get(), mGM, "");
    if (!bubble) return;
    if (auto* drag = bubble->GetComponent<widgets::UIDragScrollView>()) drag->scrollView = mGM.sv;
    if (auto* pop = bubble->GetComponent<ChatPop>()) pop->Init(line.getIsRight(), line.getName(), line.getContent());
    bubble->SetActive(true);
    ShowNewest(mGM);
}

// ---- GMCCSelections ----

void GMCCSelections::Awake() { Collect(); }

void GMCCSelections::Collect() {
    // Collect is called from Awake and again before each use, so a filled list must not be filled
    // twice. The order of the names matters, because the groups are then chosen by position.
    if (!mSelections.empty()) return;
    for (const char* name : {"GMSelection_0", "GMSelection_1"})
        if (engine::Transform* t = transform()->Find(name)) mSelections.emplace_back(t->gameObject());
}

void GMCCSelections::ActiveSelectionByIndex(int32_t index) {
    Collect();  // the groups' object may not have woken yet (it starts hidden)
    // Exactly the group at `index` is shown and the others are hidden; an index outside the list
    // hides them all.
    for (size_t i = 0; i < mSelections.size(); ++i)
        if (mSelections[i]) mSelections[i]->SetActive(static_cast<int32_t>(i) == index);
    // UpdateGMCC and OnToggleChange hide this whole object between uses, so showing a group has to
    // bring the object back too.
    gameObject()->SetActive(true);
}

}  // namespace game
