/*
 * Runs the page that shows a hero's worn magic items by position and type, totals what they grant,
 * and sends requests to wear or take off items. Start fixes the order of work: ClassifyData splits
 * the bag into equipedMagics and the sorted spares in unEquipedMagicDic, JudgeMagicOpen opens or
 * locks slots by hero level, Init draws them, and SelectEquip shows one position. The later steps
 * read what the earlier ones left behind. Two pieces of state live in the scene objects rather
 * than in fields: the active page object is the current position, and a slot's enabled collider
 * means the slot is open.
 */
#include "features/magic/MagicPanel.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/NumberFormat.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/magic/MagicMsgSender.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/ScreenFit.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MagicPanel);

namespace {

using Click = widgets::UIEventListener::VoidDelegate;

constexpr int32_t kCloseSound = 200004;
// Step number that Start asks the guide about before it hands over to the tutorial.
constexpr int32_t kMagicGuideStep = 44;

// Set by Awake and cleared by OnDestroy, so it follows the most recently awakened panel.
engine::Ref<MagicPanel> gInstance;

// Accepts a null object and a path that does not exist, giving nullptr for both. Show, Label and
// Sprite build on this, so a layout without some child loses that piece of display and does not
// crash.
engine::GameObject* Child(engine::GameObject* go, const std::string& path) {
    engine::Transform* t = go ? go->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void Show(engine::GameObject* go, const std::string& path, bool on) {
    if (engine::GameObject* c = Child(go, path)) c->SetActive(on);
}

widgets::UILabel* Label(engine::GameObject* go, const std::string& path) {
    engine::GameObject* c = Child(go, path);
    return c ? c->GetComponent<widgets::UILabel>() : nullptr;
}

widgets::UISprite* Sprite(engine::GameObject* go, const std::string& path) {
    engine::GameObject* c = Child(go, path);
    return c ? c->GetComponent<widgets::UISprite>() : nullptr;
}

// A Base row's value as an int; nullopt (logged) for a missing row or a value that is no int.
std::optional<int32_t> BaseInt(const std::string& key) {
    // Keys are full row names such as "Condition158", put together by JudgeMagicOpen. An empty
    // result there counts as a requirement that is not met.
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(key);
    if (!row) {
        Logger::LogError("MagicPanel: Base row " + key + " is missing, the slot stays closed");
        return std::nullopt;
    }
    int32_t value = 0;
    const std::string& text = row->Amount;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must succeed and also use up the whole text. "35" gives 35, while "35a" stops before
    // the end and an empty text yields an error code, so both are refused instead of being taken
    // as a level.
    if (ec != std::errc() || end != text.data() + text.size()) {
        Logger::LogError("MagicPanel: Base row " + key + " holds no level (\"" + text + "\"), the slot stays closed");
        return std::nullopt;
    }
    return value;
}

// The colour row of a core item's level; nullptr (logged) when the level has none.
const MagicInfo::MagicColorInfo* ColourRow(const RoleWeaponInfoRe& re) {
    // An item without its Magic row returns here without a log entry; the error below is kept for
    // levels outside the colour list.
    if (!re.magicInfo) return nullptr;
    const auto& colours = re.magicInfo->mColorList;
    const int level = re.getLevel();
    // Levels count from 1 and the list from 0. With three colours, level 3 reads index 2, while
    // level 0 and level 4 are both refused. The test for less than 1 comes first, so the cast to
    // an unsigned type never sees a negative level.
    if (level < 1 || static_cast<size_t>(level) > colours.size()) {
        Logger::LogError("MagicPanel: item " + std::to_string(re.getWeaponId()) + " (" +
                         std::to_string(re.getWeaponNo()) + ") has no colour row for level " + std::to_string(level));
        return nullptr;
    }
    return &colours[static_cast<size_t>(level - 1)];
}

// Narrows to 16 bits. Both the level difference in SortWhenEquip and the level steps in
// GetTotalAttriStr pass through it, so those results stay within the int16_t range.
int16_t Short(int value) { return static_cast<int16_t>(value); }

// Skills in order of first addition; a skill added again keeps its place at the higher level.
void AddSkill(std::vector<std::pair<int32_t, int32_t>>& skills, int32_t no, int32_t level) {
    // Levels do not add up: skill 7 at level 2 followed by skill 7 at level 3 leaves one entry at
    // level 3. The list is searched linearly so that the order of first addition, which is also
    // the order of the text lines, is kept.
    for (auto& [skill, lv] : skills)
        if (skill == no) {
            if (level > lv) lv = level;
            return;
        }
    skills.emplace_back(no, level);
}

void AddTotal(std::array<float, MagicPanel::ATTRI_NUM + 1>& totals, int32_t attribute, float value) {
    // Both ends are valid, which is why the array has ATTRI_NUM + 1 elements. Attribute numbers
    // also come from table rows, so they are checked before they become an index.
    if (attribute < 0 || attribute > MagicPanel::ATTRI_NUM) {
        Logger::LogError("MagicPanel: attribute " + std::to_string(attribute) + " is outside 0 to 28, not counted");
        return;
    }
    totals[static_cast<size_t>(attribute)] += value;
}

}  // namespace

// Null before Awake has run and after the panel was destroyed in normal play, so callers have to
// test the result.
MagicPanel* MagicPanel::Instance() { return gInstance.get(); }

// The children must be looked up here, because Start wires clicks and draws through the references
// that FindChildObjs stores.
void MagicPanel::Awake() {
    gInstance = this;
    FindChildObjs();
}

void MagicPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // Clears the reference only if it still points at this panel. If a newer panel has already run
    // Awake, its registration must survive the destruction of the old one.
    if (gInstance.get() == this) gInstance = nullptr;
}

