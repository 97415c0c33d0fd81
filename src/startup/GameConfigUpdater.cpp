/*
 * Drives the start-up downloads through one delegate, parserResourceConfig, which holds the
 * starter of the current file. A starter calls StartFile, which counts the attempt, picks the root
 * and starts DownloadStep. On success that step points the delegate at the next file and calls it;
 * on failure it goes to SendErrorCode, which calls the same delegate again or opens the dialog.
 * Update shares isOpenCounter and delayTime with the step to time the request. The parsers build
 * their results in locals and store them after the last check, so a rejected file leaves XmlFile
 * as it was.
 */
#include "startup/GameConfigUpdater.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <pugixml.hpp>
#include <vector>

#include "bridge/VeskoPluginsUtils.h"
#include "core/IEnumeratorController.h"
#include "core/Logger.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/WWW.h"
#include "startup/ConfigValues.h"
#include "startup/GlobalData.h"
#include "startup/LoadingMgr.h"
#include "startup/ResourcesUpdater.h"
#include "startup/XMLParser.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GameConfigUpdater);

namespace {

// A decimal integer in [lo, hi]; an absent attribute reads 0.
template <class T>
bool ReadInt(const XMLNode& node, const char* key, T& out, std::string& fault) {
    // The key gets an "@" prefix because XMLNode addresses attributes that way, as in "@Cash"
    // below.
    std::optional<std::string> v = node.GetValue(std::string("@") + key);
    if (!v) {
        out = 0;
        return true;
    }
    // Read into a wide type and then compared with the limits of T, so a value too large for its
    // field is refused, not cut. "300" for a byte field gives n = 300, above 255, and a fault; a
    // bare cast would store 44.
    long long n = 0;
    const char* end = v->data() + v->size();
    auto [ptr, ec] = std::from_chars(v->data(), end, n);
    // from_chars stops at the first character it cannot use, so the test against end refuses
    // "12a". An attribute that is present but empty is a fault, unlike an absent one.
    if (v->empty() || ec != std::errc() || ptr != end || n < std::numeric_limits<T>::min() ||
        n > std::numeric_limits<T>::max()) {
        fault = std::string(key) + " \"" + *v + "\" is no number in range";
        return false;
    }
    out = static_cast<T>(n);
    return true;
}

}  // namespace

// Checks the whole list before it stores a product. An error text names the product by its
// zero-based position in the list, not by its "No".
bool GameConfigUpdater::ParserProductInfo(std::string_view content) {
    lastParseError_.clear();
    auto root = XMLParser().Parse(content);
    if (!root->GetNode("ProductInfo>0")) {
        lastParseError_ = "no \"ProductInfo\" element";
        return false;
    }
    std::vector<PaymentConfigData> products;
    // With no "Property" children there is nothing to loop over and the method still returns true,
    // so an empty product list completes the chain instead of costing an attempt.
    if (const XMLNodeList* list = root->GetNodeList("ProductInfo>0>Property")) {
        for (size_t i = 0; i < list->Count(); ++i) {
            const XMLNode& node = *list->At(i);
            PaymentConfigData p;
            std::string fault;
            // The && chain stops at the first bad attribute, so fault describes that one and is
            // not overwritten by a later one.
            bool ok = ReadInt(node, "No", p.No, fault) && ReadInt(node, "Sequence", p.Sequence, fault) &&
                      ReadInt(node, "Type", p.Type, fault) && ReadInt(node, "Tag1", p.Tag1, fault) &&
                      ReadInt(node, "Tag2", p.Tag2, fault) && ReadInt(node, "Num1", p.Num1, fault) &&
                      ReadInt(node, "Num2", p.Num2, fault) && ReadInt(node, "Day", p.Day, fault) &&
                      ReadInt(node, "Amount", p.pay_Amount, fault);
            if (ok) {
                std::optional<std::string> cash = node.GetValue("@Cash");
                const char* end = cash ? cash->data() + cash->size() : nullptr;
                float value = 0;
                // from_chars also reads "inf" and "nan" as floats. The isfinite test is needed for
                // both, since NaN would pass the comparison with 0.
                if (!cash || cash->empty() || std::from_chars(cash->data(), end, value).ptr != end ||
                    !std::isfinite(value) || value < 0) {
                    fault = "Cash \"" + cash.value_or("") + "\" is missing or no price";
                    ok = false;
                }
                p.pay_Cash = value;
            }
            if (!ok) {
                lastParseError_ = "product " + std::to_string(i) + ": " + fault;
                return false;
            }
            p.Content1 = node.GetValue("@Content1").value_or("");
            p.Content2 = node.GetValue("@Content2").value_or("");
            p.pay_ProductId = node.GetValue("@ID").value_or("");
            p.pay_ProductName = node.GetValue("@Name").value_or("");
            p.pay_ProductDesc = node.GetValue("@Desc").value_or("");
            products.push_back(std::move(p));
        }
    }
    // Storing begins after the last product has passed: a fault in product 7 must not leave
    // products 0 to 6 registered, because these entries are added one by one and not swapped in as
    // a whole map.
    for (PaymentConfigData& p : products) {
        // The number is copied out first so that the key does not depend on p once p is handed
        // over with std::move.
        int32_t no = p.No;
        XmlFile::Instance().AddPaymentConfigData(no, std::move(p));
    }
    return true;
}


