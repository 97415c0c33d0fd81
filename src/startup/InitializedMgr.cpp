/*
 * Drives the client's start-up as a chain of callbacks, from the SDK's initialisation to the
 * loading of the "Login" scene. Success of the SDK leads to the bundle identifier and channel,
 * then the application version, the downloaded configuration, the check for a newer application,
 * the plug-in set-up and the resource check. A step starts the next one from its handler, so
 * results reach later steps through GlobalData, GlobalConfig and COMMDEF, and the order of the
 * steps matters. Failures of the SDK or the resource update open a dialog whose button repeats
 * that step. The same component also answers the engine's pause, quit and destroy hooks.
 */
#include "battle/render/GraphicsInfoApply.h"
#include "startup/InitializedMgr.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "battle/render/GraphicsQualityManager.h"
#include "bridge/DataCollectionManager.h"
#include "bridge/NotifyManager.h"
#include "bridge/VeskoPluginsUtils.h"
#include "core/TextParse.h"
#include "model/CommonData.h"
#include "model/GraphicsInfo.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/GlobalConfig.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handheld.h"
#include "platform/engine/NotificationServices.h"
#include "platform/engine/Screen.h"
#include "platform/engine/WWW.h"
#include "platform/engine/iPhone.h"
#include "startup/COMMDEF.h"
#include "startup/GameConfigUpdater.h"
#include "startup/GlobalData.h"
#include "startup/LoadingMgr.h"
#include "startup/ResourcesUpdater.h"
#include "startup/UpdateDelegates.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(InitializedMgr);

namespace {

// Does not own the component: Awake sets it and OnDestroy clears it, so it is null before the
// first and after the second.
InitializedMgr* gInstance = nullptr;

constexpr const char* kRegisterServerUrl = "Register_Server_Url";

// The first text is looked for anywhere in the bundle identifier; the second becomes GlobalData's
// ChannelName.
struct ChannelEntry {
    const char* contains;
    const char* channel;
};

// Tested in this order: where one text contains another (".zor.pps" and ".zor.pp", ".zor.mzw"
// and ".zor.mz") the longer one comes first.
constexpr std::array<ChannelEntry, 46> kChannels{{
    {".zor.appstore", "appstore"},
    {".zor.joma", "joma"},
    {".zor.qihoo360", "qihoo360"},
    {".zor.uc", "uc"},
    {".zor.mi", "mi"},
    {".zor.baidu", "baidu"},
    {".zor.sy37", "sy37"},
    {".zor.m4399", "4399"},
    {".zor.nearme.gamecenter", "oppo"},
    {".zor.vivo", "vivo"},
    {".zor.huawei", "huawei"},
    {".zor.lenovo", "lenovo"},
    {".zor.am", "am"},
    {".zor.coolpad", "coolpad"},
    {".tencent.tmgp.zorsy", "yyb"},
    {".zor.pps", "pps"},
    {".zor.pp", "pp"},
    {".zor.xy", "xy"},
    {".zor.i4", "i4"},
    {".zor.sky", "iTools"},
    {".zor.anzhi", "anzhi"},
    {".zor.dl", "dl"},
    {".zor.wdj", "wdj"},
    {".zor.ewan", "ewan"},
    {".zor.yyh", "yyh"},
    {".zor.mzw", "mzw"},
    {".zor.youku", "youku"},
    {".zor.sougo", "sougo"},
    {".zor.kugou", "kugou"},
    {".zor.haima", "haima"},
    {".tongbu", "tbt"},
    {".zor-91baidu", "91"},
    {".hzkm.lanchuanji", "iapple"},
    {".zor.dianxin", "dx"},
    {".zor.yd", "yd"},
    {".zor.lt", "lt"},
    {".zor.ky", "ky"},
    {".zor.kaopu", "kaopu"},
    {".zor.leshi", "leshi"},
    {".zor.le8", "le8"},
    {".zor.toutiao", "toutiao"},
    {".zor.guopan", "xx"},
    {".zor.wyx", "sina"},
    {".zor.bf_2015", "bf"},
    {".zor.mz", "meizu"},
    {".zor.wogame", "liantong"},
}};

}  // namespace

// ---- instance and device facts ----

InitializedMgr* InitializedMgr::get_instance() {
    // Null while no instance is awake, so callers have to test it.
    return gInstance;
}

