#pragma once
// CampaignUIPanel: the campaign screen. So far what the campaign messages need of it: filled
// from the cached campaign reply (resets left, the current gate, each gate's chest), the
// chest the player picked shown as taken, and its reset and chest requests; its art comes
// with the screen. Main thread only.
#include <cstdint>
#include <map>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace game {

class CampaignUIPanel : public engine::Behaviour {
public:
    // The open campaign screen, or nullptr.
    static CampaignUIPanel* instance();

    // Opens the campaign map as every opener does (activity tile, task shortcut, return from a
    // campaign fight): opened with or without the opening effect, its widgets looked up, then
    // filled from the cached reply, or the campaign query sent when nothing is cached (its reply
    // fills the map). Null when the panel did not open.
    static CampaignUIPanel* OpenAndInit(bool effect);

    // Looks up the map's widgets under "RealPanel/Info" (each optional until the map's art comes).
    void InitComponent();

    // Fills the screen from CampaignData's cached reply (nothing shown without one): resets
    // left = VIP function 18's allowance minus resetNum, the current gate, the chests by
    // isGetPrize.
    void InitData();
    // Shows the chest picked last (OnTakeHandler) as taken.
    void SetChestsStatus();
    // The reset button and a gate's chest.
    void RestCampaign();
    void OnTakeHandler(int32_t battleNo);

    void Awake() override;
    void OnDestroy() override;

    int32_t resetsLeft = 0;
    int32_t currentGate = 0;
    std::map<int32_t, bool> chestTaken;  // gate number -> chest shown as taken
    int32_t selectedChest = 0;
    int32_t fillCount = 0;  // InitData runs
    bool isInitComponent = false;
    engine::Ref<engine::GameObject> labelNum, gatePrefab, gateParent, prizeParent;
    engine::Ref<engine::GameObject> btnClose, btnQue, btnReset, btnExchange;
};

}  // namespace game
