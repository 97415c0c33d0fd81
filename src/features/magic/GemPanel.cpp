/*
 * Runs a screen with two pages: one composes gems from the bag into a higher gem, the other seats
 * gems in a hero's equipment or takes them out. Awake finds the widgets and Start fills both
 * pages, so presets must be set before Start. Object names carry state: a bag cell is named after
 * its gem number, a slot after its slot number, a seat as seat_gem, and the click handlers read
 * those names. The buttons check a request and send it; the grids change when the Refresh methods
 * receive new data. A selection of 0 means nothing is chosen.
 */
#include "features/magic/GemPanel.h"

#include <algorithm>
#include <any>
#include <charconv>

#include "core/Logger.h"
#include "core/CommonUtils.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/BagRecords.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/hero/HeroMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonHeadShow.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonItemTipsPanel.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GemPanel);

namespace {

using Click = widgets::UIEventListener::VoidDelegate;
using Handler = CommonItemShow::VoidDelegate;

constexpr int32_t kGemPropType = 4;
constexpr const char* kCellName = "CommonItemShow";

engine::Ref<GemPanel> gInstance;

engine::GameObject* Child(engine::GameObject* go, const std::string& path) {
    engine::Transform* t = go ? go->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(engine::GameObject* go, const std::string& text) {
    if (auto* label = go ? go->GetComponent<widgets::UILabel>() : nullptr) label->set_text(text);
}

// Reading stops at the first character that does not belong to the number, so "3_120" gives 3.
// Text without a leading number, or with one too big for 32 bits, gives 0, which callers take to
// mean nothing is chosen or seated.
int32_t ParseInt(const std::string& text) {
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Seat cell names: "<seat>_<gem>".
int32_t SeatOf(const std::string& name) { return ParseInt(name.substr(0, name.find('_'))); }
// "3_120" holds gem 120 in seat 3. "3_0", or a name without '_', gives 0, the mark of an empty
// seat.
int32_t SeatGemOf(const std::string& name) {
    const size_t at = name.find('_');
    return at == std::string::npos ? 0 : ParseInt(name.substr(at + 1));
}

void Refuse(const char* key) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(XmlFile::Instance().GetText(key));
}

// Before the role data is there this is 0, so anything with a price is refused for lack of money.
int64_t Money() {
    const auto& info = RoleData::Instance().get_RoleInfoResp();
    return info ? info->getMoney() : 0;
}

int32_t Owned(int32_t gemNo) {
    const BagItemRe* entry = BagItemData::Instance().GetBagItemByNo(gemNo);
    return entry ? entry->getItemNum() : 0;
}

// Takes two lookups: the gem's prop row supplies useParam, which is the key of the attribute row.
// Callers must be ready for null.
const PropAttributeInfo* AttributeOf(int32_t gemNo) {
    const PropInfo* prop = XmlFile::Instance().GetPropInfo(gemNo);
    return prop ? XmlFile::Instance().GetPropAttributeInfo(prop->useParam) : nullptr;
}

std::string AttributeText(int32_t gemNo, const char* valueColour) {
    const PropAttributeInfo* attribute = AttributeOf(gemNo);
    if (!attribute) return "";
    return "[623707]" + attribute->name + ":" + valueColour + std::to_string(attribute->num);
}

CommonItemShow* CellOf(engine::GameObject* go) { return go ? go->GetComponent<CommonItemShow>() : nullptr; }

void Reposition(widgets::UIGrid* grid) {
    if (!grid) return;
    grid->Reposition();
    grid->set_repositionNow(true);
}

// Detached first so that the grid and the child walks no longer see it this frame.
void DetachAndDestroy(engine::Transform* t) {
    t->SetParent(nullptr, false);
    engine::Destroy(t->gameObject());
}

// Item number 0 and no handler make a placeholder, so clicking it selects nothing. drag is for
// cells inside a scroll view, where a drag that begins on the cell must still move the list.
CommonItemShow* EmptyCell(engine::Transform* parent, int32_t addDepth, bool drag) {
    CommonItemShow* cell = CommonItemShow::Create(parent, addDepth, 0, 0, -1, true, -1, false, false, nullptr);
    if (cell && drag) cell->gameObject()->AddComponent<widgets::UIDragScrollView>();
    return cell;
}

}  // namespace

GemPanel* GemPanel::Instance() { return gInstance.get(); }

void GemPanel::Awake() {
    gInstance = this;
    FindChildObjs();
}

void GemPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // If another panel has taken over gInstance in its own Awake, destroying this one must not
    // clear that pointer.
    if (gInstance.get() == this) gInstance = nullptr;
}

engine::GameObject* GemPanel::Find(const std::string& path) const {
    engine::Transform* t = transform()->Find("RealPanel/" + path);
    return t ? t->gameObject() : nullptr;
}

