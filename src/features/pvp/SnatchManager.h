#pragma once
// SnatchManager: the safe-mode count-down behind the snatch screen, fed by the safe-mode and
// snatch-info replies. Main thread only.
#include "features/pvp/SafeModeCountDown.h"
#include "platform/engine/Behaviour.h"

namespace game {

class SafeModeResp;
class QuerySnatchInfoResp;

class SnatchManager : public engine::Behaviour {
public:
    // The live count-down behaviour, or nullptr.
    static SnatchManager* Instance();

    // Keep the time left in whole seconds; run the count-down with at least 1000 ms left.
    // The safe-mode reply stops it otherwise.
    void GetSaveModeResp(const SafeModeResp& resp);
    void GetSnatchInfoResp(const QuerySnatchInfoResp& resp);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    SafeModeCountDown countDown;
};

}  // namespace game
