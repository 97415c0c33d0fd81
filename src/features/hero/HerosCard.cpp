/*
 * Fills the hero card from one hero's detail record and, in a second class, lays out the bag's
 * equipment as a grid of reused cells. The card's constructor looks widgets up by path and binds
 * the handlers; SetHeroCardData then stores the record and draws labels, slots and model from it
 * in turn. The model hangs under a model camera's "Card" node, outside the card's own widgets, and
 * the drag and tap handlers find it there. The equipment grid is sized first, then filled from the
 * front, blanked behind the last piece, and only then laid out and given its scrolling.
 */
#include "features/hero/HerosCard.h"

#include <cmath>
#include <string>

#include "audio/AudioManager.h"
#include "city/SceneMain.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/equip/EquipDetailShow.h"
#include "features/equip/EquipDetailUIPanel.h"
#include "features/hero/HeroAvatarMgr.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/hero/HeroScreenLog.h"
#include "features/hero/MainHeroDetailShow.h"
#include "features/shop/activities/AnimationPlayOnce.h"
#include "features/worldmap/WorldMapMain.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/hero/HeroMsgSender.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/CommonUtilsRules.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

constexpr int32_t kSoundButton = 200068;

// Null comes back both for a missing child and for a child without a T; only the missing child is
// logged. A null root takes the same logged path.
template <class T>
T* Widget(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    if (!t) {
        herolog::Once("hero card child", path, std::string("HerosCard: the card has no \"") + path + "\"");
        return nullptr;
    }
    return t->gameObject()->GetComponent<T>();
}

// Detaching is what shrinks childCount and so ends the loop. The children go at once, so the cell
// put into the slot right afterwards does not share it with the old one.
void DestroyChildren(engine::Transform* t) {
    if (!t) return;
    while (t->childCount() > 0) {
        engine::Transform* child = t->GetChild(0);
        child->SetParent(nullptr);
        engine::DestroyImmediate(child->gameObject());
    }
}

// The city's camera wins when it has one. Once a WorldMapMain exists its answer is final, even a
// null one, and the lookup by name is not tried.
engine::GameObject* ModelCamera() {
    if (SceneMain* city = SceneMain::Instance(); city && city->newModelCamera) return city->newModelCamera.get();
    if (WorldMapMain* map = WorldMapMain::Instance()) return map->GetModelCameraObj();
    // Elsewhere the model camera the render-texture helpers use.
    return engine::GameObject::Find("ModelCamera");
}

}  // namespace

// A null root leaves the refs empty and equipList without slots, so the draw methods find nothing
// to write to.
HerosCard::HerosCard(engine::Transform* root) {
    if (!root) return;
    obj = root->gameObject();
    if (engine::GameObject* camera = ModelCamera()) {
        // The camera is switched on here, before any model is built. cardObj belongs to the
        // camera's tree and not to this card's prefab.
        camera->SetActive(true);
        if (engine::Transform* card = camera->transform()->Find("Card")) cardObj = card->gameObject();
    } else {
        Logger::LogWarning("HerosCard: no model camera in the scene; the card shows no model");
    }
    heroName = Widget<widgets::UILabel>(root, "LabelMgr/0LabelName");
    heroLv = Widget<widgets::UILabel>(root, "LabelMgr/1LabelLV");
    fightValue = Widget<widgets::UILabel>(root, "LabelMgr/2FightValue");
    modelTexture = Widget<widgets::UITexture>(root, "Info/Texture");
    if (engine::Transform* equips = root->Find("Equips"))
        for (int k = 1; k <= equips->childCount(); ++k) {
            // Slots are found by name, so they must be named 1 to n without gaps. A missing name
            // still pushes a null entry, which keeps the rule that index i stands for equipment
            // Type i + 1.
            engine::Transform* slot = equips->Find(std::to_string(k));
            equipList.emplace_back(slot ? slot->gameObject() : nullptr);
        }
    if (modelTexture) {
        modelEvent = widgets::UIEventListener::Get(modelTexture->gameObject());
        modelEvent->onDrag = {this, &HerosCard::OnDragHandler};
        modelEvent->onClick = {this, &HerosCard::OnHeroClickHandler};
    }
    if (engine::Transform* t = root->Find("ButtonDetail")) {
        btnDetail = widgets::UIEventListener::Get(t->gameObject());
        btnDetail->onClick = {this, &HerosCard::OnClickDetailBtn};
    }
    if (engine::Transform* t = root->Find("ButtonAdvance")) {
        btnOneKey = widgets::UIEventListener::Get(t->gameObject());
        btnOneKey->onClick = {this, &HerosCard::OnClickOneKeyBtn};
    }
}

