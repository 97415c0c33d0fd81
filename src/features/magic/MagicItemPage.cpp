// MagicPanel's item page (one slot's item with its attributes, suit, colour step, the spare list
// and the equip button, and the equip replies) and the level-up and upgrade pages that raise the
// shown item. The positions page and the classification are in MagicPanel.cpp.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/NumberFormat.h"
#include "core/TextParse.h"
#include "features/magic/GemPanel.h"
#include "features/equip/EquipMeltingUIPanel.h"
#include "features/magic/MagicDetailShow.h"
#include "features/magic/MagicPanel.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/kits/NcEffectAniBehaviour.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "protocol/magic/MagicMsgSender.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/ScreenFit.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

using Handler = CommonItemShow::VoidDelegate;

constexpr int32_t kOpenSound = 200003;
constexpr int32_t kUpSound = 200036;
constexpr int32_t kUpgradeSound = 200037;
// The name doubles as the mark of a cell without an item: filled list cells are named by item id,
// the rest get this name, which does not parse as a number. HolderCell also finds its own cell by
// it.
constexpr const char* kCellName = "CommonItemShow";
// The active state of this child is the only record of which materials are chosen. SelectUpMat and
// AutoSelectUpMats set it, and UpMagic reads it back.
constexpr const char* kMark = "MSelected";
// A core item's level is its colour step. From this step on ShowCoreMagicInfo offers no next one,
// even if the item's table has further rows.
constexpr int kHighestColourStep = 5;

// Null passes through: a null object or a path without a match gives null, so lookups can be
// nested and handed straight to Show or SetButton without a check at the call.
engine::GameObject* Child(engine::GameObject* go, const std::string& path) {
    engine::Transform* t = go ? go->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(widgets::UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

// Used where code may have written its own text over a caption, as ShowMagicInfo does with
// "unequip". An object without a FixedTextShow is left alone.
void ResetFixedText(engine::GameObject* go) {
    if (auto* caption = go ? go->GetComponent<FixedTextShow>() : nullptr) caption->Reset();
}

// Enabled: collider on, the normal sprite, "Label" shown and "GrayLabel" hidden; disabled the reverse.
void SetButton(engine::GameObject* button, bool enabled) {
    if (!button) return;
    if (auto* b = button->GetComponent<widgets::UIButton>()) b->set_isEnabled(enabled);
    if (auto* c = button->GetComponent<engine::Collider>()) c->set_enabled(enabled);
    Show(Child(button, "Label"), enabled);
    Show(Child(button, "GrayLabel"), !enabled);
}

// The detach lowers the parent's childCount at once. The loop in DestroyChildren counts on that to
// end, whenever the object itself goes.
void DetachAndDestroy(engine::Transform* t) {
    t->SetParent(nullptr, false);
    engine::Destroy(t->gameObject());
}

// Removes from the end, so the first `keep` children stay with their indexes unchanged. With 5
// children and keep = 3, children 4 and 3 go and 0 to 2 stay; with keep at or above the count
// nothing happens.
void DestroyChildren(widgets::UIGrid* grid, int keep = 0) {
    if (!grid) return;
    engine::Transform* t = grid->transform();
    while (t->childCount() > keep) DetachAndDestroy(t->GetChild(t->childCount() - 1));
}

void Reposition(widgets::UIGrid* grid) {
    if (!grid) return;
    grid->Reposition();
    grid->set_repositionNow(true);  // and again on the next frame, once the new lines have sizes
}

CommonItemShow* CellOf(engine::GameObject* go) { return go ? go->GetComponent<CommonItemShow>() : nullptr; }

std::string Name(int attribute) { return XmlFile::Instance().GetFixedText("Property_" + std::to_string(attribute)); }

// The lines of text, one instance of the line template each, under grid.
void FillLines(widgets::UIGrid* grid, engine::GameObject* prefab, const std::string& text) {
    // Lines are added to what the grid already holds, so the caller empties it first, as
    // ShowNormalMagicInfo does. For an empty text the grid is not even repositioned.
    if (!grid || !prefab || text.empty()) return;
    for (const std::string& part : SplitStrings(text, '\n')) {
        engine::GameObject* line = engine::Instantiate(prefab, grid->transform());
        line->transform()->set_localPosition(engine::Vector3::zero);
        line->transform()->set_localScale(engine::Vector3::one);
        line->SetActive(true);
        if (auto* label = line->GetComponent<widgets::UILabel>()) label->set_text(part);
    }
    Reposition(grid);
}

// Steps count from 1 and the list from 0: with 3 rows, step 3 gives index 2, and steps 0 and 4
// give null. The lower bound is tested before the cast, or a negative step would turn into a huge
// index. The pointer leads into the item's own MagicInfo and must not outlive it.
const MagicInfo::MagicColorInfo* ColourAt(const RoleWeaponInfoRe& re, int step) {
    if (!re.magicInfo || step < 1 || static_cast<size_t>(step) > re.magicInfo->mColorList.size()) return nullptr;
    return &re.magicInfo->mColorList[static_cast<size_t>(step - 1)];
}

std::string ColourSkillLine(const RoleWeaponInfoRe& re, int step) {
    const MagicInfo::MagicColorInfo* row = ColourAt(re, step);
    return row ? MagicPanel::GetSkillDesStr(row->attachSkillNo, row->attachSkillLv) : std::string();
}

// A level without a row counts as 0, so sums that run past the end of the table simply stop
// growing.
int32_t ExpOfLevel(int32_t lv) {
    const MagicExpInfo* row = XmlFile::Instance().GetMagicExpInfo(lv);
    return row ? row->exp : 0;
}

void WordTip(const std::string& text) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(text);
}

void PlaySound(int32_t sound) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(sound);
}

bool MarkShown(engine::GameObject* cell) {
    engine::GameObject* mark = Child(cell, kMark);
    return mark && mark->activeSelf();
}

// A copy of the child list in grid order. AutoSelectUpMats depends on that order, because it walks
// the sorted materials from the front.
std::vector<engine::GameObject*> Cells(widgets::UIGrid* grid) {
    std::vector<engine::GameObject*> out;
    if (!grid) return out;
    for (int i = 0; i < grid->transform()->childCount(); ++i) out.push_back(grid->transform()->GetChild(i)->gameObject());
    return out;
}

}  // namespace

// ---- the item page --------------------------------------------------------------------------------

