#pragma once
// GemPanel: the gem screen (panel "GemPanel"). So far the bag changes and the gem replies it is
// handed (the item numbers, the piece's id, recorded).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class BagItemRe;
class EquipInfoRe;

class GemPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "GemPanel";

    // The open screen, or nullptr.
    static GemPanel* Instance();

    // What the screen was asked to do, in order ("Name(arguments)"): it is not drawn yet.
    std::vector<std::string> calls;

    void RefreshCGemGrid(const BagItemRe& item);
    void RefreshMGemGrid(const BagItemRe& item);
    // A gem set into or taken out of a seat of that piece; gems composed.
    void RefreshHeroEquip(const EquipInfoRe& equipInfo);
    void ComposeSuccess();
    // The hero and the equipment slot type the screen preselects.
    void SetDefaultMosaicEquip(int32_t heroId, int32_t equipType) {
        defaultHeroId = heroId;
        defaultEquipType = equipType;
        calls.push_back("SetDefaultMosaicEquip(" + std::to_string(heroId) + "," + std::to_string(equipType) + ")");
    }
    int32_t defaultHeroId = 0, defaultEquipType = 0;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
