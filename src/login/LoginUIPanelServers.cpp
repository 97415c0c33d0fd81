// The server list of the log-in screen: the ordered list and the start server, the page buttons,
// the server cells of a page and the choices made there.
#include <algorithm>
#include <charconv>

#include "audio/AudioManager.h"
#include "login/LoginUIPanel.h"
#include "net/Client.h"
#include "net/GlobalConfig.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

// Servers per page. The 9 in the range text of SerServerIntervalsInfo and the 10 and the row
// layout in CellPosition are written for this value and must change with it.
constexpr int kPageSize = 10;
constexpr int kSoundPage = 200005;
constexpr int kSoundServer = 200006;
// The key under which the chosen server's id is kept in the preferences. With another spelling,
// the choices already stored would no longer be found.
constexpr const char* kLastServerKey = "LastSetverID";

using Listener = widgets::UIEventListener;

widgets::UILabel* ChildLabel(engine::GameObject* go, std::string_view path) {
    engine::Transform* t = go ? go->transform()->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
}

void DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    // Runs from the last child down because each detached child shrinks the list; counting up
    // would skip every second one.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        // Detached at once so the rebuilt children are the only ones found by name this frame.
        child->transform()->SetParent(nullptr, false);
        engine::Destroy(child);
    }
}

// May be null, so each caller checks the result before looking up a server.
const TableMap<std::string, ServerIp>* ServerMap() {
    return XmlFile::Instance().get_ServerIpMap();
}

}  // namespace

// Builds the list in page-sized groups taken in table order, each sorted on its own, so sorting
// never moves a server to another page. With 23 servers the groups hold 10, 10 and 3. Then it
// settles the remembered server and shows its name.
void LoginUIPanel::InitializationOfServer() {
    mServiceMap.clear();
    mCurServer.reset();
    std::vector<std::vector<ServerIp>> groups;
    if (const auto* map = ServerMap()) {
        int counted = 0;
        for (const auto& [id, server] : *map) {
            if (counted % kPageSize == 0) groups.emplace_back();
            groups.back().push_back(server);
            ++counted;
        }
    }
    const ServerIp::ServerIpCompare compare;
    const ServerIp* fallback = nullptr;
    const ServerIp* recommendedDefault = nullptr;
    for (std::vector<ServerIp>& group : groups) {
        // Stable, so servers that compare as equal keep their table order.
        std::stable_sort(group.begin(), group.end(),
                         [&](const ServerIp& a, const ServerIp& b) { return compare.Compare(a, b) < 0; });
    }
    // The list is filled completely before the next loop takes pointers into it; a later push_back
    // could move the elements and leave those pointers dangling.
    for (const std::vector<ServerIp>& group : groups) {
        for (const ServerIp& s : group) mServiceMap.push_back(s);
    }
    // The default server: the first of the last group holding a recommended server, else the
    // first of the last group.
    size_t offset = 0;
    for (const std::vector<ServerIp>& group : groups) {
        // The offset is where the group starts in the joined list: 0, 10 and 20 for 23 servers. If
        // only the first two groups hold a recommended server, the default is element 10; if none
        // does, it is element 20.
        const ServerIp* first = &mServiceMap[offset];
        fallback = first;
        if (std::any_of(group.begin(), group.end(), [](const ServerIp& s) { return s.recommended == 1; }))
            recommendedDefault = first;
        offset += group.size();
    }
    const ServerIp* defaultServer = recommendedDefault ? recommendedDefault : fallback;
    // Only a player with no remembered server gets the default. This has to come before
    // GetLastServerInfo, whose own fallback is the front of the list.
    if (!engine::PlayerPrefs::HasKey(kLastServerKey) && defaultServer)
        engine::PlayerPrefs::SetString(kLastServerKey, defaultServer->id);
    const std::string name = GetLastServerInfo("ServerNameLabel");
    if (mServerNameLabel) mServerNameLabel->set_text(name);
    GlobalConfig::GAME_SERVER_NAME_EX = name;
}

