/*
 * Turns the configuration's XML bytes into two maps, head settings by server name and body classes
 * by message id, and answers lookups in them. loadConfig fetches the bytes and passes them to
 * ReadConfig1, which builds new maps aside without the lock and takes it exclusively only to
 * install them. Lookups hold the lock shared and return copies, so a result stays valid after a
 * later load or Reset replaces the maps.
 */
#include "net/NetMessageConfig.h"

#include <mutex>

#include "net/GlobalConfig.h"
#include "net/ProtocolIdKey.h"
#include "platform/engine/Debug.h"
#include "tables/TableResources.h"
#include "tables/TbXml.h"

namespace game {

namespace {

// Returns false so that a caller can log the reason and leave in one statement.
bool Fail(const std::string& reason) {
    engine::Debug::LogError(std::string("function-config: ") + reason);
    return false;
}

}  // namespace

NetMessageConfig& NetMessageConfig::getInstance() {
    // A function-local static is constructed once even when several threads make the first call
    // together.
    static NetMessageConfig me;
    return me;
}

bool NetMessageConfig::loadConfig() {
    // Through the asset loader, so that with asset bundles on it comes from the bundle store.
    const std::string path = std::string("ConfigureXMLBytes/") + GlobalConfig::FUNCTION_CONFIG_PATH;
    std::optional<std::vector<uint8_t>> bytes =
        TableResources::LoadConfigXML(GlobalConfig::FUNCTION_CONFIG_PATH);
    // Cleared before the bytes are looked at, so that both early returns below leave it false.
    lastLoadComplete_ = false;
    if (!bytes || bytes->empty()) {
        Fail("no bytes in the resource " + path + "; every received message will be dropped");
        return false;
    }
    // Bytes were there: the load counts as done even when they did not all read (the reason and
    // what stays configured are logged by ReadConfig1).
    if (!ReadConfig1(*bytes)) {
        // ReadConfig1 does not know where its bytes came from, so this second log line adds the
        // resource path.
        Fail("the resource " + path + " has bytes that did not read as a configuration");
        return true;
    }
    lastLoadComplete_ = true;
    return true;
}

bool NetMessageConfig::ReadConfig1(std::span<const uint8_t> textAsset) {
    std::string error;
    std::unique_ptr<TbXml> doc = TbXml::TryLoad(textAsset, error);
    if (!doc) return Fail(error.empty() ? "no document" : error);
    std::vector<const TbXmlNode*> config = doc->docNode.GetNodes("config");
    if (config.empty()) return Fail("the document element is not config");
    // Just the first config element counts, but all protocols elements in it are walked below.
    std::vector<const TbXmlNode*> protocols = config[0]->GetNodes("protocols");
    if (protocols.empty()) return Fail("no protocols element");

    // Built aside; what is committed when a row fails depends on whether a configuration exists
    // (below). failure names the row and the reason.
    std::optional<Map<MessageHeadConfig>> heads;
    // An unset optional means that the document had no such section; the commit then leaves the
    // installed map alone. A reload with heads but no protocol-processors thus keeps the earlier
    // mappings.
    std::optional<Map<ProtocolsProcessor>> processors;
    std::string failure;
    auto readRows = [&]() -> bool {
        size_t groupNumber = 0;
        for (const TbXmlNode* group : protocols) {
            ++groupNumber;
            const std::string inGroup = " of <protocols> " + std::to_string(groupNumber);
            std::vector<const TbXmlNode*> headNodes = group->GetNodes("head");
            if (!headNodes.empty()) {
                // emplace() starts an empty map for this group. With several protocols groups, the
                // last one that has heads supplies them all, and a repeated name is noticed only
                // within one group. The same holds for the mappings below.
                heads.emplace();
                size_t row = 0;
                for (const TbXmlNode* h : headNodes) {
                    ++row;
                    MessageHeadConfig c{h->GetStringValue("name"), h->GetStringValue("class"),
                                        h->GetStringValue("length-endian")};
                    // Copied because c is moved into the map, while the failure text may still
                    // need the name.
                    std::string name = c.serverName;
                    if (!heads->emplace(name, std::move(c)).second) {
                        failure = "<head> " + std::to_string(row) + inGroup + ": server " + name +
                                  " is configured twice";
                        return false;
                    }
                }
            }
            std::vector<const TbXmlNode*> processorGroups = group->GetNodes("protocol-processors");
            if (processorGroups.empty()) continue;
            processors.emplace();
            // Counts through all protocol-processors of the group, not per element: after one with
            // 3 mappings, the first mapping of the next is reported as row 4.
            size_t row = 0;
            for (const TbXmlNode* pg : processorGroups) {
                std::vector<const TbXmlNode*> mappings = pg->GetNodes("processor-mapping");
                if (mappings.empty()) {
                    failure = "<protocol-processors>" + inGroup + " without processor-mapping";
                    return false;
                }
                for (const TbXmlNode* m : mappings) {
                    ++row;
                    const std::string where = "<processor-mapping> " + std::to_string(row) + inGroup;
                    std::vector<const TbXmlNode*> ids = m->GetNodes("protocolId");
                    if (ids.empty()) {
                        failure = where + " without protocolId";
                        return false;
                    }
                    std::string idText = ids[0]->GetText();
                    std::vector<const TbXmlNode*> bodies = m->GetNodes("message-body");
                    // A mapping without message-body is accepted and stored with an empty class
                    // name.
                    std::string className = bodies.empty() ? std::string() : bodies[0]->GetText();
                    if (idText.empty()) {
                        engine::Debug::LogError("protocolId is config error!");
                        // Row was already advanced, so the positions logged for later mappings
                        // still match the document.
                        continue;
                    }
                    std::optional<std::string> key = ProtocolIdKey(idText);
                    if (!key) {
                        failure = where + ": protocolId " + idText + " is not a hexadecimal number";
                        return false;
                    }
                    ProtocolsProcessor p;
                    p.protocolId = idText;
                    p.messageBody = className;
                    // The map is keyed by the normalised id, so 0xA002 and 40962 in one group
                    // collide as the same message, although p keeps the text as written.
                    if (!processors->emplace(*key, std::move(p)).second) {
                        failure = where + ": protocolId " + idText + " is mapped twice";
                        return false;
                    }
                }
            }
        }
        return true;
    };
    // Runs before the lock is taken, so lookups are not held up while the rows are read.
    const bool read = readRows();

    // Held from the test for a first load to the moves below, so that no other load or Reset can
    // come between the decision and the commit.
    std::unique_lock guard(lock_);
    // A reload that fails leaves the running configuration as it was: a half-read document must
    // not replace what the open connections decode with. The first load keeps the rows read
    // before the faulty one, so that one bad row does not leave every message undecodable.
    const bool first = !protocolsProcessor && !messageHeadConfigMap;
    if (!read && !first) {
        // Released first so that the logging in Fail does not block lookups.
        guard.unlock();
        return Fail(failure + "; the configuration read before stays unchanged");
    }
    if (heads) messageHeadConfigMap = std::move(heads);
    if (processors) protocolsProcessor = std::move(processors);
    if (read) return true;
    // Read while the lock is still held, since another thread could change the maps after the
    // unlock. A section never reached counts as 0.
    const size_t headCount = messageHeadConfigMap ? messageHeadConfigMap->size() : 0;
    const size_t mappingCount = protocolsProcessor ? protocolsProcessor->size() : 0;
    guard.unlock();
    return Fail(failure + "; the rows before it stay configured (" + std::to_string(headCount) + " heads, " +
                std::to_string(mappingCount) + " mappings)");
}

std::optional<ProtocolsProcessor> NetMessageConfig::getProcessorName(std::string_view key) const {
    std::shared_lock guard(lock_);
    if (!protocolsProcessor) return std::nullopt;
    // KeyHash and equal_to<> are transparent, so the string_view is looked up without building a
    // std::string.
    auto it = protocolsProcessor->find(key);
    if (it == protocolsProcessor->end()) return std::nullopt;
    // The copy is made before guard is destroyed; a reference into the map could dangle after a
    // reload.
    return it->second;
}

std::optional<MessageHeadConfig> NetMessageConfig::getMessageHeadConfig(std::string_view serverName) const {
    std::shared_lock guard(lock_);
    if (!messageHeadConfigMap) return std::nullopt;
    auto it = messageHeadConfigMap->find(serverName);
    if (it == messageHeadConfigMap->end()) return std::nullopt;
    return it->second;
}

// With both maps unset, the next ReadConfig1 counts as a first load again and keeps the rows
// before a faulty one.
void NetMessageConfig::Reset() {
    std::unique_lock guard(lock_);
    protocolsProcessor.reset();
    messageHeadConfigMap.reset();
    lastLoadComplete_ = false;
}

}  // namespace game
