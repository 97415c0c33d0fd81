#pragma once
// BaseMessageHandle: the encoding of each wire value type (widths, byte order by endian
// marker, the two string forms) and the head factories that fill a head for sending.
// Stateless; every operation is static.
//
// Wire type names (upper-cased value type names): "BYTE" (1 byte), "INT16" (2), "INT32" (4),
// "INT64" or "LONG" (8), "SINGLE" or "FLOAT" (4, IEEE 754), "DOUBLE" (8), "STRING".
// Marker "0" means big-endian; any other marker text little-endian.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "net/ByteReader.h"
#include "net/WireFormat.h"

namespace game {

class GameMessageHead;
class PVPMessageHead;
class StateServerMessageHead;

// One value of a wire type; monostate stands for "no value" (a type name that is not a wire type).
using WireValue = std::variant<std::monostate, uint8_t, int16_t, int32_t, int64_t, float, double, std::string>;

class BaseMessageHandle {
public:
    // Appends `obj` as wire type `type` with marker `endian`. A type name outside the table
    // writes nothing; a value whose held type is not the type's value type throws CodecError.
    static void setMsgDataStream(std::vector<uint8_t>& stream, std::string_view type, const WireValue& obj,
                                 std::string_view endian);
    // Reads one value of wire type `type`: past the end a byte reads 255 and missing bytes of a
    // number read as zero; an unknown type name gives monostate. A marker "0" string whose
    // length has the top bit set throws CodecError.
    static WireValue getMsgDataStream(ByteReader& stream, std::string_view type, std::string_view endian);

    // Values as bytes in marker order.
    static std::vector<uint8_t> getSendShort(int16_t data, std::string_view endian);
    static std::vector<uint8_t> getSendInt(int32_t data, std::string_view endian);
    static std::vector<uint8_t> getSendLong(int64_t data, std::string_view endian);
    static std::vector<uint8_t> getSendFloat(float data, std::string_view endian);
    static std::vector<uint8_t> getSendDouble(double data, std::string_view endian);
    // The string form of the marker (length-prefixed for "0", zero-terminated otherwise);
    // throws CodecError for more than 32767 UTF-8 bytes with marker "0".
    static std::vector<uint8_t> getSendString(std::string_view data, std::string_view endian);

    // Bytes in marker order to a value; bytes missing from a short array count as zero.
    static int16_t getRecShort(std::span<const uint8_t> b, std::string_view endian);
    static int32_t getRecInt(std::span<const uint8_t> b, std::string_view endian);
    static int64_t getRecLong(std::span<const uint8_t> b, std::string_view endian);
    static float getRecFloat(std::span<const uint8_t> b, std::string_view endian);
    static double getRecDouble(std::span<const uint8_t> b, std::string_view endian);
    // UTF-8 decoding of the whole array (ill-formed sequences become U+FFFD).
    static std::string getRecString(std::span<const uint8_t> b, std::string_view endian);

    // Reverses the bytes of `inArray` in place and returns it.
    static std::span<uint8_t> ReverseBytes(std::span<uint8_t> inArray);

    // Game-server head {Version 512, UserID0 roleId, UserID1 gateServerId, UserID2 0,
    // UserID3 sceneServerId, MsgType msgType}.
    static std::shared_ptr<GameMessageHead> getMessageHead(int32_t roleId, int32_t gateServerId, int32_t msgType,
                                                           int32_t sceneServerId);
    // The same with UserID2 = the game-server sequence id.
    static std::shared_ptr<GameMessageHead> getMessageHead(int32_t roleId, int32_t gateServerId,
                                                           int32_t game_server_sequenceId, int32_t msgType,
                                                           int32_t sceneServerId);
    // Version 512, UserID0..UserID3 from the first four arguments, MsgType; UserID4..UserID7
    // are accepted and not used (the reconnection notice and the heartbeat call this form).
    static std::shared_ptr<GameMessageHead> getMessageHead(int32_t UserID0, int32_t UserID1, int32_t UserID2,
                                                           int32_t UserID3, int32_t UserID4, int32_t UserID5,
                                                           int32_t UserID6, int32_t UserID7, int32_t msgType);
    // Fight-server head {UserID0 roleId, MsgType msgType}; gate and scene server are not used.
    static std::shared_ptr<PVPMessageHead> getPVPMessageHead(int32_t roleId, int32_t gateServerId, int32_t msgType,
                                                             int32_t sceneServerId);
    static std::shared_ptr<PVPMessageHead> getPVPMessageHead(int32_t roleId, int32_t msgType);
    // State-server head: 0 in every field but MsgType.
    static std::shared_ptr<StateServerMessageHead> getStateServerMessageHead(int32_t msgType);
};

// Big-endian conversions, whatever the markers say.
class TypeConvert {
public:
    static std::vector<uint8_t> shortToBytes(int16_t data);      // 2 bytes
    static int16_t bytesToShort(std::span<const uint8_t> b);     // from the first two bytes
    static std::vector<uint8_t> intToBytes(int32_t n);           // 4 bytes
    static int32_t bytesToInt(std::span<const uint8_t> b);       // up to four bytes, most significant first
    static std::vector<uint8_t> longToBytes(int64_t lValue);     // 8 bytes
    static int64_t bytesToLong(std::span<const uint8_t> b);      // from the first eight bytes
    static std::vector<uint8_t> stringToBytes(std::string_view str);  // the marker "0" string form
};

}  // namespace game
