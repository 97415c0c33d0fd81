#pragma once
// ReconnectingPanel: the network wait indicator (panel "ReconnectingPanel"), opened and closed
// by NetDelayMgr around requests that wait for a reply. It stays invisible for `delayTime`
// seconds (game time), then shows its indicator "Loading"; when `autoCloseTime` is above 0.1 it
// gives up that many seconds later: it reports "Send data to gameserver time out" on the game
// connection and, in a real-time PVP battle, "Send data to pvpfightserver time out" on the fight
// connection, then closes itself. Closing it earlier ends the wait. Re-opening it while open
// only brings it to the front; its timers go on.
//
// Children: "Loading" (the visible part), "Loading/bg_2" (UILabel, the indicator's text).
// Prefab properties: "delayTime" (1.0), "autoCloseTime" (15.0).
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UILabel;
}

namespace game {

class ReconnectingPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "ReconnectingPanel";
    static constexpr std::string_view kGameServerTimeOut = "Send data to gameserver time out";
    static constexpr std::string_view kPvpFightServerTimeOut = "Send data to pvpfightserver time out";

    // Where the give-up reports its time-outs. The network client installs them (the error path
    // of its game and fight connections); unset hooks report nothing.
    static std::function<void(std::string_view message)> reportGameSocketError;
    static std::function<void(std::string_view message)> reportFightSocketError;
    // Whether a real-time PVP battle is running (the fight connection is told only then).
    static std::function<bool()> isPvpBattleRunning;

    engine::Ref<engine::Transform> m_Transform;
    engine::Ref<widgets::UILabel> m_Text;
    engine::Ref<engine::GameObject> realPanel;
    float delayTime = 1.0f;        // seconds before the indicator shows
    float curProgressTime = 0.0f;  // seconds since opening (until the indicator shows)
    float autoCloseTime = 15.0f;   // seconds from showing to giving up; 0.1 or less: never

    // The indicator's text.
    void SetText(std::string_view text);

    void Deserialize(const engine::Properties& properties) override;
    void OnCloned(const engine::CloneContext& context) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ActiveLoadingTexture();
    engine::Coroutine AutoClose(float seconds);
};

}  // namespace game
