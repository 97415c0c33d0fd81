#pragma once
// InitializedMgr: the start-up of the client, a behaviour of the first scene "Initialization".
// It waits for the publisher's SDKs, picks a graphics preset on the first run, plays the opening
// movie, learns the bundle identifier (and the channel name from it), the version and the
// device type, downloads the configuration (GameConfigUpdater), asks whether a newer application
// is required, initialises the native plug-ins with the downloaded settings, runs the resource
// update (ResourcesUpdater on "BaseResUpdater") and hands over to LoadingMgr::Load("Login").
//
// Every step ends by asking the bridge, the configuration download or the updater for something
// with the next step as its callback; callbacks arrive on the main thread. Dialogs are one-button
// dialogs at the fixed depth 6000 with start-up texts (XmlFile::GetAwakeText), which work before
// the tables are loaded.
//
// Once the SDKs are ready the object is kept across scene loads, so the pause, resume and quit
// handling stays for the whole run. Main thread only.
#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/render/GraphicsQualityManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"

namespace game {

class ResourcesUpdater;

class InitializedMgr : public engine::Behaviour {
public:
    static constexpr int kDialogDepth = 6000;
    static constexpr float kTokenPollSeconds = 0.1f;
    static constexpr std::string_view kMovie = "KaiChangDongHua.mp4";

    // The live instance, or nullptr.
    static InitializedMgr* get_instance();
    // The device level of this device by its generation (1 to 23 by the table, anything else
    // High).
    static GraphicsQualityManager::IPhoneLevel GetIPhoneLevel();
    static GraphicsQualityManager::IPhoneLevel IPhoneLevelOf(int generation);
    // The channel name of a bundle identifier: the first table entry contained in it (a plain
    // substring test, in table order), or nullptr when none is.
    static const char* ChannelOf(std::string_view bundleIdentifier);

    bool veskoSDKInitSuccess = false;
    engine::Ref<ResourcesUpdater> bUpdater;  // the resource updater of the current attempt

    // ---- bridge callbacks ----
    void VeskoSDKInitFinished(const std::string& result);
    void InitVeskoSDKErrorEventHandler(std::any param);  // "Ok" of the SDK error dialog
    void getChannelName(const std::string& bundleIdentifier);
    void CurrentVersionHandler(const std::string& version);
    void getDeviceType(const std::string& deviceType);
    void OnCheckVersionUpdate(bool needUpdate);

    // ---- configuration download and resource update callbacks ----
    void CheckVersionUpdate();
    void CheckBaseResUpdate();
    void StartBaseResUpdate(bool needUpdate);
    void BaseResUpdateError(const std::string& error);
    void BaseResUpdateErrorRetry(std::any param);  // "Retry" of the update error dialog

    // ---- steps ----
    // First run only: the preset of the device level, saved and applied; a saved preset (the
    // player's own included) is never replaced.
    void targetEffectAnalysis();
    void createGameConfigUpdater();
    void initVeskoPlugins();
    void CreateBaseResVersion();
    void StartGame(const std::vector<std::any>& args);

    // The "DebugMode" text as a truth value: "true" or "false" in any letter case; anything
    // else is false (logged by the caller).
    static std::optional<bool> ReadTruth(std::string_view text);

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // Every 0.1 s of game time until the device token is there; then stores it as hex.
    engine::Coroutine SetIphoneToken();
    void ShowStartupDialog(const std::string& text, std::string_view captionKey, void (InitializedMgr::*handler)(std::any));
};

}  // namespace game
