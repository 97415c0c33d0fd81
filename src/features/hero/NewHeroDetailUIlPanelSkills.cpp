// The skill tab of the hero detail screen and the role's skill points: the regeneration step
// and its zero-point timer (NewHerosUIPanel::CallSkillPoint / UpdateRoleSkillTech, static so
// they work with no screen open), the tab's items, the raise buttons, the level-up tip and the
// purchase of skill points. docs/features/hero.md has the rules.
#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "battle/hud/SkillBar.h"
#include "core/CommonUtils.h"
#include "core/TextParse.h"
#include "core/TimeRecount.h"
#include "core/TimerManager.h"
#include "features/hero/HeroScreenLog.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/shop/GoldBuySender.h"
#include "features/shop/VIP.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/hero/HeroMsgSender.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "ui/CommonSkillTips.h"
#include "ui/CommonUtilsPrompts.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

// Skill points are worked out from the time passed since the last recovery, not counted by ticks,
// so the timer, the countdowns and the tab can all call CallSkillPoint at any moment.
// InitSkillData refreshes the points first, then fills one item per slot and writes slot, skill
// and level into its name, which the tap handlers read back. A raise button leads through
// UpgradeSkill, which selects the item and checks it, to SendSkillUpReq. ShowSkillUpTips later
// works on that same selectedSkillObj, so the selection has to come before the request.
constexpr float kSkillPointPeriod = 5.0f;
// The kind of purchase; the price lookup and the purchase request must use the same one.
constexpr uint8_t kBuySkillPoint = 3;
// The Base row whose Amount gives the seconds one point takes to come back.
constexpr const char* kIntervalRow = "Condition154";

engine::GameObject* Child(engine::GameObject* go, const char* path) {
    if (!go) return nullptr;
    engine::Transform* t = go->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
// A missing child and a child without the component both give nullptr.
template <class T>
T* ChildAs(engine::GameObject* go, const char* path) {
    engine::GameObject* c = Child(go, path);
    return c ? c->GetComponent<T>() : nullptr;
}
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
template <class W>
void ShowWidget(W* w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
// Takes the finished text; callers look the key up themselves.
void Tip(const std::string& text) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(text);
}

// The cap is asked for on each use and not stored, so a changed cap counts from the next refresh.
int32_t MaxSkillPoints() { return VIP::get_Instance().GetFuncNum(static_cast<VIP::VipFuncType>(29)); }

// 0 while there is no role info, which makes every price above 0 appear as too high.
int64_t Silver() {
    const auto& info = RoleData::Instance().get_RoleInfoResp();
    return info ? info->getMoney() : 0;
}

// The number "<slot>-<skill>-<level>" of an item name, or nothing when the name has not three
// numbers.
std::optional<std::vector<int32_t>> ItemNumbers(const std::string& name) {
    // "2-1001-3" gives 2, 1001 and 3; "2-1001" and "2-x-3" give nothing.
    const std::vector<std::string> parts = SplitStrings(name, '-');
    if (parts.size() != 3) return std::nullopt;
    std::vector<int32_t> numbers;
    for (const std::string& p : parts) {
        const std::optional<int32_t> n = ParseInt32(p);
        if (!n) return std::nullopt;
        numbers.push_back(*n);
    }
    return numbers;
}

// The countdown of a label: the component the prefab gives it, or one added.
TimeRecount* CountdownOf(widgets::UILabel* label) {
    if (!label) return nullptr;
    auto* count = label->gameObject()->GetComponent<TimeRecount>();
    return count ? count : label->gameObject()->AddComponent<TimeRecount>();
}

// Only looks for the component and never adds one: a label that never counted has nothing to stop.
void StopCountdown(widgets::UILabel* label) {
    if (!label) return;
    if (auto* count = label->gameObject()->GetComponent<TimeRecount>()) count->set_enabled(false);
}

void StartCountdown(widgets::UILabel* label, TimeRecount::TimeType type, std::optional<int64_t> remaining) {
    TimeRecount* count = CountdownOf(label);
    if (!count) return;
    count->type = type;
    if (!remaining) {
        // No interval: no point comes back, so nothing counts down.
        count->set_enabled(false);
        label->set_text("");
        return;
    }
    // The value is in thousandths of a second, the unit SkillPointInterval returns.
    count->set_timeInSecond(*remaining);
}

// InitSkillData starts with the point refresh, so the end of a countdown brings in the point,
// redraws the items and starts the next countdown. A tab not built yet is left alone.
void OnSkillCountdownOver() {
    NewHeroDetailUIlPanel* screen = NewHeroDetailUIlPanel::get_Instance();
    if (screen && screen->GetIsSkillPanelInit()) screen->InitSkillData();
}

void AutoUpgradeSkillPointTick() { NewHerosUIPanel::UpdateRoleSkillTech(); }

}  // namespace

