#pragma once
// StateServerManager: asks the state server for the current game-server list once the tables
// are loaded. The connection is opened by queryServerList and closed by the reply; a reply that
// arrives once the log-in screen ("LoginUIPanel") is open is ignored, so the screen keeps the
// list it started with. No state server configured, or a failed connection: nothing happens
// and the downloaded list stays.
//
// Each server of the reply is one text of at least eight "/"-separated fields:
//   id / name / ip / port / flag / status / load / onlineOrder
// flag 2 = new, 1 = recommended; status 0 or 2 = closed (state 4), otherwise load 0, 1, 2 give
// state 1, 2, 3 and any other load state 0. Port, flag, status, load and order must be decimal
// integers: a server whose field is not is skipped with a log line.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "net/MessageBody.h"
#include "tables/ActivityRows.h"

namespace game {

class StateServerManager {
public:
    static constexpr int32_t STATE_SERVER_LIST_REQ = 1;
    static constexpr int32_t STATE_SERVER_LIST_RESP = 2;

    // Connects the state-server connection when GlobalData::stateServerIp is set; returns at once.
    static void queryServerList();
    // Connect handler (may run on the connect-completion thread): registers the reply handler
    // and sends the request.
    static void OnStateServerConn(bool connected);
    // Reply handler (main thread, through the message dispatch).
    static void OnQueryServerListResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    // One server text converted; nullopt (logged unless the text is merely short or empty)
    // when it cannot be.
    static std::optional<ServerIp> ParseServer(std::string_view text);
};

}  // namespace game
