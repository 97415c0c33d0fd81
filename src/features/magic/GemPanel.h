#pragma once
// GemPanel: the gem screen (panel "GemPanel"). Two pages: the compose page turns gems of one
// level into the next level (once, or as often as the bag allows), the mosaic page sets a bag gem
// into a free seat (1 to 5) of one of the six pieces of a hero, or takes a seated gem out. The
// requests go through HeroMsgSender; the hero receiver calls back with ComposeSuccess and
// RefreshHeroEquip, the bag notice with RefreshCGemGrid and RefreshMGemGrid for every changed
// entry. Cells carry their data in their names: a gem cell is named by its item number, a seat
// "<seat>_<gem>" ("3_0" empty), a slot object by its slot number. Main thread.
//
// Start fills both pages from the bag's gem entries (Prop type 4) and puts the preset hero's
// head (else the main hero's) under "RealPanel/Mosaic/Head", selected, before the presets apply.
//
// Sections: instance | presets | pages | grid filling | compose | mosaic | replies | hooks
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UIGrid;
class UILabel;
}  // namespace widgets

namespace game {

class BagItemRe;
class CommonItemShow;
class EquipDetailRe;
class EquipInfoRe;
class HeroDetailRe;

class GemPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "GemPanel";
    static constexpr int COMPOSE_GRID_MIN_COUNT = 20;
    static constexpr int MOSAIC_GRID_MIN_COUNT = 10;
    static constexpr int kSlotCount = 6;
    static constexpr int kSeatCount = 5;
    static constexpr float kSuccessGrowSeconds = 0.3f;
    static constexpr float kSuccessShowSeconds = 0.8f;

    // ---- instance ----
    static GemPanel* Instance();  // the open screen, or nullptr

    // ---- presets (between opening and the first frame) ----
    void SetDefaultComposeGem(int32_t no) { defaultComposeGemNo = no; }
    void SetDefaultMosaicEquip(int32_t heroId, int32_t equipType) {
        defaultMosaicHeroId = heroId;
        defaultMosaicEquipIndex = equipType;
    }
    int32_t defaultComposeGemNo = 0, defaultMosaicHeroId = 0, defaultMosaicEquipIndex = 0;

    // ---- state (0: none) ----
    int32_t stComposeGemNo = 0;
    int32_t stMosaicHeroId = 0;
    int32_t stMosaicEquipIndex = 0;  // 1 to 6, the selected piece's slot type
    int32_t stMosaicGemNo = 0;       // the bag gem to set into a seat
    int32_t stRemoveGemIndex = 0;    // the seat whose gem is to come out

    // ---- pages ----
    void ShowComposePanel(engine::GameObject* go);
    void ShowMosaicPanel(engine::GameObject* go);
    void ChangeShowPanel(bool showComposePanel);
    void CloseUI(engine::GameObject* go);

    // ---- grid filling ----
    // Keeps the filled cells in child order, pads the grid to minCount with empty cells, or,
    // above it, keeps just the empty cells that complete the last row (never below minCount),
    // taking surplus ones from the end. The caller repositions.
    static void ReFillItemGrid(widgets::UIGrid* grid, int minCount);
    // The bag's gem entries in bag order.
    static std::vector<std::shared_ptr<BagItemRe>> BagGems();

    // ---- compose ----
    void InitComposePanel(const std::vector<std::shared_ptr<BagItemRe>>& gemList);
    void SelectComposeGem(engine::GameObject* go);
    void ClickComposeOnce(engine::GameObject* go);
    void ClickComposeAll(engine::GameObject* go);

    // ---- mosaic ----
    void InitMosaicPanel(const std::vector<std::shared_ptr<BagItemRe>>& gemList);
    void SelectHero(engine::GameObject* go);
    void SelectEquip(engine::GameObject* go);
    void ShowEquipTips(engine::GameObject* go);
    void SelectMosaicGem(engine::GameObject* go);
    void SelectRemoveGem(engine::GameObject* go);
    void ClickMosaic(engine::GameObject* go);
    void ClickRemove(engine::GameObject* go);
    void DoClickRemove(std::any param);
    void RefreshHeroCue() {}

    // ---- replies ----
    void RefreshCGemGrid(const BagItemRe& newItemRe);
    void RefreshMGemGrid(const BagItemRe& newItemRe);
    void RefreshHeroEquip(const EquipInfoRe& equipInfo);
    void ComposeSuccess();

    // ---- widgets ----
    engine::Ref<engine::GameObject> composePage, mosaicPage, composeBtn, mosaicBtn;
    engine::Ref<widgets::UIGrid> allCGemGrid, allMGemGrid, mosaicedGemGrid;
    engine::Ref<engine::Transform> headPos;
    std::array<engine::Ref<engine::Transform>, kSlotCount> equipTras;
    engine::Ref<engine::GameObject> successMark;

    // ---- hooks ----
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::GameObject* Find(const std::string& path) const;
    void FindChildObjs();
    void AddClickEvents();
    void FillMosaicHead();
    void ClearComposeInfo();
    void HideComposeSuccess();
    void ShowMosaicSelectGemInfo();
    void ResetSeats();
    std::shared_ptr<EquipDetailRe> PieceOfType(int32_t type) const;
    std::shared_ptr<HeroDetailRe> MosaicHero() const;
    CommonItemShow* GemCell(widgets::UIGrid* grid, int32_t itemNo) const;
    engine::GameObject* SeatCell(int32_t seat) const;
    engine::GameObject* SlotObject(int32_t slot) const;
    CommonItemShow* SlotCell(int32_t slot) const;
    // A gem cell of a grid for an entry, named by its number.
    CommonItemShow* AddGemCell(widgets::UIGrid* grid, const BagItemRe& entry, bool compose);
    // The bag change on one page (compose or mosaic).
    void RefreshGemGrid(const BagItemRe& newItemRe, bool compose);
};

}  // namespace game