// Besides returning a text, this sets mCurServer to the remembered server, or clears it when there
// is none, so calling it just for the label still changes the selection.
std::string LoginUIPanel::GetLastServerInfo(std::string_view labelName) {
    const auto* map = ServerMap();
    if (!map || mServiceMap.empty()) {
        // Nothing to choose from: no chosen server, and nothing to show.
        mCurServer.reset();
        return {};
    }
    // A remembered id that is no longer in the table is replaced by the first server of the list,
    // and the id is read again below to pick up that change.
    if (!map->ContainsKey(engine::PlayerPrefs::GetString(kLastServerKey)))
        engine::PlayerPrefs::SetString(kLastServerKey, mServiceMap.front().id);
    const ServerIp* server = map->Find(engine::PlayerPrefs::GetString(kLastServerKey));
    if (!server) {
        mCurServer.reset();
        return {};
    }
    mCurServer = *server;
    // The label name selects the form of the text: the bare server name for this one, the name
    // followed by its state for any other.
    if (labelName == "ServerNameLabel") return server->name;
    return server->name + " " + GetState(server->state, server->isNew, server->recommended);
}

// The order of the tests is the priority: state 4 wins over recommended, recommended over new, and
// new over states 1 to 3. A recommended new server in state 2 gives login_18. If nothing applies,
// the text is empty.
std::string LoginUIPanel::GetState(int state, int isNew, int recommended) {
    const char* key = nullptr;
    if (state == 4) key = "login_6";
    else if (recommended == 1) key = "login_18";
    else if (isNew == 1) key = "login_7";
    else if (state == 1) key = "login_3";
    else if (state == 2) key = "login_4";
    else if (state == 3) key = "login_5";
    return key ? XmlFile::Instance().GetText(key) : std::string();
}

// Swaps the account area for the server list and rebuilds both parts of it, the page buttons and
// the cells, for the page in mServerIndex.
void LoginUIPanel::ClickToChangeLabel() {
    if (mShowAccountInfo) mShowAccountInfo->SetActive(false);
    if (mServerOption) mServerOption->SetActive(true);
    SerServerIntervalsInfo();
    SetServerInfo();
}

void LoginUIPanel::SerServerIntervalsInfo() {
    DestroyChildren(mServerCount.get());
    if (!mServerCount || !mServerIntervalButton) return;
    // Rounds up, so a partly filled page gets its button: 23 servers give (23 + 9) / 10 = 3 pages,
    // and an empty list gives none.
    const int pages = (static_cast<int>(mServiceMap.size()) + kPageSize - 1) / kPageSize;
    for (int p = pages; p >= 1; --p) {
        engine::GameObject* clone = widgets::NGUITools::AddChild(mServerCount->gameObject(), mServerIntervalButton.get());
        // The name carries the page number, which ServerIntervalChoose reads back on a click.
        clone->set_name(std::to_string(p));
        if (auto* toggle = clone->GetComponent<widgets::UIToggle>()) toggle->startsActive = p == mServerIndex;
        std::string text = p == 1 ? "0" : "";
        // Page 1 reads "01-10" thanks to the leading "0", page 2 "11-20". The upper end is that of
        // a full page, so with 23 servers page 3 still reads "21-30".
        text.append(std::to_string(kPageSize * p - 9)).append("-").append(std::to_string(kPageSize * p));
        if (widgets::UILabel* label = ChildLabel(clone, "Label")) label->set_text(text);
        if (p == mServerIndex && mServerInfoLabel) mServerInfoLabel->set_text(XmlFile::Instance().GetText("login_11") + text);
        Listener::Get(clone)->onClick += Listener::VoidDelegate::Handler(this, &LoginUIPanel::ServerIntervalChoose);
        clone->SetActive(true);
    }
    // Done once after the loop, when all the buttons the grid has to place exist.
    if (auto* grid = mServerCount->gameObject()->GetComponent<widgets::UIGrid>()) grid->Reposition();
}

void LoginUIPanel::SetServerInfo() {
    DestroyChildren(mServerList.get());
    if (mAllServerLabel) mAllServerLabel->set_text(XmlFile::Instance().GetText("login_8"));
    const int end = std::min(kPageSize * mServerIndex, static_cast<int>(mServiceMap.size()));
    // mServerIndex counts from 1 and must not be lower, or j would start below zero. Page 3 of 23
    // servers covers 20 to 22, as end is capped at the list size; a page past the end shows no
    // cells.
    for (int j = kPageSize * (mServerIndex - 1); j < end; ++j) GreateServerList(j, mServiceMap[static_cast<size_t>(j)]);
    if (mLastLoginInfoLabel) mLastLoginInfoLabel->set_text("[e5d414]" + GetLastServerInfo("LastLoginInfoLabel") + "[-]");
    if (mLastLoginLabel) mLastLoginLabel->set_text(XmlFile::Instance().GetText("login_10"));
}

