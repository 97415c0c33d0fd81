/*
 * Fetches the server list from the state server and stores it in XmlFile. Control runs through
 * callbacks: queryServerList opens the socket, OnStateServerConn sends the request, and
 * OnQueryServerListResp parses the records, publishes the map and disconnects.
 */
#include "login/StateServerManager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "net/Client.h"
#include "net/records/StateServerRecords.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

constexpr size_t kFields = 8;

// Empty fields are kept, so positions stay fixed: "a//b" gives "a", "" and "b". The views point
// into the given text and are valid only as long as it is.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        size_t slash = text.find('/', start);
        if (slash == std::string_view::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, slash - start));
        start = slash + 1;
    }
}

// A whole decimal integer (an optional sign, digits, nothing else).
std::optional<int32_t> Decimal(std::string_view s) {
    int32_t value = 0;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // from_chars does not accept a leading plus, so it is stepped over here.
    if (first != last && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Rejects overflow, trailing characters and empty input: "2147483648", "12a" and "+" all give
    // no value.
    if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
    return value;
}

}  // namespace

void StateServerManager::queryServerList() {
    if (GlobalData::stateServerIp.empty()) return;
    Client::StateServerSocket().SocketInit(GlobalData::stateServerIp, GlobalData::stateServerPort,
                                           UnitySocket::OnSocketConnectHandler(&StateServerManager::OnStateServerConn));
}

void StateServerManager::OnStateServerConn(bool connected) {
    if (!connected) return;
    // Registered before the request is sent, so the reply finds its handler.
    Client::NetMessageRegist(STATE_SERVER_LIST_RESP,
                             EventDispatcher::EventHandler(&StateServerManager::OnQueryServerListResp));
    auto req = std::make_shared<QueryServerListReq>();
    // The configured game id is a decimal text; one that is not sends 0 (and says so).
    std::optional<int32_t> gameId = Decimal(GlobalData::gameId);
    if (!gameId) engine::Debug::LogWarning("StateServerManager: gameID is not a number: " + GlobalData::gameId);
    req->setQueryGameID(gameId.value_or(0));
    req->setIssuerID(GlobalData::stateServerIssuerId);
    Client::SendMessage(STATE_SERVER_LIST_REQ, req, Client::ServerName::StateServer);
}

std::optional<ServerIp> StateServerManager::ParseServer(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string_view> f = Split(text);
    // Further fields after the eighth are ignored.
    if (f.size() < kFields) return std::nullopt;
    std::optional<int32_t> port = Decimal(f[3]), flag = Decimal(f[4]), status = Decimal(f[5]),
                           load = Decimal(f[6]), order = Decimal(f[7]);
    // The load is required only when the status is neither 0 nor 2, because the state is derived
    // from it only then.
    if (!port || !flag || !status || !order || (*status != 0 && *status != 2 && !load)) {
        engine::Debug::LogWarning("StateServerManager: server skipped, a number field is not a number: " +
                           std::string(text));
        return std::nullopt;
    }
    ServerIp s;
    s.id = std::string(f[0]);
    s.name = std::string(f[1]);
    s.ip = std::string(f[2]);
    s.port = *port;
    if (*flag == 2) s.isNew = 1;
    else if (*flag == 1) s.recommended = 1;
    // Status 0 or 2 gives state 4 whatever the load is. Otherwise loads 0, 1 and 2 become states
    // 1, 2 and 3, and another load leaves the default state.
    if (*status == 0 || *status == 2) {
        s.state = 4;
    } else if (*load >= 0 && *load <= 2) {
        s.state = *load + 1;
    }
    s.onlineOrder = *order;
    return s;
}

void StateServerManager::OnQueryServerListResp(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = RecordCast<QueryServerListResp>(body);
    UIMgr* ui = UIMgr::Instance();
    const bool loginOpen = ui && ui->GetOpenUI("LoginUIPanel") != nullptr;
    // While the login panel is open the reply is dropped and the current server map stays as it
    // is.
    if (resp && !loginOpen) {
        TableMap<std::string, ServerIp> map;
        const RecordList<QueryServerResp> list = resp->getServerList();
        // The smaller of the announced count and the real list size bounds the loop, so a count
        // that is too high cannot read past the end.
        const int32_t count = std::min<int32_t>(resp->getCount(), static_cast<int32_t>(list.size()));
        for (int32_t i = 0; i < count; ++i) {
            const std::shared_ptr<QueryServerResp>& rec = list[static_cast<size_t>(i)];
            if (!rec) continue;  // a record of another type decodes to none
            std::optional<ServerIp> s = ParseServer(rec->getServer());
            if (!s) continue;
            // Copied out before the entry is moved into the map.
            std::string key = s->id;
            map.TryAdd(std::move(key), std::move(*s));  // the first text of an id wins
        }
        XmlFile::Instance().set_ServerIpMap(std::move(map));
    }
    // Reached for a dropped or unreadable reply too, so the connection serves one query.
    Client::StateServerSocket().DisconnectNow();
}

}  // namespace game
