#include "net/NetMessageConfig.h"

#include <charconv>
#include <mutex>

#include "net/GlobalConfig.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "tables/TbXml.h"

namespace game {

namespace {

bool Fail(const std::string& reason) {
    engine::Debug::LogError(std::string("function-config: ") + reason);
    return false;
}

// "A002" (after "0x") as its value in decimal text; nullopt when it is not a 32-bit hex number.
std::optional<std::string> HexToDecimal(std::string_view digits) {
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return std::to_string(static_cast<int32_t>(value));
}

}  // namespace

NetMessageConfig& NetMessageConfig::getInstance() {
    static NetMessageConfig me;
    return me;
}

bool NetMessageConfig::loadConfig() {
    // The bundled-resource edge; the asset-bundle aware loader of the start-up takes this over.
    std::optional<std::vector<uint8_t>> bytes =
        engine::Resources::LoadBytes(std::string("ConfigureXMLBytes/") + GlobalConfig::FUNCTION_CONFIG_PATH);
    if (!bytes) return false;
    return ReadConfig1(*bytes);
}

bool NetMessageConfig::ReadConfig1(std::span<const uint8_t> textAsset) {
    std::string error;
    std::unique_ptr<TbXml> doc = TbXml::TryLoad(textAsset, error);
    if (!doc) return Fail(error.empty() ? "no document" : error);
    std::vector<const TbXmlNode*> config = doc->docNode.GetNodes("config");
    if (config.empty()) return Fail("the document element is not config");
    std::vector<const TbXmlNode*> protocols = config[0]->GetNodes("protocols");
    if (protocols.empty()) return Fail("no protocols element");

    // Built aside and committed only when the whole document reads.
    std::optional<Map<MessageHeadConfig>> heads;
    std::optional<Map<ProtocolsProcessor>> processors;
    for (const TbXmlNode* group : protocols) {
        std::vector<const TbXmlNode*> headNodes = group->GetNodes("head");
        if (!headNodes.empty()) {
            heads.emplace();
            for (const TbXmlNode* h : headNodes) {
                MessageHeadConfig c{h->GetStringValue("name"), h->GetStringValue("class"),
                                    h->GetStringValue("length-endian")};
                std::string name = c.serverName;
                if (!heads->emplace(name, std::move(c)).second) return Fail("server " + name + " is configured twice");
            }
        }
        std::vector<const TbXmlNode*> processorGroups = group->GetNodes("protocol-processors");
        if (processorGroups.empty()) continue;
        processors.emplace();
        for (const TbXmlNode* pg : processorGroups) {
            std::vector<const TbXmlNode*> mappings = pg->GetNodes("processor-mapping");
            if (mappings.empty()) return Fail("protocol-processors without processor-mapping");
            for (const TbXmlNode* m : mappings) {
                std::vector<const TbXmlNode*> ids = m->GetNodes("protocolId");
                if (ids.empty()) return Fail("processor-mapping without protocolId");
                std::string idText = ids[0]->GetText();
                std::vector<const TbXmlNode*> bodies = m->GetNodes("message-body");
                std::string className = bodies.empty() ? std::string() : bodies[0]->GetText();
                if (idText.empty()) {
                    engine::Debug::LogError("protocolId is config error!");
                    continue;
                }
                std::string key = idText;
                if (idText.starts_with("0x")) {
                    std::optional<std::string> decimal = HexToDecimal(std::string_view(idText).substr(2));
                    if (!decimal) return Fail("protocolId " + idText + " is not a hexadecimal number");
                    key = *decimal;
                }
                ProtocolsProcessor p;
                p.protocolId = idText;
                p.messageBody = className;
                if (!processors->emplace(key, std::move(p)).second) return Fail("protocolId " + idText + " is mapped twice");
            }
        }
    }
    std::unique_lock guard(lock_);
    if (heads) messageHeadConfigMap = std::move(heads);
    if (processors) protocolsProcessor = std::move(processors);
    return true;
}

std::optional<ProtocolsProcessor> NetMessageConfig::getProcessorName(std::string_view key) const {
    std::shared_lock guard(lock_);
    if (!protocolsProcessor) return std::nullopt;
    auto it = protocolsProcessor->find(key);
    if (it == protocolsProcessor->end()) return std::nullopt;
    return it->second;
}

std::optional<MessageHeadConfig> NetMessageConfig::getMessageHeadConfig(std::string_view serverName) const {
    std::shared_lock guard(lock_);
    if (!messageHeadConfigMap) return std::nullopt;
    auto it = messageHeadConfigMap->find(serverName);
    if (it == messageHeadConfigMap->end()) return std::nullopt;
    return it->second;
}

void NetMessageConfig::Reset() {
    std::unique_lock guard(lock_);
    protocolsProcessor.reset();
    messageHeadConfigMap.reset();
}

}  // namespace game