void GemPanel::FindChildObjs() {
    auto grid = [this](const std::string& path) -> widgets::UIGrid* {
        engine::GameObject* go = Find(path);
        return go ? go->GetComponent<widgets::UIGrid>() : nullptr;
    };
    composePage = Find("Compose");
    mosaicPage = Find("Mosaic");
    composeBtn = Find("Bg/PageBtns/ComposeBtn");
    mosaicBtn = Find("Bg/PageBtns/MosaicBtn");
    allCGemGrid = grid("Compose/Right/ScrollView/Grid");
    allMGemGrid = grid("Mosaic/Right/ScrollView/Grid");
    mosaicedGemGrid = grid("Mosaic/Right/CurGemGrid");
    engine::GameObject* head = Find("Mosaic/Head");
    headPos = head ? head->transform() : nullptr;
    // Slot n lives at index n - 1, and its object is found under the name n. The same number is
    // compared with the equipment row's Type, so slot 3 shows the piece of type 3.
    for (int n = 1; n <= kSlotCount; ++n) {
        engine::GameObject* slot = Find("Mosaic/Equips/EquipGrid/" + std::to_string(n));
        equipTras[static_cast<size_t>(n - 1)] = slot ? slot->transform() : nullptr;
        if (!slot) Logger::LogError("GemPanel: equipment slot " + std::to_string(n) + " is missing");
    }
    successMark = Find("Compose/Success");
}

void GemPanel::AddClickEvents() {
    auto on = [this](const std::string& path, void (GemPanel::*handler)(engine::GameObject*)) {
        if (engine::GameObject* go = Find(path)) widgets::UIEventListener::Get(go)->onClick = Click::Handler(this, handler);
    };
    on("Bg/BtnClose", &GemPanel::CloseUI);
    on("Bg/PageBtns/ComposeBtn", &GemPanel::ShowComposePanel);
    on("Bg/PageBtns/MosaicBtn", &GemPanel::ShowMosaicPanel);
    on("Compose/Left/BtnComposeAll", &GemPanel::ClickComposeAll);
    on("Compose/Left/BtnComposeOnce", &GemPanel::ClickComposeOnce);
    on("Mosaic/Right/BtnMosaic", &GemPanel::ClickMosaic);
    on("Mosaic/Right/BtnRemove", &GemPanel::ClickRemove);
}

// The head is filled before the presets are applied, because SelectHero chooses slot 1 on its own
// and a preset slot must come after it. A compose preset is handled first and returns, so it wins
// when both are set.
void GemPanel::Start() {
    AddClickEvents();
    const auto gems = BagGems();
    InitComposePanel(gems);
    InitMosaicPanel(gems);
    FillMosaicHead();
    if (defaultComposeGemNo != 0) {
        ChangeShowPanel(true);
        if (CommonItemShow* cell = GemCell(allCGemGrid.get(), defaultComposeGemNo))
            SelectComposeGem(cell->gameObject());
        else
            Logger::LogError("GemPanel: preset gem " + std::to_string(defaultComposeGemNo) + " is not in the bag");
        return;
    }
    ChangeShowPanel(false);
    if (defaultMosaicHeroId != 0) {
        if (engine::GameObject* slot = SlotObject(defaultMosaicEquipIndex))
            SelectEquip(slot);
        else
            Logger::LogError("GemPanel: preset slot " + std::to_string(defaultMosaicEquipIndex) + " is not 1 to 6");
    }
}

// Skips null entries, items without a prop row, other item types and counts of zero or less. The
// vector shares the bag's entries and does not copy them.
std::vector<std::shared_ptr<BagItemRe>> GemPanel::BagGems() {
    std::vector<std::shared_ptr<BagItemRe>> gems;
    if (const auto* list = BagItemData::Instance().GetBagItemList())
        for (const auto& entry : *list) {
            const PropInfo* prop = entry ? XmlFile::Instance().GetPropInfo(entry->getItemNo()) : nullptr;
            if (prop && static_cast<int32_t>(prop->type) == kGemPropType && entry->getItemNum() > 0)
                gems.push_back(entry);
        }
    return gems;
}

void GemPanel::FillMosaicHead() {
    if (!headPos) return;
    HeroData& heroes = HeroData::Instance();
    std::shared_ptr<HeroDetailRe> hero =
        defaultMosaicHeroId != 0 ? heroes.GetDetailHeroInfo(defaultMosaicHeroId) : heroes.GetMainHeroInfo();
    if (!hero && defaultMosaicHeroId != 0) {
        Logger::LogError("GemPanel: preset hero " + std::to_string(defaultMosaicHeroId) + " is not in the hero list");
        hero = heroes.GetMainHeroInfo();
    }
    const auto& info = hero ? hero->getHeroInfo() : nullptr;
    if (!info) return;
    CommonHeadShow* head = CommonHeadShow::Create(headPos.get(), 1, CommonHeadShow::ShowType::Hero, info->getHeroNo(),
                                                  info->getQuality(), info->getHeroStar(), info->getHeroLevel(), false,
                                                  -1, hero->getHeroId());
    if (!head) return;
    head->gameObject()->set_name(std::to_string(hero->getHeroId()));
    SelectHero(head->gameObject());
}

// ---- pages ------------------------------------------------------------------------------------

// Both pages are filled at start, so a page button that switched only while its page is still
// empty would never switch: it fills an empty page and then always switches.
void GemPanel::ShowComposePanel(engine::GameObject*) {
    if (allCGemGrid && allCGemGrid->transform()->childCount() == 0) InitComposePanel(BagGems());
    ChangeShowPanel(true);
}

void GemPanel::ShowMosaicPanel(engine::GameObject*) {
    if (headPos && headPos->childCount() == 0) {
        InitMosaicPanel(BagGems());
        FillMosaicHead();
    }
    ChangeShowPanel(false);
}

