#pragma once
// UserGuide: the scene's tutorial state. For now the progress the other features ask about:
// whether a tutorial step still has to be shown. `Instance` is the live object, else null.
#include <cstdint>
#include <set>

#include "platform/engine/Behaviour.h"

namespace game {

class UserGuide : public engine::Behaviour {
public:
    enum class STEP : int32_t {
        Finish_FirstFightWin = 4,
        SSS_UserGuideEnd = 44,
    };

    static UserGuide* get_Instance();
    static UserGuide* Instance() { return get_Instance(); }

    // False while the tutorial is off or its progress is not loaded; true when the step lies
    // beyond the known progress or is not done.
    bool NeedShowOut(STEP step) const;
    // Forgets the progress (not loaded again until the next progress reply).
    void ResetUserGuide();

    // The progress as the tutorial progress reply gives it.
    void SetProgress(int32_t lastStep, std::set<int32_t> doneSteps);
    bool isUserGuideOn = true;
    // A function-unlock guide check is pending (the battle root leaves its Init to the tutorial).
    bool needCheckFunctionGuide = false;

    void Awake() override;
    void OnDestroy() override;

private:
    bool loaded_ = false;
    int32_t lastStep_ = 0;
    std::set<int32_t> doneSteps_;
};

}  // namespace game