// The order matters. Slots are drawn with the sorted spares and the open state of their colliders,
// so ClassifyData and JudgeMagicOpen have to come before Init, and SelectEquip needs equipedMagics
// for its totals.
void MagicPanel::Start() {
    AddClickEvent();
    ClassifyData();
    JudgeMagicOpen();
    Init();
    SelectEquip(1);
    // A nonzero id asks the panel to open directly on one item, so it must be set before Start
    // runs. Core items go on to the upgrade page and other types to the level-up page, each after
    // the item's own page has been opened with position 0.
    if (defaultUpMagicId != 0) {
        MagicRecord item = BagItemData::Instance().GetMagicById(defaultUpMagicId);
        if (item && item->magicInfo) {
            const int type = item->magicInfo->type;
            OpenEquipPanel(type, 0, item);
            if (type == CORE_MAGIC_TYPE)
                OpenUpgradePanel(nullptr);
            else
                OpenUpPanel(nullptr);
        } else {
            Logger::LogError("MagicPanel: item " + std::to_string(defaultUpMagicId) + " to open is not in the bag");
        }
    }
    UG_Main* tutorial = UG_Main::Instance();
    UserGuide* guide = UserGuide::get_Instance();
    // Both objects must exist. The check runs either when the guide wants this step shown or when
    // it has a function guide check pending.
    if (tutorial && guide && (guide->NeedShowOut(kMagicGuideStep) || guide->needCheckFunctionGuide))
        tutorial->CheckAfterEnterMagicPanel();
}

// Paths are relative to the RealPanel child, so callers leave that prefix out. Returns nullptr
// when nothing is found.
engine::GameObject* MagicPanel::Find(const std::string& path) const {
    engine::Transform* t = transform()->Find("RealPanel/" + path);
    return t ? t->gameObject() : nullptr;
}