// The shown page's own button loses its collider, so it cannot be pressed again, and takes the
// disabled sprite and label; the other button gets the reverse.
void GemPanel::ChangeShowPanel(bool showComposePanel) {
    Show(composePage.get(), showComposePanel);
    Show(mosaicPage.get(), !showComposePanel);
    auto look = [](engine::GameObject* button, bool shown) {
        if (!button) return;
        if (auto* collider = button->GetComponent<engine::Collider>()) collider->set_enabled(!shown);
        if (auto* ui = button->GetComponent<widgets::UIButton>()) {
            engine::GameObject* target = ui->tweenTarget ? ui->tweenTarget.get() : button;
            if (auto* sprite = target->GetComponent<widgets::UISprite>())
                sprite->set_spriteName(shown ? ui->disabledSprite : ui->normalSprite());
        }
        Show(Child(button, "NormLabel"), !shown);
        Show(Child(button, "DisLabel"), shown);
    };
    look(composeBtn.get(), showComposePanel);
    look(mosaicBtn.get(), !showComposePanel);
}

void GemPanel::CloseUI(engine::GameObject*) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

// ---- grid filling ---------------------------------------------------------------------------

void GemPanel::ReFillItemGrid(widgets::UIGrid* grid, int minCount) {
    if (!grid) return;
    engine::Transform* t = grid->transform();
    std::vector<engine::Transform*> filled, empty;
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        CommonItemShow* cell = child->gameObject()->GetComponent<CommonItemShow>();
        (cell && !cell->IsNull() ? filled : empty).push_back(child);
    }
    const int count = t->childCount();
    // The number of empty cells to end up with. With a minimum of 20 and 17 filled cells that is
    // 3. A grid with exactly the minimum count needs no change, whatever mix of cells it holds.
    int wanted = minCount - static_cast<int>(filled.size());
    if (count == minCount) return;
    if (count > minCount) {
        const int perLine = grid->maxPerLine;
        const int filledCount = static_cast<int>(filled.size());
        int lastRow = 0;
        // Above the minimum the last row is completed instead. With 4 per line, 21 filled cells
        // leave 1 in the last row, so 3 empty cells follow. A maxPerLine of 0 leaves no row to
        // complete.
        if (perLine > 0 && filledCount % perLine != 0) lastRow = perLine - filledCount % perLine;
        // Trimming never takes the grid below its minimum count.
        wanted = std::max(lastRow, wanted);
    }
    // wanted cannot be negative here: below the minimum there are fewer filled cells than
    // minCount, and above it lastRow is at least 0. The loop therefore ends before back() could
    // meet an empty vector.
    while (static_cast<int>(empty.size()) > wanted) {
        DetachAndDestroy(empty.back());
        empty.pop_back();
    }
    for (int i = static_cast<int>(empty.size()); i < wanted; ++i) EmptyCell(t, 1, true);
}

// The name set here is the key for everything after: GemCell finds the cell by it and the select
// handlers parse the gem number from it. The two pages differ in the handler alone.
CommonItemShow* GemPanel::AddGemCell(widgets::UIGrid* grid, const BagItemRe& entry, bool compose) {
    if (!grid) return nullptr;
    const Handler click = compose ? Handler(this, &GemPanel::SelectComposeGem) : Handler(this, &GemPanel::SelectMosaicGem);
    CommonItemShow* cell = CommonItemShow::Create(grid->transform(), 1, entry.getItemNo(), entry.getItemNum(), click,
                                                  entry.getItemId(), -1, false, nullptr);
    if (!cell) return nullptr;
    cell->gameObject()->set_name(std::to_string(entry.getItemNo()));
    cell->gameObject()->AddComponent<widgets::UIDragScrollView>();
    return cell;
}

CommonItemShow* GemPanel::GemCell(widgets::UIGrid* grid, int32_t itemNo) const {
    engine::Transform* t = grid ? grid->transform()->Find(std::to_string(itemNo)) : nullptr;
    return t ? CellOf(t->gameObject()) : nullptr;
}

// ---- compose ------------------------------------------------------------------------------

void GemPanel::InitComposePanel(const std::vector<std::shared_ptr<BagItemRe>>& gemList) {
    for (const auto& entry : gemList)
        if (entry) AddGemCell(allCGemGrid.get(), *entry, true);
    ReFillItemGrid(allCGemGrid.get(), COMPOSE_GRID_MIN_COUNT);
    Reposition(allCGemGrid.get());
    for (const char* holder : {"Compose/Left/CurGem", "Compose/Left/NextGem"}) {
        engine::GameObject* go = Find(holder);
        if (!go || go->transform()->Find(kCellName)) continue;
        if (CommonItemShow* cell = EmptyCell(go->transform(), 2, false)) cell->gameObject()->set_name(kCellName);
    }
    ClearComposeInfo();
}

