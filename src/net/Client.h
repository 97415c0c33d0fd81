#pragma once
// Client: the network surface of the game. It owns the three connections and the dispatcher,
// routes each outgoing message to its connection by id, and keeps one request to send again
// after a reconnection. Everything is static and created on first use; main thread unless said.
//
// Routing: ids 0xFC01..0xFC99 go to the fight connection whatever server is named; otherwise
// StateServer goes to the state connection and everything else to the game connection.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "net/EventDispatcher.h"
#include "net/Message.h"
#include "net/UnitySocket.h"

namespace game {

class Client {
public:
    enum class ServerName { GameServer = 0, PVPServer = 1, StateServer = 2 };

    static Client& Instance();

    // The connections: "GameServer" (encryption 99 until setCryptoType), "PVPServer" and
    // "StateServer" (encryption 0).
    static UnitySocket& GameSocket();
    static UnitySocket& PVPFightSocket();
    static UnitySocket& StateServerSocket();
    // The handler table and incoming queue.
    static EventDispatcher& NetMessageDispather();

    // Builds the head of the chosen connection and sends; false (nothing queued) when that
    // connection is not connected. Any thread (connect handlers send from the pool).
    static bool SendMessage(int32_t messageId, std::shared_ptr<MessageBody> body, ServerName serverName);
    // With reSend true, first keeps the request (replacing any kept one) for ReSend.
    static bool SendMessage(int32_t messageId, std::shared_ptr<MessageBody> body, bool reSend);
    // A head without body on the game connection.
    static bool SendMessageOnlyHead(int32_t messageId);
    // On the game connection with role id 1 in the head.
    static bool TempSendMessage(int32_t messageId, std::shared_ptr<MessageBody> body);
    // Sends the kept request again with a fresh head and forgets it; nothing kept: nothing.
    static void ReSend();
    static void CancelReSendMessage();
    // The kept request, or null.
    static std::shared_ptr<Message> get_reSendMessage();

    // Start connecting; always true.
    static bool Connect(const std::string& ip, int32_t port, UnitySocket::OnSocketConnectHandler handler);
    static bool ConnetFightServer(const std::string& ip, int32_t port,
                                  UnitySocket::OnSocketConnectHandler handler);
    static bool ReConnect(const std::string& ip, int32_t port);
    static bool ReConnectFightServer(const std::string& ip, int32_t port);
    static void Disconnect();
    static void DisconnectFightServer();
    // Before the process exits: disconnects every connection made so far and waits for their
    // completions and heartbeat threads, so that none still enciphers when the process's exit
    // clean-up frees the cipher library. Connections never used are not created.
    static void Shutdown();

    // Handler table (NetMessageDispather().Register / Remove).
    static void NetMessageRegist(int32_t messageId, EventDispatcher::EventHandler handler);
    static void NetMessageRemove(int32_t messageId);

    static void OnConnected();  // logs "Net Connected"
    static void OnNetError();   // logs "Net Error caused"

    // The logged-in role's id for the heads (0 before a role is in). The role data model sets
    // the source once; any thread may read it.
    static int32_t CurrentRoleId();
    static void SetRoleIdSource(int32_t (*source)());

    // Whether the id belongs to the fight server.
    static constexpr bool IsFightMessage(int32_t id) { return id >= 0xFC01 && id <= 0xFC99; }
};

}  // namespace game
