#pragma once
// EquipMeltingUIPanel: the melting and recasting screen (panel "EquipMeltingUIPanel"), and
// MeltAndRecastSucUIPanel, the panel "MeltAndRecastSucUIPanel" that lists what a melt or a
// recast gave. Not drawn yet: what the melting reply hands them is recorded.
#include <cstdint>
#include <string>

#include "net/records/EquipRecords.h"
#include "platform/engine/Behaviour.h"

namespace game {

class EquipMeltingUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "EquipMeltingUIPanel";

    // The open screen, or nullptr.
    static EquipMeltingUIPanel* get_Instance();

    // A melt or recast succeeded: the yields and the recast piece ("" after a melt), as the
    // reply gave them.
    void ReceiveMelting(const std::string& resolveItems, const std::string& resetEquipInfo);
    int32_t meltingsReceived = 0;
    // The bag changed: the counts of what melting needs redrawn (counted).
    void ReSetBlackNum() { ++blackNumResets; }
    int32_t blackNumResets = 0;
    std::string lastResolveItems, lastResetEquipInfo;

    void Awake() override;
    void OnDestroy() override;
};

class MeltAndRecastSucUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "MeltAndRecastSucUIPanel";

    // The yields of a melt or of a recast (`kind`), as the reply gave them.
    void GreateItemList(const std::string& resolveItems, EquipMeltingType kind);
    std::string shownItems;
    EquipMeltingType shownKind = EquipMeltingType::Melting;
};

}  // namespace game
