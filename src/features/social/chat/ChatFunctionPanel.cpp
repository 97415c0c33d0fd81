/*
 * Runs the pop-up of actions on another player. Awake finds the buttons, greys the friend button
 * below the open level and binds the clicks; Init must then supply the player as "<name>_<id>",
 * because the actions send the id it stores. Chat hands the name to the open ChatPanel, and
 * AddFriend sends its request after the prompt is confirmed, through OkHandler.
 */
#include "features/social/chat/ChatFunctionPanel.h"

#include <charconv>

#include "core/Logger.h"
#include "features/social/chat/ChatPanel.h"
#include "model/HeroData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "protocol/scene/SceneMsgSender.h"
#include "protocol/social/FriendMsgSender.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ChatFunctionPanel);

namespace {

using Click = widgets::UIEventListener::VoidDelegate::Handler;

engine::Ref<ChatFunctionPanel> gPopUp;

constexpr int32_t kBlock = 2;      // the friends' dispose action that blocks a role
constexpr int32_t kAddFriend = 0;  // the add-or-drop flag that asks for a friend

// A missing button is logged and gives null, so Awake can bind the others and the pop-up still
// works without it.
widgets::UIEventListener* ButtonAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    if (!t) Logger::LogError(std::string("ChatFunctionPanel: no ") + path);
    return t ? widgets::UIEventListener::Get(t->gameObject()) : nullptr;
}

}  // namespace

ChatFunctionPanel* ChatFunctionPanel::Instance() {
    ChatFunctionPanel* p = gPopUp.get();
    return p && !p->IsPendingDestroy() ? p : nullptr;
}

void ChatFunctionPanel::Awake() {
    gPopUp = this;
    myTransform = transform();
    engine::Transform* root = transform();
    if (engine::Transform* name = root->Find("RealPanel/Name")) mNameLab = name->gameObject()->GetComponent<widgets::UILabel>();
    mCloseBtn = ButtonAt(root, "RealPanel/CloseBtn");
    mInfoBtn = ButtonAt(root, "RealPanel/ButtonInfo");
    mChatBtn = ButtonAt(root, "RealPanel/ButtonChat");
    mShieldBtn = ButtonAt(root, "RealPanel/ButtonShield");
    mAddBtn = ButtonAt(root, "RealPanel/ButtonAdd");
    if (mAddBtn) {
        // The level is compared once, when the pop-up wakes. The button's state and its two labels
        // all follow this one result: at the open level itself the normal label shows, one level
        // below it the grey one.
        const bool open =
            HeroData::Instance().GetMainHeroLevel() >= XmlFile::Instance().GetFunctionOpenLv(kFriendFunction);
        engine::Transform* add = mAddBtn->transform();
        if (auto* button = add->gameObject()->GetComponent<widgets::UIButton>()) button->set_isEnabled(open);
        if (engine::Transform* t = add->Find("Sprite/Label")) t->gameObject()->SetActive(open);
        if (engine::Transform* t = add->Find("Sprite/GrayLabel")) t->gameObject()->SetActive(!open);
    }
    if (mCloseBtn) mCloseBtn->onClick = Click(this, &ChatFunctionPanel::Close);
    if (mInfoBtn) mInfoBtn->onClick = Click(this, &ChatFunctionPanel::GetInfo);
    if (mAddBtn) mAddBtn->onClick = Click(this, &ChatFunctionPanel::AddFriend);
    if (mChatBtn) mChatBtn->onClick = Click(this, &ChatFunctionPanel::Chat);
    if (mShieldBtn) mShieldBtn->onClick = Click(this, &ChatFunctionPanel::Shield);
}

void ChatFunctionPanel::OnDestroy() {
    if (gPopUp.get() == this) gPopUp = nullptr;
}

void ChatFunctionPanel::Init(const std::string& text) {
    // Cut at the last "_": a name holding "_" would otherwise lose its tail and give no role id.
    const size_t cut = text.rfind('_');
    int64_t id = 0;
    // For "a_b_42" the cut is at 3, so the name is "a_b" and the digits are "42". "bob" has no
    // cut, "bob_" has no digits and "bob_4x" leaves "x" unread; all three fail the test below.
    const char* first = cut == std::string::npos ? nullptr : text.data() + cut + 1;
    const char* last = text.data() + text.size();
    auto [end, ec] = first ? std::from_chars(first, last, id) : std::from_chars_result{last, std::errc::invalid_argument};
    if (!first || first == last || ec != std::errc() || end != last) {
        Logger::LogError("ChatFunctionPanel: no role id in \"" + text + "\"");
        return;
    }
    // The fields are written only after the whole id has parsed, so a bad text cannot leave a new
    // name beside an old id.
    mRoleName = text.substr(0, cut);
    mRoleId = id;
    if (mNameLab) mNameLab->set_text(mRoleName);
}

void ChatFunctionPanel::Close(engine::GameObject*) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

void ChatFunctionPanel::GetInfo(engine::GameObject* go) {
    SceneMsgSender::CheckOtherRole(static_cast<int32_t>(mRoleId), 0);
    Close(go);
}

void ChatFunctionPanel::Chat(engine::GameObject*) {
    // Ok closes this pop-up itself, so Close is not called here. The label's text is preferred,
    // with the stored name as the fallback when the label was not found.
    if (ChatPanel* chat = ChatPanel::get_Instance()) chat->Ok(mNameLab ? mNameLab->text() : mRoleName);
}

void ChatFunctionPanel::Shield(engine::GameObject*) { FriendMsgSender::Dispose(kBlock, static_cast<int32_t>(mRoleId)); }

void ChatFunctionPanel::AddFriend(engine::GameObject*) {
    UIMgr* mgr = UIMgr::Instance();
    if (!mgr) return;
    const XmlFile& tables = XmlFile::Instance();
    const int32_t openLevel = tables.GetFunctionOpenLv(kFriendFunction);
    // The level is read again at the tap, because the check in Awake reflects the moment the
    // pop-up opened.
    if (HeroData::Instance().GetMainHeroLevel() < openLevel) {
        mgr->ShowDialog(tables.GetText("FunctionOpen_Prompt", {std::to_string(openLevel)}));
        return;
    }
    // The id travels inside the prompt as an int64_t. OkHandler must cast to that same type:
    // std::any does not convert, and asking for int32_t would give null and send nothing.
    mgr->ShowDialog(tables.GetText("FriendsPanel_AddTip", {mRoleName}), UIMgr::PromptHandler(this, &ChatFunctionPanel::OkHandler),
                    std::any(mRoleId), true, UIMgr::PromptHandler(this, &ChatFunctionPanel::CancelHandler));
}

void ChatFunctionPanel::OkHandler(std::any param) {
    const int64_t* id = std::any_cast<int64_t>(&param);
    if (!id) return;
    FriendMsgSender::AddOrDelFriend(kAddFriend, static_cast<int32_t>(*id));
}

void ChatFunctionPanel::CancelHandler(std::any) {}

}  // namespace game