CommonItemShow* MagicPanel::HolderCell(engine::GameObject* holder) {
    if (!holder) return nullptr;
    // An existing cell is reused. A new one is renamed below so that the next call finds it here
    // instead of stacking a second cell in the same holder.
    if (CommonItemShow* cell = CellOf(Child(holder, kCellName))) return cell;
    CommonItemShow* cell = CommonItemShow::Create(holder->transform(), 1, 0, 0, -1, false, -1, false, false, nullptr);
    if (cell) cell->gameObject()->set_name(kCellName);
    return cell;
}

// A slot is identified by object names alone: its own name is the item type and its parent's name
// the position. Slot "3" under "2" opens equipedMagics[1][2]. Both numbers are range-checked
// before they index the arrays; an empty slot passes a null record on, which opens the page in its
// empty view.
void MagicPanel::OpenEquipPanel(engine::GameObject* go) {
    PlaySound(kOpenSound);
    if (!go || !go->transform()->parent()) return;
    const std::optional<int32_t> type = ParseInt32(go->name());
    const std::optional<int32_t> pos = ParseInt32(go->transform()->parent()->gameObject()->name());
    if (!type || !pos || *pos < 1 || *pos > kPositionCount || *type < 1 || *type > kTypeCount) {
        Logger::LogError("MagicPanel: slot \"" + go->name() + "\" is no position's slot, no item page");
        return;
    }
    OpenEquipPanel(*type, 0, equipedMagics[static_cast<size_t>(*pos - 1)][static_cast<size_t>(*type - 1)]);
}

// The layout follows magicType and not the record, because an empty slot has no record to ask.
// ShowMagicInfo comes before the block switches, so the right half of the page is already filled
// when it is shown.
void MagicPanel::OpenEquipPanel(int magicType, int, const MagicRecord& selectedRe) {
    Show(dfPanel.get(), false);
    Show(eqPanel.get(), true);
    Show(checkPanel.get(), true);
    Show(upPanel.get(), false);
    Show(ugPanel.get(), false);
    Show(eqBtnEquip.get(), true);
    // ShowNormalMagicInfo still fills the bar while it is hidden; OpenUpPanel switches it on and
    // works from those values.
    if (eqExpBar) eqExpBar->gameObject()->SetActive(false);
    ShowMagicInfo(selectedRe, magicType);
    ShowCheckMagic(magicType);
    const bool core = magicType == CORE_MAGIC_TYPE;
    Show(eqBtnUpgrade.get(), core);
    Show(eqCoreObj.get(), core);
    Show(eqBtnUp.get(), !core);
    Show(eqNormalObj.get(), !core);
}

void MagicPanel::ShowPositionsPage() {
    // The item page's right side lies beside it, not in it: hidden too, or it would cover the positions.
    Show(eqPanel.get(), false);
    Show(checkPanel.get(), false);
    Show(upPanel.get(), false);
    Show(ugPanel.get(), false);
    Show(dfPanel.get(), true);
}

void MagicPanel::ShowMagicInfo(const MagicRecord& re, int type) {
    // This is the item that EquipMagic, the level-up page and the upgrade page act on, so whatever
    // the page shows must be set through here. The argument may be selectedMagic itself, as in the
    // reply handlers; the assignment then changes nothing.
    selectedMagic = re;
    CommonItemShow* cell = HolderCell(eqCurItem.get());
    engine::GameObject* equiped = Child(eqCurItem.get(), "Equiped");
    engine::GameObject* equipLabel = Child(eqBtnEquip.get(), "Label");
    if (re && re->magicInfo) {
        const MagicInfo& info = *re->magicInfo;
        if (cell) cell->Init(info.no, "");
        // More than decoration: EquipMagic reads this marker back to decide between putting on and
        // taking off, so it has to follow the item's position on each redraw.
        Show(equiped, re->getPosition() != 0);
        if (re->getPosition() != 0) {
            if (auto* label = equipLabel ? equipLabel->GetComponent<widgets::UILabel>() : nullptr)
                label->set_text(XmlFile::Instance().GetText("unequip"));
        } else {
            ResetFixedText(equipLabel);
        }
        SetText(eqNameLabel.get(), info.name);
        SetText(eqQualityLabel.get(), std::to_string(DisplayQuality(*re)));
        SetText(eqLvLabel.get(), "[42240b]" + std::to_string(re->getLevel()));
        if (eqTypeSp) {
            eqTypeSp->gameObject()->SetActive(true);
            eqTypeSp->set_spriteName("type" + std::to_string(info.type));
        }
        SetButton(eqBtnEquip.get(), true);
    } else {
        if (cell) cell->Init(0, "");
        Show(equiped, false);
        SetText(eqNameLabel.get(), "");
        SetText(eqQualityLabel.get(), "");
        SetText(eqLvLabel.get(), "");
        if (eqTypeSp) eqTypeSp->gameObject()->SetActive(false);
        SetButton(eqBtnEquip.get(), false);
        // SetButton(false) has just swapped the button to its "GrayLabel", so that is the caption
        // to restore here and not "Label".
        ResetFixedText(Child(eqBtnEquip.get(), "GrayLabel"));
    }
    // Decided by the parameter, since an empty slot has no item whose type could be read.
    if (type == CORE_MAGIC_TYPE)
        ShowCoreMagicInfo(re);
    else
        ShowNormalMagicInfo(re);
}