// Puts the left side in its no-gem state. The number goes to 0 as well, so the compose buttons
// refuse until another gem is picked.
void GemPanel::ClearComposeInfo() {
    stComposeGemNo = 0;
    for (const char* holder : {"Compose/Left/CurGem", "Compose/Left/NextGem"}) {
        engine::GameObject* go = Find(holder);
        if (CommonItemShow* cell = CellOf(Child(go, kCellName))) cell->Init(0, "");
        SetText(Child(go, "Level"), "");
        SetText(Child(go, "Attri"), "");
    }
    SetText(Find("Compose/Left/CostNum"), "");
    SetText(Find("Compose/Left/Cost"), "");
    Show(Find("Compose/Left/MaxTip"), false);
    Show(Find("Compose/Left/CostTip"), true);
    Show(Find("Compose/Left/AttriArrow"), false);
    Show(Find("Compose/Left/MoneySp"), false);
}

void GemPanel::SelectComposeGem(engine::GameObject* go) {
    // Choosing the gem already shown does nothing. A caller that wants the same gem redrawn, as
    // RefreshGemGrid does after a count change, must set stComposeGemNo to 0 first.
    if (!go || go->name() == std::to_string(stComposeGemNo)) return;
    if (CommonItemShow* old = GemCell(allCGemGrid.get(), stComposeGemNo)) old->SetSelected(false);
    stComposeGemNo = ParseInt(go->name());
    if (CommonItemShow* cell = CellOf(go)) cell->SetSelected(true);
    XmlFile& tables = XmlFile::Instance();
    engine::GameObject* cur = Find("Compose/Left/CurGem");
    engine::GameObject* next = Find("Compose/Left/NextGem");
    if (CommonItemShow* cell = CellOf(Child(cur, kCellName))) cell->Init(stComposeGemNo, "");
    const GemComposeInfo* own = tables.GetGemComposeInfo(stComposeGemNo);
    if (!own) Logger::LogError("GemPanel: gem " + std::to_string(stComposeGemNo) + " has no GemCompose row, no level shown");
    SetText(Child(cur, "Level"), own ? "LV." + std::to_string(own->lv) : "");
    SetText(Child(cur, "Attri"), AttributeText(stComposeGemNo, "[ae7017]"));
    Show(Find("Compose/Left/AttriArrow"), true);
    // own describes the chosen gem and its level. This row describes the gem it turns into: no is
    // the result, materialNum the number of chosen gems needed for one, cost the money for one.
    const GemComposeInfo* t = tables.GetCanComposeGemInfo(stComposeGemNo);
    if (t) {
        Show(Find("Compose/Left/MaxTip"), false);
        Show(Find("Compose/Left/MoneySp"), true);
        Show(Find("Compose/Left/CostTip"), true);
        if (CommonItemShow* cell = CellOf(Child(next, kCellName))) cell->Init(t->no, "");
        SetText(Child(next, "Level"), "LV." + std::to_string(t->lv));
        SetText(Child(next, "Attri"), AttributeText(t->no, "[06b21a]"));
        SetText(Find("Compose/Left/Cost"), std::to_string(t->cost));
        const int32_t owned = Owned(stComposeGemNo);
        const std::string need = std::to_string(t->materialNum);
        // A shortage turns the owned count red: with 2 of 3 needed it shows 2/3 with a red 2, with
        // 5 it shows 5/3 in one colour.
        SetText(Find("Compose/Left/CostNum"), owned < t->materialNum
                                                  ? "[ff0000]" + std::to_string(owned) + "[623707]/" + need
                                                  : "[623707]" + std::to_string(owned) + "/" + need);
        return;
    }
    // Without a row the gem cannot be composed further. The arrow shown above is hidden again and
    // the result side is emptied, so nothing from the gem chosen before remains.
    Show(Find("Compose/Left/MaxTip"), true);
    Show(Find("Compose/Left/MoneySp"), false);
    Show(Find("Compose/Left/CostTip"), false);
    Show(Find("Compose/Left/AttriArrow"), false);
    if (CommonItemShow* cell = CellOf(Child(next, kCellName))) cell->Init(0, "");
    SetText(Child(next, "Level"), "");
    SetText(Child(next, "Attri"), "");
    SetText(Find("Compose/Left/CostNum"), "");
    SetText(Find("Compose/Left/Cost"), "");
}

// The first failing check decides the message: no gem, no higher gem, too few gems, too little
// money. When all pass, one composition is requested; bag and money are not changed here.
void GemPanel::ClickComposeOnce(engine::GameObject*) {
    if (stComposeGemNo == 0) return Refuse("compose_gem_null");
    const int32_t owned = Owned(stComposeGemNo);
    const GemComposeInfo* t = XmlFile::Instance().GetCanComposeGemInfo(stComposeGemNo);
    if (!t) return Refuse("compose_gem_max");
    if (owned < t->materialNum) return Refuse("compose_gem_not_enough");
    if (Money() < t->cost) return Refuse("money_not_enough");
    HeroMsgSender::GemCompose(stComposeGemNo, t->no, 1);
}

void GemPanel::ClickComposeAll(engine::GameObject*) {
    if (stComposeGemNo == 0) return Refuse("compose_gem_null");
    const int32_t owned = Owned(stComposeGemNo);
    const GemComposeInfo* t = XmlFile::Instance().GetCanComposeGemInfo(stComposeGemNo);
    if (!t) return Refuse("compose_gem_max");
    if (owned < t->materialNum) return Refuse("compose_gem_not_enough");
    // Division drops the remainder: 11 gems at 3 each give 3 compositions, use 9 and leave 2.
    const int32_t count = owned / t->materialNum;  // materialNum is at least 1 here: owned >= it
    // The price of the full count must be affordable; the count is not lowered to fit the money.
    // At 500 each, 3 compositions need 1500. Widening to 64 bits before multiplying prevents
    // overflow.
    if (Money() < int64_t{t->cost} * count) return Refuse("money_not_enough");
    HeroMsgSender::GemCompose(stComposeGemNo, t->no, static_cast<int16_t>(count));
}