// A child that is missing leaves its reference null without a log entry. Code that uses these
// references therefore has to test them, as AddClickEvent does before wiring a button.
void MagicPanel::FindChildObjs() {
    btnRule = Find("BtnRule");
    rulePanel = Find("RulePanel");
    ruleBtnOk = Find("RulePanel/BtnOk");
    btnClose = Find("BtnClose");
    dfPanel = Find("Panel");
    if (engine::GameObject* bg = Find("Panel/Bg")) dfBg = bg->GetComponent<widgets::UITexture>();
    // Position objects are named from 1 while the array starts at 0: object "1" lands in index 0.
    // The same shift by one applies wherever dfMagicItems or equipedMagics is indexed by position.
    for (int pos = 1; pos <= kPositionCount; ++pos)
        dfMagicItems[static_cast<size_t>(pos - 1)] = Find("Panel/Left/" + std::to_string(pos));
    dfBtnLast = Find("Panel/BtnLast");
    dfBtnNext = Find("Panel/BtnNext");
    if (engine::GameObject* label = Find("Panel/Right/AttriLabel")) dfAttriLabel = label->GetComponent<widgets::UILabel>();
    dfBtnEquip = Find("Panel/Right/BtnEquip");
    dfBtnUnEquip = Find("Panel/Right/BtnUnEquip");
    eqPanel = Find("EqPanel");
    checkPanel = Find("CheckPanel");
    for (int type = 1; type <= kCheckGridCount; ++type) {
        // The grid of type t is stored at index t - 1, the numbering that GetFirstChildByGirdIndex
        // expects from its caller.
        engine::GameObject* grid = checkPanel ? Child(checkPanel.get(), std::to_string(type) + "/ScrollView/Grid") : nullptr;
        checkGrids[static_cast<size_t>(type - 1)] = grid ? grid->GetComponent<widgets::UIGrid>() : nullptr;
    }
    auto label = [this](const std::string& path) -> widgets::UILabel* {
        engine::GameObject* go = Find(path);
        return go ? go->GetComponent<widgets::UILabel>() : nullptr;
    };
    auto grid = [this](const std::string& path) -> widgets::UIGrid* {
        engine::GameObject* go = Find(path);
        return go ? go->GetComponent<widgets::UIGrid>() : nullptr;
    };
    if (engine::GameObject* go = Find("EqPanel/TypeSp")) eqTypeSp = go->GetComponent<widgets::UISprite>();
    eqNameLabel = label("EqPanel/Name");
    eqQualityLabel = label("EqPanel/Quality");
    eqLvLabel = label("EqPanel/Lv");
    eqCurItem = Find("EqPanel/CurItem");
    if (engine::GameObject* go = Find("EqPanel/ExpBar")) eqExpBar = go->GetComponent<widgets::UIProgressBar>();
    eqNormalObj = Find("EqPanel/Normal");
    eqBaseAttriGrid = grid("EqPanel/Normal/BaseAttriGrid");
    eqBaseAttriPrefab = Find("EqPanel/Normal/BaseAttriLine");
    eqSuitAttriGrid = grid("EqPanel/Normal/SuitAttriGrid");
    eqSuitAttriPrefab = Find("EqPanel/Normal/SuitAttriLine");
    eqSuitNameLabel = label("EqPanel/Normal/SuitName/Label");
    eqSuitGrid = grid("EqPanel/Normal/SuitGrid");
    eqSuitItemPrefab = Find("EqPanel/Normal/SuitItem");
    eqCoreObj = Find("EqPanel/Core");
    eqCurColor = label("EqPanel/Core/CurColor");
    eqNextColor = label("EqPanel/Core/NextColor");
    eqCurAttri = label("EqPanel/Core/CurAttri");
    eqNextAttri = label("EqPanel/Core/NextAttri");
    eqBtnEquip = Find("EqPanel/BtnEquip");
    eqBtnUp = Find("EqPanel/BtnUp");
    eqBtnUpgrade = Find("EqPanel/BtnUpgrade");
    upPanel = Find("UpPanel");
    upGrid = grid("UpPanel/ScrollView/Grid");
    upMSelectedFlag = Find("UpPanel/MSelected");
    upBtnAuto = Find("UpPanel/BtnAuto");
    upBtnUp = Find("UpPanel/BtnUp");
    upEffect = Find("UpPanel/Effect");
    ugPanel = Find("UgPanel");
    ugItem = Find("UgPanel/Item");
    ugNumLabel = label("UgPanel/NumLabel");
    ugBtn = Find("UgPanel/BtnUpgrade");
    ugBtnClose = Find("UgPanel/BtnClose");
    ugEffect = Find("UgPanel/Effect");
}

void MagicPanel::AddClickEvent() {
    // Skips objects that were not found. The handler is assigned, so wiring the same object again
    // replaces its click handler.
    auto on = [this](engine::GameObject* go, void (MagicPanel::*handler)(engine::GameObject*)) {
        if (go) widgets::UIEventListener::Get(go)->onClick = Click::Handler(this, handler);
    };
    on(btnRule.get(), &MagicPanel::OpenRulePanel);
    on(ruleBtnOk.get(), &MagicPanel::CloseRulePanel);
    on(btnClose.get(), &MagicPanel::CloseUI);
    on(dfBtnEquip.get(), &MagicPanel::OneKeyEquip);
    on(dfBtnUnEquip.get(), &MagicPanel::OneKeyUnEquip);
    on(dfBtnLast.get(), &MagicPanel::SelectLastEquip);
    on(dfBtnNext.get(), &MagicPanel::SelectNextequip);
    for (int pos = 1; pos <= kPositionCount; ++pos)
        for (int type = 1; type <= kTypeCount; ++type) {
            // All slots share one handler, which receives the clicked object. The cast selects the
            // one-argument OpenEquipPanel, because the name is overloaded: Start calls a form with
            // three arguments.
            if (engine::GameObject* slot = Slot(pos, type))
                widgets::UIEventListener::Get(slot)->onClick =
                    Click::Handler(this, static_cast<void (MagicPanel::*)(engine::GameObject*)>(&MagicPanel::OpenEquipPanel));
        }
    on(eqBtnEquip.get(), &MagicPanel::EquipMagic);
    on(eqBtnUp.get(), &MagicPanel::OpenUpPanel);
    on(eqBtnUpgrade.get(), &MagicPanel::OpenUpgradePanel);
    on(upBtnAuto.get(), &MagicPanel::AutoSelectUpMats);
    on(upBtnUp.get(), &MagicPanel::UpMagic);
    on(ugBtn.get(), &MagicPanel::UpgradeMagic);
    on(ugBtnClose.get(), &MagicPanel::CloseUpgradePanel);
}

// ---- classification and order ----------------------------------------------------------------

