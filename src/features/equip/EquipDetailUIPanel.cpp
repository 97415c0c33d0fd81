/*
 * Shows one equipment card, either a bag piece with wear and sell buttons or a worn piece with
 * take off, inlay and strengthen buttons. SetEquipInfo remembers the clicked cell, creates or
 * refreshes the card and wires its buttons to the handlers here. The bag handlers read the id from
 * that cell again, while the worn ones use the entry stored in downEquipDetail. Closing takes two
 * steps: OnCloseHandler starts a shrink and a timer, and CloseUI removes the panel when the timer
 * fires, so the object is still usable in the handler that began the closing.
 */
#include "features/equip/EquipDetailUIPanel.h"

#include <string>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "features/equip/EquipAttrShow.h"
#include "features/equip/NewEquipBuildUIPanel.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/hero/HerosProp.h"
#include "features/magic/GemPanel.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "net/records/EquipRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIPanel.h"
#include "protocol/bag/BagMsgSender.h"
#include "protocol/hero/HeroMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EquipDetailUIPanel);

namespace {

engine::Ref<EquipDetailUIPanel> _instance;

constexpr int32_t kWear = 1, kTakeOff = 2;
constexpr float kShrinkTo = 0.1f;
const engine::Vector3 kBagCardAt{-250.0f, -28.0f, 0.0f};
const engine::Vector3 kWornCardAt{250.0f, -28.0f, 0.0f};

int32_t ShownHeroId() {
    HeroDetailPanel* screen = HeroDetailPanel::Instance();
    return screen ? screen->getHeroId() : 0;
}

// The depth is handed to the card when it is created under this parent; a missing parent or one
// without a panel counts as depth 0.
int32_t DepthOf(engine::Transform* t) {
    auto* panel = t ? t->gameObject()->GetComponent<widgets::UIPanel>() : nullptr;
    return panel ? panel->depth() : 0;
}

void CloseHeroScreen() {
    if (HeroDetailPanel* screen = HeroDetailPanel::Instance()) screen->OnCloseHandler(nullptr);
}

}  // namespace

EquipDetailUIPanel* EquipDetailUIPanel::get_Instance() { return _instance.get(); }

void EquipDetailUIPanel::Awake() {
    _instance = this;
    leftParent = transform()->Find("RealPanel/LeftParent");
    rightParent = transform()->Find("RealPanel/RightParent");
    if (!leftParent || !rightParent) Logger::LogError("EquipDetailUIPanel: the prefab lacks its card parents");
}

void EquipDetailUIPanel::OnDestroy() {
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    // A close timer that is still pending holds a callback into this object, so it has to go with
    // the panel. During application quit this is skipped.
    if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy(kCloseTimer, true);
}

// Gives 0 when no cell is selected, the cell is gone or it carries no CommonItemShow; the lookups
// then run with id 0.
int32_t EquipDetailUIPanel::SelectedId() const {
    auto* cell = selectItem ? selectItem->GetComponent<CommonItemShow>() : nullptr;
    return cell ? cell->get_Id() : 0;
}