void MagicPanel::ShowNormalMagicInfo(const MagicRecord& re) {
    // Both line grids are emptied before the early return below, so an empty slot does not keep
    // the previous item's lines and FillLines starts from nothing.
    DestroyChildren(eqBaseAttriGrid.get());
    DestroyChildren(eqSuitAttriGrid.get());
    // The state without a suit: the name label goes back to its fixed caption and all member cells
    // are removed. Needed for an empty slot as well as for an item outside any suit, because the
    // page is reused from item to item.
    auto noSuit = [this] {
        if (eqSuitNameLabel) ResetFixedText(eqSuitNameLabel->gameObject());
        DestroyChildren(eqSuitGrid.get());
    };
    if (!re || !re->magicInfo) {
        noSuit();
        SetButton(eqBtnUp.get(), false);
        return;
    }
    const MagicInfo& info = *re->magicInfo;
    const int pos = GetCurPos();
    const MagicSuitInfo* suit = XmlFile::Instance().GetMagicSuitInfo(info.suitNo);
    if (suit && info.suitNo != 0) {
        SetText(eqSuitNameLabel.get(), suit->name);
        std::vector<int32_t> members;
        for (const std::string& part : SplitStrings(suit->magicNoStr, ','))
            if (const std::optional<int32_t> no = ParseInt32(part)) members.push_back(*no);
        // The shown item counts as in place even while it is a spare, so the page previews the
        // suit as it would be once the item is worn. Other members count only if worn at the
        // current position; outside the valid positions the shown item alone counts.
        auto inPlace = [&](int32_t no) {
            if (no == info.no) return true;
            if (pos < 1 || pos > kPositionCount) return false;
            for (const MagicRecord& worn : equipedMagics[static_cast<size_t>(pos - 1)])
                if (worn && worn->magicInfo && worn->magicInfo->no == no) return true;
            return false;
        };
        // Each member is counted once, however often it is worn. With members 11, 12 and 13, spare
        // 12 shown and 11 worn at this position, the count is 2.
        int placed = 0;
        for (int32_t no : members) placed += inPlace(no) ? 1 : 0;
        if (eqSuitGrid) {
            engine::Transform* grid = eqSuitGrid->transform();
            // Cells from the previous item are reused: only those beyond the new member count are
            // removed here, and SuitMemberCell then takes the k-th child or makes a new one.
            DestroyChildren(eqSuitGrid.get(), static_cast<int>(members.size()));
            for (size_t k = 0; k < members.size(); ++k) {
                const int32_t no = members[k];
                engine::GameObject* member = MagicDetailShow::SuitMemberCell(grid, eqSuitItemPrefab.get(), k, no);
                if (!member) continue;
                const MagicInfo* row = XmlFile::Instance().GetMagicInfo(no);
                const std::string name = row ? row->name : "";
                // Both labels get the name because only one of them is visible: "Name" for a
                // member in place, "GrayName" for the others.
                for (const char* child : {"Name", "GrayName"})
                    if (engine::GameObject* go = Child(member, child))
                        if (auto* label = go->GetComponent<widgets::UILabel>()) label->set_text(name);
                const bool here = inPlace(no);
                Show(Child(member, "Name"), here);
                Show(Child(member, "GrayName"), !here);
            }
            Reposition(eqSuitGrid.get());
            // A lone member gets no link sprite; from two on, each member in place shows it. The
            // childCount bound matters when SuitMemberCell returned null for a member and the grid
            // has fewer cells than the suit has members.
            for (size_t k = 0; k < members.size() && static_cast<int>(k) < grid->childCount(); ++k)
                Show(Child(grid->GetChild(static_cast<int>(k))->gameObject(), "SpriteFetter"),
                     placed >= 2 && inPlace(members[k]));
        }
    } else {
        noSuit();
    }
    FillLines(eqBaseAttriGrid.get(), eqBaseAttriPrefab.get(), GetSingleAttriStr(pos, *re));
    FillLines(eqSuitAttriGrid.get(), eqSuitAttriPrefab.get(), GetSuitAttriStr(pos, *re));
    // The row of level + 1 holds the experience needed to reach that level. No such row means the
    // item is at the top of the table and cannot be levelled.
    const MagicExpInfo* next = XmlFile::Instance().GetMagicExpInfo(re->getLevel() + 1);
    if (!next) {
        SetButton(eqBtnUp.get(), false);
        return;
    }
    SetButton(eqBtnUp.get(), true);
    // A requirement of 0 gives an empty bar instead of a division by zero. With 30 held of 120 the
    // value is 0.25.
    const float value = next->exp != 0 ? static_cast<float>(re->getExp()) / static_cast<float>(next->exp) : 0.0f;
    if (eqExpBar) {
        eqExpBar->set_value(value);
        // ChangeEqExpBarPgs parses this text back as its running total, so the form "held/needed"
        // with one slash and plain numbers has to stay.
        if (engine::GameObject* label = Child(eqExpBar->gameObject(), "Label"))
            if (auto* l = label->GetComponent<widgets::UILabel>())
                l->set_text(std::to_string(re->getExp()) + "/" + std::to_string(next->exp));
        // The second bar stays at the experience the item really has, while ChangeEqExpBarPgs
        // moves only the main one. The gap between them is what the chosen materials would add.
        if (engine::GameObject* cur = Child(eqExpBar->gameObject(), "CurPb"))
            if (auto* bar = cur->GetComponent<widgets::UIProgressBar>()) bar->set_value(value);
    }
}

void MagicPanel::ShowCoreMagicInfo(const MagicRecord& re) {
    if (!re || !re->magicInfo) {
        SetText(eqCurColor.get(), "");
        SetText(eqNextColor.get(), "");
        SetText(eqCurAttri.get(), "");
        SetText(eqNextAttri.get(), "");
        SetButton(eqBtnUpgrade.get(), false);
        return;
    }
    // For a core item the level is the colour step, and it selects the row whose skill is shown.
    const int level = re->getLevel();
    SetText(eqCurColor.get(), std::to_string(level));
    SetText(eqCurAttri.get(), ColourSkillLine(*re, level));
    // The last step: step 5, or the item's own last colour row.
    const bool last = level >= kHighestColourStep || !ColourAt(*re, level + 1);
    if (last) {
        if (eqNextColor) eqNextColor->gameObject()->SetActive(false);
        SetText(eqNextColor.get(), "");
        SetText(eqNextAttri.get(), "");
        SetButton(eqBtnUpgrade.get(), false);
        return;
    }
    // The label object was switched off if the item shown before was at its last step, so it has
    // to be switched on again here.
    if (eqNextColor) eqNextColor->gameObject()->SetActive(true);
    SetText(eqNextColor.get(), std::to_string(level + 1));
    SetText(eqNextAttri.get(), ColourSkillLine(*re, level + 1));
    SetButton(eqBtnUpgrade.get(), true);
}

