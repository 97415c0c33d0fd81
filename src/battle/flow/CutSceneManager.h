#pragma once
// CutSceneManager: plays one cut scene (a sequence prefab of "CutSceneSequence") over the
// battle. While it plays the fight is paused, "FightPanel" is hidden and "CutSceneUIPanel" is
// open; its end (natural, or the panel's skip, which jumps the sequence past its end) closes the
// panels, shows every army and obstacle, resumes the fight and calls the caller's callback.
//
// With cut scenes switched off in the graphics settings the callback runs at once. A scene that
// cannot play (another is playing, or the sequence is missing) is logged and its callback runs
// at once too, with any fade it started removed: the stage start or the wave that waits on it
// must go on. Lazily made singleton that outlives battle scenes; main thread only.
#include <any>
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/kits/Sequencer.h"

namespace game {

class CutSceneManager {
public:
    using OnCutSceneEnd = std::function<void(const std::any& param)>;

    static CutSceneManager& Instance();

    void playCutScene(const std::string& cutSceneName, OnCutSceneEnd onCutSceneEnd, std::any param,
                      bool hideAllWarrior, bool hideAllObstacle, bool isCameraFade);
    // Ends the playing cut scene (its sequence's end report); nothing while none plays.
    void finished(kits::USSequencer* sequencer);

    // The playing sequence, or null.
    engine::Ref<kits::USSequencer> sequencer;

private:
    // Shows the HUD and armies (with a battle root), the obstacles, and resumes the fight.
    void Restore();

    OnCutSceneEnd onCutSceneEnd;
    std::any param;
};

}  // namespace game
