/*
 * Brings the local resource folder up to the server's version and chooses whether the game reads
 * packages from that folder or from the built-in one. PrepareResource reads the local and built-in
 * lists and sets that base; CheckUpdater compares them with the server's list, deletes stale local
 * packages and fills m_UpdateResList; StartUpdate asks the player, and on consent DownloadStep
 * fetches, checks and stores the packages one by one. The steps are coroutines sharing the lists,
 * the version texts and failed_, which is tested after each wait on another step. An update
 * finishes through EndUpdate or SendErrorCode, and both destroy the game object.
 */
#include "startup/ResourcesUpdater.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "audio/AudioManager.h"
#include "core/BadInput.h"
#include "core/Logger.h"
#include "ui/StringUtils.h"
#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GC.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WWW.h"
#include "startup/GlobalData.h"
#include "startup/LoadingMgr.h"
#include "startup/SetAside.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ResourcesUpdater);

namespace {

namespace fs = std::filesystem;

// Starts with the slash because it is appended directly to a root, so the roots are kept without a
// trailing one.
constexpr const char* kListName = "/ResVersion.xml";

// Exactly 32 hexadecimal digits in either case; an empty text fails. The unsigned char parameter
// matters, as isxdigit is undefined for negative values.
bool IsMd5Text(const std::string& s) {
    return s.size() == 32 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// Ignores letter case, unlike the comparison between two lists, which is by exact text. A list
// that only changes the case of an MD5 causes a new download, but that download still passes this
// check.
bool SameMd5(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// A damaged local list is kept for inspection under a unique name, never overwritten.
void SetAsideList(const fs::path& file, const std::string& reason) {
    // Whether or not the move succeeds, the caller carries on without a local list; the outcome
    // only shapes the warning.
    fs::path aside;
    std::string error;
    const bool moved = game::SetAside(file, &aside, &error);
    engine::Debug::LogWarning("ResourcesUpdater: the local list " + file.string() + " is unreadable (" +
                              reason +
                              (!moved ? "); it could not be moved aside (" + error + ")"
                                      : "); moved aside as " + aside.filename().string()) +
                              "; rebuilding from the built-in list");
}

}  // namespace

ResourcesUpdater::ResourcesUpdater() = default;
ResourcesUpdater::~ResourcesUpdater() = default;

void ResourcesUpdater::Awake() {
    m_StreamResRootPath = "File://" + engine::Application::dataPath() + "/Raw";
    m_LocalResRootPath = engine::Application::persistentDataPath();
}

void ResourcesUpdater::SetResServerUrl(const std::string& url) {
    m_ServerResRootPath = url;
    Logger::LogError("m_ServerResRootPath = " + url);
}

std::string ResourcesUpdater::getHttpReqPlus() {
    // Gives the five-minute slot of the hour, 0 to 11: minute 37 gives 7. Requests within one slot
    // share an address, and the next slot changes it. Adding 60 before the second remainder keeps
    // the result non-negative for a negative clock value, so -7 minutes becomes 53 and slot 10.
    const int64_t minutes = GlobalData::LocalMilliseconds() / 60000;
    const int64_t minuteOfHour = ((minutes % 60) + 60) % 60;
    return std::to_string(minuteOfHour / 5);
}

// ID "Basic" in "ConfigureXMLBytes" gives the server root plus "/ConfigureXMLBytes/Basic.unity3d".
// The local path has the same layout, so a package keeps its relative place.
std::string ResourcesUpdater::GetAssetServerPath(const std::string& id, const std::string& path) const {
    return m_ServerResRootPath + "/" + path + "/" + id + ".unity3d";
}

std::string ResourcesUpdater::GetAssetLocalPath(const std::string& id, const std::string& path) const {
    return m_LocalResRootPath + "/" + path + "/" + id + ".unity3d";
}

// Must run before a comparison, because CompareWithLocal and CompareWithStream add to
// m_CurrentUpdateSize without zeroing it first.
void ResourcesUpdater::ResetCounters() {
    m_CurrentUpdateSize = 0;
    m_UpdateTotalNumber = 0;
    m_UpdatedResNumber = 0;
    m_UpdatedSize = 0;
}

// ---- preparation ----------------------------------------------------------------------------

void ResourcesUpdater::PrepareResource() {
    ResetCounters();
    StartCoroutine(PrepareStep());
}

engine::Coroutine ResourcesUpdater::PrepareStep() {
    co_await ReadLocalList();
    if (failed_) co_return;
    co_await ReadStreamList();
    if (failed_) co_return;
    // Equal versions choose the local folder. With no readable local list m_LocalVersion is empty,
    // which compares as false and selects the built-in folder.
    if (CompareVersion(m_LocalVersion, m_StreamVersion)) {
        GlobalData::get_Instance().set_CanUpdateResourcePath("File://" + m_LocalResRootPath);
    } else {
        GlobalData::get_Instance().set_CanUpdateResourcePath(m_StreamResRootPath);
    }
    PrepareResourceEvent();
}

engine::Coroutine ResourcesUpdater::ReadLocalList() {
    // The lists are read once per updater, so a check after a preparation reuses them. The flag is
    // set before the wait, so a second caller returns at once even while the first read is
    // pending; a check should therefore start after PrepareResourceEvent.
    if (localRead_) co_return;
    localRead_ = true;
    const std::string path = m_LocalResRootPath + kListName;
    std::error_code ec;
    // No file is the normal state before a first update: the list stays unset, the version stays
    // empty and nothing is reported.
    if (!fs::exists(path, ec)) co_return;
    engine::WWW www("File://" + path);
    co_await www;
    if (!www.error().empty()) {
        // A folder or an unreadable file in its place: as with a damaged one, failing here would
        // fail every start, so it is set aside and the list rebuilt.
        SetAsideList(path, www.error());
        co_return;
    }
    std::string version, error;
    std::optional<VersionAssetMap> map = ParserResVersionList(www.text(), version, &error);
    // The text has been parsed by now, and the map and version own their data, so the request can
    // be released.
    www.Dispose();
    if (!map) {
        // Our own file, damaged: failing here would fail every start, so rebuild instead.
        SetAsideList(path, error);
        co_return;
    }
    m_LocalRVLDic = std::move(map);
    m_LocalVersion = version;
}

engine::Coroutine ResourcesUpdater::ReadStreamList() {
    if (streamRead_) co_return;
    streamRead_ = true;
    const std::string url = m_StreamResRootPath + kListName;
    engine::WWW www(url);
    co_await www;
    if (!www.error().empty()) {
        engine::Debug::LogError("Request " + url + " failed! " + www.error());
        // Unlike a bad local list this ends the update, because there is no further list to
        // rebuild from.
        FailWith("ParserLocalRVL");
        co_return;
    }
    std::string version, error;
    std::optional<VersionAssetMap> map = ParserResVersionList(www.text(), version, &error);
    www.Dispose();
    if (!map) {
        engine::Debug::LogError("The built-in list " + url + " is no version list: " + error);
        FailWith("ParserLocalRVL");
        co_return;
    }
    m_StreamRVLDic = std::move(map);
    m_StreamVersion = version;
}

// ---- check ----------------------------------------------------------------------------------

void ResourcesUpdater::CheckUpdater() {
    // No server address counts as nothing to update, not as a failure: listeners get
    // CheckUpdateEvent(false).
    if (m_ServerResRootPath.empty()) {
        Logger::LogError("Resources Server Url is null...");
        EndUpdate();
        return;
    }
    StartCoroutine(CheckStep());
}

engine::Coroutine ResourcesUpdater::CheckStep() {
    ResetCounters();
    if (LoadingMgr* loading = LoadingMgr::Instance()) {
        loading->SimulateLoadingProgress(false);
        loading->UpdateLoadingInfosProgress(1.0f);
        loading->InitLoadingDesc(GlobalData::LOADING_CHECKRESOURCES);
    }
    co_await ReadLocalList();
    if (failed_) co_return;
    co_await ReadStreamList();
    if (failed_) co_return;

    const std::string url = m_ServerResRootPath + kListName + "?p=" + getHttpReqPlus();
    {
        engine::WWW www(url);
        co_await www;
        if (!www.error().empty()) {
            engine::Debug::LogError("Request " + url + " failed! " + www.error());
            FailWith("OnUpdateVersionRes");
            co_return;
        }
        std::string version, error;
        std::optional<VersionAssetMap> map = ParserResVersionList(www.text(), version, &error);
        if (!map) {
            engine::Debug::LogError("The server list " + url + " is no version list: " + error);
            FailWith("OnUpdateVersionRes");
            co_return;
        }
        // Stored only after parsing succeeded, so the comparisons below can dereference it without
        // a test.
        m_ServerRVLDic = std::move(map);
        m_ServerVersion = version;
    }

    std::vector<std::string> deletions;
    // True when the local list is strictly newer than the built-in one. With built-in 1.0, local
    // 1.2 and server 1.3, the local folder is patched; with server 1.1 nothing is compared and the
    // check ends without an update. Equal local and built-in versions take the other branch.
    if (m_LocalRVLDic && !CompareVersion(m_StreamVersion, m_LocalVersion)) {
        // The local folder is the base: patch it.
        if (CompareVersion(m_ServerVersion, m_LocalVersion)) {
            // Keys are gathered first and deleted later, since removing them here would change the
            // map under the loop. CompareWithLocal may run before the deletion because these keys
            // are absent from the server list.
            for (const auto& [key, entry] : *m_LocalRVLDic)
                if (!m_ServerRVLDic->Contains(key)) deletions.push_back(key);
            CompareWithLocal();
        }
    } else if (CompareVersion(m_ServerVersion, m_StreamVersion)) {
        CompareWithStream();
        // Rebuilding from nothing: every local package goes first.
        if (!m_UpdateResList.empty() && m_LocalRVLDic) deletions = m_LocalRVLDic->Keys();
    }
    // Deletion is finished before the outcome is announced, so it cannot overlap with a download
    // started from the event.
    if (!deletions.empty()) {
        co_await DeleteLocal(std::move(deletions));
        if (failed_) co_return;
    }

    if (m_UpdateResList.empty()) {
        EndUpdate();
    } else {
        // The lists stay loaded, since the download still needs them; EndUpdate drops them later.
        CheckUpdateEvent(true);
    }
}

void ResourcesUpdater::CompareWithLocal() {
    m_UpdateResList.clear();
    for (const auto& [key, entry] : *m_ServerRVLDic) {
        const VersionAssetData* local = m_LocalRVLDic ? m_LocalRVLDic->Find(key) : nullptr;
        // A package is skipped when its MD5 text is unchanged; a new key or a different text
        // queues it. After an interrupted patch this also skips packages already stored and
        // listed.
        if (local && local->Md5 == entry.Md5) continue;
        m_UpdateResList.push_back(entry);
        m_CurrentUpdateSize += entry.Size;
    }
    m_UpdateTotalNumber = static_cast<int32_t>(m_UpdateResList.size());
}

// Takes the whole server list or nothing. The local folder is to replace the built-in one as base,
// so a single differing package means that the unchanged ones must be fetched as well.
void ResourcesUpdater::CompareWithStream() {
    m_UpdateResList.clear();
    bool differs = false;
    for (const auto& [key, entry] : *m_ServerRVLDic) {
        const VersionAssetData* builtIn = m_StreamRVLDic ? m_StreamRVLDic->Find(key) : nullptr;
        if (!builtIn || builtIn->Md5 != entry.Md5) differs = true;
        m_UpdateResList.push_back(entry);
        m_CurrentUpdateSize += entry.Size;
    }
    // Everything was queued while looking for a difference; without one, both the queue and its
    // size are taken back.
    if (!differs) {
        m_UpdateResList.clear();
        m_CurrentUpdateSize = 0;
    }
    m_UpdateTotalNumber = static_cast<int32_t>(m_UpdateResList.size());
}

engine::Coroutine ResourcesUpdater::DeleteLocal(std::vector<std::string> keys) {
    Logger::Log("Delete low version resources...");
    for (const std::string& key : keys) {
        const VersionAssetData* entry = m_LocalRVLDic ? m_LocalRVLDic->Find(key) : nullptr;
        if (!entry) continue;
        // The path is built before Remove, because entry points into the map and does not survive
        // the removal. A file that is already gone is not an error.
        const std::string path = GetAssetLocalPath(entry->ID, entry->Path);
        std::error_code ec;
        if (fs::exists(path, ec) && !fs::remove(path, ec)) {
            Logger::LogError("Delete " + path + " failed: " + ec.message());
        }
        m_LocalRVLDic->Remove(key);
    }
    co_await engine::NextFrame();
}

// ---- confirmation and download ----------------------------------------------------------------

void ResourcesUpdater::StartUpdate() {
    // An empty queue shows no dialog, so this has an effect only after CheckUpdateEvent(true).
    if (m_UpdateResList.empty()) return;
    // Summed in 64 bits, as several 32-bit sizes together can exceed 32 bits.
    int64_t total = 0;
    for (const VersionAssetData& d : m_UpdateResList) total += d.Size;
    bundleTotalSize = static_cast<float>(total);
    if (LoadingMgr* loading = LoadingMgr::Instance()) loading->LowLoadingDepth();

    // Two decimals with "." whatever the locale: to_chars does not read it.
    char buffer[64];
    // Sizes are in kilobytes, so dividing by 1024 gives megabytes: 2560 becomes "2.50".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(total) / 1024.0,
                                   std::chars_format::fixed, 2);
    const std::string size = ec == std::errc() ? std::string(buffer, end) : std::string("?");
    std::string text = GlobalData::UPDATE_TIPS;
    // Replaces each "X" in the tip text. The search resumes after the inserted number, so inserted
    // text is not scanned again.
    for (size_t at = text.find('X'); at != std::string::npos; at = text.find('X', at + size.size())) {
        text.replace(at, 1, size);
    }
    UIMgr* ui = UIMgr::Instance();
    if (!ui) {
        engine::Debug::LogError("ResourcesUpdater: no panel manager to ask for the download of " + size + " MB");
        return;
    }
    // Confirming starts the download, and declining quits the application.
    ui->ShowDialog(text, UIMgr::PromptHandler(this, &ResourcesUpdater::ReallyUpdate), std::any{}, true,
                   UIMgr::PromptHandler(this, &ResourcesUpdater::Quit), GlobalData::COMMON_OK,
                   GlobalData::COMMON_CANCEL, false, false, 0);
}

void ResourcesUpdater::Quit(std::any) { engine::Application::Quit(); }

void ResourcesUpdater::ReallyUpdate(std::any) {
    // A second confirmation during a download would start a parallel DownloadStep sharing the same
    // curExcuteWWW, so it is ignored.
    if (showBundleProgress || failed_) return;  // one download per updater
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kConfirmSound);
    if (LoadingMgr* loading = LoadingMgr::Instance()) {
        loading->loadSimulatProgress = 0.0f;
        loading->loadSimulate = true;
        loading->UpdateLoadingInfosProgress(0.0f);
        loading->InitLoadingDesc(GlobalData::LOADING_UPDATERESOURCES);
    }
    showBundleProgress = true;
    StartCoroutine(DownloadStep());
}

