#pragma once
// NewEquipBuildUIPanel: the forge screen (panel "NewEquipBuildUIPanel"). Its left side is the
// list of pieces to work on: an instance of the list template "RealPanel/EquipLeftUI/
// EquipListPanel" named "LeftUiGrid" under "RealPanel/EquipLeftUI", one entry per piece as its
// children in list order. So far the open screen, its left-list widgets and the list's first
// entry, which the tutorial points at; building the list and the pages are the forge's own.
// The strengthen and refine pages are not built yet: what the equipment replies hand them is
// recorded (EquipStrengSucess, EquipRefSucess), and the silver they last showed as a cost is
// mStrOrRefNeedSilver.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class EquipInfoRe;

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

    // The silver cost the strengthen or refine page showed last (0 before either showed one).
    int32_t mStrOrRefNeedSilver = 0;

    // The piece the strengthen page was asked to show (SetStrEquipInfo); not drawn yet.
    std::shared_ptr<EquipInfoRe> strEquipInfo;
    void SetStrEquipInfo(std::shared_ptr<EquipInfoRe> equipInfoRe) { strEquipInfo = std::move(equipInfoRe); }

    // What the last strengthen (one-key or not) and the last refine reply gave the pages.
    struct Strengthened {
        int32_t equipId = 0, equipFightValue = 0;
        int16_t equipLevel = 0;
        int32_t exp = 0;
        bool oneKey = false;
    };
    struct Refined {
        int32_t refineLevel = 0, equipFightValue = 0;
    };
    std::optional<Strengthened> lastStrengthened;
    std::optional<Refined> lastRefined;

    // A strengthen of piece `equipId` succeeded: its new fight value, level and experience.
    void EquipStrengSucess(int32_t equipId, int32_t equipFightValue, int16_t equipLevel, int32_t exp, bool oneKey);
    // A refine of the piece on the refine page succeeded.
    void EquipRefSucess(int32_t refineLevel, int32_t equipFightValue);

    // The pieces the left list offers: the main hero's worn pieces, then the bag's.
    std::vector<std::shared_ptr<EquipInfoRe>> GetEquipList() const;
    // The left list rebuilt from `list`, the page of the chosen piece and the gem counts
    // refreshed: not drawn yet, counted (and the list's length kept).
    void CreateEquipList(const std::vector<std::shared_ptr<EquipInfoRe>>& list) {
        ++equipListsCreated;
        equipListLength = static_cast<int32_t>(list.size());
    }
    void RefreshEquipInfo() { ++equipInfoRefreshes; }
    void RefreshGemItemInfo() { ++gemItemRefreshes; }
    int32_t equipListsCreated = 0, equipListLength = 0, equipInfoRefreshes = 0, gemItemRefreshes = 0;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