GraphicsQualityManager::IPhoneLevel InitializedMgr::IPhoneLevelOf(int generation) {
    using Level = GraphicsQualityManager::IPhoneLevel;
    switch (generation) {
        // Generation 15 belongs here although 14 and 16 are medium, so the numbers cannot be
        // folded into ranges by value alone.
        case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 15:
            return Level::Low;
        case 12: case 13: case 14: case 16: case 17: case 18: case 19: case 20: case 23:
            return Level::Medium;
        default:  // 21, 22 and every generation outside 1 to 23
            return Level::High;
    }
}

GraphicsQualityManager::IPhoneLevel InitializedMgr::GetIPhoneLevel() {
    return IPhoneLevelOf(static_cast<int>(engine::iPhone::generation()));
}

const char* InitializedMgr::ChannelOf(std::string_view bundleIdentifier) {
    // The first hit wins and case counts. An identifier ending in ".zor.pps" also contains
    // ".zor.pp", and only the table's order makes it "pps" and not "pp". Null tells getChannelName
    // to keep the present name.
    for (const ChannelEntry& entry : kChannels)
        if (bundleIdentifier.find(entry.contains) != std::string_view::npos) return entry.channel;
    return nullptr;
}

std::optional<bool> InitializedMgr::ReadTruth(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold. "True" and "FALSE" are understood, while "1" and an empty text give no
    // answer.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

// ---- engine hooks ----

void InitializedMgr::Awake() {
    // A later instance takes the place of an earlier one, which is why OnDestroy compares before
    // it clears.
    gInstance = this;
}

void InitializedMgr::Start() {
    // Nothing else is started here; the rest of the start-up waits for VeskoSDKInitFinished.
    VeskoPluginsUtils::get_getInstance().AwakeInit(
        VeskoPluginsUtils::InitFinishedHandler(this, &InitializedMgr::VeskoSDKInitFinished));
}

void InitializedMgr::OnApplicationPause(bool paused) {
    auto& facade = VeskoPluginsUtils::get_getInstance();
    const std::string account = RoleData::Instance().get_accoutName();
    const std::string screen = GlobalData::get_Instance().get_ScreenResolution();
    // May be null, so both branches test it before use.
    NotifyManager* notify = NotifyManager::Instance.get();
    // The game connection exists from first use, connected or not: the flag is harmless on it.
    UnitySocket& game = Client::GameSocket();
    if (paused) {
        // The disconnect measurement is submitted when the client goes to the background and
        // started again on return, and the U3DGameEnd and U3DGameStart calls mirror each other in
        // the same way.
        DataCollectionManager::Instance().SubmitCollect(DataCollectType::DIS_CONNECT);
        facade.U3DGameEnd(GlobalData::channelId, account, GlobalData::gameId, screen);
        if (notify) {
            // Notifications are set going only while the player is away; the other branch clears
            // them on return.
            notify->StartAllSpecialTimeNotify();
            notify->StartAllAfterSecsNotify();
        }
        game.set_AwakeFrame(true);
    } else {
        DataCollectionManager::Instance().StartCollect(DataCollectType::DIS_CONNECT);
        facade.U3DCollectLoginAgain(true);
        facade.U3DGameStart(GlobalData::channelId, account, GlobalData::gameId, screen);
        if (notify) notify->ClearAllNotify();
        game.set_AwakeFrame(false);
    }
}

void InitializedMgr::OnApplicationQuit() {
    // Set first, so that components torn down during the quit already see the flag and skip
    // unregistering their handlers.
    GlobalData::get_Instance().set_ApplicationIsQuit(true);
    DataCollectionManager::Instance().SubmitCollect(DataCollectType::GAME_END);
}

void InitializedMgr::OnDestroy() {
    // If another instance has already put itself here, destroying the old one must not wipe its
    // pointer.
    if (gInstance == this) gInstance = nullptr;
    // Only the game connection: the fight and state-server connections are left alone.
    Client::GameSocket().DisconnectNow();
}

// ---- the SDKs ----

void InitializedMgr::VeskoSDKInitFinished(const std::string& result) {
    // A second report after success is dropped; otherwise the movie would play again and a second
    // configuration updater would be created.
    if (veskoSDKInitSuccess) return;
    // "0" is the only result taken as success. The flag stays false for others, so that a retry
    // can still pass the test above.
    if (result != "0") {
        engine::Debug::LogWarning("InitializedMgr: the SDK initialisation reported \"" + result + "\"");
        LoadingMgr::Instance()->InitOpenLoading(true);
        // The button leads to InitVeskoSDKErrorEventHandler, which starts the initialisation again
        // with this same method as its handler, so the dialog returns until "0" arrives.
        ShowStartupDialog(XmlFile::Instance().GetAwakeText("InitChannelError"), "Ok",
                          &InitializedMgr::InitVeskoSDKErrorEventHandler);
        return;
    }
    veskoSDKInitSuccess = true;
    targetEffectAnalysis();
    // Keeps the object alive across scene changes, so the handlers bound to it and the polling in
    // SetIphoneToken survive the move to "Login".
    engine::DontDestroyOnLoad(gameObject());
    engine::Screen::set_sleepTimeout(engine::SleepTimeout::NeverSleep);
    engine::Handheld::PlayFullScreenMovie(kMovie, engine::Color::black, engine::FullScreenMovieControlMode::CancelOnInput,
                                          engine::FullScreenMovieScalingMode::Fill);
    LoadingMgr::Instance()->InitOpenLoading(true);
    auto& facade = VeskoPluginsUtils::get_getInstance();
    facade.InitLoginLog();
    // This request carries the chain on through getChannelName. The device type below is merely
    // stored, and no later step here waits for it.
    facade.GetChannelName(VeskoPluginsUtils::PlatformInfoHandler(this, &InitializedMgr::getChannelName));
    facade.getDeviceType(VeskoPluginsUtils::PlatformInfoHandler(this, &InitializedMgr::getDeviceType));
    DataCollectionManager::Instance().init();
}

void InitializedMgr::InitVeskoSDKErrorEventHandler(std::any) {
    VeskoPluginsUtils::get_getInstance().AwakeInit(
        VeskoPluginsUtils::InitFinishedHandler(this, &InitializedMgr::VeskoSDKInitFinished));
}

void InitializedMgr::targetEffectAnalysis() {
    // Settings that already exist win, so the device's level is only a first choice and does not
    // overwrite the player's.
    if (CommonData::Instance().get_m_nGraphicsInfo()) return;
    // GraphicsInfo's levels: 1 low, 2 medium, 3 high.
    const int level = static_cast<int>(GetIPhoneLevel()) + 1;
    // The added 1 relies on IPhoneLevel counting from 0 in the order low, medium, high: generation
    // 12 is medium, 1, and gives level 2.
    GraphicsInfoApply::SaveAndApply(GraphicsInfo(level));
}

void InitializedMgr::getChannelName(const std::string& bundleIdentifier) {
    GlobalData& data = GlobalData::get_Instance();
    data.set_BundleIdentifier(bundleIdentifier);
    // An unlisted identifier is still stored above but leaves ChannelName as it was. The name has
    // to be in place before the configuration is applied, because InitResouceInfo compares it with
    // "appstore".
    if (const char* channel = ChannelOf(bundleIdentifier)) data.ChannelName = channel;
    VeskoPluginsUtils::get_getInstance().U3DGetCurrentVersion(
        VeskoPluginsUtils::CurrentVersionHandler(this, &InitializedMgr::CurrentVersionHandler));
}

void InitializedMgr::getDeviceType(const std::string& deviceType) {
    GlobalData::get_Instance().DeviceType = deviceType;
}

void InitializedMgr::CurrentVersionHandler(const std::string& version) {
    // Stored before the updater is created, because the version selects the block of the resource
    // information to use.
    GlobalData::get_Instance().set_Version(version);
    createGameConfigUpdater();
}

// ---- configuration and application update ----

void InitializedMgr::createGameConfigUpdater() {
    engine::GameObject* go = engine::GameObject::Create("GameConfigUpdater");
    GameConfigUpdater* updater = go->AddComponent<GameConfigUpdater>();
    // Added before loading starts, so that an end reported during LoadGameConfig itself is not
    // lost.
    updater->add_FinishUpdate(FinishResUpdateDelegate(this, &InitializedMgr::CheckVersionUpdate));
    updater->LoadGameConfig();
}

void InitializedMgr::CheckVersionUpdate() {
    auto& facade = VeskoPluginsUtils::get_getInstance();
    // The answer's handler is set before the question is put. Both install addresses come from the
    // resource information, so this step has to follow the configuration.
    facade.SetCheckUpdate(VeskoPluginsUtils::CheckUpdateHandler(this, &InitializedMgr::OnCheckVersionUpdate));
    facade.U3DCheckUpdate(GlobalData::iosClientInstallUrl, GlobalData::androidClientInstallUrl);
}

void InitializedMgr::OnCheckVersionUpdate(bool needUpdate) {
    if (needUpdate) {
        // The native side leads the player to the new application; the start-up ends here.
        engine::Debug::Log("InitializedMgr: a newer application is required");
        // Neither the plug-ins nor the resource check are started on this path, so "Login" is not
        // loaded.
        return;
    }
    // Comes first because the next call may load "Login" at once, and the ids and debug mode in
    // GlobalConfig must be set by then.
    initVeskoPlugins();
    CreateBaseResVersion();
}

void InitializedMgr::initVeskoPlugins() {
    auto& facade = VeskoPluginsUtils::get_getInstance();
    // The setting arrives as text: "12" becomes 12, while "abc" is logged and becomes 0, so the
    // start-up goes on either way.
    if (std::optional<int32_t> id = ParseInt32(GlobalData::gameId)) {
        GlobalConfig::GAME_ID = *id;
    } else {
        engine::Debug::LogError("InitializedMgr: the game id \"" + GlobalData::gameId +
                                "\" is not a whole number; 0 is used");
        GlobalConfig::GAME_ID = 0;
    }
    GlobalConfig::CHANNEL_ID = GlobalData::channelId;

    std::string registerAddress;
    bool debug = false;
    const auto* infos = XmlFile::Instance().get_ResourceInfoMap();
    // A table that was never downloaded and a table without the key both end as a null entry and
    // share the branch below.
    const ResourceInfo* entry = infos ? infos->Find(kRegisterServerUrl) : nullptr;
    if (!entry) {
        engine::Debug::LogError(std::string("InitializedMgr: the resource information has no \"") + kRegisterServerUrl +
                                "\"; debug mode off, no registration server");
    } else {
        registerAddress = entry->infoValue;
        // ReadTruth ignores case, whereas InitResouceInfo demands exactly "true" for
        // GlobalData::debug: "True" switches debug mode on here but not there.
        if (std::optional<bool> truth = ReadTruth(entry->debugMode)) {
            debug = *truth;
        } else {
            engine::Debug::LogError(std::string("InitializedMgr: DebugMode of \"") + kRegisterServerUrl + "\" is \"" +
                                    entry->debugMode + "\", not true or false; debug mode off");
        }
    }
    // Must be set before AnySDKIOSInit at the end of this method, which reads it back from
    // GlobalConfig.
    GlobalConfig::DEBUG_MODEL = debug;

    facade.U3DInitMsgPush();
    facade.U3DSetDebugModel(debug);
    // Skipped only when the entry is missing; an entry with an empty value still passes that empty
    // address on.
    if (entry) facade.U3DInitRegisterServerAddress(registerAddress);
    DataCollectionManager::Instance().DataCollectionInit(0, "", "", "");
    facade.U3DRegisterWeChat(GlobalData::wxiOSId);
    facade.U3DWeChatCheck();
    // Runs alongside the start-up: the calls below do not wait for the token, which may come much
    // later or not at all.
    StartCoroutine(SetIphoneToken());
    facade.AnySdkInit();
    facade.AnySDKIOSInit(GlobalData::channelAppId, GlobalData::channelAppKey, GlobalData::gameId,
                         GlobalData::channelId, GlobalConfig::DEBUG_MODEL);
}

engine::Coroutine InitializedMgr::SetIphoneToken() {
    using engine::RemoteNotificationType;
    engine::NotificationServices::RegisterForRemoteNotificationTypes(
        RemoteNotificationType::Badge | RemoteNotificationType::Sound | RemoteNotificationType::Alert);
    while (true) {
        // Waiting at the top of the loop gives control back to the engine on each pass; without it
        // the loop would block the main thread until a token came. There is no limit on the number
        // of tries.
        co_await engine::WaitForSeconds(kTokenPollSeconds);
        std::optional<std::vector<uint8_t>> token = engine::NotificationServices::deviceToken();
        if (!token) continue;
        static constexpr char kHex[] = "0123456789ABCDEF";
        std::string text;
        text.reserve(token->size() * 2);
        for (uint8_t b : *token) {
            // The high half goes first, so the byte 0x3F is written as "3F" and 0x0A as "0A". A
            // byte always takes two characters, which is what the reserve above counts on.
            text.push_back(kHex[b >> 4]);
            text.push_back(kHex[b & 0x0F]);
        }
        // Stored only when complete, so readers find either the earlier value or the whole token,
        // never a part of it.
        GlobalData::get_Instance().DeviceToken = std::move(text);
        co_return;
    }
}

// ---- resource update ----

void InitializedMgr::CreateBaseResVersion() {
    // The switch comes from the key "ActionResourceUpdata". When it is off, no updater is created
    // and the game starts directly.
    if (!COMMDEF::IS_RES_UPDATER) {
        StartGame({});
        return;
    }
    engine::GameObject* go = engine::GameObject::Create("BaseResUpdater");
    ResourcesUpdater* updater = go->AddComponent<ResourcesUpdater>();
    // Kept for the later callbacks, which ask for the updater again. A retry comes back through
    // this method, and its new updater then replaces the old one here.
    bUpdater = updater;
    updater->SetResServerUrl(GlobalData::get_Instance().versionUpdateUrl);
    // The handlers and the address have to be in place before PrepareResource, which may report
    // success or failure from then on.
    updater->PrepareResourceEvent += UpdateStateDelegate(this, &InitializedMgr::CheckBaseResUpdate);
    updater->UpdateErrorEvent = UpdateErrorDelegate(this, &InitializedMgr::BaseResUpdateError);
    updater->PrepareResource();
}

void InitializedMgr::CheckBaseResUpdate() {
    ResourcesUpdater* updater = bUpdater.get();
    // The updater lives on its own object and can be destroyed between the callbacks, so the
    // handle is tested anew instead of being trusted.
    if (!updater) {
        engine::Debug::LogError("InitializedMgr: the resource updater is gone before its check");
        return;
    }
    // The second stage is bound only now, after the preparation has finished, and again before the
    // call that can trigger it.
    updater->CheckUpdateEvent += CheckUpdateDelegate(this, &InitializedMgr::StartBaseResUpdate);
    updater->CheckUpdater();
}

void InitializedMgr::StartBaseResUpdate(bool needUpdate) {
    if (!needUpdate) {
        // With nothing to download the updater has no more work, and the start-up moves straight
        // to the scene.
        StartGame({});
        return;
    }
    if (ResourcesUpdater* updater = bUpdater.get()) {
        updater->StartUpdate();
    } else {
        engine::Debug::LogError("InitializedMgr: the resource updater is gone before its download");
    }
}

void InitializedMgr::BaseResUpdateError(const std::string& error) {
    // The error is shown as it was received, while "Retry" is a key that ShowStartupDialog turns
    // into the button's text.
    ShowStartupDialog(error, "Retry", &InitializedMgr::BaseResUpdateErrorRetry);
}

void InitializedMgr::BaseResUpdateErrorRetry(std::any) {
    // Starts again from the switch and a new updater instead of resuming the failed one.
    CreateBaseResVersion();
}

void InitializedMgr::StartGame(const std::vector<std::any>&) {
    // The argument list is not used; both callers in this file pass an empty one.
    LoadingMgr::Instance()->Load("Login", true);
}

void InitializedMgr::ShowStartupDialog(const std::string& text, std::string_view captionKey,
                                       void (InitializedMgr::*handler)(std::any)) {
    UIMgr* ui = UIMgr::Instance();
    // Without a UI root the text goes to the log alone and the handler is not called, so the step
    // it would repeat does not run again from here.
    if (!ui) {
        engine::Debug::LogError("InitializedMgr: no UI root for the dialog \"" + text + "\"");
        return;
    }
    // Only the caption is looked up here. Callers hand over the finished text, which is why the
    // SDK error fetches its wording itself.
    ui->ShowDialog(text, UIMgr::PromptHandler(this, handler), XmlFile::Instance().GetAwakeText(captionKey), true,
                   kDialogDepth);
}

}  // namespace game