// The handlers bound in the constructor carry a raw pointer to this card. Left in place, a drag or
// click after its end would call into a destroyed object.
HerosCard::~HerosCard() {
    // The listeners outlive the card only when the prefab outlives the screen.
    if (modelEvent) {
        modelEvent->onDrag = nullptr;
        modelEvent->onClick = nullptr;
    }
    if (btnDetail) btnDetail->onClick = nullptr;
    if (btnOneKey) btnOneKey->onClick = nullptr;
}

// Both records are replaced before the test, so a null record also forgets the previous hero. The
// widgets then keep what they last showed, and methods that need heroInfoRe return early.
void HerosCard::SetHeroCardData(std::shared_ptr<HeroDetailRe> record) {
    heroDetailRe = std::move(record);
    heroInfoRe = heroDetailRe ? heroDetailRe->getHeroInfo() : nullptr;
    if (!heroDetailRe || !heroInfoRe) return;
    SetLabelData();
    SetHeroEquip(*heroDetailRe);
    SetHeroModel();
}

// otherName wins when set. Otherwise deploy status 1 shows the player's role name, and other
// heroes show the name from their table row. If neither source answers, the label holds a space
// and the level text alone.
void HerosCard::SetLabelData() {
    if (!heroInfoRe) return;
    XmlFile& tables = XmlFile::Instance();
    std::string name = otherName;
    if (name.empty()) {
        if (heroInfoRe->getDeployStatus() == 1) {
            if (const auto& role = RoleData::Instance().get_RoleInfoResp()) name = role->getRoleName();
        } else if (const HeroInfo* row = tables.GetHeroInfo(heroInfoRe->getHeroNo())) {
            name = row->Name;
        }
    }
    // The level goes into the name label, behind a space. The fight value below is HeroData's
    // total over the heroes and does not depend on which hero the card shows.
    if (heroName) heroName->set_text(name + " " + tables.GetText("level", {std::to_string(heroInfoRe->getHeroLevel())}));
    if (fightValue)
        fightValue->set_text(
            tables.GetText("HeroDetailPanel_Fight", {std::to_string(HeroData::Instance().GetAllFightHeroFightValue())}));
}

// Rebuilds the slots from scratch, scanning the worn pieces once per slot. A piece without info or
// table row is passed over, a second piece of the same Type is ignored, and a Type beyond the last
// slot is not shown.
void HerosCard::SetHeroEquip(const HeroDetailRe& record) {
    XmlFile& tables = XmlFile::Instance();
    for (size_t i = 0; i < equipList.size(); ++i) {
        engine::GameObject* slot = equipList[i].get();
        if (!slot) continue;
        DestroyChildren(slot->transform());
        // Slot index 0 takes Type 1, index 1 takes Type 2, and so on.
        const int32_t k = static_cast<int32_t>(i) + 1;
        std::shared_ptr<EquipDetailRe> worn;
        const EquipInfo* wornRow = nullptr;
        for (const auto& piece : record.getEquipList()) {
            const auto info = piece ? piece->getEquipInfo() : nullptr;
            const EquipInfo* row = info ? tables.GetEquipInfo(info->getEquipNo()) : nullptr;
            if (row && row->Type == k) {
                worn = piece;
                wornRow = row;
                break;
            }
        }
        CommonItemShow* cell = nullptr;
        if (worn) {
            // wornRow is set together with worn, so it can be used here without a test. A piece of
            // Type 3 with id 812 and No 4005 gives a cell named "3-812-4005"; the empty cell of
            // that slot is just "3".
            cell = CommonItemShow::Create(slot->transform(), 1, wornRow->No, 0,
                                          CommonItemShow::VoidDelegate(this, &HerosCard::OnEquipmentHandler),
                                          worn->getEquipId(), -1, true, worn->getEquipInfo());
            if (cell)
                cell->gameObject()->set_name(std::to_string(wornRow->Type) + "-" + std::to_string(worn->getEquipId()) + "-" +
                                             std::to_string(wornRow->No));
        } else {
            cell = CommonItemShow::CreateEmptyEquip(slot->transform(), 1, k, {}, true, 0);
            if (cell) cell->gameObject()->set_name(std::to_string(k));
        }
        if (cell) cell->transform()->set_localScale(engine::Vector3::one);
    }
}