// ---- the other three parsers ------------------------------------------------------------------

namespace {

// A required decimal int32 attribute.
bool RequiredInt(const pugi::xml_node& node, const char* name, int32_t& out, std::string& fault) {
    // A null attribute handle means the name is absent, which lets the fault text tell "is
    // missing" from a malformed value. On failure out keeps its old value.
    pugi::xml_attribute a = node.attribute(name);
    std::optional<int32_t> v = a ? ConfigValues::ParseInt32(a.value()) : std::nullopt;
    if (!v) {
        fault = std::string(name) + (a ? " \"" + std::string(a.value()) + "\" is no decimal integer" : " is missing");
        return false;
    }
    out = *v;
    return true;
}

// The document, or none with the fault.
bool Load(pugi::xml_document& doc, std::string_view content, const char* top, unsigned options, std::string& fault) {
    // load_buffer works on its own copy of the text, so nodes of doc stay valid without content;
    // they do depend on doc, which the callers therefore keep alive while they read.
    pugi::xml_parse_result ok = doc.load_buffer(content.data(), content.size(), options);
    if (!ok) {
        fault = std::string("not well-formed XML (") + ok.description() + ")";
        return false;
    }
    // A document without an element yields a null node whose name is empty, so this comparison
    // covers that case too.
    if (std::string_view(doc.document_element().name()) != top) {
        fault = std::string("no \"") + top + "\" document element";
        return false;
    }
    return true;
}

// The order must follow the File enum after ResourceInfo, because StartFile indexes it with the
// enum value minus one: ServerList is 2 and reads entry 1, "Server_List". ParserResourceInfo also
// requires all three keys.
constexpr const char* kFilePathKeys[] = {"SystemNotice_Url", "Server_List", "Product_Url"};

}  // namespace

// Picks one "Resources" block, reads its entries into a local map, checks the three file paths
// that the later steps need, and then replaces the stored map.
bool GameConfigUpdater::ParserResourceInfo(std::string_view content) {
    lastParseError_.clear();
    pugi::xml_document doc;
    // Comments stay nodes: the default block is the first child node only when it is a block.
    if (!Load(doc, content, "ResourceInfo", pugi::parse_default | pugi::parse_comments, lastParseError_)) return false;
    pugi::xml_node taken;
    bool first = true;
    // The first child uses up the default slot whatever it is. If a comment comes first, the
    // "Resources" after it is taken just when its version matches. Whitespace between elements
    // does not count, since parse_default drops it.
    for (pugi::xml_node child : doc.document_element().children()) {
        const bool block = child.type() == pugi::node_element && std::string_view(child.name()) == "Resources";
        if (first) {
            first = false;
            if (block) {
                taken = child;
                continue;
            }
        }
        // The break makes the first matching block win over later ones with the same version.
        // Without a match, taken stays on the default block, or null if there was none.
        if (block && GlobalData::get_Instance().get_Version() == child.attribute("Version").value()) {
            taken = child;
            break;
        }
    }
    // If no block was taken the map stays empty, and the path check below then rejects the file at
    // "SystemNotice_Url".
    TableMap<std::string, ResourceInfo> map;
    if (taken) {
        for (pugi::xml_node e : taken.children("Resource")) {
            ResourceInfo info{e.attribute("ID").value(), e.attribute("Name").value(), e.attribute("Value").value(),
                              e.attribute("DebugMode").value()};
            std::string id = info.id;
            if (!map.TryAdd(std::move(id), std::move(info))) {
                // The ID is read from the document again because id and info have been passed on
                // with std::move.
                lastParseError_ = "repeated ID \"" + std::string(e.attribute("ID").value()) + "\"";
                return false;
            }
        }
    }
    for (const char* key : kFilePathKeys) {
        const ResourceInfo* e = map.Find(key);
        if (!e) {
            lastParseError_ = std::string("the file path ") + key + " is missing";
            return false;
        }
        // Joined to the configuration root: a path must keep the request on that root.
        if (e->infoValue.empty() || e->infoValue.front() != '/' || ConfigValues::HasControlCharacter(e->infoValue)) {
            lastParseError_ = std::string("the file path ") + key + " does not begin with \"/\"";
            return false;
        }
    }
    XmlFile::Instance().set_ResourceInfoMap(std::move(map));
    // reqResServerIP still holds the root chosen by StartFile for this attempt.
    GlobalData::get_Instance().InitResouceInfo(reqResServerIP);
    return true;
}

