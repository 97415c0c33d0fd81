#pragma once
// LoginQueuePanel: the log-in queue panel (prefab "LoginQueuePanel"). So far what the queue
// replies drive: the position shown, the end of the wait, and leaving the queue.
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class LoginQueueResp;

class LoginQueuePanel : public engine::Behaviour {
public:
    // The open queue panel, or nullptr.
    static LoginQueuePanel* Instance();

    // Shows the reply's index as the position ("Index" label); when its flag is not 0 the wait
    // is over: polling stops and the wait indicator opens until the log-in goes on.
    void UpdateInfo(const std::shared_ptr<LoginQueueResp>& resp);
    // The log-in screen leaves the queue state and the panel closes.
    void QuitQueue(engine::GameObject* go);

    bool isPolling() const { return polling_; }

    void Awake() override;
    void OnDestroy() override;

private:
    bool polling_ = true;
};

}  // namespace game
