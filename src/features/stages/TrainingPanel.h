#pragma once
// TrainingPanel: the training screen, so far what the training fight's road needs of it: the
// open screen (Instance()), the flag of a start under way (cleared when the server refuses it)
// and the start of a training fight for a level with the current training formation.
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace game {

class TrainingPanel : public engine::Behaviour {
public:
    // The open training screen, or null.
    static TrainingPanel* Instance();

    // The screen's initialiser, run by its openers right after opening (counted: the screen
    // draws nothing of its own yet).
    void Init() { ++initCount_; }
    int initCount() const { return initCount_; }

    void Awake() override;
    void OnDestroy() override;

    // Sends the start (0xAA01: fight type 4, isFight 1, the level as text) with one line per
    // filled slot of the current training formation.
    bool Go2ActivityFight(int32_t level);

    bool m_IsEnteringFight = false;

private:
    int initCount_ = 0;
};

}  // namespace game