void MagicPanel::ClassifyData() {
    // Rebuilds both collections from nothing, so items that left the bag or changed position leave
    // no trace. Position 0 means a spare; other items are filed under their position and type.
    equipedMagics = {};
    unEquipedMagicDic.clear();
    // Indexing creates an empty list for each spare type. Later lookups by type then find a list
    // even when the bag holds no such item.
    for (int type = 1; type <= kSpareTypeCount; ++type) unEquipedMagicDic[type];
    const BagItemData::MagicRecordList* list = BagItemData::Instance().GetMagicDetailList();
    if (list) {
        for (const MagicRecord& item : *list) {
            if (!item) continue;
            // Items without a Magic row have no type to be filed under. Leaving them out also
            // means that each stored record has its magicInfo set at this point.
            if (!item->magicInfo) {
                Logger::LogError("MagicPanel: item " + std::to_string(item->getWeaponId()) + " has no Magic row " +
                                 std::to_string(item->getWeaponNo()) + ", left out");
                continue;
            }
            const int type = item->magicInfo->type;
            const int pos = item->getPosition();
            if (pos != 0) {
                if (pos > kPositionCount || type < 1 || type > kTypeCount) {
                    Logger::LogError("MagicPanel: item " + std::to_string(item->getWeaponId()) + " of type " +
                                     std::to_string(type) + " sits in no slot (position " + std::to_string(pos) +
                                     "), left out");
                    continue;
                }
                // If two items claim the same position and type, the later one in the bag list
                // takes the slot.
                equipedMagics[static_cast<size_t>(pos - 1)][static_cast<size_t>(type - 1)] = item;
            } else {
                // Spares have their own upper limit, matching the keys created above, which is
                // separate from the limit for worn types.
                if (type < 1 || type > kSpareTypeCount) {
                    Logger::LogError("MagicPanel: item " + std::to_string(item->getWeaponId()) + " has type " +
                                     std::to_string(type) + ", left out");
                    continue;
                }
                unEquipedMagicDic[type].push_back(item);
            }
        }
    }
    // OneKeyEquip takes the front of a list as the best candidate, so the lists must be sorted
    // after each rebuild.
    SortUnEquipedMagic();
}

void MagicPanel::SortUnEquipedMagic() {
    for (auto& [type, list] : unEquipedMagicDic) SortSpares(list);
}

// For core items the quality depends on the level: the colour row of the current level supplies
// it. If there is no such row, and for the other types, the item's own quality is used. Without a
// Magic row the result is 0, below any positive quality.
int MagicPanel::DisplayQuality(const RoleWeaponInfoRe& re) {
    if (!re.magicInfo) return 0;
    if (re.magicInfo->type == CORE_MAGIC_TYPE)
        if (const MagicInfo::MagicColorInfo* colour = ColourRow(re)) return colour->quality;
    return re.magicInfo->quality;
}

// Returns -1 when re1 goes first, 1 when re2 does, and 0 for a tie. A lead of more than 10 levels
// puts re1 first whatever the quality: 12 against 1 does, 11 against 1 does not. Only a lead of
// re1 is tested, so swapping the arguments need not flip the sign. Level 20 with quality 2 and
// level 5 with quality 4 each come first when passed as re1.
int MagicPanel::SortWhenEquip(const RoleWeaponInfoRe& re1, const RoleWeaponInfoRe& re2) {
    if (Short(re1.getLevel() - re2.getLevel()) > 10) return -1;
    const int q1 = DisplayQuality(re1), q2 = DisplayQuality(re2);
    return q1 > q2 ? -1 : (q1 < q2 ? 1 : 0);
}

// SortWhenEquip is not a strict weak ordering, which std::sort requires, so it must not be handed
// to that function. Items move forward only on a negative result, so ties keep their bag order.
// With equal levels, qualities 2, 4, 3 become 4, 2, 3 and then 4, 3, 2. Records are dereferenced
// unchecked, so the list must hold no null entries.
void MagicPanel::SortSpares(MagicList& list) {
    // Insertion: each step moves one item at most to the front, so it ends after n * n steps.
    for (size_t i = 1; i < list.size(); ++i)
        for (size_t j = i; j > 0 && SortWhenEquip(*list[j], *list[j - 1]) < 0; --j) std::swap(list[j], list[j - 1]);
}

// ---- the positions page -------------------------------------------------------------------------

engine::GameObject* MagicPanel::Slot(int pos, int type) const {
    // Accepts position 0, which GetCurPos returns when no page is active, and answers nullptr.
    // Types are not range checked; one without a matching child simply finds nothing.
    if (pos < 1 || pos > kPositionCount) return nullptr;
    return Child(dfMagicItems[static_cast<size_t>(pos - 1)].get(), std::to_string(type));
}

// Reads back what JudgeMagicOpen stored in the collider, so it is meaningful only after that
// method has run. A slot that is missing or has no collider counts as closed.
bool MagicPanel::IsSlotOpen(int pos, int type) const {
    engine::GameObject* slot = Slot(pos, type);
    engine::Collider* collider = slot ? slot->GetComponent<engine::Collider>() : nullptr;
    return collider && collider->enabled();
}

