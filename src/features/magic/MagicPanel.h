#pragma once
// MagicPanel: the magic item screen (panel "MagicPanel"). The main hero has six positions of
// five type slots (types 1 to 4 normal, 5 the core type; type 6 items are material only). The
// screen classifies the role's magic items (BagItemData's magic list) into the worn slots and
// the spare lists by type, sorts the spares, opens positions and types by the main hero's level
// (Base "Condition190" to "195" and "Condition158" to "162"), and shows one position at a time
// with its slots and attribute totals; one-key equip and unequip send the equip requests.
// docs/features/magic.md has the rules. Main thread.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/records/MagicRecords.h"
#include "platform/engine/Behaviour.h"

namespace widgets {
class UIGrid;
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
}  // namespace widgets

namespace game {

class CommonItemShow;

class MagicPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "MagicPanel";
    static constexpr int kCheckGridCount = 5;
    static constexpr int CORE_MAGIC_TYPE = 5;
    static constexpr int GRID_MIN_COUNT = 20;
    static constexpr int ATTRI_NUM = 28;
    static constexpr int kPositionCount = 6;
    static constexpr int kTypeCount = 5;      // the slot types of a position
    static constexpr int kSpareTypeCount = 6;  // the spare lists: the slot types and the experience type
    // The size of each position's picture "Magic/<pos>".
    static constexpr std::array<std::array<int, 2>, kPositionCount> kPositionPictureSizes = {
        {{259, 374}, {435, 405}, {267, 379}, {333, 280}, {221, 390}, {251, 322}}};
    static constexpr const char* kCoreSlotEffect = "effect_UI_shengbingkuang";

    using MagicRecord = std::shared_ptr<RoleWeaponInfoRe>;
    using MagicList = std::vector<MagicRecord>;
    using PositionSlots = std::array<MagicRecord, kTypeCount>;

    // The open screen, or nullptr.
    static MagicPanel* Instance();

    // ---- data ----
    std::array<PositionSlots, kPositionCount> equipedMagics{};  // [position - 1][type - 1]
    std::map<int, MagicList> unEquipedMagicDic;                  // keys 1 to 6, each in spare order
    MagicRecord selectedMagic;
    int32_t selectedMagicMaxExp = 0;
    int32_t selectedUpMagicExp = 0;
    int32_t defaultUpMagicId = 0;

    // ---- widgets (under "RealPanel") ----
    engine::Ref<engine::GameObject> btnRule, rulePanel, ruleBtnOk, btnClose;
    engine::Ref<engine::GameObject> dfPanel;
    engine::Ref<widgets::UITexture> dfBg;
    std::array<engine::Ref<engine::GameObject>, kPositionCount> dfMagicItems;
    engine::Ref<engine::GameObject> dfBtnLast, dfBtnNext, dfBtnEquip, dfBtnUnEquip;
    engine::Ref<widgets::UILabel> dfAttriLabel;
    engine::Ref<engine::GameObject> eqPanel;
    engine::Ref<engine::GameObject> checkPanel;
    std::array<engine::Ref<widgets::UIGrid>, kCheckGridCount> checkGrids;
    // the item page (under "EqPanel")
    engine::Ref<widgets::UISprite> eqTypeSp;
    engine::Ref<widgets::UILabel> eqNameLabel, eqQualityLabel, eqLvLabel;
    engine::Ref<engine::GameObject> eqCurItem;
    engine::Ref<widgets::UIProgressBar> eqExpBar;
    engine::Ref<engine::GameObject> eqNormalObj;
    engine::Ref<widgets::UIGrid> eqBaseAttriGrid, eqSuitAttriGrid, eqSuitGrid;
    engine::Ref<engine::GameObject> eqBaseAttriPrefab, eqSuitAttriPrefab, eqSuitItemPrefab;
    engine::Ref<widgets::UILabel> eqSuitNameLabel;
    engine::Ref<engine::GameObject> eqCoreObj;
    engine::Ref<widgets::UILabel> eqCurColor, eqNextColor, eqCurAttri, eqNextAttri;
    engine::Ref<engine::GameObject> eqBtnEquip, eqBtnUp, eqBtnUpgrade;
    // the level-up page ("UpPanel") and the upgrade page ("UgPanel")
    engine::Ref<engine::GameObject> upPanel;
    engine::Ref<widgets::UIGrid> upGrid;
    engine::Ref<engine::GameObject> upMSelectedFlag, upBtnAuto, upBtnUp, upEffect;
    engine::Ref<engine::GameObject> ugPanel, ugItem;
    engine::Ref<widgets::UILabel> ugNumLabel;
    engine::Ref<engine::GameObject> ugBtn, ugBtnClose, ugEffect;

    // ---- classification and order ----
    void ClassifyData();
    void SortUnEquipedMagic();
    // Negative puts re1 first: re1 more than 10 levels above re2 (16-bit difference) comes first;
    // otherwise the higher display quality (a core item's from its colour row) comes first.
    // Neither antisymmetric nor transitive.
    static int SortWhenEquip(const RoleWeaponInfoRe& re1, const RoleWeaponInfoRe& re2);
    // Sorts in place with SortWhenEquip; stays in the list and ends whatever it returns.
    static void SortSpares(MagicList& list);
    // An item's quality as the order reads it; a core item without a colour row for its level
    // keeps its own quality (logged).
    static int DisplayQuality(const RoleWeaponInfoRe& re);

