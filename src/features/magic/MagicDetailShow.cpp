/*
 * Fills a pop-up with one item's details and sends the player on to the upgrade screen.
 * SetMagicItemInfo is the entry point for data: it wires the child objects, keeps the record in
 * selectedMagic, fills the header, and then picks a pane layout by type, with one helper each for
 * the normal and core layouts. The button handler later reads selectedMagic, so it acts on the
 * item shown last. The pop-up can be refilled with another item, so each path overwrites or clears
 * texts and reuses cells that are already there. Lookups of child objects may fail, and the
 * helpers skip what is null.
 */
#include "features/magic/MagicDetailShow.h"

#include <optional>
#include <vector>

#include "audio/AudioManager.h"
#include "battle/hud/BRSuccessPanel.h"
#include "core/Logger.h"
#include "core/NumberFormat.h"
#include "core/TextParse.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/magic/MagicPanel.h"
#include "model/HeroData.h"
#include "net/records/MagicRecords.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "uibase/ScreenFit.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MagicDetailShow);

namespace {

using Click = widgets::UIEventListener::VoidDelegate;

constexpr int32_t kOpenSound = 200067;
constexpr const char* kCellName = "CommonItemShow";
// Highest step the core view offers: from 5 on there is no next step, even if the item's list has
// more entries.
constexpr int kHighestColourStep = 5;

// The pop-up wired last. FindChildObjs also uses it as its "already wired" mark, so changing it
// elsewhere affects whether the children are looked up again.
engine::Ref<MagicDetailShow> gInstance;

// Gives nullptr for a null parent as well as for a path that is not found, so the result can go
// straight into Show.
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

// Clickable: collider on and the normal sprite; else collider off and the disabled sprite.
void SetClickable(engine::GameObject* button, bool on) {
    if (!button) return;
    if (auto* b = button->GetComponent<widgets::UIButton>()) b->set_isEnabled(on);
    if (auto* c = button->GetComponent<engine::Collider>()) c->set_enabled(on);
}

// The text key is built from the attribute number: 3 looks up "Property_3".
std::string Name(int attribute) { return XmlFile::Instance().GetFixedText("Property_" + std::to_string(attribute)); }

// Steps count from 1, the list from 0: step 1 reads entry 0, and with five entries step 6 gives
// nullptr. The pointer leads into the record's own list, so it must not outlive the record.
const MagicInfo::MagicColorInfo* ColourAt(const RoleWeaponInfoRe& re, int step) {
    if (!re.magicInfo || step < 1 || static_cast<size_t>(step) > re.magicInfo->mColorList.size()) return nullptr;
    return &re.magicInfo->mColorList[static_cast<size_t>(step - 1)];
}

}  // namespace

MagicDetailShow* MagicDetailShow::get_Instance() { return gInstance.get(); }
void MagicDetailShow::set_Instance(MagicDetailShow* value) { gInstance = value; }

void MagicDetailShow::Start() {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kOpenSound);
    BRSuccessPanel* victory = BRSuccessPanel::Instance();
    // The victory screen must be showing, not just exist. In that case only x of the mask's scale
    // and position changes; y and z are read first and written back as they were.
    if (victory && victory->gameObject()->activeInHierarchy()) {
        if (engine::Transform* mask = transform()->Find("EarlyZ_Mask")) {
            engine::Vector3 scale = mask->localScale();
            scale.x = 456;
            mask->set_localScale(scale);
            engine::Vector3 at = mask->localPosition();
            at.x = 8;
            mask->set_localPosition(at);
        }
        if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI("CommonPropDetailPanel");
    }
}

void MagicDetailShow::OnDestroy() {
    // While the application quits, the instance is left untouched.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // A newer pop-up may already have taken the instance over. Clearing it without this comparison
    // would make the newer one count as unwired while it is still open.
    if (gInstance.get() == this) gInstance = nullptr;
}