void GemPanel::ComposeSuccess() {
    // A hide still pending from the last success would cut this showing short, so it is cancelled
    // before a new one is scheduled.
    CancelInvoke(&GemPanel::HideComposeSuccess);
    if (!successMark) return;
    successMark->SetActive(true);
    successMark->transform()->set_localScale({0, 0, 0});
    widgets::TweenScale::Begin(successMark.get(), kSuccessGrowSeconds, {1.2f, 1.2f, 1.2f});
    Invoke(&GemPanel::HideComposeSuccess, kSuccessShowSeconds);
}

void GemPanel::HideComposeSuccess() { Show(successMark.get(), false); }

// ---- bag changes ----------------------------------------------------------------------------

void GemPanel::RefreshCGemGrid(const BagItemRe& newItemRe) { RefreshGemGrid(newItemRe, true); }

void GemPanel::RefreshMGemGrid(const BagItemRe& newItemRe) { RefreshGemGrid(newItemRe, false); }

// Brings one bag entry into a grid. A count other than 0 adds a cell or updates the existing one,
// and 0 removes it. A selection of the removed gem is dropped with its cell, so neither page keeps
// pointing at a gem that has gone.
void GemPanel::RefreshGemGrid(const BagItemRe& entry, bool compose) {
    widgets::UIGrid* grid = compose ? allCGemGrid.get() : allMGemGrid.get();
    if (!grid) return;
    // A page that is not filled yet is left alone: its first filling reads the whole bag, and a
    // cell added now would then appear twice.
    if (compose ? grid->transform()->childCount() == 0 : (!headPos || headPos->childCount() == 0)) return;
    const int minCount = compose ? COMPOSE_GRID_MIN_COUNT : MOSAIC_GRID_MIN_COUNT;
    CommonItemShow* cell = GemCell(grid, entry.getItemNo());
    if (entry.getItemNum() != 0) {
        const PropInfo* prop = XmlFile::Instance().GetPropInfo(entry.getItemNo());
        if (!prop || static_cast<int32_t>(prop->type) != kGemPropType) return;
        if (!cell) {
            engine::Transform* t = grid->transform();
            CommonItemShow* empty = nullptr;
            // An empty cell is reused before a new one is made. With 17 gems among 20 cells the
            // new gem takes the first empty cell and the total stays 20.
            for (int i = 0; i < t->childCount() && !empty; ++i) {
                CommonItemShow* c = CellOf(t->GetChild(i)->gameObject());
                if (c && c->IsNull()) empty = c;
            }
            if (empty) {
                empty->Init(entry.getItemNo(), "");
                empty->SetCount(entry.getItemNum(), false);
                // A former placeholder needs its id, handler and name set here to match what
                // AddGemCell produces; without the name, GemCell could not find it at the next
                // change.
                empty->set_Id(entry.getItemId());
                empty->SetOnClickEvent(compose ? Handler(this, &GemPanel::SelectComposeGem)
                                               : Handler(this, &GemPanel::SelectMosaicGem));
                empty->gameObject()->set_name(std::to_string(entry.getItemNo()));
            } else {
                AddGemCell(grid, entry, compose);
            }
            ReFillItemGrid(grid, minCount);
            Reposition(grid);
            return;
        }
        cell->SetCount(entry.getItemNum(), false);
        if (compose && stComposeGemNo == entry.getItemNo()) {
            // Clearing the number gets past the same-gem return in SelectComposeGem, so the owned
            // count and its colour are drawn anew.
            stComposeGemNo = 0;
            SelectComposeGem(cell->gameObject());
        }
        return;
    }
    if (!cell) {
        Logger::LogWarning(compose ? "当前消耗的宝石不存在 " + std::to_string(entry.getItemNo()) : std::string("当前消耗的宝石不存在"));
        return;
    }
    // Detaching comes before the refill because ReFillItemGrid counts children, and the removed
    // cell must not be among them.
    DetachAndDestroy(cell->transform());
    ReFillItemGrid(grid, minCount);
    Reposition(grid);
    if (compose && stComposeGemNo == entry.getItemNo()) ClearComposeInfo();
    if (!compose && stMosaicGemNo == entry.getItemNo()) {
        stMosaicGemNo = 0;
        ShowMosaicSelectGemInfo();
    }
}

// ---- mosaic -------------------------------------------------------------------------------