// ---- skill points ---------------------------------------------------------------------------

std::optional<int64_t> NewHerosUIPanel::SkillPointInterval() {
    // A missing row, a text that is not a number and a value below 1 all give nullopt. The lower
    // limit also keeps CallSkillPoint from dividing by 0.
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(kIntervalRow);
    const std::optional<int32_t> seconds = row ? ParseInt32(row->Amount) : std::nullopt;
    if (!seconds || *seconds < 1) {
        herolog::Once("skill point interval", kIntervalRow,
                      std::string("skill points: the Base row \"") + kIntervalRow + "\" gives no interval of 1 s or more (" +
                          (row ? "\"" + row->Amount + "\"" : std::string("missing")) + "); no point comes back");
        return std::nullopt;
    }
    // Widened before multiplying: from 2,147,484 s on, the product no longer fits 32 bits.
    return static_cast<int64_t>(*seconds) * 1000;
}

// Brings the stored points up to the present and returns them. Repeated calls within one interval
// change nothing, so callers need not coordinate. Without role detail the answer is 0.
int NewHerosUIPanel::CallSkillPoint() {
    const auto& detail = RoleData::Instance().get_RoleDetail();
    if (!detail) return 0;
    int32_t points = detail->getTech();
    const int32_t max = MaxSkillPoints();
    if (points >= max) return points;
    const std::optional<int64_t> interval = SkillPointInterval();
    if (!interval) return points;
    const int64_t now = GlobalData::get_Instance().GetSystemTime();
    const int64_t last = detail->getLastRecoverTechTime();
    int64_t elapsed = 0;
    // A clock behind the last recovery gives a negative time, which is below the interval and so
    // adds nothing; a difference that overflows is treated the same way.
    if (__builtin_sub_overflow(now, last, &elapsed) || elapsed < *interval) return points;
    // Only whole intervals count. With an interval of 300 s and 750 s passed, n is 2: 2 points
    // become 4, the recovery time moves on by 600 s, and the other 150 s count towards the next
    // point.
    const int64_t n = elapsed / *interval;
    // Added in 64 bits and capped before narrowing, so a very long absence cannot overflow the
    // count.
    points = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(points) + n, max));
    detail->setTech(points);
    detail->setLastRecoverTechTime(last + n * *interval);  // n intervals fit in the elapsed time
    return points;
}

// The timer's tick. After a tick that gains a point, the next one finds a point in hand and
// removes the timer.
void NewHerosUIPanel::UpdateRoleSkillTech() {
    const auto& detail = RoleData::Instance().get_RoleDetail();
    // The timer serves only the wait at zero points; with a point in hand, or without role detail,
    // it has nothing to do.
    if (!detail || detail->getTech() > 0) {
        if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy(kSkillPointTimer, false);
        return;
    }
    // Still at zero: the screens are not touched on ticks that bring nothing.
    if (CallSkillPoint() < 1) return;
    // Either screen may be closed; each is refreshed only if it is there.
    if (NewHeroDetailUIlPanel* screen = NewHeroDetailUIlPanel::get_Instance()) screen->ResetSkillPanelTips();
    if (NewHerosUIPanel* list = get_Instance()) list->RefreshUIInfo();
}