// Wired once per pop-up. A pop-up opened while the one it replaces still waits for its
// destruction takes the instance over instead of being left unwired.
void MagicDetailShow::FindChildObjs() {
    // Refilling the same pop-up ends here, so the lookups and the click handlers are set up once.
    if (gInstance.get() == this) return;
    gInstance = this;
    mTra = transform();
    // Paths are relative to "RealPanel": "Core/CurAttri" is searched as "RealPanel/Core/CurAttri".
    auto find = [this](const std::string& path) -> engine::GameObject* {
        engine::Transform* t = transform()->Find("RealPanel/" + path);
        return t ? t->gameObject() : nullptr;
    };
    auto label = [&](const std::string& path) -> widgets::UILabel* {
        engine::GameObject* go = find(path);
        return go ? go->GetComponent<widgets::UILabel>() : nullptr;
    };
    btnClose = find("BtnClose");
    if (engine::GameObject* go = find("TypeSp")) eqTypeSp = go->GetComponent<widgets::UISprite>();
    eqNameLabel = label("Name");
    eqQualityLabel = label("Quality");
    eqLvLabel = label("Lv");
    eqCurItem = find("CurItem");
    eqNormalObj = find("Normal");
    eqBaseAttriLabel = label("Normal/BaseAttri");
    bottomObj = find("Bottom");
    eqSuitNameLabel = label("Bottom/SuitNameObj/SuitName");
    if (engine::GameObject* go = find("Bottom/SuitGrid")) eqSuitGrid = go->GetComponent<widgets::UIGrid>();
    eqSuitItemPrefab = find("Bottom/SuitItem");
    eqSuitAttriLabel = label("Bottom/SuitAttri");
    eqCoreObj = find("Core");
    eqCurColor = label("Core/CurColor");
    eqNextColor = label("Core/NextColor");
    eqCurAttri = label("Core/CurAttri");
    eqNextAttri = label("Core/NextAttri");
    eqBtnUp = find("BtnUp");
    eqBtnUpgrade = find("BtnUpgrade");
    if (btnClose) widgets::UIEventListener::Get(btnClose.get())->onClick = Click::Handler(this, &MagicDetailShow::OnCloseHandler);
    // Both buttons lead to the same handler; the layouts show at most one of them at a time.
    for (engine::GameObject* button : {eqBtnUp.get(), eqBtnUpgrade.get()})
        if (button) widgets::UIEventListener::Get(button)->onClick = Click::Handler(this, &MagicDetailShow::OnClickUpOrUpgradeBtn);
}

// Shows a record, or the empty view for null. The layout number comes from the caller and is not
// checked against the record's own type. It chooses the panes, while isInBag decides the position
// and whether the upgrade buttons may show.
void MagicDetailShow::SetMagicItemInfo(std::shared_ptr<RoleWeaponInfoRe> re, int32_t layout, bool isInBag) {
    FindChildObjs();
    type = layout;
    inBag = isInBag;
    // A record without its table row counts as no item. The code below and both Show...MagicInfo
    // helpers dereference magicInfo once the record is not null, so this check has to come first.
    if (re && !re->magicInfo) {
        Logger::LogError("MagicDetailShow: item " + std::to_string(re->getWeaponNo()) + " has no Magic row, the empty view");
        re = nullptr;
    }
    // Stored after the check above, so a record without a row is not passed on to the upgrade
    // screen either.
    selectedMagic = re;
    CommonItemShow* cell = nullptr;
    if (eqCurItem) {
        // The cell is found again by its name, so a second call refills it instead of stacking
        // another one on top. That is why a newly created cell is given kCellName.
        if (engine::Transform* t = eqCurItem->transform()->Find(kCellName)) cell = t->gameObject()->GetComponent<CommonItemShow>();
        if (!cell) {
            cell = CommonItemShow::Create(eqCurItem->transform(), 1, 0, 0, -1, false, -1, false, false, nullptr);
            if (cell) cell->gameObject()->set_name(kCellName);
        }
    }
    if (re) {
        const MagicInfo& info = *re->magicInfo;
        if (cell) cell->Init(info.no, "");
        SetText(eqNameLabel.get(), info.name);
        SetText(eqQualityLabel.get(), std::to_string(MagicPanel::DisplayQuality(*re)));
        SetText(eqLvLabel.get(), std::to_string(re->getLevel()));
        if (eqTypeSp) {
            eqTypeSp->gameObject()->SetActive(true);
            // The sprite name comes from the item's type, so type 2 gives "type2". The name is set
            // before MakePixelPerfect, which takes the size from the current sprite.
            eqTypeSp->set_spriteName("type" + std::to_string(info.type));
            eqTypeSp->MakePixelPerfect();
        }
    } else {
        if (cell) cell->Init(0, "");
        SetText(eqNameLabel.get(), "");
        SetText(eqQualityLabel.get(), "");
        SetText(eqLvLabel.get(), "");
        if (eqTypeSp) eqTypeSp->gameObject()->SetActive(false);
    }
    if (type == CORE_MAGIC_TYPE) {
        Show(eqNormalObj.get(), false);
        Show(eqCoreObj.get(), true);
        Show(bottomObj.get(), true);
        Show(eqBtnUp.get(), false);
        Show(eqBtnUpgrade.get(), true);
        ShowCoreMagicInfo(re);
    } else if (type >= 1 && type <= 4) {
        Show(eqNormalObj.get(), true);
        Show(bottomObj.get(), true);
        Show(eqCoreObj.get(), false);
        Show(eqBtnUp.get(), true);
        Show(eqBtnUpgrade.get(), false);
        ShowNormalMagicInfo(re);
    } else if (type == EXP_MAGIC_TYPE) {
        // What the item gives as material; the layout of the panes is left as it is. Any other
        // type changes nothing here.
        SetText(eqBaseAttriLabel.get(), re ? "[642f00]" + XmlFile::Instance().GetText("magic_addExp") + ":[-] [a84522]" +
                                                 std::to_string(re->magicInfo->exp) + "[-]"
                                           : std::string());
        SetText(eqSuitAttriLabel.get(), "");
        if (eqSuitNameLabel) {
            if (engine::Transform* parent = eqSuitNameLabel->transform()->parent()) parent->gameObject()->SetActive(false);
            if (auto* caption = eqSuitNameLabel->gameObject()->GetComponent<FixedTextShow>()) caption->Reset();
        }
        Show(bottomObj.get(), false);
        // The suit cells of an item shown earlier are removed too, not just hidden with the bottom
        // pane.
        DestroySuitMembers();
        Show(eqBtnUp.get(), false);
        Show(eqBtnUpgrade.get(), false);
    }
    if (mTra) {
        engine::Vector3 at = mTra->localPosition();
        // In the bag the pop-up sits at (-250, -30), elsewhere at (0, 0); z is kept. Both cases
        // are written, so a refill from the other place moves it back.
        at.x = inBag ? -250.0f : 0.0f;
        at.y = inBag ? -30.0f : 0.0f;
        mTra->set_localPosition(at);
    }
    // Must stay after the layout branches, since those switch one of the buttons on. Outside the
    // bag neither may show.
    if (!inBag) {
        Show(eqBtnUp.get(), false);
        Show(eqBtnUpgrade.get(), false);
    }
}