void GemPanel::InitMosaicPanel(const std::vector<std::shared_ptr<BagItemRe>>& gemList) {
    for (int n = 1; n <= kSlotCount; ++n) {
        engine::Transform* slot = equipTras[static_cast<size_t>(n - 1)].get();
        if (!slot) continue;
        // Filling can run more than once, so the placeholder is created only in an empty holder
        // and the click handler is assigned, not added.
        if (engine::Transform* holder = slot->Find("Equip"); holder && holder->childCount() == 0) EmptyCell(holder, 1, false);
        widgets::UIEventListener::Get(slot->gameObject())->onClick = Click::Handler(this, &GemPanel::SelectEquip);
    }
    for (const auto& entry : gemList)
        if (entry) AddGemCell(allMGemGrid.get(), *entry, false);
    ReFillItemGrid(allMGemGrid.get(), MOSAIC_GRID_MIN_COUNT);
    Reposition(allMGemGrid.get());
    // Seats are created once, in order, so seat n is child n - 1, which SeatCell depends on. They
    // start as "1_0", "2_0" and so on, all empty.
    if (mosaicedGemGrid && mosaicedGemGrid->transform()->childCount() == 0) {
        for (int seat = 1; seat <= kSeatCount; ++seat) {
            CommonItemShow* cell = CommonItemShow::Create(mosaicedGemGrid->transform(), 2, 0, 0,
                                                          Handler(this, &GemPanel::SelectRemoveGem), -1, -1, false, nullptr);
            if (cell) cell->gameObject()->set_name(std::to_string(seat) + "_0");
        }
        Reposition(mosaicedGemGrid.get());
    }
}

// Looks the hero up by id at each call instead of keeping a pointer, so a replaced record in
// HeroData is picked up.
std::shared_ptr<HeroDetailRe> GemPanel::MosaicHero() const {
    return stMosaicHeroId != 0 ? HeroData::Instance().GetDetailHeroInfo(stMosaicHeroId) : nullptr;
}

// Returns the first piece whose equipment row has this type. Slot numbers and types are the same
// numbers, and 0, no slot chosen, gives null.
std::shared_ptr<EquipDetailRe> GemPanel::PieceOfType(int32_t type) const {
    std::shared_ptr<HeroDetailRe> hero = MosaicHero();
    if (!hero || type == 0) return nullptr;
    for (const auto& entry : hero->getEquipList()) {
        const auto& info = entry ? entry->getEquipInfo() : nullptr;
        const EquipInfo* row = info ? XmlFile::Instance().GetEquipInfo(info->getEquipNo()) : nullptr;
        if (row && row->Type == type) return entry;
    }
    return nullptr;
}

// Slots count from 1. Slot 0 and numbers out of range give null, which Child, Show and SetText
// accept, so callers need not test first.
engine::GameObject* GemPanel::SlotObject(int32_t slot) const {
    if (slot < 1 || slot > kSlotCount) return nullptr;
    engine::Transform* t = equipTras[static_cast<size_t>(slot - 1)].get();
    return t ? t->gameObject() : nullptr;
}

CommonItemShow* GemPanel::SlotCell(int32_t slot) const {
    engine::GameObject* holder = Child(SlotObject(slot), "Equip");
    return holder && holder->transform()->childCount() > 0 ? CellOf(holder->transform()->GetChild(0)->gameObject()) : nullptr;
}

engine::GameObject* GemPanel::SeatCell(int32_t seat) const {
    if (!mosaicedGemGrid || seat < 1) return nullptr;
    engine::Transform* t = mosaicedGemGrid->transform();
    return seat <= t->childCount() ? t->GetChild(seat - 1)->gameObject() : nullptr;
}

void GemPanel::SelectHero(engine::GameObject* go) {
    CommonHeadShow* head = go ? go->GetComponent<CommonHeadShow>() : nullptr;
    if (!head || head->get_HeroId() == stMosaicHeroId) return;
    head->SetSelected(true);
    stMosaicHeroId = head->get_HeroId();
    // All slots are emptied before the hero's pieces go in, or a piece of the previous hero would
    // stay in a slot this hero leaves free. An empty slot also loses its tips handler.
    for (int n = 1; n <= kSlotCount; ++n) {
        if (CommonItemShow* cell = SlotCell(n)) {
            cell->SetEmptyEquipType(n, 0);
            cell->SetOnClickEvent(Handler());
        }
        SetText(Child(SlotObject(n), "Name"), "");
        Show(Child(SlotObject(n), "Strengthen"), false);
    }
    if (std::shared_ptr<HeroDetailRe> hero = MosaicHero())
        for (const auto& entry : hero->getEquipList()) {
            const auto& info = entry ? entry->getEquipInfo() : nullptr;
            const EquipInfo* row = info ? XmlFile::Instance().GetEquipInfo(info->getEquipNo()) : nullptr;
            if (!row) continue;
            if (row->Type < 1 || row->Type > kSlotCount) {
                Logger::LogError("GemPanel: piece " + std::to_string(info->getEquipId()) + " is of type " +
                                 std::to_string(row->Type) + ", outside 1 to 6, not shown");
                continue;
            }
            engine::GameObject* slot = SlotObject(row->Type);
            Show(Child(slot, "Strengthen"), true);
            SetText(Child(slot, "Strengthen/Num"), std::to_string(info->getLevel()));
            if (CommonItemShow* cell = SlotCell(row->Type)) {
                cell->Init(row->No, "");
                cell->SetOnClickEvent(Handler(this, &GemPanel::ShowEquipTips));
            }
            const PropInfo* prop = CommonUtils::IsEquip(row->No) ? nullptr : XmlFile::Instance().GetPropInfo(row->No);
            SetText(Child(slot, "Name"), prop ? prop->name : CommonUtilsDisplay::GetEquipName(row->No, -1));
        }
    // SelectEquip ignores a slot that is already current. If slot 1 was current for the last hero,
    // its mark and index are cleared so the new hero's seats get loaded. With another slot
    // current, SelectEquip moves the mark itself.
    if (stMosaicEquipIndex == 1) {
        Show(Child(SlotObject(1), "Selected"), false);
        stMosaicEquipIndex = 0;
    }
    SelectEquip(SlotObject(1));
}

