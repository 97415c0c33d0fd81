#pragma once
// DataCollectionManager: the game-side timings of the statistics kit. A caller marks the start of
// a timing (StartCollect); a later caller submits it (SubmitCollect) and the manager sends the
// elapsed milliseconds to the kit through the bridge facade, for some types followed by a custom
// event. Nothing is sent before init (the publisher's SDK is not ready); starts are kept anyway.
// Start times are read from GlobalData's local clock, so tests drive them. Main thread only.
#include <cstdint>
#include <map>
#include <string>

#include "core/Singleton.h"

namespace game {

enum class DataCollectType : int32_t {
    INIT = 0,
    CREATE_ROLE = 1,
    LOGIN = 2,
    DIS_CONNECT = 3,  // time spent away: in the background or disconnected
    RESOURCE_LOAD = 4,
    GAME_END = 5,
};

class DataCollectionManager : public Singleton<DataCollectionManager> {
public:
    // Local time in milliseconds (GlobalData::LocalMilliseconds).
    using LocalTime = int64_t;

    // Logs, forgets every start and enables sending.
    void init();
    // Tells the kit the session's server, account and role (only after init), then starts the
    // DIS_CONNECT timing.
    void DataCollectionInit(int32_t serverId, const std::string& serverIp, const std::string& account,
                            const std::string& roleName);
    // Stores the current local time as the start of the type's timing; a running timing of
    // that type restarts.
    void StartCollect(DataCollectType type);
    // Sends the milliseconds since the type's start (saturated to 32 bits); nothing without a
    // start. The start stays: a second submission measures from the same start.
    void SubmitCollect(DataCollectType type);
    // Forgets the type's start, so a later submission sends nothing.
    void RemoveType(DataCollectType type);
    // The tables' load result (no duration).
    void ResourceLoadComp(bool isSucc);
    // The kit call of the type (and its custom event); nothing before init; an unknown type is
    // logged and sends nothing.
    void SubmitToServer(DataCollectType type, int32_t intervalTime, bool isSucc);

    // Back to the first-use state (tests, a new run).
    void Reset();

    std::map<DataCollectType, LocalTime> dic;  // start of each running timing
    bool isInit = false;

private:
    void CustomEvent(const std::string& eventID);
};

}  // namespace game