void EquipDetailUIPanel::SetEquipInfo(engine::GameObject* item, bool flag) {
    selectItem = item;
    const int32_t id = SelectedId();
    const int32_t heroId = ShownHeroId();
    if (flag) {
        // The piece may have left the bag since the cell was drawn. The card then closes and the
        // hero screen is refreshed.
        if (!BagItemData::Instance().GetEquipDetailById(id)) {
            OnCloseHandler(nullptr);
            if (HeroDetailPanel* screen = HeroDetailPanel::Instance()) screen->UpdateHeroDetails(false);
            return;
        }
        // An existing card is only given the new piece. Its handlers were wired at creation and
        // read the selection when clicked, so they need no new wiring.
        if (show) {
            show->Init(id, heroId, true);
        } else if (rightParent) {
            show = EquipAttrShow::Create(rightParent.get(), DepthOf(rightParent.get()), id, heroId, true);
            if (show) {
                show->gameObject()->set_name(EquipAttrShow::kPrefabName);
                show->SetRightBtnHandler({this, &EquipDetailUIPanel::OnWearEquipHandler},
                                         {this, &EquipDetailUIPanel::OnSaleHandler});
                show->SetCloseHandler({this, &EquipDetailUIPanel::OnCloseHandler}, true);
            }
        }
        if (leftParent) leftParent->gameObject()->SetActive(false);
        // The bag card hangs under rightParent but is placed at x -250, and the worn card under
        // leftParent at 250.
        if (rightParent) rightParent->set_localPosition(kBagCardAt);
        return;
    }
    // Stored before the early return for an existing card, because the worn card's buttons act on
    // this entry and would otherwise still act on the previous piece.
    downEquipDetail = HeroData::Instance().getEquipDetailReById(id, heroId);
    if (show) {
        show->Init(id, heroId, false);
        return;
    }
    if (!leftParent) return;
    show = EquipAttrShow::Create(leftParent.get(), DepthOf(leftParent.get()), id, heroId, false);
    if (!show) return;
    show->gameObject()->set_name(EquipAttrShow::kPrefabName);
    leftParent->set_localPosition(kWornCardAt);
    show->SetLeftBtnHandler({this, &EquipDetailUIPanel::OnDownEquipHandler}, {this, &EquipDetailUIPanel::OnInLayHandler},
                            {this, &EquipDetailUIPanel::OnStrengthenHandler});
    show->SetCloseHandler({this, &EquipDetailUIPanel::OnCloseHandler}, true);
}

void EquipDetailUIPanel::OnWearEquipHandler(engine::GameObject*) {
    const int32_t id = SelectedId();
    const EquipInfo* row = XmlFile::Instance().GetEquipInfo(BagItemData::Instance().GetEquipNOById(id));
    const int32_t heroId = ShownHeroId();
    // Id and hero are read first, then the card starts to close whatever the level check says. A
    // hero below the needed level therefore sees the dialog while the card goes away.
    OnCloseHandler(nullptr);
    if (HeroData::Instance().CheckHeroLevel(row ? row->Level : 0)) {
        HeroMsgSender::OperateEquipReq(std::to_string(id), heroId, kWear, 0);
        return;
    }
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(XmlFile::Instance().GetText("rolelv_not_enough"));
}

void EquipDetailUIPanel::OnSaleHandler(engine::GameObject*) {
    const int32_t id = SelectedId();
    const auto entry = BagItemData::Instance().GetEquipDetailById(id);
    const auto piece = entry ? entry->getEquipInfo() : nullptr;
    const EquipInfo* row = piece ? XmlFile::Instance().GetEquipInfo(piece->getEquipNo()) : nullptr;
    if (!row) return;
    const std::string name = CommonUtilsDisplay::GetEquipName(row->No, -1);
    // A piece with stones set in it or with any strengthen level gets a different question: level
    // 0 with one stone asks with "bag_sell_4", level 0 without stones with "bag_sell_0".
    const bool worked = piece->getStoneNum() > 0 || piece->getLevel() > 0;
    UIMgr* mgr = UIMgr::Instance();
    if (!mgr) return;
    // The id travels with the dialog, so the answer applies to the piece that was asked about even
    // if another cell is selected by then.
    mgr->ShowDialog(XmlFile::Instance().GetText(worked ? "bag_sell_4" : "bag_sell_0", {name}),
                    {this, &EquipDetailUIPanel::OkHandler}, std::any(id), true, {this, &EquipDetailUIPanel::CancelHandler});
}

void EquipDetailUIPanel::OkHandler(std::any param) {
    // The pointer form of any_cast gives null instead of throwing when the value is not exactly an
    // int32_t. The sale dialog stores an int32_t, so the types have to be changed together.
    const int32_t* id = std::any_cast<int32_t>(&param);
    if (!id) return;
    BagMsgSender::SellProp(*id, 1, 1);
    OnCloseHandler(nullptr);
}