// Resets cells and names alone. stRemoveGemIndex is left to the caller, which must clear it, since
// the seat it points to is now empty.
void GemPanel::ResetSeats() {
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        engine::GameObject* go = SeatCell(seat);
        if (!go) continue;
        go->set_name(std::to_string(seat) + "_0");
        if (CommonItemShow* cell = CellOf(go)) {
            cell->Init(0, "");
            cell->SetSelected(false);
        }
    }
}

void GemPanel::SelectEquip(engine::GameObject* go) {
    if (!go || go->name() == std::to_string(stMosaicEquipIndex)) return;
    const int32_t slot = ParseInt(go->name());
    CommonItemShow* cell = SlotCell(slot);
    if (!cell || cell->IsNull()) {
        ResetSeats();
        // The seats are cleared, so a seat chosen for removal goes with them.
        if (stRemoveGemIndex != 0) {
            stRemoveGemIndex = 0;
            ShowMosaicSelectGemInfo();
        }
        return;
    }
    // The old mark is removed while stMosaicEquipIndex still holds the old slot. At 0, SlotObject
    // gives null and nothing happens.
    Show(Child(SlotObject(stMosaicEquipIndex), "Selected"), false);
    Show(Child(go, "Selected"), true);
    stMosaicEquipIndex = slot;
    ResetSeats();
    if (std::shared_ptr<EquipDetailRe> piece = PieceOfType(slot); piece && piece->getEquipInfo())
        for (const auto& stone : piece->getEquipInfo()->getStoneList()) {
            // Stone 310 in seat 2 renames the second cell to "2_310", which is read later for
            // removal and for finding a free seat. A stone whose seat has no cell is passed over.
            engine::GameObject* seat = stone ? SeatCell(stone->getSeat()) : nullptr;
            if (!seat) continue;
            if (CommonItemShow* c = CellOf(seat)) c->Init(stone->getStoneNo(), "");
            seat->set_name(std::to_string(stone->getSeat()) + "_" + std::to_string(stone->getStoneNo()));
        }
    // A seat chosen on the previous piece means nothing on this one, so it is dropped and the info
    // line redrawn. A gem chosen in the bag stays chosen.
    if (stRemoveGemIndex != 0) {
        stRemoveGemIndex = 0;
        ShowMosaicSelectGemInfo();
    }
}

void GemPanel::ShowEquipTips(engine::GameObject* go) {
    // go is the cell, its parent the Equip holder and the one above it the slot, whose name is the
    // piece type.
    engine::Transform* holder = go ? go->transform()->parent() : nullptr;
    engine::Transform* slot = holder ? holder->parent() : nullptr;
    if (!slot) return;
    std::shared_ptr<EquipDetailRe> piece = PieceOfType(ParseInt(slot->gameObject()->name()));
    UIMgr* mgr = UIMgr::Instance();
    if (!piece || !mgr) return;
    engine::Transform* tips = mgr->OpenUI(CommonItemTipsPanel::kPanelName);
    if (auto* panel = tips ? tips->gameObject()->GetComponent<CommonItemTipsPanel>() : nullptr)
        panel->Init(piece, "", CommonItemTipsPanel::PromptHandler(), {});
}

void GemPanel::SelectMosaicGem(engine::GameObject* go) {
    if (!go || go->name() == std::to_string(stMosaicGemNo)) return;
    // A bag gem and a seated gem are not chosen together. Both select methods drop the other's
    // choice before setting their own, and the info line relies on this.
    if (stRemoveGemIndex != 0) {
        if (CommonItemShow* seat = CellOf(SeatCell(stRemoveGemIndex))) seat->SetSelected(false);
        stRemoveGemIndex = 0;
    }
    if (CommonItemShow* old = GemCell(allMGemGrid.get(), stMosaicGemNo)) old->SetSelected(false);
    stMosaicGemNo = ParseInt(go->name());
    if (CommonItemShow* cell = CellOf(go)) cell->SetSelected(true);
    ShowMosaicSelectGemInfo();
}

void GemPanel::SelectRemoveGem(engine::GameObject* go) {
    if (!go) return;
    const int32_t seat = SeatOf(go->name());
    if (seat == stRemoveGemIndex || SeatGemOf(go->name()) == 0) return;
    if (stMosaicGemNo != 0) {
        if (CommonItemShow* old = GemCell(allMGemGrid.get(), stMosaicGemNo)) old->SetSelected(false);
        stMosaicGemNo = 0;
    }
    if (CommonItemShow* old = CellOf(SeatCell(stRemoveGemIndex))) old->SetSelected(false);
    stRemoveGemIndex = seat;
    if (CommonItemShow* cell = CellOf(go)) cell->SetSelected(true);
    ShowMosaicSelectGemInfo();
}