bool GameConfigUpdater::ParserSystemNoticeInfo(std::string_view content) {
    lastParseError_.clear();
    pugi::xml_document doc;
    if (!Load(doc, content, "SystemNotice", pugi::parse_default, lastParseError_)) return false;
    TableMap<std::string, SystemNoticeInfo> map;
    int index = 0;
    for (pugi::xml_node e : doc.document_element().children("Notice")) {
        // The two zeros are placeholders for type and state, which RequiredInt fills in below or
        // the file is rejected.
        SystemNoticeInfo n{e.attribute("ID").value(), e.attribute("Name").value(), 0, 0, e.attribute("Content").value()};
        std::string fault;
        if (!RequiredInt(e, "Type", n.type, fault) || !RequiredInt(e, "State", n.state, fault)) {
            lastParseError_ = "notice " + std::to_string(index) + ": " + fault;
            return false;
        }
        std::string id = n.id;
        if (!map.TryAdd(std::move(id), std::move(n))) {
            lastParseError_ = "repeated ID \"" + std::string(e.attribute("ID").value()) + "\"";
            return false;
        }
        ++index;
    }
    XmlFile::Instance().set_SystemNoticeMap(std::move(map));
    return true;
}

bool GameConfigUpdater::ParserServerListInfo(std::string_view content) {
    lastParseError_.clear();
    pugi::xml_document doc;
    if (!Load(doc, content, "Servers", pugi::parse_default, lastParseError_)) return false;
    TableMap<std::string, ServerIp> map;
    int32_t position = 0;
    for (pugi::xml_node e : doc.document_element().children()) {
        if (e.type() != pugi::node_element) continue;
        // Counted before the name test, so other elements take up a position as well: the children
        // Server, Group, Server give the servers the orders 0 and 2. The error text uses the same
        // number.
        const int32_t order = position++;
        if (std::string_view(e.name()) != "Server") continue;
        ServerIp s;
        s.id = e.attribute("ID").value();
        s.name = e.attribute("Name").value();
        s.ip = e.attribute("IP").value();
        s.onlineOrder = order;
        std::string fault;
        bool ok = RequiredInt(e, "Port", s.port, fault) && RequiredInt(e, "State", s.state, fault) &&
                  RequiredInt(e, "Recommended", s.recommended, fault) && RequiredInt(e, "New", s.isNew, fault);
        // The range checks run only while ok holds, so the first fault found is the one reported.
        if (ok && !ConfigValues::IsPort(s.port)) {
            fault = "Port " + std::to_string(s.port) + " is not from 1 to 65535";
            ok = false;
        }
        if (ok && !ConfigValues::IsHost(s.ip)) {
            fault = "IP \"" + s.ip + "\" is no host name or IP address";
            ok = false;
        }
        if (!ok) {
            lastParseError_ = "server " + std::to_string(order) + ": " + fault;
            return false;
        }
        std::string id = s.id;
        if (!map.TryAdd(std::move(id), std::move(s))) {
            lastParseError_ = "repeated ID \"" + std::string(e.attribute("ID").value()) + "\"";
            return false;
        }
    }
    XmlFile::Instance().set_ServerIpMap(std::move(map));
    return true;
}

// ---- the chain --------------------------------------------------------------------------------

std::string GameConfigUpdater::getReqResServerIP() {
    // A negative count is treated as 0, since the cast to size_t would otherwise give a huge
    // number. Attempts 1, 3, 5 and 7 use root 1, and attempts 2, 4, 6 and 8 use root 0.
    const size_t index = static_cast<size_t>(reqConnResCount < 0 ? 0 : reqConnResCount) % ConfigServerRoots.size();
    reqResServerIP = ConfigServerRoots[index];
    return reqResServerIP;
}

std::string GameConfigUpdater::getResourceInfoPath() {
    return getReqResServerIP() + "/zor/" + GlobalData::get_Instance().ChannelName + "/ResourceInfo.xml";
}