engine::Coroutine ResourcesUpdater::DownloadStep() {
    // Loops over a copy, so code that runs while the step is suspended may change or clear
    // m_UpdateResList without breaking the iteration.
    for (const VersionAssetData& entry : std::vector<VersionAssetData>(m_UpdateResList)) {
        const std::string url = GetAssetServerPath(entry.ID, entry.Path) + "?p=" + getHttpReqPlus();
        // Held in a member so that SendErrorCode can drop the request from outside. The size bound
        // set below allows one extra kilobyte: a listed 310 permits 311 * 1024 = 318464 bytes.
        curExcuteWWW = std::make_unique<engine::WWW>(url);
        // No larger than the list says (kilobytes, rounded either way); a list without a size
        // keeps the default bound.
        if (entry.Size > 0) curExcuteWWW->set_maxBytes((static_cast<uint64_t>(entry.Size) + 1) * 1024);
        co_await *curExcuteWWW;
        if (!curExcuteWWW->error().empty()) {
            engine::Debug::LogError("Request " + url + " failed! " + curExcuteWWW->error());
            // FailWith destroys the request, so the message above has to read its error first, and
            // the step must return without touching curExcuteWWW or bytes again.
            FailWith("DownloadAssetBundle");
            co_return;
        }
        // Refers into the request, which therefore must live until the package has been written.
        const std::vector<uint8_t>& bytes = curExcuteWWW->bytes();
        // Checked against the list's MD5, so a cut or damaged download never becomes a package
        // the module loader reads.
        if (!IsMd5Text(entry.Md5)) {
            // An entry without a usable MD5 fails the update rather than being stored unchecked.
            engine::Debug::LogError("Package " + url + " has no MD5 to check against (\"" + entry.Md5 + "\")");
            FailWith("DownloadAssetBundle");
            co_return;
        }
        const std::string got =
            StringUtils::MD5(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!SameMd5(got, entry.Md5)) {
            engine::Debug::LogError("Package " + url + " does not match its MD5 (" + std::to_string(bytes.size()) +
                                    " bytes, MD5 " + got + ", listed " + entry.Md5 + ")");
            FailWith("DownloadAssetBundle");
            co_return;
        }
        // A package that did not reach the disk stops the update: going on would switch the
        // base to a local folder that lacks it.
        if (!WriteAssetOnLocal(entry, bytes) || !UpdateLocalRVL(entry)) {
            // The file is written before the list entry, and a failed write skips the list. The
            // list on disk thus does not name the new content ahead of its file; a stop between
            // the two just means the package is fetched again.
            FailWith("DownloadAssetBundle");
            co_return;
        }
        curExcuteWWW.reset();
        ++m_UpdatedResNumber;
        m_UpdatedSize += entry.Size;
        bundleCurUpdateSize += static_cast<float>(entry.Size);
        // A handler may report an error, hence the test of failed_ right after it.
        OnUpdatingEvent();
        if (failed_) co_return;
    }
    showBundleProgress = false;
    co_await engine::WaitForSeconds(0.1f);

    // The list goes to disk under the server's version before the base switches, so the base
    // never points at a folder whose list does not describe it.
    const std::string oldVersion = m_LocalVersion;
    // Set before writing because WriteLocalRVL serializes m_LocalVersion. Until here the list kept
    // its old version, so an interrupted download does not pass for a complete one; a failed write
    // puts the old value back.
    m_LocalVersion = m_ServerVersion;
    if (!WriteLocalRVL()) {
        m_LocalVersion = oldVersion;
        FailWith("DownloadAssetBundle");
        co_return;
    }
    GlobalData::get_Instance().set_CanUpdateResourcePath("File://" + m_LocalResRootPath);
    if (LoadingMgr* loading = LoadingMgr::Instance()) {
        loading->loadSimulatProgress = 0.0f;
        loading->loadSimulate = false;
        loading->UpdateLoadingInfosProgress(1.0f);
    }
    EndUpdate();
}

