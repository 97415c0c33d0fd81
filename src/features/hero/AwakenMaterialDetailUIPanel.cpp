/*
 * Fills a pop-up with two scrolling lists for one material number. Init finds the prefab's
 * children once, binds a cell callback to each grid and then hands both grids Entry objects built
 * from the material's table row. From there the grids drive the display: they call
 * OnMaterialChange or OnHeroChange for a cell, which reads its Entry back from oData and looks up
 * name, quality and icon in the tables. The empty labels are switched on while the data is loaded
 * and off again by the first cell that is filled.
 */
#include "features/hero/AwakenMaterialDetailUIPanel.h"

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "features/hero/HeroQualityColour.h"
#include "features/hero/NewHeroCommonHeadShow.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "startup/GlobalData.h"
#include "tables/EquipRows.h"
#include "tables/HeroRows.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/UIGridBag.h"
#include "ui/UIGridItem.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AwakenMaterialDetailUIPanel);

namespace {

// Set in Awake and cleared in OnDestroy, so Instance() gives null before the panel exists and
// after it is destroyed.
engine::Ref<AwakenMaterialDetailUIPanel> gInstance;
constexpr int32_t kAddDepth = 5;
using Entry = AwakenMaterialDetailUIPanel::Entry;


// The cast is unchecked and holds because InitMaterialData and InitHeroData put nothing but Entry
// objects into the grids. The kind test then keeps a hero number from being looked up as an item
// number, or the reverse.
const Entry* EntryOf(const UIGridItem* item, Entry::Kind kind) {
    if (!item || !item->oData) return nullptr;
    const auto* entry = static_cast<const Entry*>(item->oData.get());
    return entry->kind == kind ? entry : nullptr;
}

// Cells expose their parts by position: 0 is the holder of the icon or head, 1 the name label and,
// in hero cells, 2 the quality label. The item must not be null; both callbacks check that first.
engine::GameObject* Script(const UIGridItem* item, size_t index) {
    return index < item->mScripts.size() ? item->mScripts[index].get() : nullptr;
}

widgets::UILabel* LabelOf(const UIGridItem* item, size_t index) {
    engine::GameObject* go = Script(item, index);
    return go ? go->GetComponent<widgets::UILabel>() : nullptr;
}

void Hide(const engine::Ref<engine::GameObject>& go) {
    if (go) go->SetActive(false);
}

}  // namespace

AwakenMaterialDetailUIPanel* AwakenMaterialDetailUIPanel::Instance() { return gInstance.get(); }

void AwakenMaterialDetailUIPanel::Awake() { gInstance = this; }

void AwakenMaterialDetailUIPanel::InitComponent() {
    engine::Transform* root = transform();
    auto find = [root](const char* path) -> engine::GameObject* {
        engine::Transform* t = root->Find(path);
        // A missing child is logged and its member stays null; later code tests the members, so
        // the rest of the panel still works.
        if (!t) Logger::LogError(std::string("AwakenMaterialDetailUIPanel: no child \"") + path + "\"");
        return t ? t->gameObject() : nullptr;
    };
    if (engine::GameObject* go = find("RealPanel/Info/ButtonClose")) btnClose = widgets::UIEventListener::Get(go);
    materialObj = find("RealPanel/Info/Compose/ItemObj");
    if (engine::GameObject* go = find("RealPanel/Info/Compose/ScrollView/Grid")) materialObjGrid = go->GetComponent<UIGridBag>();
    labelNoCompose = find("RealPanel/Info/Compose/LabelNoCompose");
    heroObj = find("RealPanel/Info/Hero/HeroObj");
    if (engine::GameObject* go = find("RealPanel/Info/Hero/ScrollView/Grid")) heroObjGrid = go->GetComponent<UIGridBag>();
    labelNoHero = find("RealPanel/Info/Hero/LabelNoHero");
    if (btnClose) btnClose->onClick += {this, &AwakenMaterialDetailUIPanel::OnCloseHandle};
}

void AwakenMaterialDetailUIPanel::Init(int32_t materialNo) {
    // The children are looked up once per panel, which also keeps OnCloseHandle from being added
    // to the close button a second time.
    if (!isInitComponent) {
        isInitComponent = true;
        InitComponent();
    }
    if (materialObjGrid) {
        materialObjGrid->set_enabled(true);
        // The callback is bound and the grid started before InitMaterialData adds entries, so the
        // cells that show them already have a handler. The hero grid below follows the same order.
        materialObjGrid->BindCustomCallBack(UIGridBag::OnUpdateDataRow(this, &AwakenMaterialDetailUIPanel::OnMaterialChange));
        materialObjGrid->StartCustom();
    }
    InitMaterialData(materialNo);
    if (heroObjGrid) {
        heroObjGrid->set_enabled(true);
        heroObjGrid->BindCustomCallBack(UIGridBag::OnUpdateDataRow(this, &AwakenMaterialDetailUIPanel::OnHeroChange));
        heroObjGrid->StartCustom();
    }
    InitHeroData(materialNo);
}

