#pragma once
// CampaignUIPanel: the campaign map (prefab "CampaignUIPanel"): one picture per gate slot, the
// current gate with its arrow and the only live collider, the cleared gates broken, one chest
// per gate that has a chest bag (named gate + "_0" preview, "_2" takeable, "_1" taken), the
// resets left and the shop, rules, reset and close buttons. Redrawn whole by InitData after the
// opening, the query reply and the reset reply. Main thread only.
#include <cstdint>
#include <any>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace game {


class CampaignUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "CampaignUIPanel";
    static constexpr const char* kAtlas = "StoneActivityAtlas";
    static constexpr const char* kAtlasGray = "StoneActivityAtlasGray";

    // The open campaign map, or nullptr.
    static CampaignUIPanel* instance();

    // Opens the map as every opener does (activity entry, task shortcut, the city after a gate
    // fight): widgets looked up, then drawn from the cached state, or the campaign query sent
    // when nothing is cached (its reply draws the map). Null when the panel did not open.
    static CampaignUIPanel* OpenAndInit(bool effect);

    // Looks up the widgets under "RealPanel/Info" and binds the buttons (once).
    void InitComponent();
    // Draws gates, chests and the resets text from CampaignData's cached state.
    void InitData();
    // Shows the chest tapped last as taken (sprite "bag_2", collider off).
    void SetChestsStatus();

    // ---- handlers (each gets the tapped object) ----
    void OnCloseHandler(engine::GameObject* go);
    void OnOpenRule(engine::GameObject* go);
    void OnResetHandler(engine::GameObject* go);
    void OnExchangeHandler(engine::GameObject* go);
    void RestCampaign(std::any param);
    void OnClickHandler(engine::GameObject* go);
    void OnTakeHandler(engine::GameObject* go);

    void Awake() override;
    void Start() override {}
    void OnDestroy() override;

    bool isInitComponent = false;
    engine::Ref<engine::GameObject> labelNum, gatePrefab;
    engine::Ref<engine::Transform> gateParent, prizeParent, selectPrizeTran;
    engine::Ref<engine::GameObject> btnClose, btnQue, btnReset, btnExchange;

private:
    void Bind(engine::GameObject* button, void (CampaignUIPanel::*handler)(engine::GameObject*), bool on);
};

}  // namespace game