void NewHerosUIPanel::StartSkillPointTimer() {
    engine::Ref<TimerManager> timers = TimerManager::Instance();
    // A running timer is left alone, so repeated calls do not start its period over.
    if (!timers || timers->IsRunning(kSkillPointTimer)) return;
    timers->AddTimerRepeat(kSkillPointTimer, kSkillPointPeriod, TimerManager::TimerManagerHandler(&AutoUpgradeSkillPointTick));
}

void NewHerosUIPanel::StartSkillPointTimerAtZero() {
    const auto& detail = RoleData::Instance().get_RoleDetail();
    // Above zero the first tick would only remove the timer again.
    if (detail && detail->getTech() <= 0) StartSkillPointTimer();
}

// ---- the tab --------------------------------------------------------------------------------

void NewHeroDetailUIlPanel::SubscribeSkillCountdowns() {
    for (TimeRecount::TimeType type : {TimeRecount::TimeType::SKILL_POINT, TimeRecount::TimeType::FIRST_SKILL_POINT}) {
        Callback<>& over = TimeRecount::OnTimeOver(type);
        const Callback<>::Handler handler(&OnSkillCountdownOver);
        // Without this test a second call would add the handler twice, and each countdown's end
        // would rebuild the tab twice.
        if (!over.Contains(handler)) over += handler;
    }
}

void NewHeroDetailUIlPanel::AutoUpgradeSkillPoint() { NewHerosUIPanel::UpdateRoleSkillTech(); }

void NewHeroDetailUIlPanel::OnSkillPanelHandle(engine::GameObject*) {
    ShowTab(skillPanel.get(), skillPanelBtn.get(), &skillPanelInit, &NewHeroDetailUIlPanel::InitSkillData);
    // Also needed when the tab was built earlier: points may have come back since it was last
    // shown.
    RefreshSkillPointBackTime();
    engine::Ref<TimerManager> timers = TimerManager::Instance();
    // While the tab is in use its own countdown brings points back through OnSkillCountdownOver,
    // so the background timer is dropped.
    if (timers && timers->IsRunning(NewHerosUIPanel::kSkillPointTimer)) timers->Destroy(NewHerosUIPanel::kSkillPointTimer, false);
}

void NewHeroDetailUIlPanel::RefreshSkillPointBackTime() {
    // Makes the ResetSkillPanelTips call at the end a nested one, so it is not listed as a request
    // from outside.
    Step step(this, "");
    // Must run before the remaining time is worked out, because it moves the last recovery time on
    // which that rests.
    const int32_t points = NewHerosUIPanel::CallSkillPoint();
    const int32_t max = MaxSkillPoints();
    const XmlFile& tables = XmlFile::Instance();
    std::optional<int64_t> remaining;
    if (points < max) {
        const auto& detail = RoleData::Instance().get_RoleDetail();
        const std::optional<int64_t> interval = NewHerosUIPanel::SkillPointInterval();
        if (detail && interval) {
            const int64_t now = GlobalData::get_Instance().GetSystemTime();
            int64_t elapsed = 0;
            // The clamp keeps the result between 0 and one interval. With 300 s per point, 150 s
            // passed leaves 150000; a clock set back leaves the full 300000, and an overdue point
            // leaves 0.
            if (!__builtin_sub_overflow(now, detail->getLastRecoverTechTime(), &elapsed))
                remaining = *interval - std::clamp<int64_t>(elapsed, 0, *interval);
        }
    }
    // Tested first, so a cap of 0 with no points shows the full label and not the purchase button.
    if (points >= max) {
        ShowWidget(labelFullPoint.get(), true);
        if (labelFullPoint) labelFullPoint->set_text(tables.GetText("NewHero_Skill_Point_Full", {std::to_string(max)}));
        ShowWidget(buySkillPointBtn.get(), false);
        ShowWidget(labelRemainTime.get(), false);
        ShowWidget(labelSkillPoint.get(), false);
        StopCountdown(labelRemainTime.get());
        // Both countdowns stop here, since either of the other two states may have been on screen
        // before.
        StopCountdown(labelBackPointReaminTime.get());
    } else if (points >= 1) {
        ShowWidget(labelFullPoint.get(), false);
        ShowWidget(buySkillPointBtn.get(), false);
        ShowWidget(labelRemainTime.get(), false);
        // Stopped as well as hidden, so that the zero-point countdown does not go on beside the
        // one started below.
        StopCountdown(labelRemainTime.get());
        ShowWidget(labelSkillPoint.get(), true);
        if (labelSkillPoint) labelSkillPoint->set_text(tables.GetText("NewHero_Hero_SkillPoint", {std::to_string(points)}));
        StartCountdown(labelBackPointReaminTime.get(), TimeRecount::TimeType::SKILL_POINT, remaining);
    } else {
        ShowWidget(labelFullPoint.get(), false);
        ShowWidget(labelSkillPoint.get(), false);
        StopCountdown(labelBackPointReaminTime.get());
        // Buying is offered only at zero points; the other two states hide the button.
        ShowWidget(buySkillPointBtn.get(), true);
        ShowWidget(labelRemainTime.get(), true);
        StartCountdown(labelRemainTime.get(), TimeRecount::TimeType::FIRST_SKILL_POINT, remaining);
    }
    ResetSkillPanelTips();
}

