/*
 * Builds a detail card for one piece of equipment, either lying in the bag or worn by a hero.
 * Create clones the prefab, finds its widgets, shifts its panel depths and calls Init, which looks
 * up the piece, fills the icon, labels and attribute block, and decides which buttons show. Init
 * installs no click handlers; the owner supplies them through the handler setters once Create has
 * returned. The `flag` given to Create and Init selects the bag (true) or a hero (false), for both
 * the lookup and the buttons.
 */
#include "features/equip/EquipAttrShow.h"

#include <string>
#include <vector>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "features/hero/HeroDetailPanel.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIWidget.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EquipAttrShow);

namespace {

constexpr uint8_t kGemFunction = 12;  // the function whose opening level shows the inlay button
constexpr float kWearBesideSale = -78.0f;
constexpr float kIconScale = 0.9f;
constexpr float kLevelGap = 5.0f;

void Show(widgets::UIEventListener* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void Show(widgets::UILabel* label, bool shown) {
    if (label) label->gameObject()->SetActive(shown);
}

void SetText(widgets::UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

// Switches the collider rather than the object, so the button stays visible but takes no presses.
void Reacts(widgets::UIEventListener* button, bool on) {
    if (auto* box = button ? button->gameObject()->GetComponent<widgets::BoxCollider>() : nullptr) box->set_enabled(on);
}

}  // namespace

// Returns null when the prefab is missing. A non-null card may still be unfilled, because Init
// gives up quietly when the piece is not found.
EquipAttrShow* EquipAttrShow::Create(engine::Transform* parent, int32_t parentDepth, int32_t equipId, int32_t heroId,
                                     bool flag) {
    engine::GameObject* prefab = ResourcesManager::get_Instance().GetUIPrefab(kPrefabName);
    if (!prefab) {
        Logger::LogError("EquipAttrShow: no prefab \"EquipAttrShow\"; no card");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(prefab);
    engine::Transform* t = go->transform();
    t->SetParent(parent, false);
    t->set_localPosition(engine::Vector3::zero);
    t->set_localScale(engine::Vector3::one);
    go->SetActive(true);
    auto* card = go->AddComponent<EquipAttrShow>();
    card->FindWidgets();
    // Adding the same offset keeps the order among the card's own panels: depths 1 and 3 under a
    // parent depth of 10 become 11 and 13. It must run once per card, as a second pass would add
    // the offset again.
    for (widgets::UIPanel* panel : go->GetComponentsInChildren<widgets::UIPanel>(true))
        panel->set_depth(panel->depth() + parentDepth);
    card->Init(equipId, heroId, flag);
    return card;
}

// Parts that are not found stay null and are skipped later. The log reports just the name, the
// head and the attribute block.
void EquipAttrShow::FindWidgets() {
    engine::Transform* root = transform();
    auto listener = [root](const char* path) -> widgets::UIEventListener* {
        engine::Transform* t = root->Find(path);
        return t ? widgets::UIEventListener::Get(t->gameObject()) : nullptr;
    };
    auto label = [root](const char* path) -> widgets::UILabel* {
        engine::Transform* t = root->Find(path);
        return t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
    };
    btnEquipUp = listener("ButtonEquipUp");
    btnEquipDown = listener("ButtonEquipDown");
    btnInlay = listener("ButtonInlay");
    btnStrengthen = listener("ButtonStrengthen");
    btnSale = listener("ButtonSale");
    btnClose = listener("ButtonClose");
    attrGrid = root->Find("ScrollView/Grid");
    labelEquipName = label("LabelName");
    labelNeedLevel = label("LabelNeedLevel");
    labelFightValue = label("LabelFightValue");
    labelSaleSilver = label("LabelSaleSilver");
    labelStrengthLv = label("LabelStrengthenLevel");
    headParent = root->Find("Head");
    equipDetailTran = root->Find("EquipDetail");
    equipDetail = std::make_unique<EquipDetail>(equipDetailTran.get());
    // Hidden until Init has real data, so a failed lookup does not show the prefab's own contents.
    if (equipDetailTran)
        if (engine::Transform* info = equipDetailTran->Find("Info")) info->gameObject()->SetActive(false);
    if (!labelEquipName || !headParent || !equipDetailTran)
        Logger::LogError("EquipAttrShow: the prefab lacks its name, head or attribute block");
}

// The record comes from one of three places: the bag, the player's own hero, or, for a hero the
// player does not have, the record held by the open hero screen.
void EquipAttrShow::Init(int32_t equipId, int32_t heroId, bool flag) {
    HeroData& heroes = HeroData::Instance();
    std::shared_ptr<EquipDetailRe> entry;
    if (flag) {
        entry = BagItemData::Instance().GetEquipDetailById(equipId);
    } else if (heroes.isExistHero(heroId)) {
        entry = heroes.getEquipDetailReById(equipId, heroId);
    } else {
        HeroDetailPanel* screen = HeroDetailPanel::Instance();
        entry = HeroData::getEquipDetail(screen ? screen->heroDetailRe.get() : nullptr, equipId);
    }
    const std::shared_ptr<EquipInfoRe> piece = entry ? entry->getEquipInfo() : nullptr;
    // Leaves the card as the prefab made it, with the attribute block still hidden.
    if (!piece) return;
    const EquipInfo* row = XmlFile::Instance().GetEquipInfo(piece->getEquipNo());
    if (!row) {
        Logger::LogError("EquipAttrShow: no Equip row " + std::to_string(piece->getEquipNo()) + "; the card stays");
        return;
    }
    XmlFile& tables = XmlFile::Instance();
    if (headParent) {
        // The child list is copied before detaching, as it is needed for the destruction.
        // Detaching first means the new cell is the holder's sole child even while the old ones
        // are still waiting to be destroyed.
        std::vector<engine::Transform*> old = headParent->children();
        headParent->DetachChildren();
        for (engine::Transform* child : old) engine::Destroy(child->gameObject());
        auto* widget = headParent->gameObject()->GetComponent<widgets::UIWidget>();
        if (CommonItemShow* cell = CommonItemShow::Create(headParent.get(), widget ? widget->depth() : 0, row->No, 0,
                                                          equipId, true, -1, false, false, nullptr)) {
            cell->gameObject()->set_name(std::to_string(piece->getEquipNo()));
            cell->transform()->set_localScale({kIconScale, kIconScale, kIconScale});
            // The icon's own collider is turned off so that it does not catch presses on the card.
            if (auto* box = cell->gameObject()->GetComponent<widgets::BoxCollider>()) box->set_enabled(false);
        }
    }
    SetText(labelEquipName.get(), CommonUtilsDisplay::GetEquipName(row->No, -1));
    SetText(labelFightValue.get(), tables.GetText("bag_detail_6", {std::to_string(piece->getFightValue())}));
    const bool strengthened = piece->getLevel() >= 1;
    Show(labelStrengthLv.get(), strengthened);
    if (strengthened && labelStrengthLv && labelEquipName) {
        SetText(labelStrengthLv.get(), tables.GetText("string_14", {std::to_string(piece->getLevel())}));
        // Places the level just after the name, so the name text must be set first for its width
        // to be right. A name 120 wide at x -60 puts the level at 120 - 60 + 5 = 65.
        const engine::Vector3 name = labelEquipName->transform()->localPosition();
        labelStrengthLv->transform()->set_localPosition(
            {static_cast<float>(labelEquipName->width()) + name.x + kLevelGap, name.y, name.z});
    }
    // A Sale of 0 means the piece cannot be sold: the price is hidden here and, for a bag piece,
    // the sale button below.
    const bool sells = row->Sale >= 1;
    Show(labelSaleSilver.get(), sells);
    if (sells) SetText(labelSaleSilver.get(), std::to_string(row->Sale));
    // The text key depends on whether CheckHeroLevel accepts the required level; the number shown
    // is the same in both cases.
    SetText(labelNeedLevel.get(), tables.GetText(heroes.CheckHeroLevel(row->Level) ? "bag_detail_5" : "bag_detail_7",
                                                 {std::to_string(row->Level)}));
    if (equipDetail) equipDetail->SetEquipDetailData(entry);
    if (equipDetailTran)
        if (engine::Transform* info = equipDetailTran->Find("Info")) info->gameObject()->SetActive(true);
    if (flag) {
        Show(btnEquipUp.get(), true);
        // The wear button shares the row with the sale button. With a sale price it moves to x -78
        // to make room; without one it sits at x 0. Its height follows the sale button when there
        // is one.
        if (btnEquipUp) {
            const float y = btnSale ? btnSale->transform()->localPosition().y : btnEquipUp->transform()->localPosition().y;
            btnEquipUp->transform()->set_localPosition({sells ? kWearBesideSale : 0.0f, y, 0.0f});
        }
        Show(btnSale.get(), sells);
        Show(btnEquipDown.get(), false);
        Show(btnStrengthen.get(), false);
        Show(btnInlay.get(), false);
        return;
    }
    Show(btnEquipUp.get(), false);
    Show(btnSale.get(), false);
    Show(btnEquipDown.get(), true);
    Show(btnStrengthen.get(), true);
    // The main hero's level decides this, not the level of the hero wearing the piece.
    Show(btnInlay.get(), heroes.GetMainHeroLevel() >= tables.GetFunctionOpenLv(kGemFunction));
    // For a hero the player does not have, the buttons remain on view but do not react.
    const bool owned = heroes.isExistHero(heroId);
    for (widgets::UIEventListener* button : {btnEquipDown.get(), btnInlay.get(), btnStrengthen.get()}) Reacts(button, owned);
}

// With a false flag the button is hidden and the handler passed in is not installed.
void EquipAttrShow::SetCloseHandler(VoidDelegate OnCloseHandler, bool flag) {
    Show(btnClose.get(), flag);
    if (flag && btnClose) btnClose->onClick = std::move(OnCloseHandler);
}

void EquipAttrShow::SetLeftBtnHandler(VoidDelegate OnDownHandler, VoidDelegate OnInLayHandler,
                                      VoidDelegate OnStrengthenHandler) {
    // Assignment replaces an earlier handler, so calling a setter again does not make one press
    // fire twice.
    if (btnEquipDown) btnEquipDown->onClick = std::move(OnDownHandler);
    if (btnInlay) btnInlay->onClick = std::move(OnInLayHandler);
    if (btnStrengthen) btnStrengthen->onClick = std::move(OnStrengthenHandler);
}

void EquipAttrShow::SetRightBtnHandler(VoidDelegate OnUpHandler, VoidDelegate OnSaleHandler) {
    if (btnEquipUp) btnEquipUp->onClick = std::move(OnUpHandler);
    if (btnSale) btnSale->onClick = std::move(OnSaleHandler);
}

// A flag of 1 keeps the wear button and hides the take-off button; another value does the
// opposite. Init sets the visibility of both, so this has to come after it.
void EquipAttrShow::setOnClickHandler(VoidDelegate onClick, uint8_t flag) {
    if (flag == 1) {
        if (btnEquipUp) btnEquipUp->onClick = std::move(onClick);
        Show(btnEquipDown.get(), false);
    } else {
        if (btnEquipDown) btnEquipDown->onClick = std::move(onClick);
        Show(btnEquipUp.get(), false);
    }
}

void EquipAttrShow::OnDestroy() {
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    // References into the card's tree are dropped, along with the EquipDetail built on its
    // attribute block. On application quit this is skipped.
    btnEquipUp = btnEquipDown = btnInlay = btnStrengthen = btnSale = btnClose = nullptr;
    attrGrid = headParent = equipDetailTran = nullptr;
    labelEquipName = labelNeedLevel = labelFightValue = labelSaleSilver = labelStrengthLv = nullptr;
    selectItem = nullptr;
    equipDetail.reset();
}

}  // namespace game