// Removes the first child only, so it counts on "Card" holding one model at a time; SetHeroModel
// keeps to this by calling it before each build. Clearing the model ref makes the next drag look
// the child up again.
void HerosCard::ClearCardObjChild() {
    if (!cardObj || cardObj->transform()->childCount() == 0) return;
    engine::Transform* first = cardObj->transform()->GetChild(0);
    first->SetParent(nullptr);
    engine::DestroyImmediate(first->gameObject());
    model = nullptr;
}

// Tries a model dressed in the worn equipment first, and falls back to the hero's base art when
// there is no avatar text or nothing could be built from it. The old model is already gone by
// then, so a hero without a base row leaves the card empty.
void HerosCard::SetHeroModel() {
    if (!heroDetailRe || !heroInfoRe) return;
    ClearCardObjChild();
    const int32_t heroNo = heroInfoRe->getHeroNo();
    const std::string avatars = HeroAvatarMgr::GetAvatarEquipInfo(heroDetailRe->getEquipList());
    engine::GameObject* built = nullptr;
    // Tells CreateHeroModel which of the two ways produced the model.
    bool fromEquipment = false;
    if (!avatars.empty()) {
        built = HeroAvatarMgr::GetHeroAvatarModel(avatars, heroNo, false, nullptr, engine::Vector3::zero);
        if (built) {
            CommonUtilsDisplay::ReleaseRenderTexture(false);
            fromEquipment = true;
        }
    }
    if (!built) {
        const BaseHerModel* base = XmlFile::Instance().GetBaseHeroModelByHeroNo(heroNo);  // logs a missing row
        if (!base) return;
        built = HeroAvatarMgr::Avatar(std::to_string(base->HeroArt), std::to_string(base->LeftArms),
                                      std::to_string(base->RightArms), std::to_string(base->Wings), false, nullptr,
                                      engine::Vector3::zero);
    }
    if (!built) return;
    if (cardObj) CommonUtilsDisplay::CreateHeroModel(heroNo, cardObj->transform(), true, CommonUtilsDisplay::UIPanelType::HERODETAIL, built, fromEquipment);
    model = built->transform();
    if (modelTexture) CommonUtilsDisplay::SetTexture(modelTexture.get());
}

// Turns the model about its vertical axis; delta.y is ignored. A drag of 20 in a frame of 0.02 s
// gives 0.02 * 20 * -10 = -4 degrees, so dragging right lowers the angle.
void HerosCard::OnDragHandler(engine::GameObject*, engine::Vector2 delta) {
    // The ref may be empty although a model stands under "Card", so the first child is taken
    // instead.
    if (!model && cardObj && cardObj->transform()->childCount() > 0) model = cardObj->transform()->GetChild(0);
    if (!model) return;
    engine::Vector3 e = model->localEulerAngles();
    e.y += engine::Time::deltaTime() * delta.x * -10.0f;
    model->set_localEulerAngles(e);
}

// The clip number is read from the model's object name. A name that is not a number is logged, and
// the tap is neither recorded nor played.
void HerosCard::OnHeroClickHandler(engine::GameObject*) {
    if (!cardObj || cardObj->transform()->childCount() == 0) return;
    const std::string& name = cardObj->transform()->GetChild(0)->gameObject()->name();
    const std::optional<int32_t> clip = ParseInt32(name);
    if (!clip) {
        Logger::LogWarning("HerosCard: the model's name \"" + name + "\" is not a number; no clip played");
        return;
    }
    // Records the number from the name, before the fallback below may swap in the hero's number.
    // The entry can therefore differ from what PlayOnce receives.
    idlePlays.push_back(*clip);
    // The model is named by its body art; an art number without a layout row of its own plays
    // the clips of the hero it shows, so a tap always animates.
    int32_t heroNo = *clip;
    // Say the model is named 3100 and shows hero 12: with a layout row for 3100 the clips of 3100
    // play, without one those of 12.
    if (!XmlFile::Instance().GetUIHeroScaleXMLInfo(heroNo) && heroInfoRe) heroNo = heroInfoRe->getHeroNo();
    engine::GameObject* model = cardObj->transform()->GetChild(0)->gameObject();
    auto* once = model->GetComponent<AnimationPlayOnce>();
    // Added on the first tap and found again on later ones, so taps do not pile up components on
    // the model.
    if (!once) once = model->AddComponent<AnimationPlayOnce>();
    once->PlayOnce(heroNo);
}