// A slot opens only when the hero's level meets two requirements, one for the type and one for the
// position. The type results are worked out once up front, as they are the same for all positions.
void MagicPanel::JudgeMagicOpen() {
    const int32_t level = HeroData::Instance().GetMainHeroLevel();
    std::array<bool, kTypeCount> typeOpen{};
    for (int type = 1; type <= kTypeCount; ++type) {
        // Type 1 reads "Condition158", type 2 "Condition159", and so on. Positions use a separate
        // run of rows that starts at "Condition190".
        const std::optional<int32_t> need = BaseInt("Condition" + std::to_string(157 + type));
        typeOpen[static_cast<size_t>(type - 1)] = need && level >= *need;
    }
    for (int pos = 1; pos <= kPositionCount; ++pos) {
        engine::GameObject* item = dfMagicItems[static_cast<size_t>(pos - 1)].get();
        if (!item) continue;
        const std::optional<int32_t> need = BaseInt("Condition" + std::to_string(189 + pos));
        const bool posOpen = need && level >= *need;
        Show(item, "NotOpen", !posOpen);
        // The text names the level that is required. If the row could not be read there is no
        // level to name, and 0 is filled in.
        if (!posOpen)
            if (widgets::UILabel* label = Label(item, "NotOpen"))
                label->set_text(XmlFile::Instance().GetText("magic_equip_not_open", {std::to_string(need.value_or(0))}));
        for (int type = 1; type <= kTypeCount; ++type) {
            engine::GameObject* slot = Slot(pos, type);
            if (!slot) continue;
            const bool open = posOpen && typeOpen[static_cast<size_t>(type - 1)];
            Show(slot, "Add", open);
            Show(slot, "Lock", !open);
            // The collider is the lasting record of the open state: IsSlotOpen reads it for the
            // tips and for OneKeyEquip. Changing it elsewhere would change what those treat as
            // open.
            if (auto* collider = slot->GetComponent<engine::Collider>()) collider->set_enabled(open);
        }
    }
}

void MagicPanel::Init() {
    for (int pos = 1; pos <= kPositionCount; ++pos)
        for (int type = 1; type <= kTypeCount; ++type) RefreshDfMagicItem(pos, type);
}

// Draws one slot from equipedMagics and can be called again whenever its contents change. The
// filled and the empty case each set the shared widgets, so nothing from an earlier state stays
// visible.
void MagicPanel::RefreshDfMagicItem(int pos, int type) {
    if (pos < 1 || pos > kPositionCount || type < 1 || type > kTypeCount) return;
    engine::GameObject* slot = Slot(pos, type);
    if (!slot) return;
    const bool core = type == CORE_MAGIC_TYPE;
    const MagicRecord& item = equipedMagics[static_cast<size_t>(pos - 1)][static_cast<size_t>(type - 1)];
    if (item && item->magicInfo) {
        const MagicInfo& info = *item->magicInfo;
        if (widgets::UILabel* name = Label(slot, "Name")) name->set_text(info.name);
        Show(slot, "GridBg", true);
        if (widgets::UISprite* bg = Sprite(slot, "GridBg")) bg->set_spriteName("sbBg_" + std::to_string(info.color));
        Show(slot, "Icon", true);
        if (widgets::UISprite* icon = Sprite(slot, "Icon")) {
            icon->set_atlas(CommonUtilsDisplay::GetItemIconAtlasByNo(info.icon));
            icon->set_spriteName(info.icon);
        }
        if (core) {
            Show(slot, "LvMiddleBg", true);
            Show(slot, "StarGrid", true);
            // Star n is lit while n is at most the level, so level 3 shows stars 1 to 3 and hides
            // the rest. The number of stars handled here is kTypeCount; a higher level lights them
            // all.
            for (int star = 1; star <= kTypeCount; ++star) Show(slot, "StarGrid/" + std::to_string(star), star <= item->getLevel());
        } else {
            Show(slot, "LvBg", true);
            Show(slot, "Lv", true);
            if (widgets::UILabel* lv = Label(slot, "Lv")) lv->set_text("Lv" + std::to_string(item->getLevel()));
        }
        Show(slot, "Tips", false);
        return;
    }
    // The filled case overwrote this label with the item's name, so the caption component is reset
    // for the empty slot.
    if (engine::GameObject* name = Child(slot, "Name"))
        if (auto* caption = name->GetComponent<FixedTextShow>()) caption->Reset();
    Show(slot, "Icon", false);
    Show(slot, "GridBg", false);
    Show(slot, core ? "LvMiddleBg" : "LvBg", false);
    Show(slot, core ? "StarGrid" : "Lv", false);
    // The hint appears only if the slot is open and a spare of its type exists, so it depends on
    // both ClassifyData and JudgeMagicOpen.
    Show(slot, "Tips", IsSlotOpen(pos, type) && !unEquipedMagicDic[type].empty());
}