// Base value plus (level - 1) times the growth per level, stored at the attribute's own number;
// index 0 and the attributes not listed stay 0. An hp of 100 with growth 20 at level 4 gives 100 +
// 3 * 20 = 160 at index 3. Without a base block the whole array is 0, and without a growth block
// the base values hold at each level.
std::array<int32_t, MagicPanel::ATTRI_NUM + 1> MagicPanel::BaseAttriValues(const RoleWeaponInfoRe& re) {
    std::array<int32_t, ATTRI_NUM + 1> values{};
    if (!re.magicInfo || !re.magicInfo->mLvAttrInfo) return values;
    const MagicInfo::MagicLvAttriInfo& base = *re.magicInfo->mLvAttrInfo;
    const MagicInfo::MagicLvAttriInfo up = re.magicInfo->mUpAttrInfo.value_or(MagicInfo::MagicLvAttriInfo{});
    const int32_t steps = static_cast<int16_t>(re.getLevel() - 1);
    const std::pair<int, int32_t MagicInfo::MagicLvAttriInfo::*> fields[] = {
        {3, &MagicInfo::MagicLvAttriInfo::hp},         {4, &MagicInfo::MagicLvAttriInfo::attack},
        {5, &MagicInfo::MagicLvAttriInfo::magicAttack}, {19, &MagicInfo::MagicLvAttriInfo::attackDef},
        {20, &MagicInfo::MagicLvAttriInfo::magicDef},   {25, &MagicInfo::MagicLvAttriInfo::ad}};
    for (const auto& [attribute, field] : fields) values[static_cast<size_t>(attribute)] = base.*field + steps * up.*field;
    return values;
}

// One line per non-zero base value, then one per special attribute, blue if JudgeSpAttriDoEffect
// accepts it at this position and grey if not. The result is meant for FillLines, which splits it
// at the newlines, so the trailing one is dropped.
std::string MagicPanel::GetSingleAttriStr(int pos, const RoleWeaponInfoRe& info) const {
    std::string text;
    const auto values = BaseAttriValues(info);
    for (int attribute = 0; attribute <= ATTRI_NUM; ++attribute) {
        const int32_t value = values[static_cast<size_t>(attribute)];
        if (value != 0) text += "[0065c4]" + Name(attribute) + ": " + std::to_string(value) + "[-]\n";
    }
    if (info.magicInfo)
        for (const MagicInfo::MagicSpecialAttriInfo& sp : info.magicInfo->mSpAttrList) {
            const std::string value = FormatFloat(sp.attriNum);
            // The colour tag opened in either branch is closed by the "[-]" appended together with
            // the condition text below.
            text += JudgeSpAttriDoEffect(pos, sp) ? "[0065c4]" + Name(sp.attriType) + ": " + value
                                                  : "[4e4e4e]" + Name(sp.attriType) + ":" + value;
            text += XmlFile::Instance().GetText("special_attri_" + std::to_string(sp.type), {std::to_string(sp.num)}) +
                    "[-]\n";
        }
    if (!text.empty()) text.pop_back();
    return text;
}

// An entry is blue once enough members of the suit are together at the position. With one shown
// and two others worn the count is 3, so an entry for 2 is blue and one for 4 grey. Empty for an
// item without a suit or a suit number without a row.
std::string MagicPanel::GetSuitAttriStr(int pos, const RoleWeaponInfoRe& re) const {
    if (!re.magicInfo || re.magicInfo->suitNo == 0) return {};
    const int32_t suitNo = re.magicInfo->suitNo;
    const MagicSuitInfo* suit = XmlFile::Instance().GetMagicSuitInfo(suitNo);
    if (!suit) return {};
    int count = 1;  // the shown item
    if (pos >= 1 && pos <= kPositionCount)
        for (const MagicRecord& worn : equipedMagics[static_cast<size_t>(pos - 1)])
            if (worn && worn->magicInfo && worn->getWeaponNo() != re.getWeaponNo() && worn->magicInfo->suitNo == suitNo)
                ++count;
    std::string text;
    for (const MagicSuitInfo::MagicSuitItemInfo& e : suit->suitItemInfoList) {
        text += count < e.num ? "[4e4e4e]" : "[0065c4]";
        text += XmlFile::Instance().GetText("suit_active", {std::to_string(e.num)});
        // An entry gives either a skill or an attribute; a non-zero skill number decides for the
        // skill.
        if (e.attachSkillNo != 0)
            text += GetSkillDesStr(e.attachSkillNo, e.attachSkillLv) + "\n";
        else
            text += Name(e.attriType) + ": " + std::to_string(e.attriNum) + "[-]\n";
    }
    if (!text.empty()) text.pop_back();
    return text;
}

// ---- the spare list -------------------------------------------------------------------------------

void MagicPanel::ShowCheckMagic(int type) {
    if (type < 1 || type > kCheckGridCount) {
        // An experience item (type 6) opened at start has no spare grid: none is shown.
        for (int t = 1; t <= kCheckGridCount; ++t) Show(Child(checkPanel.get(), std::to_string(t)), false);
        return;
    }
    // Exactly one type's list is left on. GetCurType later finds the current type by looking for
    // it, so these objects are also the state and not just the view.
    for (int t = 1; t <= kCheckGridCount; ++t) Show(Child(checkPanel.get(), std::to_string(t)), t == type);
    widgets::UIGrid* grid = checkGrids[static_cast<size_t>(type - 1)].get();
    if (grid && grid->transform()->parent())
        if (auto* scroll = grid->transform()->parent()->gameObject()->GetComponent<widgets::UIScrollView>())
            scroll->ResetPosition();
    RefreshCheckMagic(type);
}