void NewHeroDetailUIlPanel::ResetSkillPanelTips() {
    Record("ResetSkillPanelTips()");
    // Without an owned hero, the hero list or the tab button the dot keeps its last state.
    if (!heroInfoRe || heroInfoRe->getHeroId() < 1 || !NewHerosUIPanel::get_Instance() || !skillPanelBtn) return;
    Show(Child(skillPanelBtn->gameObject(), "Prompt"), NewHerosUIPanel::IsCanUpSkill(heroInfoRe.get()));
}

void NewHeroDetailUIlPanel::InitSkillData() {
    Step step(this, "InitSkillData()");
    // Comes before the items because the point count read further down decides which raise buttons
    // work.
    RefreshSkillPointBackTime();
    if (!skillObjGrid) return;
    engine::Transform* grid = skillObjGrid->transform();
    // Items are reused by index. All are hidden first, so those beyond this hero's skills, and
    // those skipped below, stay out of sight.
    for (int k = 0; k < grid->childCount(); ++k) grid->GetChild(k)->gameObject()->SetActive(false);
    if (!heroInfoRe) return;
    const XmlFile& tables = XmlFile::Instance();
    const HeroSkillInfo* row = tables.GetHeroSkillInfo(heroInfoRe->getHeroNo());
    if (!row || row->skillMap.empty()) return;
    // One place per skill, found by Type minus 1. With four skills, Type 4 goes to index 3, while
    // Type 5 would fall outside the vector and is logged and left out.
    std::vector<int32_t> slots(row->skillMap.size(), 0);
    for (const auto& [no, skill] : row->skillMap) {
        if (skill.Type < 1 || skill.Type > slots.size()) {
            herolog::Once("skill slot", std::to_string(row->No) + "-" + std::to_string(no),
                          "skill tab: hero " + std::to_string(row->No) + " puts skill " + std::to_string(no) +
                              " in slot " + std::to_string(skill.Type) + ", beyond its skills; not shown");
            continue;
        }
        slots[skill.Type - 1] = skill.SkillNo;
    }
    RecordList<HeroSkillRe> learned;
    // A preview has no learned skills, so every item shows level 0 and opens by quality alone.
    if (heroInfoRe->getHeroId() >= 1)
        if (auto detail = HeroData::Instance().GetDetailHeroInfo(heroInfoRe->getHeroId())) learned = detail->getSkillList();
    const auto& roleDetail = RoleData::Instance().get_RoleDetail();
    const int32_t points = roleDetail ? roleDetail->getTech() : 0;
    const int64_t silver = Silver();
    for (size_t i = 0; i < slots.size(); ++i) {
        // Slots count from 1 in the tables and in the item names.
        const int32_t s = static_cast<int32_t>(i) + 1;
        const CSVSkillInfo* csv = tables.GetCSVSkillInfo(slots[i]);
        if (!csv) continue;
        engine::GameObject* item = nullptr;
        if (static_cast<int>(i) < grid->childCount()) {
            item = grid->GetChild(static_cast<int>(i))->gameObject();
        } else if (skillObj) {
            item = engine::Instantiate(skillObj.get());
            item->transform()->SetParent(grid, false);
            item->transform()->set_localScale(engine::Vector3::one);
        } else {
            herolog::Once("hero detail child", "SkillObj", "skill tab: no item template; the skills stay hidden");
            return;
        }
        item->SetActive(true);
        if (auto* icon = ChildAs<widgets::UITexture>(item, "TextureSkillIcon")) {
            const std::string name = "Skill/" + std::to_string(csv->no);
            if (auto texture = ResourcesManager::get_Instance().LoadUITexture(name))
                icon->set_mainTexture(std::shared_ptr<engine::Texture>(texture));
            else
                icon->set_mainTexture(name);
            icon->set_material(SkillBar::CreateSkillIconMaterialWithAlphaChannel(true, false));
            widgets::UIEventListener* listener = widgets::UIEventListener::Get(icon->gameObject());
            // The icon outlives a refresh, so the handler is added only once; a second one would
            // open the tip twice per tap.
            if (listener->onClick.Empty()) listener->onClick += {this, &NewHeroDetailUIlPanel::OnClickSkillDetailHandler};
        }
        if (auto* name = ChildAs<widgets::UILabel>(item, "LabelSkillName")) name->set_text(csv->name);
        const HeroSkillRe* have = nullptr;
        for (const auto& l : learned)
            if (l && l->getSkillNo() == csv->no) have = l.get();
        const SkillUpInfo* slotRow = tables.GetSkillUpInfo(s);
        // A learned skill is open whatever the quality; one not learned opens when the hero's
        // quality reaches the slot's otherColorOpen.
        const bool open = have || (slotRow && heroInfoRe->getQuality() >= slotRow->otherColorOpen);
        const int32_t level = have ? have->getSkillLevel() : 0;
        // An unlearned skill in slot 2 becomes "2-1001-1" although its label reads "Lv:0", so the
        // skill tip opened from this name is asked for level 1.
        item->set_name(std::to_string(s) + "-" + std::to_string(csv->no) + "-" + std::to_string(level == 0 ? 1 : level));
        Show(Child(item, "SpriteLock"), !open);
        if (auto* openLabel = ChildAs<widgets::UILabel>(item, "LabelOpen")) {
            const bool shown = !open && slotRow;
            openLabel->gameObject()->SetActive(shown);
            if (shown)
                openLabel->set_text(tables.GetText("NewHero_Awaken") + "\n" +
                                    tables.GetText("NewHero_Skill_Open_" + std::to_string(slotRow->otherColorOpen)));
        }
        if (auto* lv = ChildAs<widgets::UILabel>(item, "LabelSkillLv")) lv->set_text("Lv:" + std::to_string(level));
        // The price of the next level, not of the current one. No row means there is nothing
        // further to buy: the cost reads "0" and the raise buttons stay off.
        const SkillUpInfo::Upgrade* price = tables.GetSkillUpInfo(s, level + 1);
        if (auto* cost = ChildAs<widgets::UILabel>(item, "LabelNeedSilver")) {
            if (!price) cost->set_text("0");
            else cost->set_text(std::string(price->needOtherSilver > silver ? "[DA0202]" : "[4B3219]") +
                                std::to_string(price->needOtherSilver));
        }
        if (i == 0) {
            Show(Child(item, "SpriteTalenSkill"), true);
            if (auto* bg = ChildAs<widgets::UISprite>(item, "Bk/SpriteBg")) bg->set_spriteName("yijitongyong21");
            // The first slot is the default selection, taken only when none was made or the
            // selected item no longer exists.
            if (!selectedSkillObj || selectedSkillObj->IsDestroyed()) {
                selectedSkillObj = item;
                Show(Child(item, "SpriteSelected"), true);
            }
        } else {
            Show(Child(item, "SpriteTalenSkill"), false);
            // The names are compared after set_name above, so the selected item still matches
            // itself when its level has just changed.
            const bool selected = selectedSkillObj && !selectedSkillObj->IsDestroyed() && selectedSkillObj->name() == item->name();
            if (!selected) Show(Child(item, "SpriteSelected"), false);
        }
        widgets::UIEventListener* self = widgets::UIEventListener::Get(item);
        // Cleared before adding, so each refresh leaves the item with exactly one handler.
        self->onClick.Clear();
        self->onClick += {this, &NewHeroDetailUIlPanel::OnClickSkillHandle};
        // Silver is left out on purpose of the tap: with too little, the button still works and
        // UpgradeSkill's money check answers. The level must be below the hero's: at hero level 10
        // a skill at 9 can rise and one at 10 cannot.
        const bool raisable = heroInfoRe->getHeroId() >= 1 && level < heroInfoRe->getHeroLevel() && price && roleDetail &&
                              points >= 1 && open;
        auto button = [&](const char* path, void (NewHeroDetailUIlPanel::*handler)(engine::GameObject*)) {
            engine::GameObject* go = Child(item, path);
            if (!go) return;
            widgets::UIEventListener* listener = widgets::UIEventListener::Get(go);
            // The handler is added once, while the collider below is set anew on every refresh.
            if (listener->onClick.Empty()) listener->onClick += {this, handler};
            auto* ui = go->GetComponent<widgets::UIButton>();
            // Off and on again around the collider change: the button ends enabled, and the
            // collider decides whether a tap gets through.
            if (ui) ui->set_enabled(false);
            if (auto* collider = go->GetComponent<engine::BoxCollider>()) collider->set_enabled(raisable);
            if (ui) ui->set_enabled(true);
        };
        button("Btn/ButtonUpgradeLv", &NewHeroDetailUIlPanel::OnUpgradeSkillLvHandle);
        button("Btn/ButtonUpgradeMax", &NewHeroDetailUIlPanel::OnUpgradeSkillMaxLvHandle);
    }
    skillObjGrid->set_repositionNow(true);
    // Laid out at once too: a grid shown by this tap starts only next frame, and the frame
    // drawn in between would stack the new items on one another.
    skillObjGrid->Reposition();
}