std::string GameConfigUpdater::getHttpReqPlus() { return ResourcesUpdater::getHttpReqPlus(); }

void GameConfigUpdater::LoadGameConfig() {
    if (LoadingMgr* loading = LoadingMgr::Instance()) {
        loading->InitLoadingDesc(GlobalData::LOADING_GETSERVERLIST);
        loading->UpdateLoadingInfosProgress(0.0f);
    }
    // Ends a chain that is still downloading, so that two steps do not share the counter and the
    // timer.
    StopAllCoroutines();
    isOpenCounter = false;
    parserResourceConfig = engine::Delegate<void()>(this, &GameConfigUpdater::ParserResourceInfoConfig);
    parserResourceConfig();
}

void GameConfigUpdater::ParserResourceInfoConfig() { StartFile(File::ResourceInfo); }
void GameConfigUpdater::ParserSystemNoticeConfig() { StartFile(File::SystemNotice); }
void GameConfigUpdater::ParserServerListConfig() { StartFile(File::ServerList); }
void GameConfigUpdater::ParserProductInfoConfig() { StartFile(File::ProductInfo); }

void GameConfigUpdater::StartFile(File file) {
    ++reqConnResCount;  // the root is chosen after the increment
    if (getReqResServerIP().empty()) {
        // Takes SendErrorCode past its retry branch and on to the dialog; with a lower count it
        // would call straight back into this method.
        reqConnResCount = kMaxAttempts;  // nothing to try
        SendErrorCode(std::string("GameConfigUpdater: no configuration server is set"));
        return;
    }
    std::string url;
    if (file == File::ResourceInfo) {
        url = getResourceInfoPath();
    } else {
        const char* key = kFilePathKeys[static_cast<int>(file) - 1];
        const TableMap<std::string, ResourceInfo>* info = XmlFile::Instance().get_ResourceInfoMap();
        const ResourceInfo* entry = info ? info->Find(key) : nullptr;
        if (!entry) {  // the resource information was checked for it; only a store reset loses it
            // SendErrorCode may start the next attempt from inside this call. The nesting ends
            // because StartFile raises the count each time, up to kMaxAttempts.
            SendErrorCode(std::string("the resource information names no ") + key);
            return;
        }
        // Gives the same root as the check above, because the count has not changed in between.
        url = getReqResServerIP() + entry->infoValue;
    }
    StartCoroutine(DownloadStep(file, std::move(url)));
}

// Takes url by value so that the text lives in the coroutine across its suspensions. The name
// tables and kBar are indexed by the File value and must keep the enum's order.
engine::Coroutine GameConfigUpdater::DownloadStep(File file, std::string url) {
    static constexpr const char* kStepNames[] = {"ParserResourceInfoConfig", "ParserSystemNoticeConfig",
                                                 "ParserServerListConfig", "ParserProductInfoConfig"};
    static constexpr const char* kFileNames[] = {"the resource information", "the system notices",
                                                 "the server list", "the product list"};
    const int f = static_cast<int>(file);
    url += "?p=" + getHttpReqPlus();
    Logger::Log(std::string(kStepNames[f]) + " " + url);
    // The request belongs to this step: stopping the step (a retry, a time-out) disposes of it.
    auto www = std::make_unique<engine::WWW>(url);
    // The timer is cleared before the counter opens; otherwise seconds left from the previous
    // request would shorten this one's limit.
    delayTime = 0.0f;
    isOpenCounter = true;
    co_await *www;
    isOpenCounter = false;
    if (!www->error().empty()) {
        // The error text is copied before reset destroys the request, and the request is gone
        // before SendErrorCode starts another.
        lastHttpError_ = www->error();
        www.reset();
        SendErrorCode("Request " + url + " failed! " + lastHttpError_);
        co_await engine::NextFrame();
        co_return;
    }
    const std::string text = www->text();
    www.reset();
    const bool appStore = GlobalData::get_Instance().ChannelName == "appstore";
    bool parsed = false;
    switch (file) {
        case File::ResourceInfo: parsed = ParserResourceInfo(text); break;
        case File::SystemNotice: parsed = ParserSystemNoticeInfo(text); break;
        case File::ServerList: parsed = ParserServerListInfo(text); break;
        case File::ProductInfo: parsed = ParserProductInfo(text); break;
    }
    if (!parsed) {
        // An attempt like a failed request, so a bad file ends in the player's dialog.
        lastHttpError_.clear();
        SendErrorCode(std::string(kFileNames[f]) + " " + url + " does not parse: " + lastParseError_);
        co_await engine::NextFrame();
        co_return;
    }
    // Must come before the next starter runs, so that the new file begins at attempt 1 with its
    // full number of attempts.
    reqConnResCount = 0;
    static constexpr float kBar[] = {0.25f, 0.5f, 0.75f, 1.0f};
    if (LoadingMgr* loading = LoadingMgr::Instance()) loading->UpdateLoadingInfosProgress(kBar[f]);
    switch (file) {
        case File::ResourceInfo:
            parserResourceConfig = engine::Delegate<void()>(this, &GameConfigUpdater::ParserSystemNoticeConfig);
            break;
        case File::SystemNotice:
            parserResourceConfig = engine::Delegate<void()>(this, &GameConfigUpdater::ParserServerListConfig);
            break;
        case File::ServerList:
            parserResourceConfig = engine::Delegate<void()>(this, &GameConfigUpdater::ParserProductInfoConfig);
            break;
        case File::ProductInfo:
            if (appStore) {
                // Every stored product in map order: never a gap, never one left out.
                const std::vector<PaymentConfigData> list = XmlFile::Instance().GetPaymentConfigList();
                VeskoPluginsUtils::get_getInstance().InitAppStorePay(&list);
            }
            // Cleared before the event is raised: a FinishUpdate handler that calls LoadGameConfig
            // sets the delegate anew, and clearing it afterwards would erase that. The co_return
            // keeps the empty delegate from being called below.
            parserResourceConfig = nullptr;
            FinishUpdate();
            co_return;
    }
    parserResourceConfig();
}

