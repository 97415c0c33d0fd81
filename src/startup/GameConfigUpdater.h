#pragma once
// GameConfigUpdater: the configuration download at every start, a behaviour on the object
// "GameConfigUpdater". LoadGameConfig fetches, one after the other, the resource information
// (root + "/zor/" + channel + "/ResourceInfo.xml"), the system notices, the server list and the
// product list (root + the paths the resource information names), parses each into XmlFile as it
// arrives (bar 0.25, 0.5, 0.75, 1.0) and raises FinishUpdate once the products are stored.
//
// Each attempt goes to the other of the two configuration roots (the first attempt at a file to
// the host-name root), carries "?p=" + the five-minute slot, and is abandoned after 3.0 s counted
// from frame durations ("connection timeout"; a late answer is ignored). Eight failed attempts at
// one file show the player a dialog ("ReqResourceNotFound" after a 404, else
// "ConnectServerError") whose "Retry" gives the file eight more attempts after 1.0 s.
//
// Configuration arrives over plain HTTP, so every value is validated; a file that downloads but
// does not parse (no document element, a repeated "ID", a required number missing or malformed,
// a file path that is missing or does not begin with "/") stores nothing and counts as a failed
// attempt, named with the file and the fault, so the chain never stalls. Main thread only.
#include <any>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "startup/UpdateDelegates.h"

namespace game {

class GameConfigUpdater : public engine::Behaviour {
public:
    static constexpr int32_t kMaxAttempts = 8;  // per file, before the player is asked
    static constexpr float kTimeOut = 3.0f;     // seconds per attempt
    static constexpr float kRetryDelay = 1.0f;  // seconds after "Retry"
    static constexpr int kDialogDepth = 6000;

    // Deployment setting: the configuration server roots, [0] by numeric address and [1] by host
    // name, each a scheme and host without a trailing "/". None by default (the command line sets
    // them): with none the player is asked at once, as after the last failed attempt.
    static inline std::array<std::string, 2> ConfigServerRoots = {};

    UpdateErrorDelegate ErrorEvent;              // told every error text before the retry decision
    engine::Delegate<void()> parserResourceConfig;  // the current file's step starter, or none
    int32_t reqConnResCount = 0;                 // attempts at the current file
    std::string reqResServerIP;                  // the root of the latest attempt
    bool isOpenCounter = false;                  // a request is in flight
    float delayTime = 0.0f;                      // seconds counted for it
    engine::Event<void()> FinishUpdate;          // raised once the product list is stored

    void add_FinishUpdate(FinishResUpdateDelegate value) { FinishUpdate += std::move(value); }
    void remove_FinishUpdate(const FinishResUpdateDelegate& value) { FinishUpdate -= value; }

    // Starts (or restarts) the whole chain.
    void LoadGameConfig();

    // ---- step starters: one more attempt at their file ----
    void ParserResourceInfoConfig();
    void ParserSystemNoticeConfig();
    void ParserServerListConfig();
    void ParserProductInfoConfig();

    // ---- parsers: true when the file was valid and stored; otherwise lastParseError ----
    // The resource information: the first child node of "ResourceInfo" when it is a
    // "Resources" element is the default block; a later "Resources" whose "Version" equals
    // GlobalData's version replaces it. Its "Resource" entries replace ResourceInfoMap and are
    // applied (GlobalData::InitResouceInfo with the root that delivered them).
    bool ParserResourceInfo(std::string_view content);
    // "SystemNotice" > "Notice" (ID, Name, Type and State required integers, Content).
    bool ParserSystemNoticeInfo(std::string_view content);
    // "Servers" > "Server" (ID, Name, IP a host name or IP literal, Port 1 to 65535, State,
    // Recommended and New required integers); onlineOrder is the position among the children.
    bool ParserServerListInfo(std::string_view content);
    // The "Property" elements of the first "ProductInfo" element, registered by "@No" (a
    // repeated number keeps the first). Integers are decimal within their field's width, bytes
    // 0 to 255, an absent one reads 0; "@Cash" must be present, finite and not negative.
    bool ParserProductInfo(std::string_view content);

    const std::string& lastParseError() const { return lastParseError_; }

    // ---- addresses ----
    std::string getReqResServerIP();  // the root of attempt reqConnResCount (modulo 2)
    std::string getResourceInfoPath();
    static std::string getHttpReqPlus();

    // Stops every step (a late answer is ignored), logs and reports the error, then tries the
    // file again, or after the eighth attempt asks the player. None stops only.
    void SendErrorCode(const std::optional<std::string>& error);
    // "Retry" of the dialog: eight more attempts at the file, the first after 1.0 s.
    void UpdateResourceErrorEventHandler(std::any some);

    void Update() override;

private:
    enum class File { ResourceInfo, SystemNotice, ServerList, ProductInfo };
    void StartFile(File file);
    engine::Coroutine DownloadStep(File file, std::string url);

    std::string lastParseError_;
    std::string lastHttpError_;  // the HTTP client's text of the latest failed request
};

}  // namespace game