void NewHeroDetailUIlPanel::OnClickSkillHandle(engine::GameObject* item) {
    if (!item) return;
    // The old mark goes first, so a second tap on the selected item leaves it marked.
    if (selectedSkillObj && !selectedSkillObj->IsDestroyed()) Show(Child(selectedSkillObj.get(), "SpriteSelected"), false);
    Show(Child(item, "SpriteSelected"), true);
    selectedSkillObj = item;
}

void NewHeroDetailUIlPanel::OnClickSkillDetailHandler(engine::GameObject* icon) {
    // The numbers are in the name of the icon's parent, so the icon must stay a direct child of
    // its item.
    engine::Transform* parent = icon ? icon->transform()->parent() : nullptr;
    const auto numbers = parent ? ItemNumbers(parent->gameObject()->name()) : std::nullopt;
    if (!numbers) return;
    UIMgr* mgr = UIMgr::Instance();
    engine::Transform* t = mgr ? mgr->OpenUI(CommonSkillTips::kPanelName, true, "", false, 0) : nullptr;
    if (auto* tips = t ? t->gameObject()->GetComponent<CommonSkillTips>() : nullptr) tips->Init((*numbers)[1], (*numbers)[2]);
}

// Both buttons run the same checks; they differ only in the upType sent with the request, 0 here
// and 1 for the other.
void NewHeroDetailUIlPanel::OnUpgradeSkillLvHandle(engine::GameObject* go) { UpgradeSkill(go, 0); }
void NewHeroDetailUIlPanel::OnUpgradeSkillMaxLvHandle(engine::GameObject* go) { UpgradeSkill(go, 1); }