// Refills the list in place: existing cells are reused in order, missing ones created, surplus
// ones blanked, and the grid is then padded by ReFillItemGrid. The scroll position is left alone
// when the list is long, so a refresh after an equip reply does not throw the player back to the
// top; ShowCheckMagic resets it when a list is opened.
void MagicPanel::RefreshCheckMagic(int type) {
    if (type < 1 || type > kCheckGridCount) return;
    widgets::UIGrid* grid = checkGrids[static_cast<size_t>(type - 1)].get();
    if (!grid) return;
    engine::Transform* t = grid->transform();
    const MagicList& spares = unEquipedMagicDic[type];
    const Handler click(this, &MagicPanel::SelectCheckMagic);
    for (size_t k = 0; k < spares.size(); ++k) {
        const MagicRecord& item = spares[k];
        CommonItemShow* cell = static_cast<int>(k) < t->childCount() ? CellOf(t->GetChild(static_cast<int>(k))->gameObject())
                                                                     : nullptr;
        if (cell) {
            cell->Init(item->getWeaponNo(), "");
            cell->set_Id(item->getWeaponId());
            cell->SetOnClickEvent(click);
        } else {
            cell = CommonItemShow::Create(t, 1, item->getWeaponNo(), 0, click, item->getWeaponId(), -1, false, nullptr);
            if (!cell) continue;
            // Added on creation only, so repeated refreshes do not pile up the component on reused
            // cells.
            cell->gameObject()->AddComponent<widgets::UIDragScrollView>();
            cell->transform()->set_localScale(engine::Vector3::one);
        }
        // The item id as the name is the link from cell to item: SelectCheckMagic and
        // EquipMagicSuccess find cells and items by comparing it.
        cell->gameObject()->set_name(std::to_string(item->getWeaponId()));
    }
    // Surplus cells stay as blanks. Dropping the handler and the id name keeps a click on one from
    // selecting the item it held before.
    for (int k = static_cast<int>(spares.size()); k < t->childCount(); ++k) {
        engine::GameObject* go = t->GetChild(k)->gameObject();
        if (CommonItemShow* cell = CellOf(go)) {
            cell->Init(0, "");
            cell->SetOnClickEvent(Handler());
        }
        go->set_name(kCellName);
    }
    // A reused cell may now hold another item: no selection survives the refill.
    for (engine::GameObject* go : Cells(grid))
        if (CommonItemShow* cell = CellOf(go)) cell->SetSelected(false);
    GemPanel::ReFillItemGrid(grid, GRID_MIN_COUNT);
    Reposition(grid);
    if (engine::Transform* parent = t->parent())
        if (auto* scroll = parent->gameObject()->GetComponent<widgets::UIScrollView>()) {
            // Dragging is allowed only when the list outgrows the minimum grid. A shorter one is
            // moved back to the top before it is locked, or it could stay stuck at an old offset.
            if (t->childCount() > GRID_MIN_COUNT) {
                scroll->set_enabled(true);
            } else {
                scroll->ResetPosition();
                scroll->set_enabled(false);
            }
        }
}

// Asks for each list's own active flag, which stays on while the surrounding checkPanel is hidden.
// EquipMagicSuccess therefore tests the panel separately. Returns 0 when no list is on.
int MagicPanel::GetCurType() const {
    for (int type = 1; type <= kCheckGridCount; ++type)
        if (engine::GameObject* go = Child(checkPanel.get(), std::to_string(type)); go && go->activeSelf()) return type;
    return 0;
}

// The old cell must be deselected first: it is found through selectedMagic, which ShowMagicInfo
// replaces below. A click on the cell already selected clears and sets it again, so it stays
// selected.
void MagicPanel::SelectCheckMagic(engine::GameObject* go) {
    if (!go) return;
    const int type = GetCurType();
    if (type == 0) return;
    if (widgets::UIGrid* grid = checkGrids[static_cast<size_t>(type - 1)].get(); grid && selectedMagic) {
        const std::string shown = std::to_string(selectedMagic->getWeaponId());
        for (engine::GameObject* cell : Cells(grid))
            if (cell->name() == shown)
                if (CommonItemShow* c = CellOf(cell)) c->SetSelected(false);
    }
    if (CommonItemShow* c = CellOf(go)) c->SetSelected(true);
    for (const MagicRecord& item : unEquipedMagicDic[type])
        if (std::to_string(item->getWeaponId()) == go->name()) {
            ShowMagicInfo(item, type);
            return;
        }
    Logger::LogError("MagicPanel: spare cell \"" + go->name() + "\" names no spare item of type " + std::to_string(type));
}

void MagicPanel::EquipMagic(engine::GameObject*) {
    if (!selectedMagic || !selectedMagic->magicInfo) return;
    engine::GameObject* equiped = Child(eqCurItem.get(), "Equiped");
    const bool worn = equiped && equiped->activeSelf();
    // A core item of one number may be worn at one position only, so each position's core slot is
    // searched for the same number. Taking an item off skips the test, as it would otherwise find
    // the item itself.
    if (!worn && selectedMagic->magicInfo->type == CORE_MAGIC_TYPE)
        for (const PositionSlots& slots : equipedMagics) {
            const MagicRecord& core = slots[static_cast<size_t>(CORE_MAGIC_TYPE - 1)];
            if (core && core->getWeaponNo() == selectedMagic->getWeaponNo()) {
                WordTip(XmlFile::Instance().GetText("magic_core_equip_limit"));
                return;
            }
        }
    // Position 0 asks to take the item off; any other value asks to put it on at the position now
    // open.
    MagicMsgSender::EquipMagic(selectedMagic->getWeaponId(), worn ? 0 : GetCurPos());
}

void MagicPanel::EquipMagicSuccess(int32_t id, int32_t pos, int32_t type, int32_t unEquipPos) {
    // Has to come first: the slots, the total text and the spare list below are all drawn from the
    // classified data.
    ClassifyData();
    // Each position is redrawn, not just pos, because the reply may also concern the position the
    // item left.
    for (int p = 1; p <= kPositionCount; ++p) RefreshDfMagicItem(p, type);
    const int cur = GetCurPos();
    // The total text belongs to the open position, so it is rebuilt only if that position gained
    // or lost an item.
    if (cur != 0 && ((pos != 0 && pos == cur) || (unEquipPos != 0 && unEquipPos == cur)) && dfAttriLabel)
        dfAttriLabel->set_text(GetTotalAttriStr(cur, equipedMagics[static_cast<size_t>(cur - 1)]));
    if (selectedMagic && selectedMagic->getWeaponId() == id && selectedMagic->magicInfo)
        ShowMagicInfo(selectedMagic, selectedMagic->magicInfo->type);
    if (type >= 1 && type <= kCheckGridCount && checkPanel && checkPanel->activeSelf() && GetCurType() == type) {
        RefreshCheckMagic(type);
        // The refill cleared all selections. An item that was just taken off is still the one
        // shown, so its new cell in the spare list is selected again.
        if (unEquipPos != 0)
            for (engine::GameObject* cell : Cells(checkGrids[static_cast<size_t>(type - 1)].get()))
                if (cell->name() == std::to_string(id))
                    if (CommonItemShow* c = CellOf(cell)) c->SetSelected(true);
    }
}

// ---- the level-up page ----------------------------------------------------------------------------