// Removes cells from the end until keep are left: with five cells and keep 3, the cells at index 4
// and 3 go and the first three stay for reuse.
void MagicDetailShow::DestroySuitMembers(int keep) {
    if (!eqSuitGrid) return;
    engine::Transform* t = eqSuitGrid->transform();
    while (t->childCount() > keep) {
        engine::Transform* last = t->GetChild(t->childCount() - 1);
        // Detaching is what lowers childCount and so ends the loop; it also keeps a cell that
        // awaits destruction from being counted or laid out by the grid.
        last->SetParent(nullptr, false);
        engine::Destroy(last->gameObject());
    }
}

// Fills the base attributes and the suit part. With a null record it clears the texts, drops the
// suit cells and makes the button unclickable.
void MagicDetailShow::ShowNormalMagicInfo(const std::shared_ptr<RoleWeaponInfoRe>& re) {
    auto resetSuitName = [this] {
        if (eqSuitNameLabel)
            if (auto* caption = eqSuitNameLabel->gameObject()->GetComponent<FixedTextShow>()) caption->Reset();
    };
    if (!re) {
        SetText(eqBaseAttriLabel.get(), "");
        SetText(eqSuitAttriLabel.get(), "");
        resetSuitName();
        DestroySuitMembers();
        if (eqBtnUp) {
            SetClickable(eqBtnUp.get(), false);
        }
        return;
    }
    const MagicInfo& info = *re->magicInfo;
    // Suit number 0 means no suit. A number without a table row also ends as nullptr, and both
    // take the branch without a suit below.
    const MagicSuitInfo* suit = info.suitNo != 0 ? XmlFile::Instance().GetMagicSuitInfo(info.suitNo) : nullptr;
    if (suit) {
        SetText(eqSuitNameLabel.get(), suit->name);
        std::vector<int32_t> members;
        // Parts that are not numbers are dropped, so "101,x,103" gives two members and two cells,
        // without a gap.
        for (const std::string& part : SplitStrings(suit->magicNoStr, ','))
            if (const std::optional<int32_t> no = ParseInt32(part)) members.push_back(*no);
        // Surplus cells go before the filling starts. If the last suit had five members and this
        // one has three, two are removed and three are refilled.
        DestroySuitMembers(static_cast<int>(members.size()));
        if (eqSuitGrid) {
            engine::Transform* grid = eqSuitGrid->transform();
            for (size_t k = 0; k < members.size(); ++k) {
                const int32_t no = members[k];
                engine::GameObject* member = SuitMemberCell(grid, eqSuitItemPrefab.get(), k, no);
                if (!member) continue;
                const MagicInfo* row = XmlFile::Instance().GetMagicInfo(no);
                // Both labels are written even if the member has no table row; the empty text then
                // replaces the name a reused cell still carries.
                for (const char* child : {"Name", "GrayName"})
                    if (engine::GameObject* go = Child(member, child))
                        if (auto* l = go->GetComponent<widgets::UILabel>()) l->set_text(row ? row->name : "");
                // No member is marked as in place here: the plain name shows, the grey one stays
                // hidden.
                Show(Child(member, "Name"), true);
                Show(Child(member, "GrayName"), false);
            }
            // Runs after the loop because new cells all start at the grid's origin and need to be
            // laid out together.
            eqSuitGrid->Reposition();
            eqSuitGrid->set_repositionNow(true);
        }
    } else {
        // Without a suit the suit name and members of the item shown before would stay.
        resetSuitName();
        DestroySuitMembers();
    }
    SetText(eqBaseAttriLabel.get(), GetSingleAttriStr(*re));
    SetText(eqSuitAttriLabel.get(), GetSuitAttriStr(*re));
}