void NewHeroDetailUIlPanel::UpgradeSkill(engine::GameObject* button, uint8_t upType) {
    // The button sits in "Btn" and that in the item, so the item is two parents up; moving the
    // button within the prefab would break this.
    engine::Transform* parent = button ? button->transform()->parent() : nullptr;
    engine::Transform* itemT = parent ? parent->parent() : nullptr;
    if (!itemT || !heroInfoRe) return;
    // Selects the item even if a check below refuses, and so ties the later tip to the item whose
    // button was tapped.
    OnClickSkillHandle(itemT->gameObject());
    const std::vector<std::string> parts = SplitStrings(itemT->gameObject()->name(), '-');
    const std::optional<int32_t> slot = parts.empty() ? std::nullopt : ParseInt32(parts[0]);
    if (!slot) return;
    // Without detail for this hero nothing is sent and no tip appears.
    auto detail = HeroData::Instance().GetDetailHeroInfo(heroInfoRe->getHeroId());
    if (!detail) return;
    const XmlFile& tables = XmlFile::Instance();
    const auto& roleDetail = RoleData::Instance().get_RoleDetail();
    // Shared by both paths below and called after the money check, so a player short of both hears
    // about the silver first.
    auto pointsOk = [&roleDetail] {
        if (roleDetail && roleDetail->getTech() > 0) return true;
        Tip(XmlFile::Instance().GetText("NewHero_SkillPoint_Not_Enough"));
        return false;
    };
    bool matched = false;
    for (const auto& skill : detail->getSkillList()) {
        if (!skill) continue;
        const HeroSkillInfo::SkillInfo* entry = tables.getHeroSkillInfo(heroInfoRe->getHeroNo(), skill->getSkillNo());
        // The slot of a learned skill is not in its record; it comes from the hero's table row,
        // whose Type must equal the slot in the item name.
        if (!entry || entry->Type != *slot) continue;
        matched = true;
        // A skill may not pass the hero's level. The test is repeated here because the records may
        // have changed since the buttons were last set.
        if (skill->getSkillLevel() >= heroInfoRe->getHeroLevel()) {
            Tip(tables.GetText("NewHero_Skill_Level_Error_01"));
            return;
        }
        const SkillUpInfo::Upgrade* price = tables.GetSkillUpInfo(*slot, skill->getSkillLevel() + 1);
        if (price && !CommonUtilsPrompts::CheckMoneyWhetherEnough(price->needOtherSilver)) return;
        if (!pointsOk()) return;
    }
    // No learned skill in this slot: the raise would be to level 1, so that price is checked and
    // the hero's level plays no part.
    if (!matched) {
        const SkillUpInfo::Upgrade* price = tables.GetSkillUpInfo(*slot, 1);
        if (price && !CommonUtilsPrompts::CheckMoneyWhetherEnough(price->needOtherSilver)) return;
        if (!pointsOk()) return;
    }
    SendSkillUpReq(*slot, upType);
    // Puts the tip label at its starting place before it is needed; ShowSkillUpTips then lets it
    // rise from the same position.
    if (auto* tips = selectedSkillObj ? ChildAs<widgets::UILabel>(selectedSkillObj.get(), "LabelTips") : nullptr)
        tips->transform()->set_localPosition(skillTipsPosition);
}

