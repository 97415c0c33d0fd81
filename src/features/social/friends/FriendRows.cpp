/*
 * Fills the rows of the friend window's lists and turns taps on their buttons into requests to the
 * server. A shared base looks up the common widgets and shows head, name, level, fight value and
 * online state; each row type adds its own buttons. A row is built on its clone first, then given
 * a record by SetData, which also binds the taps. Most tap handlers take their ids from the
 * clone's name at the moment of the tap, not from the record, so the name must already hold them
 * in the expected parts. Destroying a row unbinds its taps.
 */
#include "features/social/friends/FriendRows.h"

#include <charconv>

#include "audio/AudioManager.h"
#include "battle/hud/SkillBar.h"
#include "core/Logger.h"
#include "features/social/friends/FriendsDisposeShow.h"
#include "features/social/friends/FriendsPanel.h"
#include "features/worldmap/MinePanels.h"
#include "model/FriendData.h"
#include "net/records/SocialRecords.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/scene/SceneMsgSender.h"
#include "protocol/social/FriendMsgSender.h"
#include "protocol/team/AttackMutualPVPMsgSender.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "ui/StringUtils.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

using Click = widgets::UIEventListener::VoidDelegate::Handler;

constexpr int32_t kButtonSound = 200068;
constexpr uint8_t kTeamFunction = 20;  // team battles: invitations open at its level
// Caption colour of an escort button that can't be used: the friend is offline, or the request has
// just been sent.
const engine::Color kGreyCaption{0.4f, 0.4f, 0.4f, 1.0f};

void ButtonSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(kButtonSound);
}

void WordTip(const std::string& text) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(text);
}

// True only when the whole text is one decimal number within 32 bits; empty text, a leading "+" or
// a value too large gives false. On "57x" the result is false although `out` already holds 57, so
// `out` counts only after true.
bool ParseInt(const std::string& text, int32_t& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && p == end;
}

// A tap needs the box collider, so switching it off stops taps while the button stays visible. A
// null object or one without a collider is passed over.
void SetCollider(engine::GameObject* go, bool enabled) {
    if (!go) return;
    if (auto* box = go->GetComponent<engine::BoxCollider>()) box->set_enabled(enabled);
}

// The sprite the button tints (its tween target, else its own).
widgets::UISprite* TargetSprite(widgets::UIButton* button) {
    // `button` must not be null. The result is null when the target has no sprite, which the
    // callers check.
    engine::GameObject* target = button->tweenTarget ? button->tweenTarget.get() : button->gameObject();
    return target->GetComponent<widgets::UISprite>();
}

void SetCaptionColour(engine::GameObject* go, const engine::Color& colour) {
    if (!go) return;
    if (engine::Transform* t = go->transform()->Find("Label"))
        if (auto* label = t->gameObject()->GetComponent<widgets::UILabel>()) label->set_color(colour);
}

}  // namespace

// ---- the shared part ----

FriendRowBase::FriendRowBase(engine::Transform* row) : m_obj(row ? row->gameObject() : nullptr) {
    // Each lookup may fail: Child logs the missing path and the field stays null. ShowCommon tests
    // every widget before use, so an incomplete prefab shows less instead of crashing.
    if (engine::Transform* t = Child("Info/Head/Icon")) m_heroIcon = t->gameObject()->GetComponent<widgets::UITexture>();
    m_traFightValue = Child("Info/FightValue/Num");
    if (engine::Transform* t = Child("Info/LabelLevel")) m_labelLevel = t->gameObject()->GetComponent<widgets::UILabel>();
    if (engine::Transform* t = Child("Info/LabelName")) m_labelName = t->gameObject()->GetComponent<widgets::UILabel>();
    if (engine::Transform* t = Child("Info/SpriteState")) m_spriteState = t->gameObject()->GetComponent<widgets::UISprite>();
}

FriendRowBase::~FriendRowBase() {
    // The clone may outlive this row until the end of the frame: its taps must not reach it.
    for (const auto& listener : bound_)
        if (listener) listener->onClick = {};
}

engine::GameObject* FriendRowBase::object() const { return m_obj.get(); }

// The path is relative to the row's root. A row built on null also ends here, with an empty name
// in the log and null as the result.
engine::Transform* FriendRowBase::Child(const char* path) const {
    engine::Transform* t = m_obj ? m_obj->transform()->Find(path) : nullptr;
    if (!t) Logger::LogError(std::string("FriendsPanel: row \"") + (m_obj ? m_obj->name() : "") + "\" has no " + path);
    return t;
}

