/*
 * Loads the asset bundles behind named modules and puts their assets into the ResourcesManager
 * cache. Requests wait in a queue that one endless coroutine empties, one request at a time. Each
 * request drops the modules it does not name (unless additive), lists the bundles it needs with
 * dependences ahead of their dependents, loads them in that order, closes what it held open and
 * then runs its callback. m_BundleDic is the list of bundles still to load for the current
 * request, so two requests must not overlap. A package that fails is noted, and the request still
 * runs to its callback.
 */
#include "startup/DownloadManager.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>

#include "core/Logger.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/AssetBundleTypes.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GC.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/WWW.h"
#include "startup/COMMDEF.h"
#include "startup/GlobalData.h"
#include "startup/LoadingMgr.h"
#include "startup/ResourcesManager.h"
#include "startup/SetAside.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DownloadManager);

namespace {
engine::Ref<DownloadManager> s_instance;

std::string Lower(std::string s) {
    // std::tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A package key names a file below the root: no absolute key, no "..", empty segment or "\".
bool SafeKey(const std::string& key) {
    if (key.empty() || key.front() == '/' || key.find('\\') != std::string::npos) return false;
    // Refuses a drive prefix such as "C:".
    if (key.size() > 1 && key[1] == ':') return false;
    size_t start = 0;
    while (true) {
        const size_t end = key.find('/', start);
        const std::string seg = key.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // "a//b" and "a/" both yield an empty segment. Only a segment that is exactly ".." is
        // refused, so "..a" passes.
        if (seg.empty() || seg == "..") return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}
}  // namespace

// A download and the bundle read from it, kept together because ClosePackage has to release both.
struct DownloadManager::OpenPackage {
    std::unique_ptr<engine::WWW> www;
    engine::Ref<engine::AssetBundle> bundle;
};

// Searches for the component only while the stored reference gives null, and returns null itself
// when the search finds nothing.
DownloadManager* DownloadManager::get_Instance() {
    if (DownloadManager* d = s_instance.get()) return d;
    s_instance = engine::FindObjectOfType<DownloadManager>();
    return s_instance.get();
}

// Starts the one consumer of the queue. RunRequest works on members, so a second consumer would
// mix the bundles of two requests.
void DownloadManager::Start() { StartCoroutine(QueueStep()); }

void DownloadManager::OnDestroy() {
    // Font packages are closed only here. The other dictionary is also emptied at the end of each
    // request.
    for (auto* dic : {&m_DependenceWWWDic, &m_FontDic}) {
        for (auto& [key, p] : *dic) ClosePackage(*p);
        dic->clear();
    }
}

// Without bundle loading, or with a null module list, the callback runs inside this call;
// otherwise it runs later from the queue coroutine. Callers must cope with both.
void DownloadManager::LoadAssetByModules(std::shared_ptr<const std::vector<std::string>> modules,
                                         LoadCallBack loadHandler, std::shared_ptr<const std::vector<std::any>> args) {
    if (COMMDEF::IS_ASSETBUNDLE_LOAD && modules) {
        AddDownloadQueue(std::move(modules), std::move(loadHandler), false, std::move(args));
        return;
    }
    if (loadHandler != nullptr) loadHandler(args ? *args : std::vector<std::any>{});
}

// modules must not be null, since RunRequest dereferences it without a check.
void DownloadManager::AddDownloadQueue(std::shared_ptr<const std::vector<std::string>> modules,
                                       LoadCallBack loadHandler, bool additive,
                                       std::shared_ptr<const std::vector<std::any>> args) {
    // Lists and arguments are compared by pointer, so equal contents in two separate vectors count
    // as two requests. The running request has already left the queue, so repeating it queues it
    // again.
    for (const DownloadHandle& h : m_DownloadHandleQueue) {
        if (h.module == modules && h.callback == loadHandler && h.additive == additive && h.args == args) return;
    }
    m_DownloadHandleQueue.push_back({std::move(modules), std::move(loadHandler), additive, std::move(args)});
}

engine::Coroutine DownloadManager::QueueStep() {
    while (true) {
        if (!m_DownloadHandleQueue.empty()) {
            // Copied out because pop_front destroys the element that front() refers to.
            DownloadHandle handle = m_DownloadHandleQueue.front();
            m_DownloadHandleQueue.pop_front();
            running_ = true;
            co_await RunRequest(handle);
            running_ = false;
            // This sweep waits for the last queued request, so a run of requests pays for it once.
            if (m_DownloadHandleQueue.empty()) {
                engine::Resources::UnloadUnusedAssets();
                engine::GC::Collect();
            }
        } else {
            // Without this wait an empty queue would spin here and never give the frame back.
            co_await engine::NextFrame();
        }
    }
}

// The handle is taken by value so that the coroutine itself keeps the module list alive across its
// waits; modules below refers into it.
engine::Coroutine DownloadManager::RunRequest(DownloadHandle handle) {
    const std::vector<std::string>& modules = *handle.module;
    // NoteFailure keeps only the first reason it is given, so the last request's reason must go
    // before this one starts.
    loadFailure_.clear();
    urlRead_ = false;  // a retry after a failure may read another base folder
    if (!handle.additive) {
        // UnloadAsset erases from the list being walked, so the walk goes backwards by index,
        // checks the bound again and copies the name first. With A, B, C loaded and B requested,
        // it unloads C, keeps B and unloads A.
        for (size_t i = m_LoadedModuleList.size(); i-- > 0;) {
            if (i >= m_LoadedModuleList.size()) continue;
            const std::string name = m_LoadedModuleList[i];
            if (std::find(modules.begin(), modules.end(), name) != modules.end()) continue;
            UnloadAsset(name);
            engine::Resources::UnloadUnusedAssets();
            engine::GC::Collect();
        }
    }
    // Has to follow the unloading, because modules still in m_LoadedModuleList are skipped when
    // the bundles are gathered.
    ColletAssetCount(modules);
    co_await LoadAsset();
    for (const std::string& m : modules) {
        if (LoadFailed()) break;  // loaded again by the next request that names it
        if (std::find(m_LoadedModuleList.begin(), m_LoadedModuleList.end(), m) == m_LoadedModuleList.end()) {
            m_LoadedModuleList.push_back(m);
        }
    }
    m_BundleDic.clear();
    for (auto& [key, p] : m_DependenceWWWDic) ClosePackage(*p);
    m_DependenceWWWDic.clear();
    // Runs after a failure too, so the callback cannot take its being called as proof that the
    // modules are loaded.
    if (handle.callback != nullptr) handle.callback(handle.args ? *handle.args : std::vector<std::any>{});
}

void DownloadManager::ReadModuleList() {
    if (listRead_) return;
    // Set first and taken back on both failures, so a good list is read once and a bad one is
    // tried again. Both failures return before anything is stored, so the retry adds no
    // duplicates.
    listRead_ = true;
    std::optional<std::string> text = ResourcesManager::get_Instance().LoadAssetConfig("LoadAsset");
    if (!text) {
        listRead_ = false;  // read again by the next request
        NoteFailure("LoadAsset: the module list is missing");
        return;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result ok = doc.load_buffer(text->data(), text->size());
    if (!ok) {
        listRead_ = false;
        NoteFailure(std::string("LoadAsset: the module list is not well-formed: ") + ok.description() +
                    " at byte " + std::to_string(ok.offset));
        return;
    }
    // If the root has another name, pugixml gives a null node, both loops do nothing and the list
    // counts as read but empty.
    const pugi::xml_node root = doc.child("LoadAsset");
    for (pugi::xml_node assets : root.children("Assets")) {
        for (pugi::xml_node e : assets.children("Asset")) {
            Asset a{e.attribute("Name").value(),  e.attribute("AType").value(),  e.attribute("Bundle").value(),
                    e.attribute("Path").value(),  e.attribute("Module").value(), false};
            const std::string need = Lower(e.attribute("Need").value());
            // Only entries with Need "true", in any letter case, are kept. A missing attribute
            // reads as an empty string, so it is logged and dropped like any other odd value.
            if (need != "true") {
                if (need != "false") {
                    engine::Debug::LogError("LoadAsset: Need \"" + std::string(e.attribute("Need").value()) +
                                            "\" of " + a.Path + "/" + a.Name + " is neither true nor false");
                }
                continue;
            }
            a.Need = true;
            // The move takes place inside push_back, after a.Module has been used to find the
            // list.
            m_LoadAssetDataDic[a.Module].push_back(std::move(a));
        }
    }
    for (pugi::xml_node deps : root.children("Dependencies")) {
        for (pugi::xml_node e : deps.children("Dependence")) {
            // The first entry for a BundleID wins, so a bundle has at most one direct dependence;
            // further ones are reached by following the chain.
            m_BundleDependenceDic.try_emplace(e.attribute("BundleID").value(), e.attribute("DependenceID").value());
        }
    }
}

void DownloadManager::ColletAssetCount(const std::vector<std::string>& modules) {
    ReadModuleList();
    for (const std::string& module : modules) {
        if (std::find(m_LoadedModuleList.begin(), m_LoadedModuleList.end(), module) != m_LoadedModuleList.end()) {
            continue;
        }
        Logger::LogError(module);
        auto it = m_LoadAssetDataDic.find(module);
        if (it == m_LoadAssetDataDic.end()) {
            Logger::Log(module + " is not find : LoadAsset");
            // Only a missing "Basic" fails the request. Another unknown module is just logged, and
            // RunRequest then records it as loaded if nothing else failed.
            if (module == "Basic") NoteFailure("LoadAsset: the module list has no module Basic");
            continue;
        }
        for (const Asset& a : it->second) {
            const std::string key = a.Path + "/" + a.Bundle;
            std::vector<std::string> chain;
            // Called before the bundle itself is added, so that its dependences stand ahead of it
            // in m_BundleDic and are open when it loads.
            AddDependencies(key, chain);
            auto entry = std::find_if(m_BundleDic.begin(), m_BundleDic.end(), [&](auto& e) { return e.first == key; });
            // The bundle may already be listed without assets, as a dependence of an earlier one.
            // It then keeps its earlier place and gains its assets here.
            if (entry == m_BundleDic.end()) {
                m_BundleDic.emplace_back(key, std::vector<Asset>{});
                entry = m_BundleDic.end() - 1;
            }
            if (std::find(entry->second.begin(), entry->second.end(), a) == entry->second.end()) {
                entry->second.push_back(a);
            }
        }
    }
}

// Lists what bundleNo depends on, deepest first, but not bundleNo itself. If a needs b and b needs
// c, a call for a adds c and then b, and the caller adds a. A key that is already listed had its
// own dependences added before it, so the walk can stop there.
void DownloadManager::AddDependencies(const std::string& bundleNo, std::vector<std::string>& chain) {
    if (std::any_of(m_BundleDic.begin(), m_BundleDic.end(), [&](auto& e) { return e.first == bundleNo; })) return;
    auto dep = m_BundleDependenceDic.find(bundleNo);
    if (dep == m_BundleDependenceDic.end()) return;
    chain.push_back(bundleNo);
    // A key met twice in one chain is a cycle: reported once and broken here.
    if (std::find(chain.begin(), chain.end(), dep->second) != chain.end()) {
        std::string text;
        for (const std::string& k : chain) text += k + " -> ";
        engine::Debug::LogError("LoadAsset: dependence cycle " + text + dep->second);
        // Dropping the link ends the recursion and keeps later requests from meeting the cycle
        // again. With a needing b and b needing a, the link from b goes and the order becomes b,
        // a.
        m_BundleDependenceDic.erase(dep);
        return;
    }
    const std::string next = dep->second;
    AddDependencies(next, chain);
    if (std::none_of(m_BundleDic.begin(), m_BundleDic.end(), [&](auto& e) { return e.first == next; })) {
        // The empty asset list marks a bundle that is opened only because others need it.
        m_BundleDic.emplace_back(next, std::vector<Asset>{});
    }
}

engine::Coroutine DownloadManager::LoadAsset() {
    // With nothing to load, the loading panel is left untouched.
    if (m_BundleDic.empty()) co_return;
    LoadingMgr* loading = LoadingMgr::Instance();
    loading->InitLoadingDesc(GlobalData::LOADING_LAODINGRESOURCES);
    loading->SimulateLoadingProgress(true);
    std::vector<std::string> keys;
    // WebLoadAssetBundle erases its entry from m_BundleDic, so the loop runs over a copy of the
    // keys.
    for (auto& e : m_BundleDic) keys.push_back(e.first);
    for (const std::string& key : keys) {
        // A font package held since an earlier load is still open. Its entry stays in m_BundleDic
        // until RunRequest clears the list.
        if (m_FontDic.count(key)) continue;
        Logger::Log("LoadBundle: " + key);
        co_await WebLoadAssetBundle(key);
    }
    // Fetched again because many frames may have passed since the first call.
    loading = LoadingMgr::Instance();
    loading->SimulateLoadingProgress(false);
    loading->UpdateLoadingInfosProgress(1.0f);
    Logger::Log("Load Module Finish...");
    co_await engine::WaitForSeconds(0.05f);
}

void DownloadManager::NoteFailure(const std::string& reason) {
    engine::Debug::LogError(reason);
    if (loadFailure_.empty()) loadFailure_ = reason;
}

std::string DownloadManager::SetAsideDownloaded(const std::string& url, const std::string& reason) {
    const std::string local = "File://" + engine::Application::persistentDataPath() + "/";
    if (url.size() <= local.size() || url.compare(0, local.size(), local) != 0) return {};
    const std::string rel = url.substr(local.size());
    const std::filesystem::path file = engine::Application::persistentDataPath() + "/" + rel;
    const std::filesystem::path list = engine::Application::persistentDataPath() + "/ResVersion.xml";
    for (const std::filesystem::path& damaged : {file, list}) {
        // exists reports trouble through ec instead of throwing. A file that is absent or cannot
        // be moved does not stop the other one, nor the return of the bundled address.
        std::error_code ec;
        if (!std::filesystem::exists(damaged, ec)) continue;
        std::filesystem::path aside;
        std::string error;
        if (SetAside(damaged, &aside, &error))
            engine::Debug::LogWarning("LoadBundle: " + damaged.string() + " set aside as " +
                                      aside.filename().string() + " (" + reason +
                                      "); the next update downloads it again");
        else
            engine::Debug::LogError("LoadBundle: " + damaged.string() + " could not be set aside: " + error);
    }
    return "File://" + engine::Application::dataPath() + "/Raw/" + rel;
}

std::string DownloadManager::GetAssetPath(const std::string& bundlePath) {
    // The base folder is read once per request, as RunRequest clears urlRead_. The key "ui/main"
    // becomes that folder followed by "/ui/main.unity3d".
    if (!urlRead_) {
        urlRead_ = true;
        m_DownloadURL = GlobalData::get_Instance().get_CanUpdateResourcePath();
        engine::Debug::Log("DownLoadURL = " + m_DownloadURL);
    }
    const size_t slash = bundlePath.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : bundlePath.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? bundlePath : bundlePath.substr(slash + 1);
    return m_DownloadURL + "/" + folder + file + ".unity3d";
}

bool DownloadManager::IsDependenceOfSome(const std::string& bundle) const {
    return std::any_of(m_BundleDependenceDic.begin(), m_BundleDependenceDic.end(),
                       [&](auto& e) { return e.second == bundle; });
}

void DownloadManager::ClosePackage(OpenPackage& p) {
    // Unload(false) frees the bundle but keeps the assets already loaded from it, so cached
    // resources survive. Both members are reset, so closing a package twice does no harm.
    if (engine::AssetBundle* b = p.bundle.get()) b->Unload(false);
    p.bundle.reset();
    if (p.www) p.www->Dispose();
    p.www.reset();
}

engine::Coroutine DownloadManager::WebLoadAssetBundle(std::string bundle) {
    loadOrder_.push_back(bundle);
    std::vector<Asset> assets;
    auto entry = std::find_if(m_BundleDic.begin(), m_BundleDic.end(), [&](auto& e) { return e.first == bundle; });
    // A copy, because m_BundleDic may change while the download is awaited; the entry is searched
    // for again at the end for the same reason.
    if (entry != m_BundleDic.end()) assets = entry->second;
    std::shared_ptr<OpenPackage> pkg;
    if (!SafeKey(bundle)) {
        NoteFailure("LoadBundle: refused package key \"" + bundle +
                    "\" (not a relative path below the root)");
    } else {
        std::string url = GetAssetPath(bundle);
        // Runs at most twice: first the address from GetAssetPath, then the bundled copy if
        // SetAsideDownloaded offers one. On the second pass copy stays empty, which ends the loop.
        // Afterwards pkg is non-null only if a bundle was opened.
        for (bool bundled = false;; bundled = true) {
            pkg = std::make_shared<OpenPackage>();
            pkg->www = std::make_unique<engine::WWW>(url);
            co_await *pkg->www;
            std::string reason;
            if (!pkg->www->error().empty()) {
                reason = pkg->www->error();
            } else if (engine::AssetBundle* b = pkg->www->assetBundle()) {
                pkg->bundle = b;
                break;
            } else {
                reason = "not an asset bundle";
            }
            ClosePackage(*pkg);
            pkg.reset();
            std::string copy = bundled ? std::string() : SetAsideDownloaded(url, reason);
            if (copy.empty()) {
                NoteFailure("LoadBundle: " + url + " failed: " + reason);
                break;
            }
            engine::Debug::LogError("LoadBundle: " + url + " failed: " + reason +
                                    "; opening the bundled copy " + copy);
            url = std::move(copy);
        }
    }
    if (pkg) {
        engine::AssetBundle* b = pkg->bundle.get();
        if (!assets.empty()) {
            ResourcesManager& rm = ResourcesManager::get_Instance();
            for (const Asset& a : assets) {
                const std::string key = a.Path + "/" + a.Name;
                const std::string type = "UnityEngine." + a.AType;
                const bool known = engine::AssetTypes::Find(type) != nullptr;
                if (!known) engine::Debug::LogError("res type is error..." + type);
                // Skipping what is already cached lets a request repeated after a failure load
                // only the assets still absent.
                if (rm.IsExsitRes(key) || !known) continue;
                // With a single listed asset the bundle's main asset is taken and Name serves only
                // for the cache key; with several, each is looked up by name and type.
                engine::Object* obj = assets.size() == 1 ? b->mainAsset() : b->Load(a.Name, type);
                if (obj) rm.CacheResources(key, obj);
            }
            // A package that others depend on must stay open until they have loaded; one that
            // nothing depends on can close now.
            if (IsDependenceOfSome(bundle)) {
                ReleaseDependence(bundle, pkg);
            } else {
                ClosePackage(*pkg);
            }
        } else {
            ReleaseDependence(bundle, pkg);
        }
    }
    // Done after a failure as well, and before DisposeDependence, which would otherwise find this
    // bundle still waiting and keep its dependence open.
    entry = std::find_if(m_BundleDic.begin(), m_BundleDic.end(), [&](auto& e) { return e.first == bundle; });
    if (entry != m_BundleDic.end()) m_BundleDic.erase(entry);
    DisposeDependence(bundle);
    co_await engine::NextFrame();
}

// Loads everything in the package and keeps it open under its key. Keys containing "Font", in
// exactly that case, outlive the request; the others last until DisposeDependence or the end of
// the request. If the key is already held, the new package is closed instead.
void DownloadManager::ReleaseDependence(const std::string& bundle, std::shared_ptr<OpenPackage> www) {
    if (engine::AssetBundle* b = www->bundle.get()) b->LoadAll();
    auto& dic = bundle.find("Font") != std::string::npos ? m_FontDic : m_DependenceWWWDic;
    if (!dic.count(bundle)) {
        dic.emplace(bundle, std::move(www));
    } else {
        ClosePackage(*www);
    }
}

// Closes the dependence of a finished bundle once no waiting bundle names it directly. After the
// last bundle m_BundleDic is empty, and RunRequest closes what is left.
void DownloadManager::DisposeDependence(const std::string& bundle) {
    if (m_BundleDic.empty() || m_DependenceWWWDic.empty()) return;
    auto dep = m_BundleDependenceDic.find(bundle);
    // A bundle that is itself held open keeps its dependence too. If a needs b and b needs c, c
    // stays when b is done; finishing a can close b, and c then waits for the end of the request.
    if (dep == m_BundleDependenceDic.end() || m_DependenceWWWDic.count(bundle)) return;
    const std::string& d = dep->second;
    for (auto& e : m_BundleDic) {
        auto o = m_BundleDependenceDic.find(e.first);
        if (o != m_BundleDependenceDic.end() && o->second == d) return;
    }
    auto held = m_DependenceWWWDic.find(d);
    if (held == m_DependenceWWWDic.end()) return;
    ClosePackage(*held->second);
    m_DependenceWWWDic.erase(held);
}

void DownloadManager::UnloadAsset(const std::string& module) {
    if (!COMMDEF::IS_ASSETBUNDLE_LOAD) return;
    Logger::LogError("unload = " + module);
    auto it = m_LoadAssetDataDic.find(module);
    if (it != m_LoadAssetDataDic.end() && !it->second.empty()) {
        for (const Asset& a : it->second) ResourcesManager::get_Instance().RemoveResource(a.Name, a.Path);
        Logger::Log("Unload Module Finish: " + module);
    }
    // Also done for a module without listed assets; otherwise it would count as loaded and be
    // unloaded again by each later request that leaves it out.
    m_LoadedModuleList.erase(std::remove(m_LoadedModuleList.begin(), m_LoadedModuleList.end(), module),
                             m_LoadedModuleList.end());
}

}  // namespace game