// Makes one position current: moves the shared background picture to it, activates its page object
// and refreshes the totals. A position out of range changes nothing.
void MagicPanel::SelectEquip(int pos) {
    if (pos < 1 || pos > kPositionCount) return;
    engine::GameObject* item = dfMagicItems[static_cast<size_t>(pos - 1)].get();
    if (dfBg) {
        // When the texture is missing, the previous picture stays in place, though it still takes
        // the size and anchor of the new position.
        if (auto texture = ResourcesManager::get_Instance().LoadUITexture("Magic/" + std::to_string(pos)))
            dfBg->set_mainTexture(std::shared_ptr<engine::Texture>(texture));
        else
            Logger::LogError("MagicPanel: texture Magic/" + std::to_string(pos) + " is missing");
        dfBg->set_width(kPositionPictureSizes[static_cast<size_t>(pos - 1)][0]);
        dfBg->set_height(kPositionPictureSizes[static_cast<size_t>(pos - 1)][1]);
        if (engine::GameObject* anchor = Child(item, "TexPos")) {
            // The parent has to be set first, since the zero position is relative to it and puts
            // the picture exactly on the anchor.
            dfBg->transform()->SetParent(anchor->transform(), true);
            dfBg->transform()->set_localPosition(engine::Vector3::zero);
        }
    }
    // Leaves a single page object active. GetCurPos depends on this, as it takes the first active
    // one for the current position.
    for (int p = 1; p <= kPositionCount; ++p)
        if (engine::GameObject* go = dfMagicItems[static_cast<size_t>(p - 1)].get()) go->SetActive(p == pos);
    // The effect is created on the first visit to a position and reused afterwards; the child
    // count is the only sign that it exists. The rule panel handlers switch child 0 of the same
    // object on and off.
    if (engine::GameObject* coreBg = Child(item, std::to_string(CORE_MAGIC_TYPE) + "/Bg");
        coreBg && coreBg->transform()->childCount() == 0) {
        if (engine::GameObject* prefab = ResourcesManager::get_Instance().GetUIEffect(kCoreSlotEffect)) {
            engine::GameObject* effect = engine::Instantiate(prefab, coreBg->transform());
            effect->transform()->set_localPosition(engine::Vector3::zero);
            effect->transform()->set_localScale(engine::Vector3::one);
            effect->SetActive(true);
        } else {
            Logger::LogError(std::string("MagicPanel: UI effect ") + kCoreSlotEffect + " is missing");
        }
    }
    if (dfAttriLabel) dfAttriLabel->set_text(GetTotalAttriStr(pos, equipedMagics[static_cast<size_t>(pos - 1)]));
}

// Looks at the objects' own active flags, so it still gives the right position while a parent is
// hidden. Returns 0 if no page is active.
int MagicPanel::GetCurPos() const {
    for (int pos = 1; pos <= kPositionCount; ++pos)
        if (engine::GameObject* go = dfMagicItems[static_cast<size_t>(pos - 1)].get(); go && go->activeSelf()) return pos;
    return 0;
}

void MagicPanel::SelectLastEquip(engine::GameObject*) {
    const int pos = GetCurPos();
    // Wraps around: position 1 leads to the last one, and so does 0, when no page was active.
    SelectEquip(pos <= 1 ? kPositionCount : pos - 1);
}

void MagicPanel::SelectNextequip(engine::GameObject*) {
    const int pos = GetCurPos();
    // The last position leads back to 1. From 0 the sum also gives 1.
    SelectEquip(pos >= kPositionCount ? 1 : pos + 1);
}

// ---- texts --------------------------------------------------------------------------------------

