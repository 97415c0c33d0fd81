#pragma once
// MagicDetailShow: the magic item detail pop-up (panel "MagicDetailShow"), opened by the item
// cells outside the magic item screen. It shows one item's icon, name, quality and level and, by
// the item's type, the attributes and suit of a normal item (single multi-line labels), the colour
// steps of a core item, or the experience an experience item gives as material. For the player's
// own items (`inBag`) it sits to the left and offers the level-up or upgrade button, which opens
// "MagicPanel" on that item's page (function 11's level reached) and closes the hero detail
// screen. Main thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UIGrid;
class UILabel;
class UISprite;
}  // namespace widgets

namespace game {

class RoleWeaponInfoRe;

class MagicDetailShow : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "MagicDetailShow";
    static constexpr int CORE_MAGIC_TYPE = 5;
    static constexpr int EXP_MAGIC_TYPE = 6;
    static constexpr int ATTRI_NUM = 28;
    static constexpr int kFunctionMagic = 11;

    static MagicDetailShow* get_Instance();
    static void set_Instance(MagicDetailShow* value);

    // Shows re (null, or a record without its Magic row: the empty view) laid out for `type`.
    void SetMagicItemInfo(std::shared_ptr<RoleWeaponInfoRe> re, int32_t type, bool inBag);
    // Opens the pop-up on a magic item nobody holds (a reward, a source): its table row at level
    // 1 with the row's experience, outside the bag. Nothing for a number without a Magic row.
    static void ShowUnheldItem(int32_t magicNo);
    // The k-th member cell of a suit grid showing item `no`: the grid's own k-th child when it has
    // one, else a new one from `prefab` (null when there is none).
    static engine::GameObject* SuitMemberCell(engine::Transform* grid, engine::GameObject* prefab, size_t k, int32_t no);
    // Closes the pop-up; go may be null.
    void OnCloseHandler(engine::GameObject* go);
    // The level-up and upgrade buttons.
    void OnClickUpOrUpgradeBtn(engine::GameObject* go);

    // "[642f00]name:[-] [a84522]v[-]" per base value, then every special attribute grey.
    static std::string GetSingleAttriStr(const RoleWeaponInfoRe& info);
    // Every suit entry grey; empty without a suit.
    static std::string GetSuitAttriStr(const RoleWeaponInfoRe& re);
    static std::string GetSkillDesStr(int32_t skillNo, int32_t skillLv);

    std::shared_ptr<RoleWeaponInfoRe> selectedMagic;
    int32_t type = 0;  // the layout last asked for
    bool inBag = false;

    engine::Ref<engine::Transform> mTra;
    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<widgets::UISprite> eqTypeSp;
    engine::Ref<widgets::UILabel> eqNameLabel, eqQualityLabel, eqLvLabel;
    engine::Ref<engine::GameObject> eqCurItem;
    engine::Ref<widgets::UILabel> eqBaseAttriLabel, eqSuitAttriLabel, eqSuitNameLabel;
    engine::Ref<engine::GameObject> eqSuitItemPrefab;
    engine::Ref<widgets::UIGrid> eqSuitGrid;
    engine::Ref<engine::GameObject> eqNormalObj, bottomObj, eqCoreObj;
    engine::Ref<widgets::UILabel> eqCurColor, eqNextColor, eqCurAttri, eqNextAttri;
    engine::Ref<engine::GameObject> eqBtnUp, eqBtnUpgrade;

    void Start() override;
    void OnDestroy() override;

private:
    void FindChildObjs();
    void ShowNormalMagicInfo(const std::shared_ptr<RoleWeaponInfoRe>& re);
    void ShowCoreMagicInfo(const std::shared_ptr<RoleWeaponInfoRe>& re);
    void DestroySuitMembers(int keep = 0);
};

}  // namespace game