void GemPanel::ShowMosaicSelectGemInfo() {
    engine::GameObject* line = Find("Mosaic/Right/GemInfo");
    // Blanking comes first, so the early returns below leave an empty line, not the text of the
    // former gem.
    SetText(line, "");
    int32_t gem = stMosaicGemNo;
    if (gem == 0 && stRemoveGemIndex != 0)
        if (engine::GameObject* seat = SeatCell(stRemoveGemIndex)) gem = SeatGemOf(seat->name());
    if (gem == 0) return;
    const PropInfo* prop = XmlFile::Instance().GetPropInfo(gem);
    const PropAttributeInfo* attribute = AttributeOf(gem);
    if (!prop || !attribute) {
        Logger::LogError("GemPanel: gem " + std::to_string(gem) + " has no Prop or PropAttribute row, no info line");
        return;
    }
    SetText(line, "[623707]" + prop->name + " " + attribute->name + "：[ae7017]" + std::to_string(attribute->num));
}

void GemPanel::ClickMosaic(engine::GameObject*) {
    if (stMosaicGemNo == 0) return Refuse("mosaic_gem_null");
    int32_t freeSeat = 0;
    if (mosaicedGemGrid) {
        engine::Transform* t = mosaicedGemGrid->transform();
        for (int i = 0; i < t->childCount() && freeSeat == 0; ++i) {
            const std::string& name = t->GetChild(i)->gameObject()->name();
            // The underscore is part of the test: "3_0" matches, while "3_10" ends in "10" and
            // does not. The loop stops at the first free seat.
            if (name.size() >= 2 && name.compare(name.size() - 2, 2, "_0") == 0) freeSeat = SeatOf(name);
        }
    }
    if (freeSeat == 0) return Refuse("mosaic_gem_full");
    std::shared_ptr<EquipDetailRe> piece = PieceOfType(stMosaicEquipIndex);
    if (!piece || !piece->getEquipInfo()) return Refuse("mosaic_equip_null");
    XmlFile& tables = XmlFile::Instance();
    const PropInfo* chosen = tables.GetPropInfo(stMosaicGemNo);
    for (const auto& stone : piece->getEquipInfo()->getStoneList()) {
        const PropInfo* seated = stone ? tables.GetPropInfo(stone->getStoneNo()) : nullptr;
        // One piece takes no two gems of the same subType, so a seated gem of that subType blocks
        // the chosen one even when their numbers differ.
        if (chosen && seated && seated->subType == chosen->subType) return Refuse("mosaic_gem_repeat");
    }
    // The third argument is 0 for seating and 1 for removal in DoClickRemove. Seat names do not
    // change here; RefreshHeroEquip has them loaded again.
    HeroMsgSender::GemMosaic(stMosaicHeroId, piece->getEquipInfo()->getEquipId(), 0, stMosaicGemNo,
                             static_cast<uint8_t>(freeSeat));
}

void GemPanel::ClickRemove(engine::GameObject*) {
    if (stRemoveGemIndex == 0) return Refuse("remove_gem_null");
    engine::GameObject* seat = SeatCell(stRemoveGemIndex);
    const int32_t gem = seat ? SeatGemOf(seat->name()) : 0;
    const GemComposeInfo* row = XmlFile::Instance().GetGemComposeInfo(gem);
    const int32_t cost = row ? row->removeCost : 0;
    // Free removal goes straight on; a price is put to the player first, and DoClickRemove is
    // handed to the dialog as its handler.
    if (cost == 0) return DoClickRemove({});
    const PropInfo* prop = XmlFile::Instance().GetPropInfo(gem);
    if (UIMgr* mgr = UIMgr::Instance())
        mgr->ShowDialog(XmlFile::Instance().GetText("remove_gem_ask", {std::to_string(cost), prop ? prop->name : ""}),
                        UIMgr::PromptHandler(this, &GemPanel::DoClickRemove), {}, true);
}

// May run some time after ClickRemove, once the dialog is answered, so gem, price, money and piece
// are all read again. If the seat has no gem by then, nothing is sent. The argument is unused.
void GemPanel::DoClickRemove(std::any) {
    engine::GameObject* seat = SeatCell(stRemoveGemIndex);
    const int32_t gem = seat ? SeatGemOf(seat->name()) : 0;
    if (gem == 0) return;
    const GemComposeInfo* row = XmlFile::Instance().GetGemComposeInfo(gem);
    if (Money() < (row ? row->removeCost : 0)) return Refuse("money_not_enough");
    std::shared_ptr<EquipDetailRe> piece = PieceOfType(stMosaicEquipIndex);
    if (!piece || !piece->getEquipInfo()) return Refuse("mosaic_equip_null");
    HeroMsgSender::GemMosaic(stMosaicHeroId, piece->getEquipInfo()->getEquipId(), 1, gem,
                             static_cast<uint8_t>(stRemoveGemIndex));
}

void GemPanel::RefreshHeroEquip(const EquipInfoRe& equipInfo) {
    const EquipInfo* row = XmlFile::Instance().GetEquipInfo(equipInfo.getEquipNo());
    // A change to another hero or to a slot that is not current has no seats on show, so it is
    // ignored.
    if (equipInfo.getHeroId() != stMosaicHeroId || !row || row->Type != stMosaicEquipIndex) return;
    // Setting 0 gets past the same-slot return in SelectEquip, which then reloads the seats from
    // the piece's current stones.
    stMosaicEquipIndex = 0;
    SelectEquip(SlotObject(row->Type));
}

}  // namespace game