widgets::UIEventListener* FriendRowBase::Listener(const char* path) const {
    engine::Transform* t = Child(path);
    return t ? widgets::UIEventListener::Get(t->gameObject()) : nullptr;
}

// Remembers a listener so that the destructor can clear its tap. The handlers hold the row's plain
// address, so every listener given one must be passed here. A second SetData lists the same
// listener again, which only clears it twice.
void FriendRowBase::Bind(widgets::UIEventListener* listener) {
    if (listener) bound_.emplace_back(listener);
}

// Splits the clone's name at each "-" and keeps empty parts: "1-57-30" gives "1", "57" and "30",
// and an empty name gives one empty part. Without an object the list is empty.
std::vector<std::string> FriendRowBase::NameParts() const {
    std::vector<std::string> parts;
    if (!m_obj) return parts;
    const std::string& name = m_obj->name();
    size_t from = 0;
    for (;;) {
        const size_t cut = name.find('-', from);
        // substr takes a length, so it is the distance from `from` to the dash; the last part runs
        // to the end of the name.
        parts.push_back(name.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
        if (cut == std::string::npos) break;
        from = cut + 1;
    }
    return parts;
}

// Reads part `index`, counted from 0, as a number: for "1-57-30" index 1 gives 57 and index 2
// gives 30. A missing or non-numeric part is logged and gives false, and the callers then send
// nothing.
bool FriendRowBase::IdFromName(size_t index, int32_t& out) const {
    const std::vector<std::string> parts = NameParts();
    if (index < parts.size() && ParseInt(parts[index], out)) return true;
    Logger::LogError("FriendsPanel: row \"" + (m_obj ? m_obj->name() : std::string()) + "\" has no number at part " +
                     std::to_string(index));
    return false;
}

void FriendRowBase::ShowCommon(const FriendDetailRe& info) {
    // Any status but 0 counts as online.
    const bool online = info.getStatus() != 0;
    if (m_heroIcon) {
        const std::string head = std::to_string(info.getHeroNo()) + "_t";
        if (auto loaded = ResourcesManager::get_Instance().GetHeroTexture(head, false))
            m_heroIcon->set_mainTexture(std::shared_ptr<engine::Texture>(loaded));
        else
            m_heroIcon->set_mainTexture(head);  // shown as a missing texture
        // Set for both states, so a row given a new record doesn't keep the material of the old
        // one.
        m_heroIcon->set_material(SkillBar::CreateSkillIconMaterialWithAlphaChannel(false, !online));
    }
    if (m_labelName) m_labelName->set_text(info.getRoleName());
    if (m_labelLevel) m_labelLevel->set_text(XmlFile::Instance().GetText("level", {std::to_string(info.getLevel())}));
    if (m_traFightValue) {
        // The value is drawn with one sprite per digit, from the left. The children are found by
        // their names "1", "2" and so on, not by their order. With five children and the value
        // 350, "1" to "3" show 3, 5 and 0, while "4" and "5" are hidden.
        const std::string digits = std::to_string(info.getFightValue());
        for (int i = 0; i < m_traFightValue->childCount(); ++i) {
            engine::Transform* digit = m_traFightValue->Find(std::to_string(i + 1));
            if (!digit) continue;
            const bool shown = static_cast<size_t>(i) < digits.size();
            digit->gameObject()->SetActive(shown);
            if (shown)
                if (auto* sprite = digit->gameObject()->GetComponent<widgets::UISprite>())
                    sprite->set_spriteName(std::string(1, digits[static_cast<size_t>(i)]));
        }
    }
    if (m_spriteState) m_spriteState->set_spriteName(online ? "online" : "offline");
}

// ---- MyFriend ----

MyFriend::MyFriend(engine::Transform* row) : FriendRowBase(row) {
    if (engine::Transform* t = Child("Info/ButtonGift")) m_buttonGift = t->gameObject();
    if (engine::Transform* t = Child("Info/ButtonTalk")) m_buttonTalk = t->gameObject();
    if (engine::Transform* t = Child("Info/ButtonYaBiao")) m_buttonYaBiao = t->gameObject();
    if (engine::Transform* t = Child("Info/ButtonInvite")) m_buttonInvite = t->gameObject();
}

// Shows one friend and picks the buttons by the purpose the window was opened for. The record is
// kept, unlike in the other row types, because OnTalkHandler passes it to the pop-up.
void MyFriend::SetData(const std::shared_ptr<FriendDetailRe>& record) {
    if (!record) return;
    info = record;
    ShowCommon(*info);
    const bool online = info->getStatus() != 0;
    // Assigning onClick replaces the earlier handler, so a button has one action at a time; this
    // lets the invite button serve both team and mine invitations.
    auto bind = [this](engine::GameObject* button, void (MyFriend::*handler)(engine::GameObject*)) {
        if (!button) return;
        widgets::UIEventListener* listener = widgets::UIEventListener::Get(button);
        listener->onClick = Click(this, handler);
        Bind(listener);
    };
    if (m_buttonGift) {
        // The gift button shows only when getCanGive() is 0. This must come before the switch
        // below, whose cases 1 to 3 hide the button again whatever the record says.
        m_buttonGift->SetActive(info->getCanGive() == 0);
        if (info->getCanGive() == 0) bind(m_buttonGift, &MyFriend::OnGiftHandler);
    }
    if (m_buttonYaBiao) {
        // Offline friends can't be asked for escort help: the button takes no taps and gets its
        // disabled colour.
        SetCollider(m_buttonYaBiao, online);
        if (auto* button = m_buttonYaBiao->GetComponent<widgets::UIButton>())
            if (widgets::UISprite* sprite = TargetSprite(button))
                sprite->set_color(online ? button->defaultColor() : button->disabledColor);
        if (!online) SetCaptionColour(m_buttonYaBiao, kGreyCaption);
    }
    SetCollider(m_buttonInvite, online);

    auto show = [](engine::GameObject* go, bool shown) {
        if (go) go->SetActive(shown);
    };
    // The tag chooses the row's action: 1 escort help, 2 a team invitation, 3 an invitation to a
    // mine, anything else the ordinary list.
    switch (FriendData::Instance().get_OpenFriendPanelTag()) {
        case 1:
            show(m_buttonGift, false), show(m_buttonTalk, false), show(m_buttonYaBiao, true), show(m_buttonInvite, false);
            bind(m_buttonYaBiao, &MyFriend::OnYaBiaoHandler);
            break;
        case 2:
            show(m_buttonGift, false), show(m_buttonTalk, false), show(m_buttonYaBiao, false), show(m_buttonInvite, true);
            bind(m_buttonInvite, &MyFriend::OnInviteHandler);
            break;
        case 3:
            show(m_buttonGift, false), show(m_buttonTalk, false), show(m_buttonYaBiao, false), show(m_buttonInvite, true);
            bind(m_buttonInvite, &MyFriend::OnInviteMineHandler);
            break;
        default:
            // The gift button is left out here on purpose of the rule above: it keeps the state
            // getCanGive() gave it, next to the talk button.
            show(m_buttonTalk, true), show(m_buttonYaBiao, false), show(m_buttonInvite, false);
            bind(m_buttonTalk, &MyFriend::OnTalkHandler);
            break;
    }
}

void MyFriend::OnGiftHandler(engine::GameObject*) {
    ButtonSound();
    int32_t roleId = 0;
    if (IdFromName(1, roleId)) FriendMsgSender::GiveEg(roleId);
}

void MyFriend::OnTalkHandler(engine::GameObject*) {
    ButtonSound();
    UIMgr* mgr = UIMgr::Instance();
    engine::Transform* popUp = mgr ? mgr->OpenUI(FriendsDisposeShow::kPanelName, true, "", false, 0) : nullptr;
    if (!popUp) return;
    if (auto* show = popUp->gameObject()->GetComponent<FriendsDisposeShow>()) {
        // The record goes in before FindChildObjs, so that it is in place when that call runs.
        show->m_info = info;
        show->FindChildObjs();
    }
}

void MyFriend::OnYaBiaoHandler(engine::GameObject* go) {
    ButtonSound();
    int32_t roleId = 0;
    if (!IdFromName(1, roleId)) return;
    SceneMsgSender::ReqEscortHelp(roleId);
    if (!go) return;
    // Once the request is sent the button is closed in three ways: no taps, the disabled tint and
    // the grey caption. A second tap on this row therefore sends nothing until SetData opens the
    // collider again.
    SetCollider(go, false);
    if (auto* button = go->GetComponent<widgets::UIButton>()) {
        button->set_enabled(false);
        if (widgets::UISprite* sprite = TargetSprite(button)) sprite->set_color(button->disabledColor);
    }
    SetCaptionColour(go, kGreyCaption);
}

// Changes only the look, by putting the button's disabled sprite on its child "Sprite". Taps are
// stopped separately by the callers through SetCollider.
void MyFriend::SwitchOffInvite(engine::GameObject* go) {
    if (!go) return;
    if (auto* button = go->GetComponent<widgets::UIButton>())
        if (engine::Transform* t = go->transform()->Find("Sprite"))
            if (auto* sprite = t->gameObject()->GetComponent<widgets::UISprite>()) sprite->set_spriteName(button->disabledSprite);
}

void MyFriend::OnInviteHandler(engine::GameObject* go) {
    ButtonSound();
    int32_t roleId = 0, level = 0;
    // The friend's level is read from part 2 of the name, next to the role id in part 1; both must
    // parse before anything is sent.
    if (!IdFromName(1, roleId) || !IdFromName(2, level)) return;
    const int32_t openLevel = XmlFile::Instance().GetFunctionOpenLv(kTeamFunction);
    // A friend below the opening level gets no invitation. With an opening level of 30, a friend
    // of level 25 brings up the tip with "30" and the button stays usable, while level 30 passes.
    if (level < openLevel) {
        WordTip(XmlFile::Instance().GetText("FriendsPanel_Invite", {std::to_string(openLevel)}));
        return;
    }
    SwitchOffInvite(go);
    AttackMutualPVPMsgSender::MutualInvite(roleId);
    SetCollider(go, false);
}

void MyFriend::OnInviteMineHandler(engine::GameObject* go) {
    ButtonSound();
    int32_t roleId = 0;
    if (!IdFromName(1, roleId)) return;
    // The mine the mine window shows; none open asks for mine 0, which the server refuses.
    MineDetailPanel* mine = MineDetailPanel::Instance();
    const int32_t mineId = mine ? mine->GetCurMineId() : 0;
    SwitchOffInvite(go);
    SceneMsgSender::InviteMineHelp(mineId, roleId);
    // Closed after sending, so one row sends one invitation until its data is set again.
    SetCollider(go, false);
}

// ---- BeFriend ----

BeFriend::BeFriend(engine::Transform* row) : FriendRowBase(row) { m_buttonAdd = Listener("Info/ButtonAdd"); }

// The record is only read here, not kept; the later tap works from the clone's name.
void BeFriend::SetData(const std::shared_ptr<FriendDetailRe>& info) {
    if (!info) return;
    ShowCommon(*info);
    if (m_buttonAdd) {
        m_buttonAdd->onClick = Click(this, &BeFriend::OnAddHandler);
        Bind(m_buttonAdd);
    }
}

void BeFriend::OnAddHandler(engine::GameObject*) {
    ButtonSound();
    // online prefix "-" role name "-" role id: the name may hold "-" itself.
    const std::string name = m_obj ? m_obj->name() : std::string();
    // Cutting at the first and the last dash keeps dashes inside the role name. In "1-Ann-Lee-57"
    // they are at 1 and 9, so the id is 57 and the name is the 7 characters "Ann-Lee". With fewer
    // than two dashes there is no name part and the tap ends with a log entry.
    const size_t first = name.find('-'), last = name.rfind('-');
    int32_t roleId = 0;
    if (first == std::string::npos || first == last || !ParseInt(name.substr(last + 1), roleId)) {
        Logger::LogError("FriendsPanel: candidate row \"" + name + "\" has no role id");
        return;
    }
    const std::string roleName = name.substr(first + 1, last - first - 1);
    const XmlFile& xml = XmlFile::Instance();
    // When this role has already applied to the player, a tip says so and no new request is
    // offered.
    if (FriendData::Instance().GetApplyFriendByRoleId(roleId)) {
        WordTip(xml.GetText("FriendsPanel_ApplyExist", {roleName}));
        return;
    }
    // Nothing is sent yet; the request waits for the player's confirmation. The role id travels as
    // text in the dialog's parameter, so OkHandler needs nothing from the row, which may be gone
    // by then.
    if (UIMgr* mgr = UIMgr::Instance())
        mgr->ShowDialog(xml.GetText("FriendsPanel_AddTip", {roleName}), UIMgr::PromptHandler(&BeFriend::OkHandler),
                        std::any(std::to_string(roleId)), true, UIMgr::PromptHandler(&BeFriend::CancelHandler));
}

void BeFriend::OkHandler(std::any param) {
    // The pointer form of any_cast gives null for an empty or differently typed parameter instead
    // of throwing, and the request is then dropped.
    const std::string* text = std::any_cast<std::string>(&param);
    int32_t roleId = 0;
    if (text && ParseInt(*text, roleId)) FriendMsgSender::AddOrDelFriend(0, roleId);
}

// Declining needs no action, since nothing was sent before the dialog.
void BeFriend::CancelHandler(std::any) {}

// ---- Receive ----

Receive::Receive(engine::Transform* row) : FriendRowBase(row) {
    m_buttonReceive = Listener("Info/ButtonReceive");
    if (engine::Transform* t = Child("Info/LabelDate")) m_labelDate = t->gameObject()->GetComponent<widgets::UILabel>();
}

void Receive::SetData(const std::shared_ptr<FriendDetailRe>& info) {
    if (!info) return;
    ShowCommon(*info);
    if (m_buttonReceive) {
        m_buttonReceive->onClick = Click(this, &Receive::OnReceiveHandler);
        Bind(m_buttonReceive);
    }
    if (m_labelDate) m_labelDate->set_text(StringUtils::timeToNow(info->getApplyTime()));
}

void Receive::OnReceiveHandler(engine::GameObject*) {
    ButtonSound();
    int32_t egId = 0;
    // Part 2 of this row's name is the id of the gift itself, not of the friend who gave it.
    if (!IdFromName(2, egId)) return;
    FriendsPanel* panel = FriendsPanel::get_Instance();
    // The remaining count is kept by the window, so without a live window the gift can't be taken
    // either and the same tip appears.
    if (!panel || panel->RemainingGifts() <= 0) {
        WordTip(XmlFile::Instance().GetText("FriendsPanel_NoGetEgTimes"));
        return;
    }
    FriendMsgSender::ReceiveEg(egId);
}

// ---- ApplyFriend ----

ApplyFriend::ApplyFriend(engine::Transform* row) : FriendRowBase(row) {
    m_buttonAgree = Listener("Info/ButtonAgree");
    m_buttonRefuse = Listener("Info/ButtonRefuse");
}

void ApplyFriend::SetData(const std::shared_ptr<FriendDetailRe>& info) {
    if (!info) return;
    ShowCommon(*info);
    if (m_buttonAgree) {
        m_buttonAgree->onClick = Click(this, &ApplyFriend::OnAgreeHandler);
        Bind(m_buttonAgree);
    }
    if (m_buttonRefuse) {
        m_buttonRefuse->onClick = Click(this, &ApplyFriend::OnRefuseHandler);
        Bind(m_buttonRefuse);
    }
}

void ApplyFriend::OnAgreeHandler(engine::GameObject*) {
    ButtonSound();
    int32_t roleId = 0;
    // The first argument of Dispose selects the action: 0 agrees to the application, 1 in
    // OnRefuseHandler refuses it, and 3 in the blacklist row removes the entry.
    if (IdFromName(1, roleId)) FriendMsgSender::Dispose(0, roleId);
}

void ApplyFriend::OnRefuseHandler(engine::GameObject*) {
    ButtonSound();
    int32_t roleId = 0;
    if (IdFromName(1, roleId)) FriendMsgSender::Dispose(1, roleId);
}

// ---- Black ----

Black::Black(engine::Transform* row) : FriendRowBase(row) { m_buttonDel = Listener("Info/ButtonDel"); }

void Black::SetData(const std::shared_ptr<FriendDetailRe>& info) {
    if (!info) return;
    ShowCommon(*info);
    if (m_buttonDel) {
        m_buttonDel->onClick = Click(this, &Black::OnDelHandler);
        Bind(m_buttonDel);
    }
}

// Sends at once, without a confirmation dialog. The row itself isn't changed here.
void Black::OnDelHandler(engine::GameObject*) {
    ButtonSound();
    int32_t roleId = 0;
    if (IdFromName(1, roleId)) FriendMsgSender::Dispose(3, roleId);
}

}  // namespace game