// The record's level serves as the colour step: at level 3 the current text comes from list entry
// 2 and the next one from entry 3.
void MagicDetailShow::ShowCoreMagicInfo(const std::shared_ptr<RoleWeaponInfoRe>& re) {
    if (!re) {
        SetText(eqCurColor.get(), "");
        SetText(eqNextColor.get(), "");
        SetText(eqCurAttri.get(), "");
        SetText(eqNextAttri.get(), "");
        SetClickable(eqBtnUpgrade.get(), false);
        return;
    }
    const int level = re->getLevel();
    const MagicInfo::MagicColorInfo* row = ColourAt(*re, level);
    SetText(eqCurColor.get(), std::to_string(level));
    SetText(eqCurAttri.get(), row ? GetSkillDesStr(row->attachSkillNo, row->attachSkillLv) : std::string());
    const MagicInfo::MagicColorInfo* next = ColourAt(*re, level + 1);
    // Two limits end the upgrades: the fixed highest step and the length of the item's list. With
    // three entries, level 3 already has no next step, so the next texts are cleared and the
    // button is disabled.
    if (level >= kHighestColourStep || !next) {
        SetText(eqNextColor.get(), "");
        SetText(eqNextAttri.get(), "");
        SetClickable(eqBtnUpgrade.get(), false);
        return;
    }
    SetText(eqNextColor.get(), std::to_string(level + 1));
    SetText(eqNextAttri.get(), GetSkillDesStr(next->attachSkillNo, next->attachSkillLv));
    // Enabled explicitly, because an item shown before may have disabled the button.
    SetClickable(eqBtnUpgrade.get(), true);
}

// Builds one line per attribute, first the non-zero base values, then the special attributes from
// the table row. The codes in brackets are label colours, and [-] ends one.
std::string MagicDetailShow::GetSingleAttriStr(const RoleWeaponInfoRe& info) {
    std::string text;
    const auto values = MagicPanel::BaseAttriValues(info);
    // The upper bound is included, so BaseAttriValues has to supply ATTRI_NUM + 1 entries.
    for (int attribute = 0; attribute <= ATTRI_NUM; ++attribute) {
        const int32_t value = values[static_cast<size_t>(attribute)];
        if (value != 0) text += "[642f00]" + Name(attribute) + ":[-] [a84522]" + std::to_string(value) + "[-]\n";
    }
    if (info.magicInfo)
        for (const MagicInfo::MagicSpecialAttriInfo& sp : info.magicInfo->mSpAttrList)
            text += "[4e4e4e]" + Name(sp.attriType) + ":" + FormatFloat(sp.attriNum) +
                    XmlFile::Instance().GetText("special_attri_" + std::to_string(sp.type), {std::to_string(sp.num)}) +
                    "[-]\n";
    // Each entry ends with a line break, so the last one is cut off. The check matters because
    // pop_back on an empty string is undefined.
    if (!text.empty()) text.pop_back();
    return text;
}

