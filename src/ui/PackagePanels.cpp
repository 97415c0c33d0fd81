/*
 * Fills the three gift package panels from one Init call each and closes them on a button press.
 * Init takes the same steps in each: look up the elements, attach the click handlers, set captions
 * and button states, copy the item list and rebuild the grid from that copy. A confirm click hands
 * m_No to the stored callback and then closes; the close button skips the callback. Each panel
 * records itself in Awake for get_Instance and withdraws that record in OnDestroy. Awake must come
 * before Init, as it finds the RealPanel child where the lookups start.
 */
#include "ui/PackagePanels.h"

#include <cstdio>

#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "features/gift/PackageItems.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/AdvancedEquipTipData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "startup/GlobalData.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/CommonUtilsRules.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PackageGainPanel);
ENGINE_REGISTER_COMPONENT(PackageDetailPanel);
ENGINE_REGISTER_COMPONENT(PackageDetailPlusPanel);

namespace {

constexpr int32_t kConfirmSound = 200068;
constexpr int32_t kCloseSound = 200004;
constexpr int32_t kDetailWakeSound = 200067;

using Listener = widgets::UIEventListener;

void PlaySound(int32_t no) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(no);
}

// Gives null for a null root, a path with no child or a child without a T, so callers need to test
// only the result.
template <class T>
T* FindUnder(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

Listener* ListenerUnder(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? Listener::Get(t->gameObject()) : nullptr;
}

// The live panel of class T: the recorded one, else the first found in the scene (then recorded).
template <class T>
T* LivePanel(engine::Ref<T>& recorded) {
    if (!recorded) recorded = engine::FindObjectOfType<T>();
    return recorded.get();
}

engine::Ref<PackageGainPanel> gGain;
engine::Ref<PackageDetailPanel> gDetail;
engine::Ref<PackageDetailPlusPanel> gPlus;

}  // namespace

// ---- shared ----------------------------------------------------------------------------------

void PackagePanelBase::Awake() {
    m_Trans = transform();
    m_UITrans = transform()->Find("RealPanel");
}

void PackagePanelBase::OnDestroy() {
    // While the application quits, nothing is released here; the derived overrides make the same
    // test first, so their recorded instance stays as it is too.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    m_TitleLabel = nullptr;
    m_ConfirmBtnLabel = nullptr;
    m_ConfirmBtn = nullptr;
    m_CloseBtn = nullptr;
    m_ItemGrid = nullptr;
    m_ItemPrefab = nullptr;
    ClearExtraElements();
}

bool PackagePanelBase::IsUIElementsReady() {
    // Before Awake has run, or without a RealPanel child, this fails without the log line below.
    if (!m_UITrans) return false;
    engine::Transform* ui = m_UITrans.get();
    // Only elements still null are searched for, so a second Init reuses what the first one bound,
    // and an element that was missing gets another try.
    if (!m_TitleLabel) m_TitleLabel = FindUnder<widgets::UILabel>(ui, "RoleDetail/Title");
    if (!m_ConfirmBtnLabel) m_ConfirmBtnLabel = FindUnder<widgets::UILabel>(ui, "RoleDetail/BtnConfirm/Label");
    if (!m_ConfirmBtn) m_ConfirmBtn = ListenerUnder(ui, "RoleDetail/BtnConfirm");
    if (!m_CloseBtn) m_CloseBtn = ListenerUnder(ui, "RoleDetail/BtnClose");
    if (!m_ItemGrid) m_ItemGrid = FindUnder<widgets::UIGrid>(ui, "RoleDetail/Scroll View/ItemGrid");
    if (!m_ItemPrefab) {
        if (engine::Transform* t = ui->Find("RoleDetail/Scroll View/Item")) m_ItemPrefab = t->gameObject();
    }
    // Called outside the condition below, whose short-circuit would skip the extra lookups
    // whenever a shared element is missing.
    const bool extra = FindExtraElements();
    if (!m_TitleLabel || !m_ConfirmBtnLabel || !m_ConfirmBtn || !m_CloseBtn || !m_ItemGrid || !m_ItemPrefab || !extra) {
        Logger::LogError(std::string("[") + PanelName() + "]-Lost UI elements in this panel.");
        return false;
    }
    return true;
}