// The request names a skill, not a slot, so the slot is turned back into the first skill with that
// Type. A slot without a skill sends nothing.
void NewHeroDetailUIlPanel::SendSkillUpReq(int32_t slot, uint8_t upType) {
    if (!heroInfoRe) return;
    const HeroSkillInfo* row = XmlFile::Instance().GetHeroSkillInfo(heroInfoRe->getHeroNo());
    if (!row) return;
    for (const auto& [no, skill] : row->skillMap)
        if (skill.Type == slot) {
            HeroMsgSender::UpgradeSkill(heroInfoRe->getHeroId(), skill.SkillNo, upType);
            return;
        }
}

void NewHeroDetailUIlPanel::ShowSkillUpTips() {
    Record("ShowSkillUpTips()");
    auto* tips = selectedSkillObj && !selectedSkillObj->IsDestroyed() ? ChildAs<widgets::UILabel>(selectedSkillObj.get(), "LabelTips")
                                                                       : nullptr;
    if (!tips) return;
    RiseTip(tips, skillTipsPosition);
    // Both pending steps go: a tip restarted just after the last fade began would otherwise be
    // hidden by that fade's close.
    CancelInvoke(&NewHeroDetailUIlPanel::SkillTipsAutoDisappear);
    CancelInvoke(&NewHeroDetailUIlPanel::SkillTipsAutoClose);
    // The tip stands for 1.0 s, fades for 0.3 s and is hidden at 1.3 s.
    Invoke(&NewHeroDetailUIlPanel::SkillTipsAutoDisappear, 1.0f);
}