std::string MagicPanel::GetTotalAttriStr(int pos, const PositionSlots& infos) const {
    // Gathers everything into three collections before writing any text, because several items may
    // add to the same attribute, suit or skill. Suits are resolved after the item loop, once their
    // counts are final.
    std::array<float, ATTRI_NUM + 1> totals{};
    std::vector<std::pair<int32_t, int32_t>> suits;   // suit number, count
    std::vector<std::pair<int32_t, int32_t>> skills;  // skill number, level
    for (const MagicRecord& item : infos) {
        if (!item || !item->magicInfo) continue;
        const MagicInfo& info = *item->magicInfo;
        if (info.mLvAttrInfo) {
            const MagicInfo::MagicLvAttriInfo& base = *info.mLvAttrInfo;
            // An item without a growth row gets a default one, so the same formula serves both
            // cases.
            const MagicInfo::MagicLvAttriInfo up = info.mUpAttrInfo.value_or(MagicInfo::MagicLvAttriInfo{});
            // Level 1 has no steps and gives the base value. With a base of 100 and a growth of
            // 20, level 5 has 4 steps and gives 100 + 4 * 20 = 180.
            const int32_t steps = Short(item->getLevel() - 1);
            // Pairs each attribute number with the field that feeds it. The number is also the
            // index into totals and the suffix of the "Property_" text key, so all three must
            // agree.
            const std::pair<int32_t, int32_t MagicInfo::MagicLvAttriInfo::*> fields[] = {
                {3, &MagicInfo::MagicLvAttriInfo::hp},         {4, &MagicInfo::MagicLvAttriInfo::attack},
                {5, &MagicInfo::MagicLvAttriInfo::magicAttack}, {19, &MagicInfo::MagicLvAttriInfo::attackDef},
                {20, &MagicInfo::MagicLvAttriInfo::magicDef},   {25, &MagicInfo::MagicLvAttriInfo::ad}};
            for (const auto& [attribute, field] : fields)
                AddTotal(totals, attribute, static_cast<float>(base.*field + steps * up.*field));
        }
        for (const MagicInfo::MagicSpecialAttriInfo& sp : info.mSpAttrList)
            if (JudgeSpAttriDoEffect(pos, sp)) AddTotal(totals, sp.attriType, sp.attriNum);
        // Items without colours are normal here. Testing for an empty list first keeps ColourRow
        // from logging an error for each of them.
        if (!info.mColorList.empty())
            if (const MagicInfo::MagicColorInfo* colour = ColourRow(*item))
                AddSkill(skills, colour->attachSkillNo, colour->attachSkillLv);
        if (info.suitNo != 0) {
            auto it = std::find_if(suits.begin(), suits.end(), [&](const auto& s) { return s.first == info.suitNo; });
            if (it == suits.end())
                suits.emplace_back(info.suitNo, 1);
            else
                ++it->second;
        }
    }
    for (const auto& [suitNo, count] : suits) {
        const MagicSuitInfo* suit = XmlFile::Instance().GetMagicSuitInfo(suitNo);
        if (!suit) continue;
        // Each threshold that is reached counts, not just the highest. With 4 items worn and
        // entries at 2, 4 and 6, the first two apply. An entry gives either a skill or an
        // attribute, and the skill wins if its number is set.
        for (const MagicSuitInfo::MagicSuitItemInfo& e : suit->suitItemInfoList) {
            if (count < e.num) continue;
            if (e.attachSkillNo != 0)
                AddSkill(skills, e.attachSkillNo, e.attachSkillLv);
            else
                AddTotal(totals, e.attriType, static_cast<float>(e.attriNum));
        }
    }
    std::string text;
    for (int attribute = 0; attribute <= ATTRI_NUM; ++attribute) {
        const float total = totals[static_cast<size_t>(attribute)];
        // Attributes that nothing contributed to are still exactly zero and get no line.
        if (total == 0.0f) continue;
        text += XmlFile::Instance().GetFixedText("Property_" + std::to_string(attribute)) + ": " + FormatFloat(total) + "\n";
    }
    for (const auto& [skillNo, level] : skills) {
        const std::string line = GetSkillDesStr(skillNo, level);
        if (!line.empty()) text += line + "\n";
    }
    // Each line ends in a newline, so the last one is dropped. With nothing to show, the text is
    // empty and there is nothing to remove.
    if (!text.empty()) text.pop_back();
    return text;
}

// Checks a special attribute's condition against the hero's ordinary equipment: the first piece
// whose table type equals the position. Kind 1 compares the piece's level with num and kind 2 its
// refine level. Without a piece, or for another kind, the attribute counts only if num is 0 or
// less.
bool MagicPanel::JudgeSpAttriDoEffect(int pos, const MagicInfo::MagicSpecialAttriInfo& spAttri) {
    std::shared_ptr<HeroDetailRe> hero = HeroData::Instance().GetMainHeroInfo();
    std::shared_ptr<EquipInfoRe> piece;
    if (hero)
        for (const auto& detail : hero->getEquipList()) {
            std::shared_ptr<EquipInfoRe> info = detail ? detail->getEquipInfo() : nullptr;
            const EquipInfo* row = info ? XmlFile::Instance().GetEquipInfo(info->getEquipNo()) : nullptr;
            if (row && row->Type == pos) {
                piece = info;
                break;
            }
        }
    if (!piece) return spAttri.num <= 0;
    if (spAttri.type == 1) return piece->getLevel() >= spAttri.num;
    if (spAttri.type == 2) return piece->getRefineLv() >= spAttri.num;
    return spAttri.num <= 0;
}

std::string MagicPanel::GetSkillDesStr(int32_t skillNo, int32_t skillLv) {
    const CSVSkillInfo* row = XmlFile::Instance().GetCSVSkillInfo(skillNo);
    // The empty result tells GetTotalAttriStr to leave the line out.
    if (!row) {
        Logger::LogError("MagicPanel: skill " + std::to_string(skillNo) + " has no CSVSkill row, no line");
        return {};
    }
    return row->name + "Lv" + std::to_string(skillLv) + ": " + row->getExplain(skillLv);
}

