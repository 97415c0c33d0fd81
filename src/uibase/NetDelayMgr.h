#pragma once
// NetDelayMgr: shows and hides the network wait panel "ReconnectingPanel" around requests that
// wait for a reply. Senders open it before sending, reply handlers close it before anything
// else. There is no counting: every open shows the one panel (an open panel is only brought to
// the front) and the first close hides it, however many requests are still pending; the
// panel's own give-up is the last resort. Without a panel manager (no UI root in the scene)
// both do nothing. Main thread only.
namespace game {

class NetDelayMgr {
public:
    static NetDelayMgr& Instance();

    // Opens the wait panel with its own timing (indicator after 1 s, give-up 15 s later).
    void OpenLoadingUI();
    // Opens the wait panel, then sets its delay before the indicator shows and its give-up time
    // (0.1 or less: never gives up). Reconnection uses 0 and 0.
    void OpenLoadingUI(float delayTime, float autoCloseTime);
    // Closes the wait panel.
    void CloseLoadingUI();
};

}  // namespace game