void NewHeroDetailUIlPanel::SkillTipsAutoDisappear() {
    auto* tips = selectedSkillObj && !selectedSkillObj->IsDestroyed() ? ChildAs<widgets::UILabel>(selectedSkillObj.get(), "LabelTips")
                                                                       : nullptr;
    if (tips) widgets::TweenAlpha::Begin(tips->gameObject(), 0.3f, 0.0f);
    // The same 0.3 s as the fade, so the label is switched off just when it has become invisible.
    Invoke(&NewHeroDetailUIlPanel::SkillTipsAutoClose, 0.3f);
}

void NewHeroDetailUIlPanel::SkillTipsAutoClose() {
    // Hides the tip on every item, not just the selected one, because the selection may have moved
    // since the tip appeared.
    if (!skillObjGrid) return;
    engine::Transform* grid = skillObjGrid->transform();
    for (int k = 0; k < grid->childCount(); ++k) Show(Child(grid->GetChild(k)->gameObject(), "LabelTips"), false);
}

void NewHeroDetailUIlPanel::OnBuySkillPointHandle(engine::GameObject*) {
    const auto& detail = RoleData::Instance().get_RoleDetail();
    // Purchases made so far; 0 when the role info is missing.
    const int32_t n = detail && detail->getRoleInfo() ? detail->getRoleInfo()->getBuySkillPointTime() : 0;
    const XmlFile& tables = XmlFile::Instance();
    const GoldBuyInfo* buy = tables.GetGoldBuyInfo(kBuySkillPoint);
    const int32_t count = buy ? static_cast<int32_t>(buy->propertyList.size()) : 0;
    // Prices go by purchase number, and the last one holds from then on. With five rows, 2
    // purchases lead to row 3 and 7 purchases to row 5; an empty table gives 0 and no dialog.
    const int32_t which = n < count ? n + 1 : count;
    const GoldBuyInfo::BuyTimesInfo* row =
        which >= 1 && which <= 255 ? tables.GetBuyTimesInfo(kBuySkillPoint, static_cast<uint8_t>(which)) : nullptr;
    if (!row) return;
    // Shows price and gain first; the request goes out only through the DoBuySkillPoint handler
    // given to the dialog.
    if (UIMgr* mgr = UIMgr::Instance())
        mgr->ShowDialog(tables.GetText("NewHero_Hero_Buy_Skill", {std::to_string(row->gold), std::to_string(row->gain)}),
                        UIMgr::PromptHandler(this, &NewHeroDetailUIlPanel::DoBuySkillPoint), {}, true);
}

// Sends the kind of purchase but not the price shown in the dialog; the dialog's parameter is
// ignored.
void NewHeroDetailUIlPanel::DoBuySkillPoint(std::any) { GoldBuySender::GoldBuy(kBuySkillPoint, 0); }

}  // namespace game
