#pragma once
// AdCollectKit: the ad-tracking beacons. Each is one asynchronous form post of the single field
// "data", the device's facts and the caller's values joined with "|" (empty values keep their
// place), to the setting "adTrackingHost" + "/_resume.gif" (game start), "/_pause.gif" (game
// end) or "/_event.gif" (a custom event). The reply's length and a failure are only logged;
// nothing is retried or reported. Main thread.
#include <string>

#include "bridge/native/VeskoKit.h"

namespace sdk {

class AdCollectKit : public game::native::AdCollectKit {
public:
    static constexpr const char* kStartPath = "/_resume.gif";
    static constexpr const char* kEndPath = "/_pause.gif";
    static constexpr const char* kEventPath = "/_event.gif";

    void gameStart(const std::string& channel, const std::string& account,
                   const std::string& gameId) override;
    void gameEnd(const std::string& channel, const std::string& account, const std::string& gameId) override;
    void customEvent(const std::string& eventId, const std::string& channel, const std::string& account,
                     const std::string& gameId) override;

    // The "data" texts: nine fields for start and end, eleven for an event.
    static std::string SessionData(const std::string& channel, const std::string& account,
                                   const std::string& gameId);
    static std::string EventData(const std::string& eventId, const std::string& channel,
                                 const std::string& account, const std::string& gameId);
    // The main screen's size in pixels, "%.f*%.f".
    static std::string ScreenResolution();
};

}  // namespace sdk