// One line per suit bonus, each opening with the "suit_active" text filled with the entry's num.
// Without a suit or its table row the result is empty, which clears the label.
std::string MagicDetailShow::GetSuitAttriStr(const RoleWeaponInfoRe& re) {
    if (!re.magicInfo || re.magicInfo->suitNo == 0) return {};
    const MagicSuitInfo* suit = XmlFile::Instance().GetMagicSuitInfo(re.magicInfo->suitNo);
    if (!suit) return {};
    std::string text;
    for (const MagicSuitInfo::MagicSuitItemInfo& e : suit->suitItemInfoList) {
        text += "[4e4e4e]" + XmlFile::Instance().GetText("suit_active", {std::to_string(e.num)});
        // A skill number other than 0 makes the entry a skill bonus; 0 makes it a plain attribute
        // with its number.
        if (e.attachSkillNo != 0)
            text += GetSkillDesStr(e.attachSkillNo, e.attachSkillLv) + "\n";
        else
            text += Name(e.attriType) + ": " + std::to_string(e.attriNum) + "[-]\n";
    }
    if (!text.empty()) text.pop_back();
    return text;
}

std::string MagicDetailShow::GetSkillDesStr(int32_t skillNo, int32_t skillLv) {
    return MagicPanel::GetSkillDesStr(skillNo, skillLv);
}

void MagicDetailShow::OnClickUpOrUpgradeBtn(engine::GameObject*) {
    const int32_t need = XmlFile::Instance().GetFunctionOpenLv(kFunctionMagic);
    UIMgr* mgr = UIMgr::Instance();
    if (!mgr) return;
    // The hero's level must reach the required one: with 20 required, level 19 gets the prompt and
    // level 20 goes on.
    if (HeroData::Instance().GetMainHeroLevel() < need) {
        mgr->ShowDialog(XmlFile::Instance().GetText("FunctionOpen_Prompt", {std::to_string(need)}));
        return;
    }
    // If the screen does not open, the hero panel stays as it is. The instance is asked for only
    // after opening, and with the empty view the screen opens without a preselected item.
    if (!mgr->OpenUI(MagicPanel::kPanelName)) return;
    if (MagicPanel* panel = MagicPanel::Instance(); panel && selectedMagic)
        panel->SetDefaultUpMagic(selectedMagic->getWeaponId());
    if (HeroDetailPanel* hero = HeroDetailPanel::Instance()) hero->OnCloseHandler(nullptr);
}

void MagicDetailShow::OnCloseHandler(engine::GameObject*) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

// Shows an item the player does not own by building a temporary record from its table row. An
// unknown number opens nothing.
void MagicDetailShow::ShowUnheldItem(int32_t magicNo) {
    const MagicInfo* row = XmlFile::Instance().GetMagicInfo(magicNo);
    if (!row) return;
    auto record = std::make_shared<RoleWeaponInfoRe>();
    record->setWeaponId(0);
    record->setExp(row->exp);
    // Level 1 makes the core view show the first colour step; steps start at 1, so 0 would find no
    // row.
    record->setLevel(1);
    record->setPosition(0);
    record->setWeaponNo(magicNo);
    // Needed for the details to appear: SetMagicItemInfo turns a record without a row into the
    // empty view.
    record->magicInfo = *row;
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI(kPanelName, true, "", false, 0) : nullptr;
    // Passing false for the bag centres the pop-up and hides both upgrade buttons, which suits a
    // record with id 0. The record lives on through selectedMagic.
    if (auto* show = opened ? opened->gameObject()->GetComponent<MagicDetailShow>() : nullptr)
        show->SetMagicItemInfo(record, row->type, false);
}

// Returns the cell for member k, reusing the grid's child at that index or else adding one from
// the prefab. It expects k to rise from 0, since a new cell is appended at the end: with two
// children, k = 2 creates the third. Without a child or a prefab it gives nullptr, and the caller
// skips that member.
engine::GameObject* MagicDetailShow::SuitMemberCell(engine::Transform* grid, engine::GameObject* prefab, size_t k, int32_t no) {
    engine::GameObject* member = nullptr;
    if (static_cast<int>(k) < grid->childCount()) {
        member = grid->GetChild(static_cast<int>(k))->gameObject();
        // A reused cell keeps its place and scale; only the item it shows is replaced.
        if (CommonItemShow* cell = member->GetComponentInChildren<CommonItemShow>(true)) cell->Init(no, "");
    } else if (prefab) {
        member = engine::Instantiate(prefab, grid);
        member->transform()->set_localPosition(engine::Vector3::zero);
        member->transform()->set_localScale(engine::Vector3::one);
        member->SetActive(true);
        // The item is passed at creation, so a new cell needs no separate Init. Only the inner
        // item is scaled to 0.8; the member object itself stays at 1.
        if (CommonItemShow* cell = CommonItemShow::Create(member->transform(), 1, no, 0, -1, false, -1, false, false, nullptr))
            cell->transform()->set_localScale(engine::Vector3(0.8f, 0.8f, 0.8f));
    }
    return member;
}

}  // namespace game
