/*
 * Timings live in a map from type to start reading: StartCollect writes an entry, SubmitCollect
 * turns it into an elapsed time, and RemoveType or a clear drops it. Timed submissions and the
 * resource-load result meet in SubmitToServer, which holds the isInit check and picks the facade
 * call for the type. Two of the timed types and the load result can also send a custom event.
 */
#include "bridge/DataCollectionManager.h"

#include <limits>

#include "bridge/VeskoPluginsUtils.h"
#include "model/RoleData.h"
#include "net/GlobalConfig.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "startup/GlobalData.h"

namespace game {

void DataCollectionManager::init() {
    engine::Debug::Log("DataCollectionManager init()");
    // Starts marked before this call are lost here, so a timing has to start after init() to be
    // submitted later.
    dic.clear();
    isInit = true;
}

void DataCollectionManager::DataCollectionInit(int32_t serverId, const std::string& serverIp,
                                               const std::string& account, const std::string& roleName) {
    // Returning here also skips the StartCollect below, so an early call leaves no DIS_CONNECT
    // start behind.
    if (!isInit) return;
    engine::Debug::Log("DataCollection serverId:" + std::to_string(serverId) + ", serverIp=" + serverIp +
                       ", account=" + account + ", roleName" + roleName);
    VeskoPluginsUtils::get_getInstance().U3DDataCollectionInit(GlobalConfig::GAME_ID, serverId, serverIp, account,
                                                               roleName, GlobalConfig::CHANNEL_ID,
                                                               GlobalConfig::DEBUG_MODEL);
    StartCollect(DataCollectType::DIS_CONNECT);
}

void DataCollectionManager::StartCollect(DataCollectType type) {
    dic[type] = GlobalData::LocalMilliseconds();
}

void DataCollectionManager::SubmitCollect(DataCollectType type) {
    auto found = dic.find(type);
    if (found == dic.end()) return;
    // Both readings are milliseconds of the same clock; the difference of two clock readings
    // cannot overflow 64 bits, only the kit's 32-bit count.
    int64_t elapsed = GlobalData::LocalMilliseconds() - found->second;
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    // Clamping comes before the cast, so a long timing cannot wrap to a negative count: 30 days
    // are 2,592,000,000 ms and go out as 2,147,483,647. A clock set back gives a negative
    // interval, which is passed on as it is.
    int32_t interval = static_cast<int32_t>(elapsed > kMax ? kMax : (elapsed < kMin ? kMin : elapsed));
    SubmitToServer(type, interval, false);
}

void DataCollectionManager::RemoveType(DataCollectType type) {
    dic.erase(type);
}

void DataCollectionManager::ResourceLoadComp(bool isSucc) {
    SubmitToServer(DataCollectType::RESOURCE_LOAD, 0, isSucc);
}

void DataCollectionManager::CustomEvent(const std::string& eventID) {
    VeskoPluginsUtils::get_getInstance().U3DCustomEvent(eventID, GlobalData::channelId,
                                                        RoleData::Instance().get_accoutName(), GlobalData::gameId,
                                                        GlobalData::get_Instance().get_ScreenResolution());
}

void DataCollectionManager::SubmitToServer(DataCollectType type, int32_t intervalTime, bool isSucc) {
    // SubmitCollect and ResourceLoadComp rely on this check and make none themselves.
    if (!isInit) return;
    auto& facade = VeskoPluginsUtils::get_getInstance();
    switch (type) {
        case DataCollectType::CREATE_ROLE:
            facade.U3DCollectCreateRole(intervalTime);
            CustomEvent("1");
            return;
        case DataCollectType::LOGIN:
            facade.U3DCollectLogin(intervalTime);
            CustomEvent("5");
            return;
        case DataCollectType::DIS_CONNECT:
            facade.U3DCollectOffLine(intervalTime);
            return;
        case DataCollectType::RESOURCE_LOAD:
            facade.U3DCollectLoadResource(isSucc);
            // The key must keep this spelling to match the stored preference. The event depends on
            // that value alone, not on isSucc.
            if (engine::PlayerPrefs::GetInt("frist") == 1) CustomEvent("4");
            return;
        case DataCollectType::GAME_END:
            facade.U3DLoginOut(0, intervalTime);
            return;
        // INIT has no case of its own, so it ends here and logs "not find type:0".
        default:
            engine::Debug::Log("not find type:" + std::to_string(static_cast<int32_t>(type)));
            return;
    }
}

void DataCollectionManager::Reset() {
    dic.clear();
    isInit = false;
}

}  // namespace game