// Nothing is sent and the card stays open.
void EquipDetailUIPanel::CancelHandler(std::any) {}

void EquipDetailUIPanel::OnDownEquipHandler(engine::GameObject*) {
    if (!downEquipDetail) return;
    HeroMsgSender::OperateEquipReq(std::to_string(downEquipDetail->getEquipId()), ShownHeroId(), kTakeOff, 0);
    OnCloseHandler(nullptr);
}

// The worn entry is fetched again by id, as the one stored at opening may be out of date. If the
// piece or its table row is missing, this returns with the card and the hero screen still open.
// The hero id is read at the top, before the hero screen it comes from is closed.
void EquipDetailUIPanel::OnInLayHandler(engine::GameObject*) {
    const int32_t heroId = ShownHeroId();
    const auto entry =
        downEquipDetail ? HeroData::Instance().getEquipDetailReById(downEquipDetail->getEquipId(), heroId) : nullptr;
    const auto piece = entry ? entry->getEquipInfo() : nullptr;
    const EquipInfo* row = piece ? XmlFile::Instance().GetEquipInfo(piece->getEquipNo()) : nullptr;
    if (!row) return;
    UIMgr* mgr = UIMgr::Instance();
    engine::Transform* gems = mgr ? mgr->OpenUI(GemPanel::kPanelName, true) : nullptr;
    if (auto* panel = gems ? gems->gameObject()->GetComponent<GemPanel>() : nullptr)
        panel->SetDefaultMosaicEquip(heroId, row->Type);
    OnCloseHandler(nullptr);
    CloseHeroScreen();
}

void EquipDetailUIPanel::OnStrengthenHandler(engine::GameObject*) {
    const auto entry =
        downEquipDetail ? HeroData::Instance().getEquipDetailReById(downEquipDetail->getEquipId(), ShownHeroId()) : nullptr;
    if (entry && entry->getEquipInfo()) {
        UIMgr* mgr = UIMgr::Instance();
        engine::Transform* forge = mgr ? mgr->OpenUI(NewEquipBuildUIPanel::kPanelName, false, "", false, 0) : nullptr;
        if (auto* panel = forge ? forge->gameObject()->GetComponent<NewEquipBuildUIPanel>() : nullptr)
            panel->SetStrEquipInfo(entry->getEquipInfo());
    }
    // Unlike the inlay button, this closes the card and the hero screen even when the piece is no
    // longer found.
    OnCloseHandler(nullptr);
    CloseHeroScreen();
}

// The marks on the hero screen are cleared at once, without waiting for the animation. The shrink
// to a tenth of the size and the timer share kCloseSeconds, so the panel is removed as the shrink
// ends.
void EquipDetailUIPanel::OnCloseHandler(engine::GameObject*) {
    if (HeroDetailPanel* screen = HeroDetailPanel::Instance(); screen && screen->herosProp) {
        screen->herosProp->SetSellBtnState(0, false);
        screen->herosProp->EquipDeteilPanelShow = false;
    }
    if (engine::Transform* real = transform()->Find("RealPanel"))
        widgets::TweenScale::Begin(real->gameObject(), kCloseSeconds, {kShrinkTo, kShrinkTo, kShrinkTo});
    if (engine::Ref<TimerManager> timers = TimerManager::Instance())
        timers->AddTimer(kCloseTimer, kCloseSeconds, {this, &EquipDetailUIPanel::CloseUI});
}

void EquipDetailUIPanel::CloseUI() {
    // The timer is removed by its name before the panel is closed. The panel is then closed under
    // its game object's current name, which must match the name UIMgr knows it by.
    if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy(kCloseTimer, true);
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(gameObject()->name());
}

}  // namespace game