bool ResourcesUpdater::WriteAssetOnLocal(const VersionAssetData& data, const std::vector<uint8_t>& bytes) {
    const std::string path = GetAssetLocalPath(data.ID, data.Path);
    // The list was checked, but the joined path must still stay below the root.
    const fs::path root = fs::path(m_LocalResRootPath).lexically_normal();
    const fs::path target = fs::path(path).lexically_normal();
    const auto rel = target.lexically_relative(root);
    if (rel.empty() || *rel.begin() == "..") {
        engine::Debug::LogError("WriteAssertOnLocal " + path + " Error! the path leaves the data folder");
        return false;
    }
    std::string error;
    if (!engine::AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                   &error)) {
        engine::Debug::LogError("WriteAssertOnLocal " + path + " Error! " + error);
        return false;
    }
    return true;
}

bool ResourcesUpdater::UpdateLocalRVL(const VersionAssetData& data) {
    if (!m_LocalRVLDic) m_LocalRVLDic.emplace();
    // Replaces the entry of the same key or adds a new one. The list is saved after each package,
    // so progress survives a stop in the middle.
    m_LocalRVLDic->Set(ResVersionList::GetAssetName(data.ID, data.Path), data);
    return WriteLocalRVL();
}

bool ResourcesUpdater::WriteLocalRVL() {
    // Nothing to describe counts as success, and no file is written or changed.
    if (!m_LocalRVLDic || m_LocalRVLDic->empty()) return true;
    const std::string path = m_LocalResRootPath + kListName;
    std::string error;
    if (!engine::AtomicFile::Write(path, ResVersionList::Serialize(*m_LocalRVLDic, m_LocalVersion), &error)) {
        engine::Debug::LogError("WriteAssertOnLocal " + path + " Error! " + error);
        return false;
    }
    return true;
}

// ---- end and failure ------------------------------------------------------------------------

void ResourcesUpdater::EndUpdate() {
    // Raised while the lists still exist, so a handler can read them. False means no update is
    // left to do, both when none was needed and after a finished download.
    CheckUpdateEvent(false);
    m_LocalRVLDic.reset();
    m_StreamRVLDic.reset();
    m_ServerRVLDic.reset();
    m_UpdateResList.clear();
    engine::Destroy(gameObject());
    engine::GC::Collect();
}

// The key selects the message shown to the player; technical detail is logged by the caller
// beforehand.
void ResourcesUpdater::FailWith(const std::string& key) { SendErrorCode(XmlFile::Instance().GetAwakeText(key)); }

void ResourcesUpdater::SendErrorCode(const std::string& error) {
    // The first failure wins. Setting the flag before anything else means that an error raised
    // from within the report or the event below returns here and is not reported twice.
    if (failed_) return;
    failed_ = true;  // every running step stops at its next check
    curExcuteWWW.reset();
    engine::Destroy(gameObject());
    ReportBadInput(error);
    if (UpdateErrorEvent != nullptr) UpdateErrorEvent(error);
}

}  // namespace game