void PackagePanelBase::ShowItemByItemList(const std::vector<Item>& itemList, widgets::UIGrid* grid,
                                          engine::GameObject* itemPrefab, const char* keep, bool detailCells) {
    if (!grid || !itemPrefab) return;
    engine::Transform* gridTrans = grid->transform();
    // The generated cell names are digits only and never hold the marker, so a refill removes the
    // cells of the one before. The template sits beside the grid, not in it, and is not cleared.
    CommonUtilsDisplay::ClearAllChildBut(gridTrans, keep, [](engine::GameObject* go) { engine::Destroy(go); });
    for (size_t c = 0; c < itemList.size(); ++c) {
        const Item& entry = itemList[c];
        const int32_t itemNo = entry.GetPropNo();
        engine::GameObject* cell = engine::Instantiate(itemPrefab);
        // The flag must match the template: one without the chosen component still gives a cell,
        // but no item Init is called on it.
        if (detailCells) {
            if (auto* item = cell->GetComponent<PackageDetailItem>()) item->Init(itemNo, entry.maxNum, true);
        } else if (auto* item = cell->GetComponent<PackageGainItem>()) {
            item->Init(itemNo, entry.maxNum, false);
        }
        char name[24];
        // Two digits keep name order equal to list order for up to 100 cells: index 7 gives 07,
        // but index 100 gives 100, which sorts before 11. The 24 bytes hold the 20 digits of the
        // largest 64-bit index and the terminator.
        std::snprintf(name, sizeof name, "%02zu", c);
        cell->set_name(name);
        // The parent comes first because position and scale are local to it; the cell then starts
        // at the grid's origin at normal size, whatever the template had.
        cell->transform()->SetParent(gridTrans, false);
        cell->transform()->set_localPosition(engine::Vector3::zero);
        cell->transform()->set_localScale(engine::Vector3::one);
        cell->SetActive(true);
    }
}

std::string PackagePanelBase::DetailCaption(const std::string& caption, bool enabled) {
    // The colour is part of the text, so a caption has to be built again whenever its button's
    // enabled state changes.
    return (enabled ? "[6E3E20]" : "[484848]") + caption + "[-]";
}

void PackagePanelBase::SetButtonEnabled(Listener* button, bool enabled) {
    if (!button) return;
    if (auto* b = button->gameObject()->GetComponent<widgets::UIButton>()) b->set_isEnabled(enabled);
}

void PackagePanelBase::CloseSelf() {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(PanelName());
}

// ---- gain panel ------------------------------------------------------------------------------

PackageGainPanel* PackageGainPanel::get_Instance() {
    return LivePanel(gGain);
}

void PackageGainPanel::Awake() {
    gGain = this;
    PackagePanelBase::Awake();
}

void PackageGainPanel::Start() {
    UG_Main* tutorial = UG_Main::Instance();
    UserGuide* guide = UserGuide::get_Instance();
    // The tutorial is called while the guide's end step is still to be shown, or at any time when
    // needCheckFunctionGuide is set.
    if (tutorial && guide &&
        (guide->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd) || guide->needCheckFunctionGuide))
        tutorial->CheckAfterEnterPackageGainPanel();
}

void PackageGainPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // A newer panel may have recorded itself in its Awake before this one is destroyed; the
    // comparison keeps that newer reference.
    if (gGain.get() == this) gGain = nullptr;
    PackagePanelBase::OnDestroy();
}

void PackageGainPanel::InitEvent() {
    // The elements are used without null tests, so this may run only after IsUIElementsReady
    // returned true.
    m_ConfirmBtn->onClick = Listener::VoidDelegate::Handler(this, &PackageGainPanel::ConfirmBtnClick);
    m_CloseBtn->onClick = Listener::VoidDelegate::Handler(this, &PackageGainPanel::CloseBtnClick);
}

void PackageGainPanel::Init(int32_t no, const std::vector<Item>& itemList, const std::string& strTitle,
                            const std::string& strConfirmBtn, bool bConfirmBtnEnable, OnConfirmBtnClick onClick) {
    // A failed lookup ends the call before any handler, caption, callback or cell is touched.
    if (!IsUIElementsReady()) return;
    InitEvent();
    m_No = no;
    m_TitleLabel->set_text(strTitle);
    m_ConfirmBtnLabel->set_text(strConfirmBtn);
    m_ConfirmBtnClickCallback = std::move(onClick);
    SetButtonEnabled(m_ConfirmBtn, bConfirmBtnEnable);
    m_ItemDataList = itemList;
    ShowItemByItemList(m_ItemDataList, m_ItemGrid, m_ItemPrefab, kKeepMarker, false);
}

