#pragma once
// LoginQueuePanel: the queue window of a full game server (panel "LoginQueuePanel") over the
// log-in screen. It shows the chosen server's name, the position in the queue and the time
// waited, asks the server for the position every 3 s, and leaves the queue by its button. A
// reply whose flag is set ends the wait: the polling and the clock stop and the network wait
// indicator shows until the game server goes on with the log-in. Main thread.
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace widgets {
class UIEventListener;
class UILabel;
}  // namespace widgets

namespace game {

class LoginQueueResp;

class LoginQueuePanel : public engine::Behaviour {
public:
    static constexpr int QUERY_INTE_TIME = 3;  // seconds between two queue queries

    // The open window; set in Awake, cleared in OnDestroy.
    static LoginQueuePanel* Instance();

    engine::Ref<widgets::UILabel> serverName;  // "Info/Server"
    engine::Ref<widgets::UILabel> queuePos;    // "Info/Pos"
    engine::Ref<widgets::UILabel> waitTime;    // "Info/Time"
    engine::Ref<widgets::UIEventListener> btnQuit;  // "Info/BtnQuit"
    int timeClock = 0;  // seconds waited

    // Shows a queue reply; the first call sets the window up and starts the clock and polling.
    void UpdateInfo(const LoginQueueResp& reply);
    // Leaves the queue (the log-in screen disconnects and shows its account info) and closes the
    // window; also the leave button's click handler.
    static void QuitQueue(engine::GameObject* button);
    void TimeClock();
    void QueryLoginQueue();
    void FindChildObjs();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
