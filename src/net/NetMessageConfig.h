#pragma once
// NetMessageConfig: the message configuration "function-config" (a binary XML resource). It
// tells the receiving side which head class each server uses, the byte order of each
// server's frame length, and which record class the body of each message id has.
//
//   <config>
//     <protocols>
//       <head class="GameMessageHead" name="GameServer" length-endian="0"/>
//       <protocol-processors>
//         <processor-mapping><protocolId>0xA002</protocolId><message-body>UserVerifyResp</message-body></processor-mapping>
//       </protocol-processors>
//     </protocols>
//   </config>
//
// Loaded once on the main thread before any connection opens; afterwards only read (from the
// socket threads), so lookups may run on any thread.
#include <atomic>
#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

// One server's head settings.
struct MessageHeadConfig {
    std::string serverName;     // "GameServer", "PVPServer", "StateServer"
    std::string headClassName;  // the head class
    std::string lengthEndian;   // endian marker of the frame length; empty (little-endian) when absent
};

// The record class of one message id.
class ProtocolsProcessor {
public:
    std::string protocolId;   // the id as written in the resource ("0xA002" or "40962")
    std::string messageBody;  // the record class name

    const std::string& get_ProtocolId() const { return protocolId; }
    void set_ProtocolId(std::string value) { protocolId = std::move(value); }
    const std::string& get_MessageBody() const { return messageBody; }
    void set_MessageBody(std::string value) { messageBody = std::move(value); }
};

class NetMessageConfig {
public:
    // The single instance.
    static NetMessageConfig& getInstance();

    // Reads "ConfigureXMLBytes/function-config" through the asset loader (ResourcesManager: the
    // bundle store while asset bundles are on, else the built-in resources) and parses it
    // (ReadConfig1). False only when the resource has no bytes (absent or empty), which is
    // logged; bytes that do not read are logged as such and still return true: the load was
    // done, and what it kept is configured.
    bool loadConfig();
    // Parses the resource bytes; true when the whole document read. A document that cannot be
    // read at all (no document, no `config` document element, no `protocols`) is logged and
    // changes nothing. A faulty row (a server name or id given twice, a `protocol-processors`
    // without mappings, a mapping without `protocolId`, a bad hexadecimal id) fails the load at
    // that row, logged with the row's position and reason: on the first load (nothing
    // configured yet) the heads and mappings read before it stay configured; on a reload the
    // previous configuration stays untouched, so a running client keeps decoding.
    // A mapping whose id text is empty is skipped with the error "protocolId is config error!".
    // Ids written "0x..." are keyed by their value in decimal ("0xA002" -> "40962").
    bool ReadConfig1(std::span<const uint8_t> textAsset);

    // The mapping of the id in decimal text, or nullopt (also before loading).
    std::optional<ProtocolsProcessor> getProcessorName(std::string_view key) const;
    // The head settings of a server, or nullopt (also before loading).
    std::optional<MessageHeadConfig> getMessageHeadConfig(std::string_view serverName) const;

    // Whether the last loadConfig read its whole document (false before any, and after a load
    // that found no bytes or bytes that did not all read): the start-up does not go on to the
    // log-in with a configuration it only partly has.
    bool get_LastLoadComplete() const { return lastLoadComplete_; }

    // Forgets everything read (tests).
    void Reset();

private:
    std::atomic<bool> lastLoadComplete_{false};
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class V>
    using Map = std::unordered_map<std::string, V, KeyHash, std::equal_to<>>;

    mutable std::shared_mutex lock_;
    std::optional<Map<ProtocolsProcessor>> protocolsProcessor;  // by id in decimal text
    std::optional<Map<MessageHeadConfig>> messageHeadConfigMap;  // by server name
};

}  // namespace game
