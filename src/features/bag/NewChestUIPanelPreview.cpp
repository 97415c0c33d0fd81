// NewChestUIPanel: the chest preview, three scrollable lists (silver, gold, hero) of what each
// chest can give, in sections, bound at the first opening and filled once in three steps.
#include <string>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "features/bag/NewChestUIPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UITable.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

void EnableButton(engine::GameObject* go, bool on) {
    if (auto* button = go ? go->GetComponent<widgets::UIButton>() : nullptr) button->set_isEnabled(on);
}

}  // namespace

// Seven cells to a row, 122 apart across and 165 down: n = 9 is row 1, column 2, at (244, -165).
engine::Vector3 NewChestUIPanel::PreviewCellPosition(int n) {
    return engine::Vector3(122.0f * (n % 7), -165.0f * (n / 7), 0);
}

void NewChestUIPanel::ShowChestPreview(engine::GameObject*) {
    if (showDetail) return;
    // The close button also marks the overlay as bound. Binding twice would add the click handler
    // again and append every grid a second time, which would break the section numbers.
    if (!mClosePreviewBtn) {
        engine::Transform* overlay = myTransform ? myTransform->Find("RealPanel/ChestPreview") : nullptr;
        if (!overlay) {
            Logger::LogError("NewChestUIPanel: no preview overlay \"RealPanel/ChestPreview\"");
            return;
        }
        mChestPreview = overlay->gameObject();
        for (engine::Transform* child : overlay->children()) {
            const std::string& name = child->gameObject()->name();
            // The template that FillPreviewList copies for each item.
            if (name == "ChestItem0") mChestItem = child->gameObject();
            if (name == "CloseBtn") {
                mClosePreviewBtn = child->gameObject();
                widgets::UIEventListener::Get(child->gameObject())->onClick +=
                    widgets::UIEventListener::VoidDelegate::Handler(this, &NewChestUIPanel::ClosePreview);
            }
            PreviewList* list = name == "SilverScrollView" ? &silverList_
                                : name == "GoldScrollView" ? &goldList_
                                : name == "HeroScrollView" ? &heroList_
                                                           : nullptr;
            if (!list) continue;
            list->scrollView = child->gameObject()->GetComponent<widgets::UIScrollView>();
            engine::Transform* table = child->Find("Table");
            if (!table) continue;
            list->table = table->gameObject()->GetComponent<widgets::UITable>();
            // The order of the grids matters: FillPreviewList takes an entry's section number
            // minus one as the index. A section without a "Grid" child is passed over and gets no
            // number.
            for (engine::Transform* section : table->children())
                if (engine::Transform* grid = section->Find("Grid")) list->grids.push_back(grid);
        }
    }
    // Set before the sequence starts, so that ShowDetail refuses chest taps until ClosePreview
    // clears it.
    showPreview = true;
    StartCoroutine(ShowChestPreviewItem());
}

