#pragma once
// DownloadManager: loads named modules of assets out of asset-bundle packages into the bundle
// store of ResourcesManager while COMMDEF::IS_ASSETBUNDLE_LOAD is on. The built-in text asset
// "LoadAsset" lists each module's assets ("Asset": Name, AType, Bundle, Path, Module, Need) and
// each package's one dependence ("Dependence": BundleID, DependenceID). A request unloads the
// loaded modules it does not name, opens the packages of the new modules after their whole
// dependence chain, stores every listed asset under Path + "/" + Name, closes the packages
// (font packages stay open for the run) and calls the requester back.
//
// Packages are read from GlobalData::CanUpdateResourcePath (read at the first package of each
// request). A package key that is absolute, holds a ".." or empty segment or a backslash is
// refused; a package that fails to download or is no bundle is logged with its URL and skipped.
// A downloaded one (in the data folder) that does not open is set aside with the local version
// list, so that the next update fetches it again, and the bundled copy is opened in its place.
// Either way the request goes on and its handler is called; LoadFailed then tells the requester
// that a module is incomplete (a refused or unopened package, a module list that is missing or
// does not read), and the modules of that request are not counted as loaded. Main thread only.
#include <any>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Delegate.h"

namespace engine {
class WWW;
}

namespace game {

// One asset of a module.
struct Asset {
    std::string Name;
    std::string AType;
    std::string Bundle;
    std::string Path;
    std::string Module;
    bool Need = false;
    bool operator==(const Asset&) const = default;
};

using LoadCallBack = engine::Delegate<void(const std::vector<std::any>&)>;
using DelegateProgress = engine::Delegate<void(float)>;

// One request. Equality: the same module list object, handler, flag and argument list object.
struct DownloadHandle {
    std::shared_ptr<const std::vector<std::string>> module;
    LoadCallBack callback;
    bool additive = false;
    std::shared_ptr<const std::vector<std::any>> args;
};

class DownloadManager : public engine::Behaviour {
public:
    // The component, found by a search of the loaded scenes when not yet known (null if none).
    static DownloadManager* get_Instance();

    // Switch on and modules given: queues a request (not additive). Otherwise calls loadHandler
    // with args at once.
    void LoadAssetByModules(std::shared_ptr<const std::vector<std::string>> modules, LoadCallBack loadHandler,
                            std::shared_ptr<const std::vector<std::any>> args);
    void add_UpdateProgressEvent(DelegateProgress value) { UpdateProgressEvent += std::move(value); }
    // Drops the module's assets from the bundle store and the module from the loaded list.
    void UnloadAsset(const std::string& module);
    // Queues a request unless an equal one is waiting.
    void AddDownloadQueue(std::shared_ptr<const std::vector<std::string>> modules, LoadCallBack loadHandler,
                          bool additive, std::shared_ptr<const std::vector<std::any>> args);

    void Start() override;
    void OnDestroy() override;

    // ---- inspection (tests) ----
    const std::vector<std::string>& LoadedModules() const { return m_LoadedModuleList; }
    const std::vector<std::string>& LoadOrder() const { return loadOrder_; }  // package keys requested
    size_t QueueLength() const { return m_DownloadHandleQueue.size(); }
    size_t OpenDependences() const { return m_DependenceWWWDic.size(); }
    size_t OpenFonts() const { return m_FontDic.size(); }
    bool IsDependenceOpen(const std::string& key) const { return m_DependenceWWWDic.count(key) != 0; }
    bool Busy() const { return running_; }
    // The last request left a module incomplete; the first reason (logged when it happened).
    bool LoadFailed() const { return !loadFailure_.empty(); }
    const std::string& LoadFailure() const { return loadFailure_; }

    engine::Event<void(float)> UpdateProgressEvent;  // added to, never raised

private:
    struct OpenPackage;
    void ReadModuleList();
    void ColletAssetCount(const std::vector<std::string>& modules);
    void AddDependencies(const std::string& bundleNo, std::vector<std::string>& chain);
    engine::Coroutine QueueStep();
    engine::Coroutine RunRequest(DownloadHandle handle);
    engine::Coroutine LoadAsset();
    engine::Coroutine WebLoadAssetBundle(std::string bundle);
    std::string GetAssetPath(const std::string& bundlePath);
    void ReleaseDependence(const std::string& bundle, std::shared_ptr<OpenPackage> www);
    void DisposeDependence(const std::string& bundle);
    void ClosePackage(OpenPackage& p);
    bool IsDependenceOfSome(const std::string& bundle) const;
    void NoteFailure(const std::string& reason);
    // A package of the data folder that did not open: set aside with the local list; the URL of
    // the bundled copy, or empty when the package was not a downloaded one.
    std::string SetAsideDownloaded(const std::string& url, const std::string& reason);
    std::string loadFailure_;

    bool listRead_ = false;
    std::unordered_map<std::string, std::vector<Asset>> m_LoadAssetDataDic;
    std::unordered_map<std::string, std::string> m_BundleDependenceDic;
    std::vector<std::pair<std::string, std::vector<Asset>>> m_BundleDic;  // insertion order
    std::map<std::string, std::shared_ptr<OpenPackage>> m_DependenceWWWDic;
    std::map<std::string, std::shared_ptr<OpenPackage>> m_FontDic;
    std::vector<std::string> m_LoadedModuleList;
    std::deque<DownloadHandle> m_DownloadHandleQueue;
    std::string m_DownloadURL;
    bool urlRead_ = false;
    bool running_ = false;
    std::vector<std::string> loadOrder_;
};

}  // namespace game
