#pragma once
// NewEquipBackpackUIPanel: the forge's picker (panel "NewEquipBackpackUIPanel") of bag pieces to
// feed a strengthen. The forge sets `mAddMaxCount` (10) and calls `CreateEquipList` with the
// items already fed and its current piece; rows appear 0.05 s apart by candidate index, named
// "index,equipId,equipNo". Each tap marks or unmarks a row (at most `mAddMaxCount` marks), shows
// the piece in the info panel "EquipBuildInfoUIPanel" and pauses taps for 0.2 s. "SureButton"
// appends the marks to the fed items and hands them to the opener alone, once; both buttons close
// the info panel and the picker. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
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
}  // namespace widgets

namespace game {

struct EquipInfo;

class NewEquipBackpackUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "NewEquipBackpackUIPanel";
    static constexpr const char* kInfoPanelName = "EquipBuildInfoUIPanel";
    static constexpr float kRowStep = 0.05f;     // seconds between rows, by candidate index
    static constexpr float kTapPause = 0.2f;     // taps ignored this long after one
    static constexpr float kRedrawDelay = 0.1f;  // the info panel's redraw after a later tap

    using Piece = std::shared_ptr<EquipInfoRe>;
    using PieceList = std::vector<Piece>;

    void Awake() override;      // Initialization()
    void Start() override;      // keeps the picker at its place beside the info panel
    void OnDestroy() override;  // the fed list cleared unless the application is quitting
    // Places the picker at (-258, 0), binds the widgets and loads the bag's pieces by Character.
    void Initialization();
    static void EquipSortByCharacter(PieceList& itemList);

    // Schedules the rows: fed pieces and `equipInfoMe` (may be null) are not offered, nor, when
    // recasting, pieces of level and refine level 0.
    void CreateEquipList(EquipMeltingType type, const std::vector<std::string>& addEquipList,
                         const EquipInfoRe* equipInfoMe);
    void CreateEquip(Piece equipInfoRe, int index);
    static void SetEquipInfo(const EquipInfoRe* equipInfoRe, const EquipInfo* equipInfo, engine::Transform* equipItem);
    Piece GetEquipInfoByID(int32_t ID) const;  // the first candidate with that equipId, or null

    void OnChooseEquip(engine::GameObject* go);
    void OnCloseClick(engine::GameObject* go);

    // ---- state -----------------------------------------------------------------------------
    int32_t mAddMaxCount = 10;
    PieceList mEquipDetailList;
    std::vector<std::string> mAddEquipList;   // fed when opened; the marks appended on confirm
    std::vector<std::string> mBackEquipList;  // the rows marked now, by name
    bool mIsChooseClick = true;
    EquipMeltingType mEquipMeltingType = EquipMeltingType::Strengthen;  // the opener's mode

private:
    void BuildRow(const Piece& piece, int index);
    void ShowInInfoPanel(int32_t equipId);

    engine::Ref<engine::Transform> myTransform;
    engine::Ref<widgets::UIGrid> mGrid;
    engine::Ref<widgets::UIButton> mCloseButton, mSureButton;
    engine::Ref<engine::Transform> mEquipItem;
};

}  // namespace game