void MagicPanel::OpenUpPanel(engine::GameObject*) {
    Show(checkPanel.get(), false);
    Show(eqBtnEquip.get(), false);
    Show(eqBtnUp.get(), false);
    if (eqExpBar) eqExpBar->gameObject()->SetActive(true);
    Show(upPanel.get(), true);
    // The refill hides the marks on reused cells, which is why the chosen experience can restart
    // at 0 and the button start disabled. Doing one without the other would leave the sum and the
    // marks apart.
    RefreshUpMagic();
    // Without an item the limit is -1, below the starting sum of 0, so SelectUpMat turns down each
    // material.
    selectedMagicMaxExp = selectedMagic ? CalcMagicMaxExp(*selectedMagic) : -1;
    selectedUpMagicExp = 0;
    SetButton(upBtnUp.get(), false);
}

// Items of type 6 come first, the rest in the reverse of the equip order. AutoSelectUpMats takes
// from the front and so uses up the type 6 items before any other item.
int MagicPanel::SortWhenUp(const RoleWeaponInfoRe& re1, const RoleWeaponInfoRe& re2) {
    const bool exp1 = re1.magicInfo && re1.magicInfo->type == 6;
    const bool exp2 = re2.magicInfo && re2.magicInfo->type == 6;
    if (exp1 != exp2) return exp1 ? -1 : 1;
    return -SortWhenEquip(re1, re2);
}

void MagicPanel::RefreshUpMagic() {
    MagicList candidates;
    for (int type = 1; type <= kSpareTypeCount; ++type)
        for (const MagicRecord& item : unEquipedMagicDic[type])
            if (item != selectedMagic) candidates.push_back(item);
    // Insertion: stays in the list and ends whatever the comparisons return.
    for (size_t i = 1; i < candidates.size(); ++i)
        for (size_t j = i; j > 0 && SortWhenUp(*candidates[j], *candidates[j - 1]) < 0; --j)
            std::swap(candidates[j], candidates[j - 1]);
    widgets::UIGrid* grid = upGrid.get();
    if (!grid) return;
    engine::Transform* t = grid->transform();
    const Handler click(this, &MagicPanel::SelectUpMat);
    for (size_t k = 0; k < candidates.size(); ++k) {
        const MagicRecord& item = candidates[k];
        engine::GameObject* go = static_cast<int>(k) < t->childCount() ? t->GetChild(static_cast<int>(k))->gameObject() : nullptr;
        CommonItemShow* cell = CellOf(go);
        if (cell) {
            // A reused cell may now hold another item, so a mark left from the last choice must
            // not carry over to it.
            Show(Child(go, kMark), false);
            cell->Init(item->getWeaponNo(), "");
            cell->set_Id(item->getWeaponId());
            cell->SetOnClickEvent(click);
        } else {
            cell = CommonItemShow::Create(t, 1, item->getWeaponNo(), 0, click, item->getWeaponId(), -1, false, nullptr);
            if (!cell) continue;
            cell->gameObject()->AddComponent<widgets::UIDragScrollView>();
        }
        cell->gameObject()->set_name(std::to_string(item->getWeaponId()));
    }
    for (int k = static_cast<int>(candidates.size()); k < t->childCount(); ++k) {
        engine::GameObject* go = t->GetChild(k)->gameObject();
        Show(Child(go, kMark), false);
        if (CommonItemShow* cell = CellOf(go)) {
            cell->Init(0, "");
            cell->SetOnClickEvent(Handler());
        }
        go->set_name(kCellName);
    }
    GemPanel::ReFillItemGrid(grid, GRID_MIN_COUNT);
    // Runs after the padding so that filler cells get a mark child too and are ready for reuse as
    // item cells. A cell that already has one is skipped, or it would collect a new copy at each
    // refill.
    if (upMSelectedFlag)
        for (engine::GameObject* go : Cells(grid)) {
            if (Child(go, kMark)) continue;
            engine::GameObject* mark = engine::Instantiate(upMSelectedFlag.get(), go->transform());
            mark->transform()->set_localScale(engine::Vector3::one);
            mark->transform()->set_localPosition(engine::Vector3::zero);
            mark->set_name(kMark);
        }
    Reposition(grid);
}

// The most experience that can be added while the item stays at or below the hero's level: all
// requirements up to hero level + 1, less what is held, less 1. For level 2 with 30 held, hero
// level 3 and rows 3 = 100 and 4 = 150, that is 250 - 30 - 1 = 219, which ends at level 3 with 149
// of 150. Negative for an item already beyond the hero, so nothing can be added.
int32_t MagicPanel::CalcMagicMaxExp(const RoleWeaponInfoRe& re) {
    const int64_t heroLevel = HeroData::Instance().GetMainHeroLevel();
    int64_t sum = 0;
    for (int64_t lv = re.getLevel() + 1; lv <= heroLevel + 1; ++lv) sum += ExpOfLevel(static_cast<int32_t>(lv));
    const int64_t max = sum - re.getExp() - 1;
    return static_cast<int32_t>(std::clamp<int64_t>(max, INT32_MIN, INT32_MAX));
}