void AwakenMaterialDetailUIPanel::InitMaterialData(int32_t materialNo) {
    const AwakenMaterialDetailInfo* row = XmlFile::Instance().GetAwakenMaterialDetailInfo(materialNo);
    // The label also appears when the grid itself was not found, as nothing could be listed then.
    // Compose entries carry colour 0, which OnMaterialChange does not read.
    if (row && row->ComposeList && !row->ComposeList->empty() && materialObjGrid) {
        std::vector<GridItemData> list;
        for (const auto& c : *row->ComposeList) list.push_back(std::make_shared<Entry>(Entry{Entry::Kind::Compose, c.ComposeNo, 0}));
        materialObjGrid->AddCustomDataList(list);
    } else if (labelNoCompose) {
        labelNoCompose->SetActive(true);
    }
}

void AwakenMaterialDetailUIPanel::InitHeroData(int32_t materialNo) {
    const AwakenMaterialDetailInfo* row = XmlFile::Instance().GetAwakenMaterialDetailInfo(materialNo);
    if (row && row->HeroList && !row->HeroList->empty() && heroObjGrid) {
        std::vector<GridItemData> list;
        // Keeps the quality beside the hero number, since a row can ask for a hero at one
        // particular quality; OnHeroChange needs both for the head and the quality text.
        for (const auto& h : *row->HeroList) list.push_back(std::make_shared<Entry>(Entry{Entry::Kind::Hero, h.HeroNo, h.Colour}));
        heroObjGrid->AddCustomDataList(list);
    } else if (labelNoHero) {
        labelNoHero->SetActive(true);
    }
}

void AwakenMaterialDetailUIPanel::OnMaterialChange(UIGridItem* item) {
    if (!item || item->mScripts.empty() || !item->oData) return;
    // Done before the table lookup: a cell with data proves the list is not empty, even if its
    // item has no table row.
    Hide(labelNoCompose);
    const Entry* entry = EntryOf(item, Entry::Kind::Compose);
    const PropInfo* prop = entry ? XmlFile::Instance().GetPropInfo(entry->no) : nullptr;
    if (!prop) return;
    if (widgets::UILabel* name = LabelOf(item, 1)) name->set_text(prop->name);
    engine::GameObject* holder = Script(item, 0);
    if (!holder) return;
    CommonItemShow* icon = nullptr;
    // The grid may call again for the same cell, so an icon already under the holder is refilled
    // instead of a second one being stacked on it. Colliders are switched off after either path,
    // inactive children included.
    if (holder->transform()->childCount() > 0)
        icon = holder->transform()->GetChild(0)->gameObject()->GetComponent<CommonItemShow>();
    if (icon)
        icon->Init(entry->no, "");
    else
        icon = CommonItemShow::Create(holder->transform(), kAddDepth, entry->no, 0, 0, true, -1, false, false, nullptr);
    // Shown, not a button: what a composed item leads to is another screen's business.
    if (icon)
        for (auto* collider : icon->gameObject()->GetComponentsInChildren<widgets::BoxCollider>(true)) collider->set_enabled(false);
}

void AwakenMaterialDetailUIPanel::OnHeroChange(UIGridItem* item) {
    if (!item || item->mScripts.empty() || !item->oData) return;
    Hide(labelNoHero);
    const Entry* entry = EntryOf(item, Entry::Kind::Hero);
    const XmlFile& tables = XmlFile::Instance();
    const HeroInfo* hero = entry ? tables.GetHeroInfo(entry->no) : nullptr;
    if (!hero) return;
    if (widgets::UILabel* name = LabelOf(item, 1)) name->set_text(hero->Name);
    // The entry's quality leads to a cost row, that row's Colour to a colour code, and the text
    // becomes code, quality name and [-] to end the colour. If a step finds nothing, the label is
    // not written.
    if (const HeroUpCostInfo* quality = tables.GetHeroUpCostInfo(entry->colour))
        if (const char* code = HeroQualityColourCode(quality->Colour))
            if (widgets::UILabel* label = LabelOf(item, 2)) label->set_text(std::string(code) + quality->Name + "[-]");
    engine::GameObject* holder = Script(item, 0);
    if (!holder) return;
    NewHeroCommonHeadShow* head = nullptr;
    if (holder->transform()->childCount() > 0)
        head = holder->transform()->GetChild(0)->gameObject()->GetComponent<NewHeroCommonHeadShow>();
    // The first argument is 0 where AwakeningResultUIPanel passes a held hero's id: these heroes
    // come from the table, by number.
    if (head)
        head->Init(0, entry->no, entry->colour, 0, 0, false, false, false);
    else
        NewHeroCommonHeadShow::Create(holder->transform(), kAddDepth, 0, entry->no, entry->colour, 0, 0, false, false, false);
}

void AwakenMaterialDetailUIPanel::OnCloseHandle(engine::GameObject*) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kCloseSound);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void AwakenMaterialDetailUIPanel::OnDestroy() {
    // When the application quits, nothing is released here, so the widgets and the button's
    // listener are not touched during shutdown.
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    if (btnClose) btnClose->onClick -= {this, &AwakenMaterialDetailUIPanel::OnCloseHandle};
    btnClose = nullptr;
    materialObj = heroObj = labelNoCompose = labelNoHero = nullptr;
    materialObjGrid = heroObjGrid = nullptr;
    // Cleared only if it still points to this panel: if a newer one has run Awake before this one
    // is destroyed, its pointer must survive.
    if (gInstance.get() == this) gInstance = nullptr;
}

}  // namespace game