void GameConfigUpdater::Update() {
    if (!isOpenCounter) return;
    delayTime += engine::Time::deltaTime();
    // The limit itself still passes: with frames of 0.5 s the sixth brings delayTime to 3.0 and
    // the request goes on, the seventh to 3.5 and it is abandoned.
    if (delayTime > kTimeOut) {
        isOpenCounter = false;
        // Drops the text of an earlier failure, so a 404 from a previous attempt does not choose
        // the dialog text for a time-out.
        lastHttpError_.clear();
        SendErrorCode(std::string("connection timeout"));
    }
}

void GameConfigUpdater::SendErrorCode(const std::optional<std::string>& error) {
    StopAllCoroutines();  // a late answer of the abandoned request is ignored
    // Has to precede the retry below, since the new step opens the counter again for its own
    // request.
    isOpenCounter = false;
    if (error) engine::Debug::LogError(*error);
    if (ErrorEvent != nullptr && error) ErrorEvent(*error);
    if (!error) return;
    // The count already includes the attempt that just failed: at 7 one more is started, at 8 the
    // player is asked. Without a current starter the method returns with neither a retry nor a
    // dialog.
    if (reqConnResCount < kMaxAttempts) {
        if (parserResourceConfig != nullptr) parserResourceConfig();
        return;
    }
    // Skipped when root 0 is empty, because StartFile may then have set the count to 8 without
    // sending a request, and the summary would report attempts that were not made.
    if (!ConfigServerRoots[0].empty()) {
        // The one line that says why the start-up stopped, whatever the attempts logged.
        engine::Debug::LogError("GameConfigUpdater: no usable answer from the configuration servers in " +
                                std::to_string(reqConnResCount) + " attempts (tried " + ConfigServerRoots[0] +
                                (ConfigServerRoots[1] != ConfigServerRoots[0] ? " and " + ConfigServerRoots[1] : "") +
                                "; last: " + *error + ")");
    }
    XmlFile& store = XmlFile::Instance();
    const std::string text = store.GetAwakeText(lastHttpError_.starts_with("404") ? "ReqResourceNotFound" : "ConnectServerError");
    UIMgr* ui = UIMgr::Instance();
    if (!ui) {
        engine::Debug::LogError("GameConfigUpdater: no panel manager to show \"" + text + "\"");
        return;
    }
    ui->ShowDialog(text, UIMgr::PromptHandler(this, &GameConfigUpdater::UpdateResourceErrorEventHandler),
                   store.GetAwakeText("Retry"), true, kDialogDepth);
}

void GameConfigUpdater::UpdateResourceErrorEventHandler(std::any) {
    // The delegate still points at the file that failed, so the retry resumes there and files
    // already stored are not fetched again. With the count at 0, the next starter makes it attempt
    // 1.
    reqConnResCount = 0;
    if (parserResourceConfig != nullptr) IEnumeratorController::IEnumeratorDelegate(kRetryDelay, parserResourceConfig);
}

}  // namespace game
