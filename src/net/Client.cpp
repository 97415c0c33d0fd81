// The network client. The failed-request tip and "log in again" act on the screens and live in
// the game layer (ClientErrors, protocol/connection/ClientErrors.h).
#include "net/Client.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "core/Logger.h"
#include "platform/engine/Debug.h"
#include "net/ServerMessage.h"
#include "net/BaseMessageHandle.h"
#include "net/GameMessageHead.h"
#include "net/GlobalConfig.h"
#include "net/PVPMessageHead.h"
#include "net/StateServerMessageHead.h"

namespace game {

namespace {

std::atomic<int32_t (*)()> roleIdSource{nullptr};

// Which connections exist, so that Shutdown does not create the others.
std::atomic<bool> gameCreated{false};
std::atomic<bool> fightCreated{false};
std::atomic<bool> stateCreated{false};

// Touched only on the main thread.
std::shared_ptr<Message>& reSendMessage() {
    static std::shared_ptr<Message> kept;
    return kept;
}

std::shared_ptr<MessageHead> HeadFor(UnitySocket& socket, int32_t messageId, int32_t roleId) {
    if (&socket == &Client::PVPFightSocket())
        return BaseMessageHandle::getPVPMessageHead(roleId, 1, messageId, 1);
    if (&socket == &Client::StateServerSocket())
        return BaseMessageHandle::getStateServerMessageHead(messageId);
    return BaseMessageHandle::getMessageHead(roleId, 1, messageId, 1);
}

UnitySocket& Route(int32_t messageId, Client::ServerName serverName) {
    if (Client::IsFightMessage(messageId)) return Client::PVPFightSocket();
    if (serverName == Client::ServerName::StateServer) return Client::StateServerSocket();
    return Client::GameSocket();
}

bool SendOn(UnitySocket& socket, int32_t messageId, std::shared_ptr<MessageBody> body, int32_t roleId) {
    // The log names the message only: bodies carry keys, passwords and tickets. These trace lines
    // go to the engine log, which every build writes, so a run's log shows its requests.
    if (!socket.get_IsConnected()) {
        engine::Debug::Log("client: not sent " + ServerMessage::Describe(messageId) + " (not connected)");
        return false;
    }
    // A request's reply is the next id; one that a receiver handles is awaited until it comes
    // (the pictures of a run wait for it, as for the wait indicator). Awaited before the send, so
    // that a close of the connection right after it forgets the wait.
    EventDispatcher& dispatcher = Client::NetMessageDispather();
    const bool awaited = dispatcher.HasHandler(messageId + 1);
    if (awaited) dispatcher.Await(messageId + 1, &socket);
    // The connection can fail between the check and the send (or the frame be refused): that
    // send is a failure for the caller, never a success.
    if (!socket.sendData(Message(HeadFor(socket, messageId, roleId), std::move(body)))) {
        if (awaited) dispatcher.Unawait(messageId + 1, &socket);
        engine::Debug::Log("client: not sent " + ServerMessage::Describe(messageId) + " (the send failed)");
        return false;
    }
    // The line is only made when informational lines are kept (naming the id costs more than
    // enciphering a small frame).
    if (engine::Debug::MinimumLevel() <= engine::LogType::Log)
        engine::Debug::Log("client: sent " + ServerMessage::Describe(messageId));
    return true;
}

}  // namespace

Client& Client::Instance() {
    static Client instance;
    return instance;
}

UnitySocket& Client::GameSocket() {
    NetMessageDispather();  // outlives the connection, whose completions queue on it
    static UnitySocket socket("GameServer", 99);
    gameCreated.store(true);
    return socket;
}

UnitySocket& Client::PVPFightSocket() {
    NetMessageDispather();  // outlives the connection, whose completions queue on it
    static UnitySocket socket("PVPServer", 0);
    fightCreated.store(true);
    return socket;
}

UnitySocket& Client::StateServerSocket() {
    NetMessageDispather();  // outlives the connection, whose completions queue on it
    static UnitySocket socket("StateServer", 0);
    stateCreated.store(true);
    return socket;
}

EventDispatcher& Client::NetMessageDispather() {
    static EventDispatcher dispatcher;
    return dispatcher;
}

bool Client::SendMessage(int32_t messageId, std::shared_ptr<MessageBody> body, ServerName serverName) {
    return SendOn(Route(messageId, serverName), messageId, std::move(body), CurrentRoleId());
}

bool Client::SendMessage(int32_t messageId, std::shared_ptr<MessageBody> body, bool reSend) {
    if (reSend) {
        UnitySocket& socket = IsFightMessage(messageId) ? PVPFightSocket() : GameSocket();
        reSendMessage() = std::make_shared<Message>(HeadFor(socket, messageId, CurrentRoleId()), body);
    }
    return SendMessage(messageId, std::move(body), ServerName::GameServer);
}

bool Client::SendMessageOnlyHead(int32_t messageId) {
    return SendOn(GameSocket(), messageId, nullptr, CurrentRoleId());
}

bool Client::TempSendMessage(int32_t messageId, std::shared_ptr<MessageBody> body) {
    return SendOn(GameSocket(), messageId, std::move(body), 1);
}

void Client::ReSend() {
    std::shared_ptr<Message> kept = std::move(reSendMessage());
    reSendMessage() = nullptr;
    if (!kept || !kept->getHead()) return;
    auto id = static_cast<int32_t>(kept->getHead()->getProtocolId());
    SendMessage(id, kept->getBody(), ServerName::GameServer);
}

void Client::CancelReSendMessage() {
    reSendMessage() = nullptr;
}

std::shared_ptr<Message> Client::get_reSendMessage() {
    return reSendMessage();
}

bool Client::Connect(const std::string& ip, int32_t port, UnitySocket::OnSocketConnectHandler handler) {
    GameSocket().SocketInit(ip, port, std::move(handler));
    return true;
}

bool Client::ConnetFightServer(const std::string& ip, int32_t port,
                               UnitySocket::OnSocketConnectHandler handler) {
    PVPFightSocket().SocketInit(ip, port, std::move(handler));
    return true;
}

bool Client::ReConnect(const std::string& ip, int32_t port) {
    GameSocket().SocketReInit(ip, port, nullptr);
    return true;
}

bool Client::ReConnectFightServer(const std::string& ip, int32_t port) {
    PVPFightSocket().SocketReInit(ip, port, nullptr);
    return true;
}

void Client::Disconnect() {
    GameSocket().DisconnectNow();
}

void Client::DisconnectFightServer() {
    PVPFightSocket().DisconnectNow();
}

void Client::Shutdown() {
    for (auto [created, socket] : {std::pair{&gameCreated, &GameSocket}, std::pair{&fightCreated, &PVPFightSocket},
                                   std::pair{&stateCreated, &StateServerSocket}}) {
        if (!created->load()) continue;
        UnitySocket& connection = socket();
        connection.DisconnectNow();
        connection.WaitForCompletions();
    }
}

void Client::NetMessageRegist(int32_t messageId, EventDispatcher::EventHandler handler) {
    NetMessageDispather().Register(messageId, std::move(handler));
}

void Client::NetMessageRemove(int32_t messageId) {
    NetMessageDispather().Remove(messageId);
}

void Client::OnConnected() {
    Logger::Log("Net Connected");
}

void Client::OnNetError() {
    Logger::Log("Net Error caused");
}

int32_t Client::CurrentRoleId() {
    auto source = roleIdSource.load();
    return source ? source() : 0;
}

void Client::SetRoleIdSource(int32_t (*source)()) {
    roleIdSource = source;
}

}  // namespace game
