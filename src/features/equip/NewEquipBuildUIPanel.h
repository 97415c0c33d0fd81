#pragma once
// NewEquipBuildUIPanel: the forge screen (panel "NewEquipBuildUIPanel"). Its left side is the
// list of pieces to work on: an instance of the list template "RealPanel/EquipLeftUI/
// EquipListPanel" named "LeftUiGrid" under "RealPanel/EquipLeftUI", one entry per piece as its
// children in list order. So far the open screen, its left-list widgets and the list's first
// entry, which the tutorial points at; building the list and the pages are the forge's own.
#include "platform/engine/Behaviour.h"

namespace game {

class NewEquipBuildUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "NewEquipBuildUIPanel";
    static constexpr const char* kListName = "LeftUiGrid";

    // The open forge, or nullptr.
    static NewEquipBuildUIPanel* get_Instance();

    engine::Ref<engine::Transform> mEquipLeftUI;      // parent of the list
    engine::Ref<engine::GameObject> mEquipListPanel;  // template of the list (a scroll view)
    engine::Ref<engine::GameObject> mEquipListPanelEx;  // the list now shown, or none

    // The first entry of the left list; nullptr when no list is shown or it is empty.
    engine::GameObject* GetFirstChildInLeftEquipGrid();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