// A selection in either bag tab is dropped first, so that its sell button does not stay lit for an
// item while the worn piece's details are open.
void HerosCard::OnEquipmentHandler(engine::GameObject* cell) {
    if (HeroDetailPanel* screen = HeroDetailPanel::Instance()) {
        if (screen->herosProp && screen->herosProp->m_preSelectGrid) {
            screen->herosProp->Drop();
            screen->herosProp->SetSellBtnState(0, false);
        }
        if (screen->herosChip && screen->herosChip->m_preSelectGrid) {
            screen->herosChip->Drop();
            screen->herosChip->SetSellBtnState(0, false);
        }
    }
    auto* item = cell ? cell->GetComponent<CommonItemShow>() : nullptr;
    if (!item || !heroInfoRe) return;
    // The record is fetched afresh from HeroData by hero id instead of using the one stored in the
    // card, so the pop-up follows the model's present list.
    const auto hero = HeroData::Instance().GetDetailHeroInfo(heroInfoRe->getHeroId());
    if (!hero) return;
    for (const auto& piece : hero->getEquipList()) {
        // Compared by the piece's own id, because two pieces can share one equipment number.
        if (!piece || piece->getEquipId() != item->get_Id() || !piece->getEquipInfo()) continue;
        UIMgr* mgr = UIMgr::Instance();
        engine::Transform* t = mgr ? mgr->OpenUI(EquipDetailShow::kPanelName, true) : nullptr;
        if (auto* show = t ? t->gameObject()->GetComponent<EquipDetailShow>() : nullptr)
            show->SetEquipDetailInfo(piece->getEquipId(), piece->getEquipInfo()->getEquipNo(), 2);
        return;
    }
}

// Sends the ids found in the bag as one request, for the main hero if known, else for the hero
// shown. With nothing to wear a dialog says so. The card is not redrawn here.
void HerosCard::OnClickOneKeyBtn(engine::GameObject*) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(kSoundButton);
    const std::string ids = CommonUtilsRules::CheckAdvancedEquipThanHeroEquiped(true, nullptr);
    if (!ids.empty()) {
        const auto main = HeroData::Instance().GetMainHeroInfo();
        HeroMsgSender::OperateEquipReq(ids, main ? main->getHeroId() : (heroInfoRe ? heroInfoRe->getHeroId() : 0), 3, 0);
        return;
    }
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(XmlFile::Instance().GetText("AdvancedEquip_NoEquip"));
}

void HerosCard::OnClickDetailBtn(engine::GameObject*) {
    UIMgr* mgr = UIMgr::Instance();
    engine::Transform* t = mgr ? mgr->OpenUI(MainHeroDetailShow::kPanelName, true) : nullptr;
    if (auto* show = t ? t->gameObject()->GetComponent<MainHeroDetailShow>() : nullptr) show->InitDetailData();
}

// ---- the bag's equipment list ---------------------------------------------------------------

HerosEquip::HerosEquip(engine::Transform* root) {
    if (!root) return;
    obj = root->gameObject();
    if (engine::Transform* g = root->Find("ScrollView/Grid")) itemGrid = g->gameObject();
    scrollView = root->Find("ScrollView");
}

// Counts below 12 give 4 rows, 12 gives (12 + 2) / 3 = 4 and 13 gives 5, that is 15 cells. Surplus
// cells are hidden, not destroyed, and come back when the bag grows. The row count is returned
// even without a grid.
int32_t HerosEquip::CreateAllEmpty(int32_t count) {
    const int32_t rows = count < 12 ? 4 : (count + 2) / 3;
    if (!itemGrid) return rows;
    engine::Transform* grid = itemGrid->transform();
    const int32_t cells = rows * 3;
    for (int i = 0; i < grid->childCount(); ++i) {
        engine::GameObject* child = grid->GetChild(i)->gameObject();
        child->set_name(std::to_string(i));
        child->SetActive(i < cells);
    }
    widgets::UIScrollView* view = scrollView ? scrollView->gameObject()->GetComponent<widgets::UIScrollView>() : nullptr;
    // Ends because Create puts the new cell under the grid; a failed Create has to break out, or
    // the count would never rise. The index is read beforehand, so the fifth cell is named "4".
    while (grid->childCount() < cells) {
        const int index = grid->childCount();
        CommonItemShow* cell = CommonItemShow::Create(grid, 1, 0, 0, {}, -1, -1, false, nullptr);
        if (!cell) break;
        cell->gameObject()->set_name(std::to_string(index));
        if (engine::Transform* bg = cell->transform()->Find("Bg"))
            if (auto* sprite = bg->gameObject()->GetComponent<widgets::UISprite>()) sprite->set_alpha(0.6f);
        // Lets a drag that starts on a cell scroll the list. Reused cells already carry the
        // component, so it is added only at creation.
        auto* drag = cell->gameObject()->AddComponent<widgets::UIDragScrollView>();
        drag->scrollView = view;
    }
    return rows;
}

