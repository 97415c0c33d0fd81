#pragma once
// BaseActivity: the base of the activity pages (the time-limited window's pages and the
// standing-activity pages). Enter builds the page once (Init) and shows it; Exit hides it.
// Main thread only.
#include "platform/engine/Behaviour.h"

namespace game {

class BaseActivity : public engine::Behaviour {
public:
    virtual void Enter();
    virtual void Exit();
    virtual void Init();

    bool hasInit() const { return m_bHasInit; }

protected:
    bool m_bHasInit = false;
};

}  // namespace game
