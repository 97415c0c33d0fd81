#pragma once
// LoginUIPanel: the log-in panel of the log-in scene. So far only what the launcher hand-over
// (StrUtil::ReciveCommandLine) writes: the two validation values the log-in sends on to the
// server that checks them. They are credentials: never log them.
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace game {

class LoginUIPanel : public engine::Behaviour {
public:
    // The panel of the log-in scene; empty when none is alive.
    static engine::Ref<LoginUIPanel> get_Instance();

    std::string mAccountValidate;  // account validation value of a launcher hand-over
    std::string mValidate;         // validation value of the hand-over

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