void PackageGainPanel::ConfirmBtnClick(engine::GameObject*) {
    PlaySound(kConfirmSound);
    // The callback runs before the panel is asked to close. It may be empty, and the click then
    // only closes.
    if (m_ConfirmBtnClickCallback) m_ConfirmBtnClickCallback(m_No);
    PackageGainPanelCloseUI();
}

void PackageGainPanel::CloseBtnClick(engine::GameObject*) {
    PlaySound(kCloseSound);
    PackageGainPanelCloseUI();
}

void PackageGainPanel::PackageGainPanelCloseUI() {
    // Nothing below uses a member of this panel, so the remaining steps do not depend on it
    // outliving the close.
    CloseSelf();
    std::vector<std::string>& types = AdvancedEquipTipData::get_TypeList();
    if (AdvancedEquipTipData::get_GetEquipFromGiftPackage()) {
        // The list is shared state passed by pointer, so it is emptied only after the call. The
        // gift flag is tested first and one close handles at most one source; with neither flag
        // set the list is left alone.
        CommonUtilsRules::GetAdvancedEquip(&types);
        AdvancedEquipTipData::set_GetEquipFromGiftPackage(false);
        types.clear();
    } else if (AdvancedEquipTipData::get_GetEquipFromChipCompose()) {
        CommonUtilsRules::GetAdvancedEquip(&types);
        AdvancedEquipTipData::set_GetEquipFromChipCompose(false);
        types.clear();
    }
    if (HeroDetailPanel* heroes = HeroDetailPanel::Instance()) {
        if (heroes->herosProp) heroes->herosProp->CommonPropDetailPanelShow = false;
        if (heroes->herosChip) heroes->herosChip->CommonPropDetailPanelShow = false;
    }
}

// ---- detail panel ----------------------------------------------------------------------------

PackageDetailPanel* PackageDetailPanel::get_Instance() {
    return LivePanel(gDetail);
}

void PackageDetailPanel::Awake() {
    gDetail = this;
    PackagePanelBase::Awake();
    PlaySound(kDetailWakeSound);
}

void PackageDetailPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    if (gDetail.get() == this) gDetail = nullptr;
    PackagePanelBase::OnDestroy();
}

void PackageDetailPanel::InitEvent() {
    m_ConfirmBtn->onClick = Listener::VoidDelegate::Handler(this, &PackageDetailPanel::ConfirmBtnClick);
    m_CloseBtn->onClick = Listener::VoidDelegate::Handler(this, &PackageDetailPanel::CloseBtnClick);
}

void PackageDetailPanel::Init(int32_t no, const std::vector<Item>& itemList, const std::string& strTitle,
                              const std::string& strConfirmBtn, bool bConfirmBtnEnable, OnConfirmBtnClick onClick) {
    if (!IsUIElementsReady()) return;
    InitEvent();
    m_No = no;
    m_TitleLabel->set_text(strTitle);
    // The same flag drives the caption colour here and the button state below, so the two agree.
    m_ConfirmBtnLabel->set_text(DetailCaption(strConfirmBtn, bConfirmBtnEnable));
    m_ConfirmBtnClickCallback = std::move(onClick);
    SetButtonEnabled(m_ConfirmBtn, bConfirmBtnEnable);
    m_ItemDataList = itemList;
    ShowItemByItemList(m_ItemDataList, m_ItemGrid, m_ItemPrefab, kKeepMarker, true);
}

void PackageDetailPanel::ConfirmBtnClick(engine::GameObject*) {
    PlaySound(kConfirmSound);
    if (m_ConfirmBtnClickCallback) m_ConfirmBtnClickCallback(m_No);
    CloseSelf();
}

void PackageDetailPanel::CloseBtnClick(engine::GameObject*) {
    PlaySound(kCloseSound);
    CloseSelf();
}

// ---- plus panel ------------------------------------------------------------------------------

PackageDetailPlusPanel* PackageDetailPlusPanel::get_Instance() {
    return LivePanel(gPlus);
}

void PackageDetailPlusPanel::Awake() {
    gPlus = this;
    PackagePanelBase::Awake();
    PlaySound(kDetailWakeSound);
}

void PackageDetailPlusPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    if (gPlus.get() == this) gPlus = nullptr;
    PackagePanelBase::OnDestroy();
}

