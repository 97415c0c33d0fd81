#pragma once
// NetworkTimeManager: the fight server's clock during a real-time fight. It lives on the object
// "MessageReceiver" beside the message receivers. While running it asks the fight server for
// its time (0xFC13, head only) every `period` seconds of frame time, measures each answer's
// round trip from the latest request, keeps the mean of the last `averagePingCount` round trips
// and estimates the server time now (NetworkTime, milliseconds) from the latest answer and the
// frame clock. Remote units, the fight's reconnection and the ping read-out use it.
//
//   Init()   a fight begins: fresh ring of round trips, 0xFC14 handled here, requests on
//   Stop()   the fight ends: no more requests; answers still in flight are applied
//
// Times: frame time is engine::Time::time() (game time at the frame's start), in seconds.
// Requests do not wait for answers and nothing times out; an answer to an older request is
// measured from the newest one. NetworkTime steps at each answer and is never smoothed.
// Main thread only (the answer arrives through the dispatcher's per-frame delivery).
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "net/MessageBody.h"
#include "platform/engine/Behaviour.h"

namespace engine {
class ScreenText;
}

namespace game {

class NetworkTimeManager final : public engine::Behaviour {
public:
    static constexpr int32_t SERVER_TIME_SYNC_REQ = 0xFC13;
    static constexpr int32_t SERVER_TIME_SYNC_RESP = 0xFC14;

    // The component set by the latest Awake; null once it is destroyed.
    static NetworkTimeManager* Instance();

    // Starts the clock for a fight (see the top). Keeps lastRequestTime, so a fight that follows
    // an interrupted one sends its first request when the rest of that period has passed; the
    // average and the last estimate stay until the first new answer.
    void Init();
    // Stops sending requests; the reply handler stays registered.
    void Stop();
    bool IsRunning() const { return running; }

    // Estimated server time now, in milliseconds: lastServerTime + (now - lastLocalTime) * 1000.
    // Before any answer it is the frame time in milliseconds.
    double NetworkTime() const;
    // Mean round trip of the last answers, in milliseconds.
    double AveragePing() const { return averagePing; }

    // The reply handler of 0xFC14: Synchronize with the record's serverTime.
    void OnTimeSyncResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> args);
    // An answer with the server time in milliseconds: the round trip since the last request
    // joins the mean, and the server time now is the answer plus half the mean.
    void Synchronize(int64_t timeValue);
    // Puts one round trip (ms) into the ring and recomputes the mean of its filled entries.
    void CalculateAveragePing(double ping);

    // The round-trip read-out ("delay"), or null.
    engine::ScreenText* gui() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    float period = 3.0f;  // seconds between two requests
    int32_t averagePingCount = 10;

private:
    float lastRequestTime = std::numeric_limits<float>::max();  // so the first update sends
    float timeBeforeSync = 0.0f;  // frame time of the last request
    double lastServerTime = 0.0;  // estimated server time (ms) at the last answer
    double lastLocalTime = 0.0;   // frame time of the last answer
    bool running = false;
    double averagePing = 0.0;
    std::vector<double> pingValues;
    int32_t pingCount = 0;
    int32_t pingValueIndex = 0;
    engine::Ref<engine::ScreenText> gui_;
};

}  // namespace game