// The sizing must come first, since the loop below fills existing cells and stops when they run
// out.
void HerosEquip::setHerosEquipData() {
    const auto& pieces = BagItemData::Instance().GetEquipDetailList();
    const int32_t rows = CreateAllEmpty(static_cast<int32_t>(pieces.size()));
    if (!itemGrid) return;
    engine::Transform* grid = itemGrid->transform();
    int i = 0;
    for (const auto& piece : pieces) {
        // i moves on only for usable pieces, so a skipped entry leaves no hole in the grid, merely
        // one more blank cell at the end.
        if (!piece || !piece->getEquipInfo()) continue;
        const EquipInfo* row = XmlFile::Instance().GetEquipInfo(piece->getEquipInfo()->getEquipNo());
        engine::Transform* child = i < grid->childCount() ? grid->GetChild(i) : nullptr;
        if (!child) break;
        child->gameObject()->set_name(std::to_string(row ? row->Quality : 0) + "-" +
                                      std::to_string(piece->getEquipInfo()->getEquipNo()));
        child->gameObject()->SetActive(true);
        // Without a table row the number passed is 0, so the cell is drawn blank and gets its name
        // replaced, though it still takes up a place.
        RefreshEquip(child, row ? row->No : 0, piece->getEquipId());
        ++i;
    }
    // Blanks what earlier fills may have left behind. With 5 pieces there are 12 cells, and
    // indices 5 to 11 are cleared.
    for (; i < rows * 3 && i < grid->childCount(); ++i) RefreshEquip(grid->GetChild(i), 0, 0);
    if (auto* layout = itemGrid->GetComponent<widgets::UIGrid>()) {
        layout->Reposition();
        layout->set_repositionNow(true);  // and again on the next frame, once the cells settled
    }
    SetDragScrollView(rows);
}

// Cells are reused, so both branches set the background's alpha and the click handler. Otherwise a
// cell that once held a piece would stay bright and clickable after being blanked.
void HerosEquip::RefreshEquip(engine::Transform* cell, int32_t equipNo, int32_t equipId) {
    auto* show = cell ? cell->gameObject()->GetComponent<CommonItemShow>() : nullptr;
    if (!show) return;
    show->Init(equipNo, "");
    show->SetCount(0, false);
    show->set_Id(equipId);
    auto* listener = widgets::UIEventListener::Get(cell->gameObject());
    widgets::UISprite* bg = nullptr;
    if (engine::Transform* t = cell->Find("Bg")) bg = t->gameObject()->GetComponent<widgets::UISprite>();
    if (equipNo <= 0) {
        if (bg) bg->set_alpha(0.6f);
        listener->onClick = nullptr;
        // The child count is the same for the whole grid, so blank cells share one name, such as
        // "12".
        if (itemGrid) cell->gameObject()->set_name(std::to_string(itemGrid->transform()->childCount()));
    } else {
        if (bg) bg->set_alpha(1.0f);
        listener->onClick = {this, &HerosEquip::OnClickHandler};
    }
}

// From 5 rows on the list scrolls and keeps its position. With 4 rows it goes back to the top and
// is locked.
void HerosEquip::SetDragScrollView(int32_t rows) {
    auto* view = scrollView ? scrollView->gameObject()->GetComponent<widgets::UIScrollView>() : nullptr;
    engine::Transform* bar = obj ? obj->transform()->Find("ScrollBar") : nullptr;
    if (rows >= 5) {
        if (view) view->set_enabled(true);
        if (bar) bar->gameObject()->SetActive(true);
        return;
    }
    if (scrollView) {
        // Scrolling moves the transform and the panel's clip offset against each other, so both
        // are reset together. Resetting one alone would shift the cells out of the clipped window.
        scrollView->set_localPosition(engine::Vector3::zero);
        if (auto* panel = scrollView->gameObject()->GetComponent<widgets::UIPanel>()) panel->set_clipOffset(engine::Vector2(0, 0));
    }
    if (view) view->set_enabled(false);
    if (bar) bar->gameObject()->SetActive(false);
}

void HerosEquip::OnClickHandler(engine::GameObject* cell) {
    UIMgr* mgr = UIMgr::Instance();
    engine::Transform* t = mgr ? mgr->OpenUI(EquipDetailUIPanel::kPanelName, true) : nullptr;
    if (auto* pop = t ? t->gameObject()->GetComponent<EquipDetailUIPanel>() : nullptr) pop->SetEquipInfo(cell, true);
    // Remembered even when the pop-up could not be opened.
    selectEquip = cell;
}

}  // namespace game
