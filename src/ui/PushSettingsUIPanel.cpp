/*
 * Shows a list of notification switches and works with three copies of each state: the row's
 * toggle, the value in PlayerPrefs and the status in NotifyManager's shared table. Awake finds the
 * widgets and queries the server, Start builds the rows from the table, and the server's answer
 * then overrides the rows it concerns. The object name of a row is its number as text, and this
 * ties the toggle to its stored key and its table entry.
 */
#include "ui/PushSettingsUIPanel.h"

#include <charconv>

#include "bridge/NotifyManager.h"
#include "net/Client.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/connection/ClientErrors.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PushSettingsUIPanel);

namespace {
constexpr int32_t kOpen = 1;   // NotifyStatus_Open
constexpr int32_t kClose = 2;  // NotifyStatus_Close
constexpr int32_t kServerType = static_cast<int32_t>(NotifyManager::NotifyType::NotifyType_Server);

// Row 3 is stored under "Notify3"; OnToggleChanged builds the same key from the row's object name.
std::string Key(int32_t row) { return std::string(PushSettingsUIPanel::mNotify) + std::to_string(row); }

// Succeeds only when the whole text is a number in range: "12" gives 12, while "12x", " 12" and
// empty text are refused. from_chars reports errors by code, so malformed text raises no
// exception.
bool ParseInt(const std::string& text, int32_t& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

// The result points into the manager's own table, so a write through it changes the shared entry.
// Use it at once: adding or removing entries may leave it dangling.
NotifyInfo* Row(int32_t id) {
    NotifyManager* mgr = NotifyManager::Instance.get();
    if (!mgr) return nullptr;
    for (auto& [no, info] : mgr->mNotifyInfoDic)
        if (no == id) return &info;
    return nullptr;
}
}  // namespace

void PushSettingsUIPanel::Awake() {
    if (engine::Transform* t = transform()->Find("RealPanel/Info/CloseButton")) {
        mCloseButton = widgets::UIEventListener::Get(t->gameObject());
        mCloseButton->onClick += widgets::UIEventListener::VoidDelegate::Handler(this, &PushSettingsUIPanel::Close);
    }
    if (engine::Transform* t = transform()->Find("RealPanel/Info/Scroll View/Item")) mItem = t->gameObject();
    if (engine::Transform* t = transform()->Find("RealPanel/Info/Scroll View/Grid")) mGrid = t->gameObject();
    // The reply handler goes in before the query goes out: the reply is matched to its handler
    // on the network thread as it arrives, so a reply quicker than the rest of this method
    // would otherwise find none and be dropped.
    Client::NetMessageRegist(SERVER_PUSH_INFO_RESP,
                             EventDispatcher::EventHandler(this, &PushSettingsUIPanel::OnPushInfoResp));
    registered_ = true;
    Client::SendMessageOnlyHead(SERVER_PUSH_INFO_REQ);
}

void PushSettingsUIPanel::Start() {
    NotifyManager* mgr = NotifyManager::Instance.get();
    if (mgr && !mgr->mNotifyInfoDic.empty()) InitUI(mgr->mNotifyInfoDic);
}

void PushSettingsUIPanel::OnDestroy() {
    // Removal goes by message id, so it is done only if this panel's Awake got as far as
    // registering.
    if (registered_) Client::NetMessageRemove(SERVER_PUSH_INFO_RESP);
    registered_ = false;
}

// Appends to the grid without clearing it, so a second call would add a second set of rows.
void PushSettingsUIPanel::InitUI(const std::vector<std::pair<int32_t, NotifyInfo>>& dic) {
    if (!mItem || !mGrid) return;
    for (const auto& [no, info] : dic) {
        engine::GameObject* row = widgets::NGUITools::AddChild(mGrid.get(), mItem.get());
        if (!row) continue;
        row->SetActive(true);
        // OnToggleChanged parses this name back into a number, and SetServerPushStatus finds the
        // row by it. Both then use the table's key, so notifyId and that key must agree.
        row->set_name(std::to_string(info.notifyId));
        if (engine::Transform* l = row->transform()->Find("Label"))
            if (auto* label = l->gameObject()->GetComponent<widgets::UILabel>()) label->set_text(info.notifyName);
        auto* toggle = row->GetComponent<widgets::UIToggle>();
        if (!toggle) continue;
        // 0 means nothing is stored yet; the toggle then keeps the value it was cloned with.
        const int32_t stored = engine::PlayerPrefs::GetInt(Key(info.notifyId), 0);
        if (stored == kClose) toggle->set_value(false);
        else if (stored == kOpen) toggle->set_value(true);
        // Attached after the stored value is set, so that assignment finds no handler of this
        // panel to call.
        widgets::EventDelegate::Add(toggle->onChange,
                                    widgets::EventDelegate::Callback(this, &PushSettingsUIPanel::OnToggleChanged));
    }
}

void PushSettingsUIPanel::OnToggleChanged() {
    // The callback has no argument; the widget kit publishes the toggle being changed in this
    // static for the duration of the call.
    widgets::UIToggle* toggle = widgets::UIToggle::current;
    if (!toggle) return;
    const bool on = toggle->value();
    const std::string name = toggle->gameObject()->name();
    int32_t row = 0;
    if (!ParseInt(name, row)) return;
    const std::string key = std::string(mNotify) + name;
    // A row without a stored key stops here: nothing is saved and nothing is sent.
    if (!engine::PlayerPrefs::HasKey(key)) return;
    engine::PlayerPrefs::SetInt(key, on ? kOpen : kClose);
    NotifyInfo* info = Row(row);
    if (!info) return;
    info->status = on;
    if (info->notifyType == kServerType) {
        auto req = std::make_shared<HitPushInfoReq>();
        req->setNo(row);
        req->setState(static_cast<uint8_t>(on ? kOpen : kClose));
        Client::SendMessage(SERVER_PUSH_SET_REQ, req, Client::ServerName::GameServer);
    }
}

void PushSettingsUIPanel::OnPushInfoResp(int32_t, const void*, std::shared_ptr<MessageBody> args) {
    // The cast also yields null for an empty body, so both cases end here.
    auto* resp = dynamic_cast<QueryPushInfoResp*>(args.get());
    if (!resp) return;
    if (resp->getResult() == 1) SetServerPushStatus(resp->getRolePushStr());
    else ClientErrors::ResultError(resp->getResult());
}

void PushSettingsUIPanel::SetServerPushStatus(const std::string& pushStr) {
    NotifyManager* mgr = NotifyManager::Instance.get();
    if (!mgr || mgr->mNotifyInfoDic.empty()) return;
    auto toggleOf = [this](int32_t row) -> widgets::UIToggle* {
        if (!mGrid) return nullptr;
        engine::Transform* t = mGrid->transform()->Find(std::to_string(row));
        return t ? t->gameObject()->GetComponent<widgets::UIToggle>() : nullptr;
    };
    // The server lists what is switched off, so an empty list means that every server row is on.
    // Local rows are left alone.
    if (pushStr.empty()) {
        for (auto& [no, info] : mgr->mNotifyInfoDic) {
            if (info.notifyType != kServerType) continue;
            info.status = true;
            if (widgets::UIToggle* t = toggleOf(no)) {
                // Stored before set_value, so the HasKey test in OnToggleChanged already passes if
                // the change triggers it.
                engine::PlayerPrefs::SetInt(Key(no), kOpen);
                t->set_value(true);
            }
        }
        return;
    }
    size_t start = 0;
    // With "3,,7" the parts are "3", "" and "7": rows 3 and 7 go off and the empty part is
    // skipped. start ends at 5, past the size of 4, which stops the loop.
    while (start <= pushStr.size()) {
        size_t end = pushStr.find(',', start);
        if (end == std::string::npos) end = pushStr.size();
        const std::string part = pushStr.substr(start, end - start);
        start = end + 1;
        int32_t row = 0;
        if (part.empty() || !ParseInt(part, row)) continue;
        // Only listed rows are touched; the others keep their state. The table entry is updated
        // even when no toggle exists for the row.
        if (NotifyInfo* info = Row(row)) info->status = false;
        if (widgets::UIToggle* t = toggleOf(row)) {
            engine::PlayerPrefs::SetInt(Key(row), kClose);
            t->set_value(false);
        }
    }
}

void PushSettingsUIPanel::Close(engine::GameObject*) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI("PushSettingsUIPanel");
}

}  // namespace game
