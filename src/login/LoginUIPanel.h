#pragma once
// LoginUIPanel: the log-in panel of the log-in scene. So far what the launcher hand-over
// (StrUtil::ReciveCommandLine) writes (the two validation values the log-in sends on to the
// server that checks them), the remembered password the role scene takes over, and the log-in
// queue. The three are credentials or lead to them: never log them.
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace game {

class LoginQueueResp;

class LoginUIPanel : public engine::Behaviour {
public:
    // The panel of the log-in scene; empty when none is alive.
    static engine::Ref<LoginUIPanel> get_Instance();

    std::string mAccountValidate;  // account validation value of a launcher hand-over
    std::string mValidate;         // validation value of the hand-over
    std::string mPassWord;         // the password remembered for the account

    // The remembered log-in password of the account.
    const std::string& GetPassWord() const { return mPassWord; }
    // Enters the queue state, opens "LoginQueuePanel" and shows the reply in it.
    void StartLoginQueue(const std::shared_ptr<LoginQueueResp>& resp);
    // Leaves the queue state: back to the first log-in step (LoginOne), kick-out flag cleared.
    void QuitLoginQueue();
    bool isInLoginQueue() const { return inLoginQueue_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool inLoginQueue_ = false;
};

}  // namespace game