// ---- buttons ------------------------------------------------------------------------------------

void MagicPanel::OneKeyEquip(engine::GameObject*) {
    // Works only on the position being shown and only sends requests; it does not itself change
    // equipedMagics or the spares.
    const int pos = GetCurPos();
    if (pos == 0) return;
    std::vector<int> openTypes;
    for (int type = 1; type <= kTypeCount; ++type)
        if (IsSlotOpen(pos, type)) openTypes.push_back(type);
    const PositionSlots& slots = equipedMagics[static_cast<size_t>(pos - 1)];
    for (size_t i = 0; i < openTypes.size(); ++i) {
        const int type = openTypes[i];
        const MagicList& spares = unEquipedMagicDic[type];
        if (spares.empty()) continue;
        const MagicRecord& cur = slots[static_cast<size_t>(type - 1)];
        if (i != 4) {
            const MagicRecord& candidate = spares.front();
            // Swaps only if the result is 1, meaning the spare has the higher quality. A worn item
            // of quality 3 gives way to a 4, but a tie returns 0 and the worn item stays, which
            // avoids pointless requests.
            if (cur && SortWhenEquip(*cur, *candidate) < 1) continue;
            MagicMsgSender::EquipMagic(candidate->getWeaponId(), pos);
            continue;
        }
        // Compares item numbers, not ids, so a second copy of the same core counts as already
        // worn. The position being equipped is searched too.
        auto coreElsewhere = [this](int32_t weaponNo) {
            for (const PositionSlots& p : equipedMagics) {
                const MagicRecord& core = p[static_cast<size_t>(CORE_MAGIC_TYPE - 1)];
                if (core && core->getWeaponNo() == weaponNo) return true;
            }
            return false;
        };
        // Goes from best to worst and stops after the first request, so at most one core is sent
        // for the slot. Spares that are already worn elsewhere or are no improvement are passed
        // over.
        for (const MagicRecord& candidate : spares) {
            if (coreElsewhere(candidate->getWeaponNo())) continue;
            if (cur && SortWhenEquip(*cur, *candidate) < 1) continue;
            MagicMsgSender::EquipMagic(candidate->getWeaponId(), pos);
            break;
        }
    }
}

// Position 0 in the request means taking the item off, the same value by which ClassifyData
// recognises a spare. The slots are not cleared or redrawn here.
void MagicPanel::OneKeyUnEquip(engine::GameObject*) {
    const int pos = GetCurPos();
    if (pos == 0) return;
    for (const MagicRecord& item : equipedMagics[static_cast<size_t>(pos - 1)])
        if (item) MagicMsgSender::EquipMagic(item->getWeaponId(), 0);
}

void MagicPanel::OpenRulePanel(engine::GameObject*) {
    // Child 0 is the effect that SelectEquip attached to the core slot. It is hidden while the
    // rules are open and CloseRulePanel shows it again, so the two methods must stay in step. With
    // no current position the lookup yields null and only the panel is switched.
    engine::GameObject* bg = Child(Slot(GetCurPos(), CORE_MAGIC_TYPE), "Bg");
    if (bg && bg->transform()->childCount() > 0) bg->transform()->GetChild(0)->gameObject()->SetActive(false);
    if (rulePanel) rulePanel->SetActive(true);
}

void MagicPanel::CloseRulePanel(engine::GameObject*) {
    engine::GameObject* bg = Child(Slot(GetCurPos(), CORE_MAGIC_TYPE), "Bg");
    if (bg && bg->transform()->childCount() > 0) bg->transform()->GetChild(0)->gameObject()->SetActive(true);
    if (rulePanel) rulePanel->SetActive(false);
}

// Closes one level at a time. While the item page is open, the button goes back to the positions
// page with a sound; otherwise it closes the whole panel through UIMgr.
void MagicPanel::CloseUI(engine::GameObject*) {
    if (eqPanel && eqPanel->activeSelf()) {
        if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kCloseSound);
        ShowPositionsPage();
        return;
    }
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

// ---- the tutorial's target ----------------------------------------------------------------------

engine::GameObject* MagicPanel::GetFirstChildByGirdIndex(int32_t index) const {
    // The index counts from 0, so index 0 is the grid of type 1. Callers must expect nullptr for
    // an index out of range, a grid that was not found, or one with no entries yet.
    if (index < 0 || index >= kCheckGridCount) return nullptr;
    widgets::UIGrid* grid = checkGrids[static_cast<size_t>(index)].get();
    if (!grid || grid->transform()->childCount() == 0) return nullptr;
    return grid->transform()->GetChild(0)->gameObject();
}

}  // namespace game
