/*
 * Builds a scrolling list that shows which level-bound attributes of a piece of equipment are
 * active. Awake finds the title, the close button and two templates, one for the list and one for
 * a row. Start takes the page and the piece from NewEquipBuildUIPanel, so the forge must exist by
 * then, and hands them to ShowEquipRefPro. That method clones the list template, adds a filled
 * clone of the row template for each table row that passes its filter, and lets the grid place
 * them.
 */
#include "features/equip/ActivateThePropUIPanel.h"

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/AudioType.h"
#include "core/Logger.h"
#include "features/equip/NewEquipBuildUIPanel.h"
#include "net/records/EquipRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ActivateThePropUIPanel);

namespace {

// The kind values also go to ShowRefineType and become part of a text key: kind 2 reads
// "StrengLvGoo2". Changing them changes the text that is looked up.
constexpr int32_t kStrengthenKind = 1;
constexpr int32_t kRefineKind = 2;
constexpr int32_t kReservedType = 99;
constexpr int32_t kHighestRefineRow = 7;
constexpr int32_t kHighestStrengthenRow = 60;
const engine::Color kLockedName{0.5f, 0.5f, 0.5f, 1};

widgets::UILabel* Label(engine::Transform* row, const char* path) {
    engine::Transform* t = row ? row->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
}
void SetText(widgets::UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}
void Show(engine::Transform* row, const char* path, bool shown) {
    if (engine::Transform* t = row ? row->Find(path) : nullptr) t->gameObject()->SetActive(shown);
}

// One listed row of either table: its level, attribute kind and amount.
struct Row {
    int32_t Lv, RefineType, Effect;
};

}  // namespace

void ActivateThePropUIPanel::Awake() { Initialization(); }

void ActivateThePropUIPanel::Initialization() {
    myTransform = transform();
    engine::Transform* root = transform();
    if (engine::Transform* t = root->Find("ButtonClose")) {
        mButtonClose = t->gameObject();
        widgets::UIEventListener::Get(t->gameObject())->onClick = {this, &ActivateThePropUIPanel::OnClick};
    }
    mTitleLabel = Label(root, "TitleLabel");
    if (engine::Transform* t = root->Find("ActivateListPanel")) mActivateListPanel = t->gameObject();
    mActivateInfo = root->Find("ActivateInfo");
}

void ActivateThePropUIPanel::Start() {
    NewEquipBuildUIPanel* forge = NewEquipBuildUIPanel::get_Instance();
    // Without a forge there is no piece to show, so the title and the list stay untouched.
    if (!forge) return;
    // A forge page other than Refining is treated as the strengthen page.
    const int32_t kind = forge->mEquipType == EquipChoose::Refining ? kRefineKind : kStrengthenKind;
    SetText(mTitleLabel.get(), XmlFile::Instance().GetText(kind == kRefineKind ? "RefiningActivate" : "StrengActivate"));
    ShowEquipRefPro(forge->mCurEquipInfoRe, kind);
}

void ActivateThePropUIPanel::ShowEquipRefPro(const std::shared_ptr<EquipInfoRe>& equipInfoRe, int32_t chooseType) {
    if (engine::Transform* old = transform()->Find(kListName)) {
        // The rename frees the list name at once, so a later Find cannot return the old list while
        // its destruction is still pending.
        old->gameObject()->set_name(std::string(kListName) + "(old)");
        engine::Destroy(old->gameObject());
    }
    if (!mActivateListPanel) return;
    engine::GameObject* list = engine::Instantiate(mActivateListPanel.get(), transform());
    if (!list) return;
    list->set_name(kListName);
    list->SetActive(true);
    list->transform()->set_localPosition(engine::Vector3(0, 189, 0));
    // The new empty list is already in place here, so a null piece clears the rows of the previous
    // one.
    if (!equipInfoRe) return;
    const EquipInfo* equip = XmlFile::Instance().GetEquipInfo(equipInfoRe->getEquipNo());
    if (!equip) {
        Logger::LogWarning("ActivateThePropUIPanel: equipment " + std::to_string(equipInfoRe->getEquipNo()) + " has no Equip row");
        return;
    }
    const bool refine = chooseType == kRefineKind;
    // Both tables are copied into one shape, so a single loop can draw either.
    std::vector<Row> rows;
    if (refine)
        for (const auto& r : equip->EquipRefineList) rows.push_back({r.Lv, r.RefineType, r.Effect});
    else
        for (const auto& r : equip->EquipStrengthenList) rows.push_back({r.Lv, r.RefineType, r.Effect});
    const int32_t reached = refine ? equipInfoRe->getRefineLv() : equipInfoRe->getLevel();
    const XmlFile& texts = XmlFile::Instance();
    const std::string name = texts.GetText(refine ? "EquipRefiningLabel" : "EquipStrengLabel");
    auto* scroll = list->GetComponent<widgets::UIScrollView>();
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        // Rows of the reserved type or above the page's highest level are left out: a refine row
        // at 7 is listed and one at 8 is not, while strengthening stops after 60.
        if (r.RefineType == kReservedType || r.Lv > (refine ? kHighestRefineRow : kHighestStrengthenRow)) continue;
        if (!mActivateInfo) continue;
        engine::GameObject* go = engine::Instantiate(mActivateInfo->gameObject(), list->transform());
        if (!go) continue;
        // The name is the index in the table, not the position on screen, so skipped rows leave
        // gaps such as 0, 1, 3.
        go->set_name(std::to_string(i));
        go->SetActive(true);
        // Ties dragging on a row to the cloned list's scroll view.
        if (auto* drag = go->GetComponent<widgets::UIDragScrollView>()) drag->scrollView = scroll;
        engine::Transform* row = go->transform();
        const std::string text = mEquipProperyCal.ShowRefineType(r.Lv, r.RefineType, r.Effect, false, chooseType, false,
                                                                 false, true, false);
        // Reaching the level exactly is enough: at level 10 a row for 10 is active and a row for
        // 11 is locked.
        if (reached < r.Lv) {
            if (auto* label = Label(row, "ActivateThePropName")) {
                // The locked name is greyed through the label's colour, the other texts through
                // inline colour codes. Nothing has to reset that colour, since every call fills
                // fresh clones.
                label->set_text(name);
                label->set_color(kLockedName);
            }
            SetText(Label(row, "Property"), "[808080]" + text + "[-]");
            SetText(Label(row, "BoolActivateLabel"),
                    "[692c00]" + texts.GetText("StrengLvGoo" + std::to_string(chooseType), {std::to_string(r.Lv)}) + "[-]");
            Show(row, "LockSprite", true);
            Show(row, "BG01", true);
        } else {
            SetText(Label(row, "ActivateThePropName"), "[0065c4]" + name + "[-]");
            SetText(Label(row, "Property"), "[692c00]" + text + "[-]");
            SetText(Label(row, "BoolActivateLabel"), "[0065c4]" + texts.GetText("StrengLvGoo0") + "[-]");
            Show(row, "LockSprite", false);
            Show(row, "BG01", false);
        }
    }
    // Runs after the loop because the grid can place only the rows that already exist.
    if (auto* grid = list->GetComponent<widgets::UIGrid>()) grid->Reposition();
}

void ActivateThePropUIPanel::OnClick(engine::GameObject*) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(AudioType_SecondClassUIButtonClick);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

}  // namespace game