    // ---- the positions page ----
    void JudgeMagicOpen();
    void Init();
    void RefreshDfMagicItem(int pos, int type);
    void SelectEquip(int pos);
    void SelectLastEquip(engine::GameObject* go);
    void SelectNextequip(engine::GameObject* go);
    int GetCurPos() const;  // 1 to 6, 0 when none is shown
    bool IsSlotOpen(int pos, int type) const;  // the slot's collider is on
    engine::GameObject* Slot(int pos, int type) const;

    // ---- texts ----
    std::string GetTotalAttriStr(int pos, const PositionSlots& infos) const;
    static bool JudgeSpAttriDoEffect(int pos, const MagicInfo::MagicSpecialAttriInfo& spAttri);
    static std::string GetSkillDesStr(int32_t skillNo, int32_t skillLv);  // "" without a CSVSkill row

    // ---- buttons ----
    void OneKeyEquip(engine::GameObject* go);
    void OneKeyUnEquip(engine::GameObject* go);
    void OpenRulePanel(engine::GameObject* go);
    void CloseRulePanel(engine::GameObject* go);
    void CloseUI(engine::GameObject* go);
    // A slot tapped (its name the type, its parent's the position): the item page for it.
    void OpenEquipPanel(engine::GameObject* go);

    // ---- the item page ----
    // The item page for a type and its item (null: the empty slot); pos is not read.
    void OpenEquipPanel(int magicType, int pos, const MagicRecord& selectedRe);
    void ShowMagicInfo(const MagicRecord& re, int type);
    void ShowNormalMagicInfo(const MagicRecord& re);
    void ShowCoreMagicInfo(const MagicRecord& re);
    void ShowCheckMagic(int type);
    void RefreshCheckMagic(int type);
    int GetCurType() const;  // 1 to 5: the shown spare grid, 0 when none is shown
    void SelectCheckMagic(engine::GameObject* go);
    void EquipMagic(engine::GameObject* go);
    // The item's own lines: base values "[0065c4]name: v[-]", special attributes active
    // "[0065c4]name: v" or grey "[4e4e4e]name:v", each with its condition text.
    std::string GetSingleAttriStr(int pos, const RoleWeaponInfoRe& info) const;
    // The suit's entries, active when the shown item plus the other suit members at pos reach them.
    std::string GetSuitAttriStr(int pos, const RoleWeaponInfoRe& re) const;
    // The base values of an item at its level, by attribute number (3, 4, 5, 19, 20, 25 set).
    static std::array<int32_t, ATTRI_NUM + 1> BaseAttriValues(const RoleWeaponInfoRe& re);

    // ---- the level-up and upgrade pages ----
    void OpenUpPanel(engine::GameObject* go);
    void RefreshUpMagic();
    // Experience items first, otherwise the reverse of the spare order.
    static int SortWhenUp(const RoleWeaponInfoRe& re1, const RoleWeaponInfoRe& re2);
    // The most experience the materials may give: up to one point short of the main hero's level + 1.
    static int32_t CalcMagicMaxExp(const RoleWeaponInfoRe& re);
    // What an item is worth as material: its table experience, its own and that of its levels.
    static int32_t GetTotalExp(const RoleWeaponInfoRe* infoRe);
    // The bar previews the chosen experience: the label's "a/b" read back, a moved by changeValue,
    // the levels gained and the remainder; a label that is no "a/b" leaves the bar (logged).
    void ChangeEqExpBarPgs(int32_t changeValue);
    void SelectUpMat(engine::GameObject* go);
    void AutoSelectUpMats(engine::GameObject* go);
    void UpMagic(engine::GameObject* go);
    void OpenUpgradePanel(engine::GameObject* go);
    void UpgradeMagic(engine::GameObject* go);
    void CloseUpgradePanel(engine::GameObject* go);
    // The spare level-1 copies of the selected core item, in spare order.
    MagicList CoreCopies() const;
    static void ShowEffect(engine::GameObject* effect);

    // ---- replies (from MagicMsgReceiver, after the bag model changed) ----
    // The item of `type` is in `pos` now (0: taken out of `unEquipPos`): reclassified; the slots of
    // pos and unEquipPos and the empty slots of the type drawn again, and the totals when the
    // shown position is one of the two.
    void EquipMagicSuccess(int32_t id, int32_t pos, int32_t type, int32_t unEquipPos);
    // Reclassified, the shown totals and item drawn again; the level-up (or upgrade) page of the
    // item reopened with its effect when the item page shows it; every slot drawn again.
    void UpMagicSuccess(int32_t id);

    void SetDefaultUpMagic(int32_t id) { defaultUpMagicId = id; }

    // The first child of spare grid checkGrids[index] (0-based); nullptr when the index is
    // outside 0 to 4, the grid is missing or holds no child.
    engine::GameObject* GetFirstChildByGirdIndex(int32_t index) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FindChildObjs();
    void AddClickEvent();
    // The positions page again, the item page and its right-hand pages hidden.
    void ShowPositionsPage();
    // An item cell named "CommonItemShow" under holder, made on first use.
    static CommonItemShow* HolderCell(engine::GameObject* holder);
    engine::GameObject* Find(const std::string& path) const;
};

}  // namespace game
