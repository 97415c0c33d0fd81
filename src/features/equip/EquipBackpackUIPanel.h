#pragma once
// EquipBackpackUIPanel: the pop-up (panel "EquipBackpackUIPanel") in which the player picks bag
// pieces for the melting slots. The opener sets `mAddMaxCount` and calls `CreateEquipList` with
// its mode and the entries already in its slots; the rows then appear one by one, 0.05 s apart
// by candidate index, each a copy of "EquipItem" under "Panel/Grid" named by its selection
// entry "index,equipId,equipNo". "SureButton" hands the choice (the slotted entries followed by
// the rows marked here) to the opener alone, once; "CloseButton" drops it. Main thread only.
//
// EquipMeltingOfBackpack is a row component the picker does not use.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/records/EquipRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIButton;
class UIGrid;
class UISprite;
}  // namespace widgets

namespace game {

struct EquipInfo;

class EquipBackpackUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "EquipBackpackUIPanel";
    static constexpr float kRowStep = 0.05f;  // seconds between rows, by candidate index

    using Piece = std::shared_ptr<EquipInfoRe>;
    using PieceList = std::vector<Piece>;

    void Awake() override;      // Initialization()
    void OnDestroy() override;  // the choice cleared unless the application is quitting
    // Binds the widgets and the buttons and loads the bag's pieces, sorted by Character.
    void Initialization();
    // The melting screen's order: lowest Character of the Equip row first.
    static void EquipSortByCharacter(PieceList& itemList);
    // Shared by both pickers: drops the pieces named in `chosen` ("i,id,no" entries) from `list`
    // and returns the pieces offered with their index in it: not `equipInfoMe` (may be null) nor,
    // when recasting, pieces of level and refine level 0.
    static std::vector<std::pair<Piece, int>> OfferedPieces(PieceList& list, const std::vector<std::string>& chosen,
                                                            const EquipInfoRe* equipInfoMe, EquipMeltingType type);
    // A row copied from `item` under `grid`, named "index,equipId,equipNo", active at scale one.
    static engine::GameObject* CopyRow(engine::Transform& item, engine::Transform& grid, const Piece& piece, int index);

    // Schedules the rows: pieces already in `addEquipList` are not offered, nor `equipInfoMe`
    // (may be null), nor, when recasting, pieces of level and refine level 0.
    void CreateEquipList(EquipMeltingType type, const std::vector<std::string>& addEquipList,
                         const EquipInfoRe* equipInfoMe);
    // One row after index × 0.05 s; a null piece schedules nothing.
    void CreateEquip(Piece equipInfoRe, int index);
    // A row's sprites: "Color" the refine badge from level 4 (else the template's), "GridBg"
    // the quality frame, "Icon" the piece's icon; without a row the empty forms.
    static void SetEquipInfo(const EquipInfoRe* equipInfoRe, const EquipInfo* equipInfo, engine::Transform* equipItem);
    // A tapped row: marked or unmarked; beyond `mAddMaxCount` entries in all nothing changes.
    void OnChooseEquip(engine::GameObject* go);
    // "SureButton" hands the choice over and closes; "CloseButton" closes; other names nothing.
    void OnClick(engine::GameObject* go);

    // Hands a picker's choice to the screen that opened it: the forge for `Strengthen`, the
    // melting screen otherwise, each only while it is open.
    static void HandToOpener(EquipMeltingType type, const std::vector<std::string>& choice);

    // ---- state -----------------------------------------------------------------------------
    int32_t mAddMaxCount = 5;
    std::vector<std::string> mAddEquipList;  // the slotted entries, then the rows marked here
    PieceList mEquipDetailList;              // the candidates, by candidate index
    EquipMeltingType mEquipMeltingType = EquipMeltingType::Melting;  // the opener's mode

private:
    void BuildRow(const Piece& piece, int index);

    engine::Ref<engine::Transform> myTransform;
    engine::Ref<widgets::UIGrid> mGrid;
    engine::Ref<widgets::UIButton> mCloseButton, mSureButton;
    engine::Ref<engine::Transform> mEquipItem;
};

// A row component with two sprites ("ColorSprite", "IconSprite"); the picker dresses its rows
// itself and does not use it.
class EquipMeltingOfBackpack : public engine::Behaviour {
public:
    void Start() override;
    void ShowBackpackEquipInfo();  // both sprite names emptied

    engine::Ref<engine::Transform> myTransform;
    engine::Ref<widgets::UISprite> mEquipColor, mEquipIcon;
};

}  // namespace game