// Two columns and five rows, filled row by row. The index is the place in the whole list: 23 gives
// column 1 and row 1, so x = 242 - 22 = 220 and y = 85 - 68 = 17.
engine::Vector3 LoginUIPanel::CellPosition(int index) {
    return engine::Vector3(static_cast<float>((index % 2) * 242 - 22), static_cast<float>(85 - ((index % 10) / 2) * 68),
                           0.0f);
}

void LoginUIPanel::GreateServerList(int index, const ServerIp& server) {
    if (!mServerList || !mServerChooseButton) return;
    engine::GameObject* clone = widgets::NGUITools::AddChild(mServerList->gameObject(), mServerChooseButton.get());
    // The id serves as the object name because OnClickServer gets only the clicked object and
    // finds the server through it.
    clone->set_name(server.id);
    clone->transform()->set_localPosition(CellPosition(index));
    Listener::Get(clone)->onClick += Listener::VoidDelegate::Handler(this, &LoginUIPanel::OnClickServer);
    if (widgets::UILabel* label = ChildLabel(clone, "ServerIntervalLabel"))
        label->set_text("[502908]" + server.name + "[-] " + GetState(server.state, server.isNew, server.recommended));
    clone->SetActive(true);
}

void LoginUIPanel::ServerIntervalChoose(engine::GameObject* button) {
    if (!button) return;
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kSoundPage);
    int page = 0;
    const std::string& name = button->name();
    auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), page);
    // The whole name must be a number of at least 1, so "3a" and "0" are refused and the current
    // page stays.
    if (ec != std::errc() || ptr != name.data() + name.size() || page < 1) {
        engine::Debug::LogWarning("LoginUIPanel: a page button without a page number: " + name);
        return;
    }
    mServerIndex = page;
    if (mServerInfoLabel) {
        // The range text is taken from the clicked button, so the heading matches what
        // SerServerIntervalsInfo wrote there.
        widgets::UILabel* label = ChildLabel(button, "Label");
        mServerInfoLabel->set_text(XmlFile::Instance().GetText("login_11") + (label ? label->text() : std::string()));
    }
    SetServerInfo();
}

void LoginUIPanel::OnClickServer(engine::GameObject* button) {
    if (!button) return;
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kSoundServer);
    const auto* map = ServerMap();
    // An id that the table does not hold leaves the remembered server, mCurServer and the open
    // list as they were.
    const ServerIp* server = map ? map->Find(button->name()) : nullptr;
    if (!server) {
        engine::Debug::LogWarning("LoginUIPanel: a server cell of an unknown server: " + button->name());
        return;
    }
    engine::PlayerPrefs::SetString(kLastServerKey, server->id);
    // A copy of the table entry, so the selection does not depend on the table's own storage.
    mCurServer = *server;
    if (mServerOption) mServerOption->SetActive(false);
    if (mShowAccountInfo) mShowAccountInfo->SetActive(true);
    if (mServerNameLabel) mServerNameLabel->set_text(server->name);
    GlobalConfig::GAME_SERVER_NAME_EX = server->name;
    // A later log-in starts from a fresh connection to the new server.
    Client::Disconnect();
}

// Leaves the server list with the remembered server and, unlike OnClickServer, keeps the
// connection. If that server is not found, mCurServer stays as it was and the preference is not
// rewritten; with no current server the shown name is empty.
void LoginUIPanel::TakeLastServer() {
    const auto* map = ServerMap();
    const ServerIp* server = map ? map->Find(engine::PlayerPrefs::GetString(kLastServerKey)) : nullptr;
    if (server) mCurServer = *server;
    if (mServerOption) mServerOption->SetActive(false);
    if (mShowAccountInfo) mShowAccountInfo->SetActive(true);
    const std::string name = mCurServer ? mCurServer->name : std::string();
    if (mServerNameLabel) mServerNameLabel->set_text(name);
    GlobalConfig::GAME_SERVER_NAME_EX = name;
}

}  // namespace game
