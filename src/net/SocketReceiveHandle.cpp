/*
 * Turns one received payload into a queued message. HandelMessage narrows a single view of the
 * bytes step by step: compression flag, optional decompression, head, then body. The head's
 * protocol id picks the route: a heartbeat reply ends at the receive-time stamp, and other ids
 * need a body class to reach the dispatcher. UnitySocket calls this with its _lock held, from
 * TakeFrames.
 */
#include "net/SocketReceiveHandle.h"

#include <sstream>
#include <string>
#include <vector>

#include "net/BaseMessageHandle.h"
#include "net/ByteReader.h"
#include "net/ClassMapping.h"
#include "net/Client.h"
#include "net/GameMessageHead.h"
#include "net/GlobalConfig.h"
#include "net/NetMessageConfig.h"
#include "net/QuickLZ.h"
#include "net/UnitySocket.h"
#include "platform/engine/Debug.h"

namespace game {

namespace {
constexpr int32_t SERVER_ACTIVE_REQ = 0xFFFF;
constexpr int32_t SERVER_LOGIN_VERIFY_RESP = 0xA002;
constexpr size_t kCompressionFlagBytes = 4;  // the flag before every state-server payload
}  // namespace

SocketReceiveHandle& SocketReceiveHandle::Instance() {
    static SocketReceiveHandle instance;
    return instance;
}

void SocketReceiveHandle::HandelMessage(std::span<const uint8_t> data, MessageCode& messageCode) {
    if (data.empty()) return;
    // Declared out here because data may point into it until the body has been read.
    std::vector<uint8_t> decompressed;
    if (messageCode.getServiceName() == "StateServer") {
        std::string endian = "0";
        if (auto config = NetMessageConfig::getInstance().getMessageHeadConfig("StateServer"))
            endian = config->lengthEndian;
        if (data.size() < kCompressionFlagBytes) throw SocketReadError("state-server payload without compression flag");
        int32_t flag = BaseMessageHandle::getRecInt(data.first(kCompressionFlagBytes), endian);
        data = data.subspan(kCompressionFlagBytes);
        // A flag of 0 or below leaves the rest as it came: 20 bytes with flag 0 leave 16, exactly
        // a state-server head.
        if (flag >= 1) {
            decompressed = QuickLZ::decompress(data);
            data = decompressed;
        }
        if (data.empty()) return;
    }
    ByteReader stream(data);
    auto head = ClassMapping::buildHead(messageCode.getServiceName());
    if (!head) {
        engine::Debug::Log("--ClassMapping buildHead is null,protocolId=:0x0");
        return;
    }
    // The codec reads missing bytes as zeros; a payload shorter than its head is no message. The
    // head's size is that of the fresh head encoded (encoding leaves it as it is).
    auto headBytes = messageCode.setMessageSteam(Message(head, nullptr));
    if (data.size() < headBytes.size()) throw SocketReadError("payload shorter than its head");
    messageCode.getMessageHead(stream, *head);
    auto id = static_cast<int32_t>(head->getProtocolId());
    // No return here: the login reply still goes on to its body. The stored id is sent back in the
    // head of SendReconnectServer.
    if (id == SERVER_LOGIN_VERIFY_RESP) {
        if (auto game = std::dynamic_pointer_cast<GameMessageHead>(head))
            GlobalConfig::GAME_SERVER_SEQUENCEID = game->getUserID2();
    }
    if (id == SERVER_ACTIVE_REQ) {
        Client::GameSocket().StampReceiveTime();
        return;
    }
    // The key is the id in decimal, so 0xA002 looks up "40962", while the log below prints hex.
    std::string key = std::to_string(id);
    auto body = ClassMapping::buildBody(key);
    if (!body) {
        std::ostringstream text;
        text << "--ClassMapping buildBody is null,protocolId=:0x" << std::hex << id;
        engine::Debug::Log(text.str());
        return;
    }
    messageCode.getMessageBody(stream, key, *body);
    Client::NetMessageDispather().Dispatch(id, this, std::move(body));
}

}  // namespace game