// An item's worth as material: its table experience, what it holds now and the rows of all levels
// up to its own. With 50 in the table, 10 held, level 2 and rows of 20 and 30, it is worth 110.
// Summed in 64 bits and clamped, so a large total cannot wrap.
int32_t MagicPanel::GetTotalExp(const RoleWeaponInfoRe* infoRe) {
    if (!infoRe) return 0;
    int64_t total = (infoRe->magicInfo ? infoRe->magicInfo->exp : 0) + static_cast<int64_t>(infoRe->getExp());
    for (int32_t lv = 1; lv <= infoRe->getLevel(); ++lv) total += ExpOfLevel(lv);
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

// The label is the running total: changeValue, negative when a material is taken back, is added to
// its first number, and the second stays the requirement of the next level. At level 2 with
// "30/100" and +120 the label reads "150/100". Row 3 takes 100, the remaining 50 do not fill a row
// 4 of 150, so the bar stands at a third and the level reads 2+1.
void MagicPanel::ChangeEqExpBarPgs(int32_t changeValue) {
    if (!eqExpBar || !selectedMagic) return;
    widgets::UILabel* label = nullptr;
    if (engine::GameObject* go = Child(eqExpBar->gameObject(), "Label")) label = go->GetComponent<widgets::UILabel>();
    if (!label) return;
    const std::vector<std::string> parts = SplitStrings(label->text(), '/');
    const std::optional<int32_t> a0 = parts.size() == 2 ? ParseInt32(parts[0]) : std::nullopt;
    const std::optional<int32_t> b = parts.size() == 2 ? ParseInt32(parts[1]) : std::nullopt;
    if (!a0 || !b) {
        Logger::LogError("MagicPanel: the experience bar reads \"" + label->text() + "\", no \"a/b\"; left as it is");
        return;
    }
    const int64_t a = static_cast<int64_t>(*a0) + changeValue;
    eqExpBar->set_value(*b != 0 ? static_cast<float>(a) / static_cast<float>(*b) : 0.0f);
    label->set_text(std::to_string(a) + "/" + std::to_string(*b));
    const int level = selectedMagic->getLevel();
    int n = 0;
    int64_t r = a;
    const MagicExpInfo* row = nullptr;
    // Spends the total level by level. It ends either at a row the remainder cannot fill, which
    // then scales the bar, or with row null past the end of the table.
    while ((row = XmlFile::Instance().GetMagicExpInfo(level + n + 1)) != nullptr && r >= row->exp) {
        r -= row->exp;
        ++n;
    }
    // Past the last row there is no next requirement: the bar shows full.
    eqExpBar->set_value(row ? (row->exp != 0 ? static_cast<float>(r) / static_cast<float>(row->exp) : 0.0f) : 1.0f);
    // Once a level is gained the main bar measures a later requirement, and the held experience
    // drawn by "CurPb" would no longer fit its scale.
    Show(Child(eqExpBar->gameObject(), "CurPb"), n == 0);
    std::string lv = "[42240b]" + std::to_string(level) + "[-]";
    if (n > 0) lv += "[147607]+" + std::to_string(n);
    SetText(eqLvLabel.get(), lv);
}

// A click toggles the material. The mark, selectedUpMagicExp and the experience bar change
// together on both paths; altering one alone would make the page disagree with what UpMagic sends.
void MagicPanel::SelectUpMat(engine::GameObject* go) {
    if (!go) return;
    const std::optional<int32_t> id = ParseInt32(go->name());
    MagicRecord item = id ? BagItemData::Instance().GetMagicById(*id) : nullptr;
    if (!item) {
        Logger::LogError("MagicPanel: material cell \"" + go->name() + "\" names no item of the bag, ignored");
        return;
    }
    if (MarkShown(go)) {
        const int32_t worth = GetTotalExp(item.get());
        int32_t taken = worth;
        // An auto-chosen item was added at its table experience, which can be less than its
        // worth: the choice stops at 0 instead of going negative.
        if (selectedUpMagicExp - worth < 0) {
            Logger::LogError("MagicPanel: unchoosing item " + go->name() + " (worth " + std::to_string(worth) +
                             ") would leave the chosen experience " + std::to_string(selectedUpMagicExp - worth) +
                             ", stopped at 0");
            taken = selectedUpMagicExp;
        }
        selectedUpMagicExp -= taken;
        Show(Child(go, kMark), false);
        // Uses the amount really taken from the sum, not the worth, so the bar and
        // selectedUpMagicExp move by the same step.
        ChangeEqExpBarPgs(-taken);
        if (selectedUpMagicExp == 0) SetButton(upBtnUp.get(), false);
        return;
    }
    // Catches a limit below the current sum, such as -1 without an item or a negative one for an
    // item beyond the hero's level. No tip is shown in that case.
    if (selectedUpMagicExp > selectedMagicMaxExp) return;
    const int32_t worth = GetTotalExp(item.get());
    // Reaching the limit exactly is allowed; one point more is refused with a tip. The sum is
    // taken in 64 bits because both parts can be near the 32-bit maximum.
    if (static_cast<int64_t>(selectedUpMagicExp) + worth > selectedMagicMaxExp) {
        WordTip(XmlFile::Instance().GetText("magic_up_max"));
        return;
    }
    selectedUpMagicExp += worth;
    Show(Child(go, kMark), true);
    ChangeEqExpBarPgs(worth);
    SetButton(upBtnUp.get(), true);
}

void MagicPanel::AutoSelectUpMats(engine::GameObject*) {
    // Earlier choices are first taken back through SelectUpMat, which also winds back the sum and
    // the bar, so the automatic choice does not build on a manual one.
    for (engine::GameObject* go : Cells(upGrid.get()))
        if (MarkShown(go)) SelectUpMat(go);
    bool chose = false;
    for (engine::GameObject* go : Cells(upGrid.get())) {
        CommonItemShow* cell = CellOf(go);
        const std::optional<int32_t> id = ParseInt32(go->name());
        MagicRecord item = cell && !cell->IsNull() && id ? BagItemData::Instance().GetMagicById(*id) : nullptr;
        // Item cells come before the blank ones, so the first cell without an item ends the walk.
        if (!item || !item->magicInfo) break;
        const MagicInfo& info = *item->magicInfo;
        // Apart from type 6, items of a colour above 3 are left for the player to choose by hand.
        // The walk stops at the first of them and does not look further down.
        if (info.type != 6 && info.color > 3) break;
        if (selectedUpMagicExp > selectedMagicMaxExp) break;
        // Stops at the first material that does not fit, without trying smaller ones behind it.
        // With a limit of 219 and items of 100 each, two are taken and the third ends the choice.
        if (static_cast<int64_t>(selectedUpMagicExp) + info.exp > selectedMagicMaxExp) break;
        selectedUpMagicExp += info.exp;
        Show(Child(go, kMark), true);
        ChangeEqExpBarPgs(info.exp);
        chose = true;
    }
    if (!chose)
        WordTip(XmlFile::Instance().GetText("magic_up_not"));
    else
        SetButton(upBtnUp.get(), true);
}

void MagicPanel::UpMagic(engine::GameObject*) {
    if (!selectedMagic) return;
    std::vector<int32_t> ids;
    // The choice is gathered from the marks at the moment of the click; the ids are the cell names
    // that RefreshUpMagic gave.
    for (engine::GameObject* go : Cells(upGrid.get()))
        if (MarkShown(go))
            if (const std::optional<int32_t> id = ParseInt32(go->name())) ids.push_back(*id);
    MagicMsgSender::UpMagic(selectedMagic->getWeaponId(), ids);
}

// ---- the upgrade page -----------------------------------------------------------------------------

MagicPanel::MagicList MagicPanel::CoreCopies() const {
    // The items an upgrade may consume: spares of the same number, still at level 1, and never the
    // item being raised. Copies that have been raised themselves are left out.
    MagicList copies;
    if (!selectedMagic || !selectedMagic->magicInfo) return copies;
    // Looked up with find because the method is const and a missing type must not be added to the
    // map; no entry simply means no copies.
    const auto it = unEquipedMagicDic.find(CORE_MAGIC_TYPE);
    if (it == unEquipedMagicDic.end()) return copies;
    for (const MagicRecord& item : it->second)
        if (item != selectedMagic && item->getWeaponNo() == selectedMagic->magicInfo->no && item->getLevel() == 1)
            copies.push_back(item);
    return copies;
}

void MagicPanel::OpenUpgradePanel(engine::GameObject*) {
    Show(eqBtnEquip.get(), false);
    Show(eqBtnUpgrade.get(), false);
    Show(checkPanel.get(), false);
    Show(ugPanel.get(), true);
    if (!selectedMagic || !selectedMagic->magicInfo) {
        // No item to raise (a call for an empty slot): no count and no upgrade, instead of a crash.
        SetText(ugNumLabel.get(), "");
        SetButton(ugBtn.get(), false);
        return;
    }
    const MagicInfo& info = *selectedMagic->magicInfo;
    if (engine::GameObject* icon = Child(ugItem.get(), "Icon"))
        if (auto* sprite = icon->GetComponent<widgets::UISprite>()) {
            sprite->set_atlas(CommonUtilsDisplay::GetItemIconAtlasByNo(info.icon));
            sprite->set_spriteName(info.icon);
        }
    if (engine::GameObject* bg = Child(ugItem.get(), "GridBg"))
        if (auto* sprite = bg->GetComponent<widgets::UISprite>()) sprite->set_spriteName("sbBg_" + std::to_string(info.color));
    // The row of the current step, not of the next one, states what the step up costs.
    // UpgradeMagic reads the same row for its hero level and its count.
    const MagicInfo::MagicColorInfo* row = ColourAt(*selectedMagic, selectedMagic->getLevel());
    if (!row)
        Logger::LogError("MagicPanel: item " + std::to_string(selectedMagic->getWeaponId()) + " has no colour row for step " +
                         std::to_string(selectedMagic->getLevel()) + ", no upgrade");
    const int32_t consume = row ? row->consume : 0;
    const size_t have = CoreCopies().size();
    SetText(ugNumLabel.get(), "[42240b]" + info.name + "[-] [a23c00]" + std::to_string(have) + "[472717]/" +
                                  std::to_string(consume));
    // Three things are needed: a row for the current step, a further row to rise to, and enough
    // copies. At level 2 of 5 rows with a cost of 3, three copies enable the button; at level 5 of
    // 5 no number of copies does.
    SetButton(ugBtn.get(), row && static_cast<size_t>(selectedMagic->getLevel()) < info.mColorList.size() &&
                               have >= static_cast<size_t>(consume));
}

void MagicPanel::UpgradeMagic(engine::GameObject*) {
    if (!selectedMagic) return;
    const MagicInfo::MagicColorInfo* row = ColourAt(*selectedMagic, selectedMagic->getLevel());
    if (!row) return;
    // Tested on the click and not when the page opens, so the button can be enabled below the
    // required level and the tip then names the target step and the level it needs.
    if (HeroData::Instance().GetMainHeroLevel() < row->limitHeroLv) {
        WordTip(XmlFile::Instance().GetText("magic_upgrade_lv_limit", {std::to_string(selectedMagic->getLevel() + 1),
                                                                        std::to_string(row->limitHeroLv)}));
        return;
    }
    std::vector<int32_t> ids;
    for (const MagicRecord& copy : CoreCopies()) {
        // Takes copies from the front of the list and stops at the row's cost, so surplus copies
        // are not sent.
        if (static_cast<int32_t>(ids.size()) >= row->consume) break;
        ids.push_back(copy->getWeaponId());
    }
    MagicMsgSender::UpMagic(selectedMagic->getWeaponId(), ids);
}

// Undoes the switches of OpenUpgradePanel. The item page needs no call, because it stays on
// underneath while the upgrade page is open.
void MagicPanel::CloseUpgradePanel(engine::GameObject*) {
    Show(eqBtnEquip.get(), true);
    Show(eqBtnUpgrade.get(), true);
    Show(checkPanel.get(), true);
    Show(ugPanel.get(), false);
}

// ---- the level-up reply ---------------------------------------------------------------------------

void MagicPanel::UpMagicSuccess(int32_t id) {
    ClassifyData();
    const int cur = GetCurPos();
    if (cur != 0 && dfAttriLabel) dfAttriLabel->set_text(GetTotalAttriStr(cur, equipedMagics[static_cast<size_t>(cur - 1)]));
    const bool pageShowsIt = eqPanel && eqPanel->activeSelf() && selectedMagic && selectedMagic->getWeaponId() == id;
    // Redraws level and experience from the record, which also replaces the preview that
    // ChangeEqExpBarPgs wrote into the bar's text and the level label. It must precede reopening
    // the page, which builds on the shown item.
    if (pageShowsIt && selectedMagic->magicInfo) ShowMagicInfo(selectedMagic, selectedMagic->magicInfo->type);
    MagicRecord item = BagItemData::Instance().GetMagicById(id);
    // The level-up or upgrade page is reopened only over the item page showing that item; a reply
    // that arrives on the positions page redraws the slots alone.
    if (item && item->magicInfo && pageShowsIt) {
        engine::GameObject* effect = nullptr;
        if (item->magicInfo->type == CORE_MAGIC_TYPE) {
            PlaySound(kUpgradeSound);
            // Refills the spare list now that copies may have been consumed. CloseUpgradePanel
            // only shows that list again and does not refill it, so it has to be up to date by
            // then.
            ShowCheckMagic(CORE_MAGIC_TYPE);
            OpenUpgradePanel(nullptr);
            effect = ugEffect.get();
        } else {
            PlaySound(kUpSound);
            // Reopening rebuilds the material list, works out the limit for the new level and sets
            // the chosen experience back to 0.
            OpenUpPanel(nullptr);
            effect = upEffect.get();
        }
        ShowEffect(effect);
    }
    Init();
}

void MagicPanel::ShowEffect(engine::GameObject* effect) {
    if (effect) EquipMeltingUIPanel::ShowEffect(effect->transform());
}

}  // namespace game