bool PackageDetailPlusPanel::FindExtraElements() {
    // IsUIElementsReady has tested m_UITrans before calling this. A false result makes the whole
    // Init return, so this panel shows nothing new without its second button and grid.
    engine::Transform* ui = m_UITrans.get();
    if (!m_PlusConfirmBtnLabel)
        m_PlusConfirmBtnLabel = FindUnder<widgets::UILabel>(ui, "RoleDetail/BtnConfirmPlus/Label");
    if (!m_PlusConfirmBtn) m_PlusConfirmBtn = ListenerUnder(ui, "RoleDetail/BtnConfirmPlus");
    if (!m_PlusItemGrid) m_PlusItemGrid = FindUnder<widgets::UIGrid>(ui, "RoleDetail/Scroll View Plus/ItemGrid");
    return m_PlusConfirmBtnLabel && m_PlusConfirmBtn && m_PlusItemGrid;
}

void PackageDetailPlusPanel::ClearExtraElements() {
    m_PlusConfirmBtnLabel = nullptr;
    m_PlusConfirmBtn = nullptr;
    m_PlusItemGrid = nullptr;
}

void PackageDetailPlusPanel::InitEvent() {
    m_ConfirmBtn->onClick = Listener::VoidDelegate::Handler(this, &PackageDetailPlusPanel::ConfirmBtnClick);
    m_PlusConfirmBtn->onClick = Listener::VoidDelegate::Handler(this, &PackageDetailPlusPanel::PlusConfirmBtnClick);
    m_CloseBtn->onClick = Listener::VoidDelegate::Handler(this, &PackageDetailPlusPanel::CloseBtnClick);
}

void PackageDetailPlusPanel::Init(int32_t no, const std::vector<Item>& itemList, const std::string& strTitle,
                                  const std::string& strConfirmBtn, bool bConfirmBtnEnable, OnConfirmBtnClick onClick,
                                  const std::vector<Item>* plusItemList, const std::string& strPlusConfiremBtn,
                                  bool bPlusConfirmBtnEnable, OnConfirmBtnClick onPlusClick) {
    if (!IsUIElementsReady()) return;
    InitEvent();
    m_No = no;
    m_TitleLabel->set_text(strTitle);
    m_ConfirmBtnLabel->set_text(DetailCaption(strConfirmBtn, bConfirmBtnEnable));
    m_PlusConfirmBtnLabel->set_text(DetailCaption(strPlusConfiremBtn, bPlusConfirmBtnEnable));
    m_ConfirmBtnClickCallback = std::move(onClick);
    m_PlusConfirmBtnClickCallBack = std::move(onPlusClick);
    SetButtonEnabled(m_ConfirmBtn, bConfirmBtnEnable);
    SetButtonEnabled(m_PlusConfirmBtn, bPlusConfirmBtnEnable);
    m_ItemDataList = itemList;
    ShowItemByItemList(m_ItemDataList, m_ItemGrid, m_ItemPrefab, kKeepMarker, true);
    // The new cells were all placed at the grid's origin, so the grid is asked to lay them out.
    m_ItemGrid->set_repositionNow(true);
    // With a null list the second grid and m_PlusItemDataList keep what an earlier Init put there,
    // while the second button's caption, state and callback have been set above regardless.
    if (plusItemList) {
        m_PlusItemDataList = *plusItemList;
        ShowItemByItemList(m_PlusItemDataList, m_PlusItemGrid, m_ItemPrefab, kKeepMarker, true);
        m_PlusItemGrid->set_repositionNow(true);
    }
}

void PackageDetailPlusPanel::ConfirmBtnClick(engine::GameObject*) {
    PlaySound(kConfirmSound);
    if (m_ConfirmBtnClickCallback) m_ConfirmBtnClickCallback(m_No);
    CloseSelf();
}

void PackageDetailPlusPanel::PlusConfirmBtnClick(engine::GameObject*) {
    PlaySound(kConfirmSound);
    // Both buttons pass the same m_No; only the choice of callback tells the caller which one was
    // pressed.
    if (m_PlusConfirmBtnClickCallBack) m_PlusConfirmBtnClickCallBack(m_No);
    CloseSelf();
}

void PackageDetailPlusPanel::CloseBtnClick(engine::GameObject*) {
    PlaySound(kCloseSound);
    CloseSelf();
}

}  // namespace game
