#pragma once
// The gift package panels: each shows the reward items of one package and is filled by one
// Init call after UIMgr opened it by name.
// - PackageGainPanel ("PackageGainPanel"): what the player has just received.
// - PackageDetailPanel ("PackageDetailPanel"): a package's contents with a confirm button the
//   caller may disable.
// - PackageDetailPlusPanel ("PackageDetailPlusPanel"): the same with a second list and button.
// The panels send nothing: confirming hands the package number to the caller's callback.
//
// Every path is under the child "RealPanel": "RoleDetail/Title", "RoleDetail/BtnConfirm" (and
// its "Label"), "RoleDetail/BtnClose", "RoleDetail/Scroll View/ItemGrid", the cell template
// "RoleDetail/Scroll View/Item"; the plus panel adds "RoleDetail/BtnConfirmPlus" (and "Label")
// and "RoleDetail/Scroll View Plus/ItemGrid". Cells are named by list index in at least two
// digits; grid children whose name holds the keep marker ("OOXX" gain, "XXOO" detail and plus)
// survive a refill.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "tables/ItemRows.h"

namespace widgets {
class UIEventListener;
class UIGrid;
class UILabel;
}  // namespace widgets

namespace game {

// What the three panels share: their elements and the grid fill.
class PackagePanelBase : public engine::Behaviour {
public:
    using Item = PropBagInfo::Item;

    int32_t m_No = 0;
    engine::Ref<widgets::UILabel> m_TitleLabel;
    engine::Ref<widgets::UILabel> m_ConfirmBtnLabel;
    engine::Ref<widgets::UIEventListener> m_ConfirmBtn;
    engine::Ref<widgets::UIEventListener> m_CloseBtn;
    engine::Ref<widgets::UIGrid> m_ItemGrid;
    engine::Ref<engine::GameObject> m_ItemPrefab;
    engine::Ref<engine::Transform> m_Trans;
    engine::Ref<engine::Transform> m_UITrans;
    std::vector<Item> m_ItemDataList;

    void Awake() override;
    void OnDestroy() override;

protected:
    // The panel's name, for its error line and its close.
    virtual const char* PanelName() const = 0;
    // Looks up every missing element under "RealPanel"; false (logged) when any stays missing.
    bool IsUIElementsReady();
    virtual bool FindExtraElements() { return true; }
    virtual void ClearExtraElements() {}
    // Replaces the grid's cells (but those whose name holds `keep`) by one cell per item.
    void ShowItemByItemList(const std::vector<Item>& itemList, widgets::UIGrid* grid, engine::GameObject* itemPrefab,
                            const char* keep, bool detailCells);
    // "[6E3E20]" caption "[-]" when enabled, "[484848]" caption "[-]" (grey) otherwise.
    static std::string DetailCaption(const std::string& caption, bool enabled);
    static void SetButtonEnabled(widgets::UIEventListener* button, bool enabled);
    void CloseSelf();
};

class PackageGainPanel : public PackagePanelBase {
public:
    using OnConfirmBtnClick = engine::Delegate<void(int32_t)>;
    static constexpr const char* kKeepMarker = "OOXX";

    OnConfirmBtnClick m_ConfirmBtnClickCallback;

    static PackageGainPanel* get_Instance();

    void Init(int32_t no, const std::vector<Item>& itemList, const std::string& strTitle,
              const std::string& strConfirmBtn, bool bConfirmBtnEnable, OnConfirmBtnClick onClick);
    void ConfirmBtnClick(engine::GameObject* go);
    void CloseBtnClick(engine::GameObject* go);
    // Closes the panel, then makes a pending better-equipment offer and resets the hero
    // screen's two item tabs.
    void PackageGainPanelCloseUI();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    const char* PanelName() const override { return "PackageGainPanel"; }

private:
    void InitEvent();
};

class PackageDetailPanel : public PackagePanelBase {
public:
    using OnConfirmBtnClick = engine::Delegate<void(int32_t)>;
    static constexpr const char* kKeepMarker = "XXOO";

    OnConfirmBtnClick m_ConfirmBtnClickCallback;

    static PackageDetailPanel* get_Instance();

    void Init(int32_t no, const std::vector<Item>& itemList, const std::string& strTitle,
              const std::string& strConfirmBtn, bool bConfirmBtnEnable, OnConfirmBtnClick onClick);
    void ConfirmBtnClick(engine::GameObject* go);
    void CloseBtnClick(engine::GameObject* go);
    void PackageDetailPanelCloseUI() {}

    void Awake() override;
    void OnDestroy() override;

protected:
    const char* PanelName() const override { return "PackageDetailPanel"; }

private:
    void InitEvent();
};

class PackageDetailPlusPanel : public PackagePanelBase {
public:
    using OnConfirmBtnClick = engine::Delegate<void(int32_t)>;
    static constexpr const char* kKeepMarker = "XXOO";

    OnConfirmBtnClick m_ConfirmBtnClickCallback;
    OnConfirmBtnClick m_PlusConfirmBtnClickCallBack;
    engine::Ref<widgets::UILabel> m_PlusConfirmBtnLabel;
    engine::Ref<widgets::UIEventListener> m_PlusConfirmBtn;
    engine::Ref<widgets::UIGrid> m_PlusItemGrid;
    std::vector<Item> m_PlusItemDataList;

    static PackageDetailPlusPanel* get_Instance();

    // A null plus list fills nothing in the second grid.
    void Init(int32_t no, const std::vector<Item>& itemList, const std::string& strTitle,
              const std::string& strConfirmBtn, bool bConfirmBtnEnable, OnConfirmBtnClick onClick,
              const std::vector<Item>* plusItemList, const std::string& strPlusConfiremBtn, bool bPlusConfirmBtnEnable,
              OnConfirmBtnClick onPlusClick);
    void ConfirmBtnClick(engine::GameObject* go);
    void PlusConfirmBtnClick(engine::GameObject* go);
    void CloseBtnClick(engine::GameObject* go);
    void PackageDetailPlusPanelCloseUI() {}

    void Awake() override;
    void OnDestroy() override;

protected:
    const char* PanelName() const override { return "PackageDetailPlusPanel"; }
    bool FindExtraElements() override;
    void ClearExtraElements() override;

private:
    void InitEvent();
};

}  // namespace game