void NewChestUIPanel::FillPreviewList(PreviewList& list, int32_t depotRow) {
    const auto* items = XmlFile::Instance().GetRDItemList(depotRow);
    const XmlFile& xml = XmlFile::Instance();
    // A missing table row or template makes the loop run zero times, and the empty sections are
    // then hidden below.
    for (size_t i = 0; items && mChestItem && i < items->size(); ++i) {
        const auto& entry = (*items)[i];
        // Section numbers start at 1. Testing for less than 1 first also keeps a negative number
        // from turning into a huge one in the cast.
        if (entry.Num < 1 || static_cast<size_t>(entry.Num) > list.grids.size()) {
            Logger::LogError("NewChestUIPanel: RecruitDepot row " + std::to_string(depotRow) + " puts item " +
                             std::to_string(entry.No) + " in section " + std::to_string(entry.Num) + " of " +
                             std::to_string(list.grids.size()) + "; left out");
            continue;
        }
        engine::Transform* grid = list.grids[static_cast<size_t>(entry.Num - 1)].get();
        if (!grid) continue;
        engine::GameObject* cell = engine::Instantiate(mChestItem.get());
        cell->transform()->SetParent(grid, false);
        // The cell is already a child of the grid, hence the minus one: the eighth cell sees a
        // count of 8, gets n = 7 and starts the second row at (0, -165).
        cell->transform()->set_localPosition(PreviewCellPosition(grid->childCount() - 1));
        cell->transform()->set_localScale(engine::Vector3(1, 1, 1));
        // The number is the entry's place in the whole list, not in its section, padded to two
        // digits: ChestItem07. Entries left out leave gaps.
        cell->set_name("ChestItem" + std::string(i < 10 ? "0" : "") + std::to_string(i));
        if (CommonItemShow* item =
                CommonItemShow::Create(cell->transform(), 1, entry.No, 0, -1, true, -1, false, false, nullptr)) {
            item->SetDefaultOnClickEvent();
            // Dragging that starts on an item has to move the list too, so each item is tied to
            // the list's scroll view.
            item->gameObject()->AddComponent<widgets::UIDragScrollView>()->scrollView = list.scrollView;
        }
        std::string name;
        int32_t colour = 0;
        // The number decides the kind and so the table to read. Equipment takes its colour from
        // Quality; heroes, and items without a row, keep colour 0.
        if (CommonUtils::IsEquip(entry.No)) {
            name = CommonUtilsDisplay::GetEquipName(entry.No, -1);
            if (const EquipInfo* row = xml.GetEquipInfo(entry.No)) colour = row->Quality;
        } else if (CommonUtils::IsMagic(entry.No)) {
            if (const MagicInfo* row = xml.GetMagicInfo(entry.No)) name = row->name, colour = row->color;
        } else if (CommonUtils::IsHero(entry.No)) {
            if (const HeroInfo* row = xml.GetHeroInfo(entry.No)) name = row->Name;
        } else if (const PropInfo* row = xml.GetPropInfo(entry.No)) {
            name = row->name, colour = row->color;
        }
        if (engine::Transform* label = cell->transform()->Find("Name"))
            if (auto* text = label->gameObject()->GetComponent<widgets::UILabel>()) {
                text->set_text(name);
                CommonUtilsDisplay::ApplyFontStyleByItemColor(colour, text, false);
            }
        // Shown once its item and name are in place, so a copy of the bare template isn't seen.
        cell->SetActive(true);
        if (list.table) list.table->Reposition();
    }
    // A section that got no item is switched off as a whole, heading included, through the grid's
    // parent. The table is laid out again afterwards so that it closes the gap.
    for (const auto& grid : list.grids)
        if (grid && grid->childCount() == 0 && grid->parent()) grid->parent()->gameObject()->SetActive(false);
    if (list.table) list.table->Reposition();
}

engine::Coroutine NewChestUIPanel::ShowChestPreviewItem() {
    if (mChestPreview) mChestPreview->SetActive(true);
    // The overlay takes page 1's place (its lists lie over the chests and prices), as page 2
    // does; ClosePreview shows page 1 again.
    if (mPage1) mPage1->SetActive(false);
    // Closing is blocked while the lists fill over the two waits; both ways out of this function
    // enable the button again.
    EnableButton(mClosePreviewBtn.get(), false);
    // Filled once per panel: a silver list whose fifth section gets no item would otherwise be
    // filled again, with every cell doubled, at each opening.
    if (previewFilled_ ||
        (silverList_.grids.size() > 4 && silverList_.grids[4] && silverList_.grids[4]->childCount() > 0)) {
        EnableButton(mClosePreviewBtn.get(), true);
        co_return;
    }
    // Set before the first wait, so an opening during the filling doesn't start a second one.
    previewFilled_ = true;
    // Depot rows are 2 for hero, 3 for gold and 1 for silver, the same mapping that Highlight
    // uses. The waits between the lists spread the creation of the cells over time instead of
    // doing it in one go.
    FillPreviewList(heroList_, 2);
    co_await engine::WaitForSeconds(0.1f);
    FillPreviewList(goldList_, 3);
    co_await engine::WaitForSeconds(0.1f);
    FillPreviewList(silverList_, 1);
    EnableButton(mClosePreviewBtn.get(), true);
}

void NewChestUIPanel::ClosePreview(engine::GameObject*) {
    // A tap on a preview item may have opened this window, which would otherwise stay over page 1.
    if (UIMgr* ui = UIMgr::Instance(); ui && ui->GetOpenUI("EquipDetailShow")) ui->CloseUI("EquipDetailShow");
    if (mChestPreview) mChestPreview->SetActive(false);
    if (mPage1) mPage1->SetActive(true);
    showPreview = false;
}

}  // namespace game
