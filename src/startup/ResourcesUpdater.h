#pragma once
// ResourcesUpdater: brings the resource packages in line with the resource server before the
// asset-bundle modules load. A behaviour on its own object "BaseResUpdater", created for each
// attempt by the start-up sequence, which drives it:
//
//   auto* go = engine::GameObject::Create("BaseResUpdater");
//   auto* up = go->AddComponent<ResourcesUpdater>();
//   up->SetResServerUrl(GlobalData::versionUpdateUrl);
//   up->PrepareResourceEvent += ...;   // then CheckUpdater()
//   up->CheckUpdateEvent += ...;       // true: StartUpdate(); false: the update is over
//   up->UpdateErrorEvent = ...;        // a failure, with its start-up text
//   up->PrepareResource();
//
// Three version lists take part: the built-in one (read-only data, "File://<resources>/Raw"), the
// local one (the writable data folder) and the server's. The preparation chooses the base folder
// the module loader reads (GlobalData::CanUpdateResourcePath); the check compares the server list
// with the base's and, when packages differ, asks the player to confirm the size, downloads them
// one at a time into the local folder and finally switches the base to it. Each list is read at
// most once per updater. The object destroys itself when the update ends or fails.
//
// Made safe: a package is installed only when its bytes match the server entry's MD5 (32 hex
// digits, any letter case); it is written through AtomicFile and recorded in the local list only
// after the rename, so the local list never names a package the disk lacks. Lists whose entries
// would leave the local root fail whole before anything is touched. A local list that does not
// parse or cannot be read (a folder in its place) is set aside ("ResVersion.xml.corrupt-<time>")
// and read as absent, so the update rebuilds from the built-in base. A package download is
// bounded by the size its entry gives. Main thread only.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "startup/ResVersionList.h"
#include "startup/UpdateDelegates.h"

namespace engine {
class WWW;
}

namespace game {

class ResourcesUpdater : public engine::Behaviour {
public:
    static constexpr int kConfirmSound = 200068;  // UI sound of the download confirmation

    ResourcesUpdater();
    ~ResourcesUpdater() override;

    // ---- roots (set on wake) ----
    std::string m_StreamResRootPath;  // "File://" + resources root + "/Raw": the built-in list and packages
    std::string m_LocalResRootPath;   // the writable data folder: the local list and downloaded packages
    std::string m_ServerResRootPath;  // the resource server's base URL (SetResServerUrl)

    // ---- events ----
    engine::Event<void()> PrepareResourceEvent;  // the base folder is chosen
    engine::Event<void(bool)> CheckUpdateEvent;  // true: packages to download; false: the update is over
    engine::Event<void()> OnUpdatingEvent;       // after each downloaded package
    UpdateErrorDelegate UpdateErrorEvent;        // a failure; assigned, not subscribed

    // ---- the start-up sequence's calls, in this order ----
    void SetResServerUrl(const std::string& url);
    // Reads the local and built-in lists and chooses the base; ends with PrepareResourceEvent.
    void PrepareResource();
    // Reads the server list and compares; ends with CheckUpdateEvent (or a failure).
    void CheckUpdater();
    // With packages to download: the size confirmation (ReallyUpdate / Quit).
    void StartUpdate();
    // Dialog handlers (the argument is not used).
    void ReallyUpdate(std::any some);
    void Quit(std::any some);

    // ---- version lists ----
    static std::optional<VersionAssetMap> ParserResVersionList(std::string_view xml, std::string& version,
                                                               std::string* error = nullptr) {
        return ResVersionList::Parse(xml, version, error);
    }
    static bool CompareVersion(std::string_view versionStr1, std::string_view versionStr2) {
        return ResVersionList::CompareVersion(versionStr1, versionStr2);
    }
    // Writes the local list to local root + "/ResVersion.xml" (through AtomicFile); nothing for
    // an absent or empty local map. False when the write failed.
    bool WriteLocalRVL();

    // "0" to "11": the device clock's minute of the hour divided by 5, so a request URL changes
    // every five minutes (and caches keep it within them).
    static std::string getHttpReqPlus();
    std::string GetAssetServerPath(const std::string& id, const std::string& path) const;
    std::string GetAssetLocalPath(const std::string& id, const std::string& path) const;

    // ---- state (inspection) ----
    const std::optional<VersionAssetMap>& LocalList() const { return m_LocalRVLDic; }
    const std::string& LocalVersion() const { return m_LocalVersion; }
    const std::string& StreamVersion() const { return m_StreamVersion; }
    const std::string& ServerVersion() const { return m_ServerVersion; }
    const std::vector<VersionAssetData>& UpdateList() const { return m_UpdateResList; }
    int32_t m_CurrentUpdateSize = 0;
    int32_t m_UpdateTotalNumber = 0;
    int32_t m_UpdatedResNumber = 0;
    int32_t m_UpdatedSize = 0;
    float bundleTotalSize = 0;
    float bundleCurUpdateSize = 0;
    bool showBundleProgress = false;

    void Awake() override;

private:
    engine::Coroutine PrepareStep();
    engine::Coroutine CheckStep();
    engine::Coroutine DownloadStep();
    engine::Coroutine ReadLocalList();
    engine::Coroutine ReadStreamList();
    void CompareWithLocal();
    void CompareWithStream();
    engine::Coroutine DeleteLocal(std::vector<std::string> keys);
    bool WriteAssetOnLocal(const VersionAssetData& data, const std::vector<uint8_t>& bytes);
    bool UpdateLocalRVL(const VersionAssetData& data);
    void ResetCounters();
    void EndUpdate();
    void SendErrorCode(const std::string& key);
    void FailWith(const std::string& key);

    bool localRead_ = false;
    bool streamRead_ = false;
    bool failed_ = false;
    std::optional<VersionAssetMap> m_LocalRVLDic;
    std::string m_LocalVersion;
    std::optional<VersionAssetMap> m_StreamRVLDic;
    std::string m_StreamVersion;
    std::optional<VersionAssetMap> m_ServerRVLDic;
    std::string m_ServerVersion;
    std::vector<VersionAssetData> m_UpdateResList;
    std::unique_ptr<engine::WWW> curExcuteWWW;
};

}  // namespace game
