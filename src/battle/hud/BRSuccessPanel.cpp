/*
 * Runs the victory screen for two uses: a won fight, set up by Start, and a sweep result, set up
 * by ShowSweepResult. Up to three coroutines, for the stars, the condition lines and the prizes,
 * run side by side and are timed against each other by their opening waits. They share showAnim,
 * which a tap clears to shorten what is left and which one of them clears at its end. Once it is
 * clear, a tap starts DelayNextPanel, which closes the panel and picks the next step by fight
 * type. ShowSweepResult has to run before Start, because its stored prizes are what makes Start
 * return at once.
 */
#include "battle/hud/BRSuccessPanel.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "battle/flow/FightData.h"
#include "battle/hud/BRBattleReportPanel.h"
#include "battle/hud/BattleResultPrizes.h"
#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/NumberFormat.h"
#include "core/TextParse.h"
#include "features/pve/DefendManager.h"
#include "features/pvp/AttackMutualManager.h"
#include "features/stages/PassManager.h"
#include "model/AdvancedEquipTipData.h"
#include "model/NewPveData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "net/records/PveFightRecords.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsRules.h"
#include "ui/QLXJoystick.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BRSuccessPanel);

engine::Ref<BRSuccessPanel> BRSuccessPanel::_instance;

namespace {

using Click = widgets::UIEventListener::VoidDelegate;
using engine::Vector3;

constexpr float kSlide = 0.15f;
constexpr int kMaxFixedPrizes = 7;   // up to this many entries the conditions end the animations
constexpr int kMaxFixedCells = 8;    // above this many cells the strip scrolls

// Only for these types does Start run the star and condition coroutines. ShowPrizes uses the same
// test to know whether ShowConditions is there to end the animation.
bool ShowsStars(int32_t type) { return type == 1 || type == 10 || type == 13; }

void Play(int32_t sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(sound);
}

void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Logs a line of the victory screen once per text (bad star data from the server).
void LogOnce(const std::string& text) {
    // The set is never emptied, so a text is logged once for the whole run of the program and not
    // once per panel.
    static std::unordered_set<std::string> logged;
    if (logged.insert(text).second) Logger::LogError(text);
}

// The items of a comma-separated server text; an empty text has none.
std::vector<std::string> Items(const std::string& text) {
    // Copies each part into its own string. Callers pass temporary texts, and views into those
    // would dangle as soon as the call is over.
    std::vector<std::string> out;
    if (text.empty()) return out;
    for (std::string_view part : SplitText(text, ',')) out.emplace_back(part);
    return out;
}

}  // namespace

BRSuccessPanel* BRSuccessPanel::Instance() {
    if (!_instance) _instance = engine::FindObjectOfType<BRSuccessPanel>();
    return _instance.get();
}

engine::GameObject* BRSuccessPanel::Child(const char* path) const {
    engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void BRSuccessPanel::Awake() {
    _instance = this;
    // Start and ShowSweepResult start these coroutines by name, so Awake has to register them
    // first, under exactly the same strings.
    RegisterCoroutine("ShowStarFlareEffect", &BRSuccessPanel::ShowStarFlareEffect);
    RegisterCoroutine("ShowConditions", &BRSuccessPanel::ShowConditions);
    RegisterCoroutine("ShowPrizes", &BRSuccessPanel::ShowPrizes);
}

int32_t BRSuccessPanel::FightTypeNumber() { return FightData::Instance().typeNumber(); }

void BRSuccessPanel::SetTexClick() {
    if (engine::GameObject* tex = Child("Texture"))
        widgets::UIEventListener::Get(tex)->onClick = Click::Handler(this, &BRSuccessPanel::OnNextBRPanel);
}

void BRSuccessPanel::Start() {
    if (sweepPrizes) return;  // ShowSweepResult prepared the panel
    if (QLXJoystick* stick = QLXJoystick::instance()) stick->SetEnabled(false);
    // Kept in a member because the coroutines and the tap handling read it long after Start has
    // returned. It may be null; the type then counts as 0, and only the prizes are shown.
    fightEndData = NewPveData::Instance().GetFightEndData();
    const int32_t type = fightEndData ? fightEndData->getFightType() : 0;
    if (type == 12)
        if (engine::GameObject* rob = Child("RealPanel/RobFire"))
            if (auto* label = rob->GetComponent<widgets::UILabel>())
                label->set_text(XmlFile::Instance().GetText(
                    "rob_fire_tip", {std::to_string(DefendManager::Instance().GetCurMonsterNum())}));
    if (ShowsStars(type)) {
        StartCoroutine("ShowStarFlareEffect");
        StartCoroutine("ShowConditions");
        StartCoroutine("ShowPrizes");
    } else {
        // For these two types the background pieces and the victory effect are moved 260 units to
        // the right of their present position.
        if (type == 18 || type == 19)
            for (const char* path :
                 {"RealPanel/Bg/BgTexture", "RealPanel/Bg/Texture", "RealPanel/effect_ui_jiesuanshengli"})
                if (engine::GameObject* go = Child(path))
                    go->transform()->set_localPosition(go->transform()->localPosition() + Vector3(260, 0, 0));
        SetActive(Child("RealPanel/Bg/Starts"), false);
        SetActive(Child("RealPanel/WinSp"), false);
        StartCoroutine("ShowPrizes");
    }
    SetTexClick();
    if (AudioManager* audio = AudioManager::Instance()) {
        // The battle sound is stopped before the victory sounds start, so the stop calls can't
        // reach those.
        audio->StopBgMusic();
        audio->StopAllBattleAudio();
    }
    Play(AudioType_FB_Win);
    Play(AudioType_FightOverNew);
    if (UIMgr* ui = UIMgr::Instance()) {
        ui->m_OnPanelDepthChanged += UIMgr::OnPanelDepthChanged::Handler(this, &BRSuccessPanel::UIClickEventHandle);
        // Remembers that the handler was added. A sweep panel never gets here, and OnDestroy must
        // not remove a handler that was not added.
        subscribed_ = true;
    }
}

void BRSuccessPanel::OnDestroy() {
    if (UIMgr* ui = UIMgr::Instance(); ui && subscribed_)
        ui->m_OnPanelDepthChanged -= UIMgr::OnPanelDepthChanged::Handler(this, &BRSuccessPanel::UIClickEventHandle);
    if (_instance.get() == this) _instance = nullptr;
}

// Lights one star per item of the star text, so "1,3" gives starNum 2. The title slides in after
// 0.3 seconds, and the star sounds begin 0.1 seconds later. A tap shortens only the title's slide,
// as the waits here don't look at showAnim.
engine::Coroutine BRSuccessPanel::ShowStarFlareEffect() {
    engine::GameObject* effect = Child("RealPanel/effect_ui_jiesuanshengli");
    SetActive(effect, true);
    starNum = static_cast<int32_t>(Items(fightEndData ? fightEndData->getStarStr() : std::string()).size());
    if (effect)
        if (engine::Transform* s = effect->transform()->Find("Stars")) {
            starsGo = s->gameObject();
            // The second bound keeps a star text with more items than there are star objects from
            // reaching past the last child.
            for (int i = 0; i < starNum && i < s->childCount(); ++i) s->GetChild(i)->gameObject()->SetActive(true);
        }
    co_await engine::WaitForSeconds(0.3f);
    if (effect)
        if (engine::Transform* s = effect->transform()->Find("nguiStars")) {
            // Stored but hidden: this second set of stars waits for UIClickEventHandle, which does
            // nothing until this pointer is set.
            nguiStars = s->gameObject();
            s->gameObject()->SetActive(false);
        }
    if (engine::GameObject* title = Child("RealPanel/WinSp")) {
        const Vector3 home = title->transform()->localPosition();
        title->transform()->set_localPosition(home - Vector3(50, 0, 0));
        widgets::TweenPosition::Begin(title, showAnim ? 0.1f : 0.0f, home);
    }
    SetActive(Child("RealPanel/WinSpEffect"), true);
    co_await engine::WaitForSeconds(0.1f);
    static constexpr int32_t kStarSounds[] = {AudioType_FightOverFirstStar, AudioType_FightOverSecondStar,
                                              AudioType_FightOverThirdStars};
    engine::GameObject* real = Child("RealPanel");
    for (int32_t i = 0; i < starNum; ++i) {
        // There are sounds for three stars only; further items still get the scale punch, without
        // a sound.
        if (i < 3) Play(kStarSounds[i]);
        auto* punch = real ? real->GetComponent<widgets::TweenScale>() : nullptr;
        // One punch lasts 0.1 seconds: 0.02 forward and 0.08 back, so the next star starts when
        // this one's time is over.
        if (punch) punch->PlayForward();
        co_await engine::WaitForSeconds(0.02f);
        if (punch) punch->PlayReverse();
        co_await engine::WaitForSeconds(0.08f);
    }
}

// Shows the reached conditions first and the missed ones below them in grey. With star text "1,3"
// and star numbers "101,102,103", reached is 1 and 3 and missed is 2, so the lines from top to
// bottom use rows 101, 103 and 102.
engine::Coroutine BRSuccessPanel::ShowConditions() {
    co_await engine::WaitForSeconds(0.5f);
    std::vector<int32_t> reached;
    for (const std::string& item : Items(fightEndData ? fightEndData->getStarStr() : std::string()))
        if (std::optional<int32_t> k = ParseInt32(item)) reached.push_back(*k);
    std::vector<int32_t> missed;
    // The missed list is whatever of 1 to 3 isn't in the reached list, so an empty star text makes
    // all three missed.
    for (int32_t k : {1, 2, 3})
        if (std::find(reached.begin(), reached.end(), k) == reached.end()) missed.push_back(k);
    std::vector<const InstanceStarInfo*> rows;
    const std::string starNo = fightEndData ? fightEndData->getStarNo() : "";
    for (const std::string& item : Items(starNo)) {
        const std::optional<int32_t> no = ParseInt32(item);
        // An item that doesn't parse still adds a null entry. Leaving it out would shift the later
        // rows, and rows[k - 1] would show the wrong condition.
        rows.push_back(no ? XmlFile::Instance().GetInstanceStarInfo(*no) : nullptr);
    }
    if (showAnim) co_await engine::WaitForSeconds(0.3f);
    static constexpr int32_t kCountSounds[] = {AudioType_FightOverFirstStar, AudioType_FightOverSecondStar,
                                               AudioType_FightOverThirdStars};
    // The sound depends on how many conditions were reached. The range test guards the array
    // index; with none or more than three, no sound is played.
    if (reached.size() >= 1 && reached.size() <= 3) Play(kCountSounds[reached.size() - 1]);

    engine::GameObject* parent = Child("RealPanel/Conditions");
    engine::GameObject* proto = Child("RealPanel/ConProto");
    auto* grid = parent ? parent->GetComponent<widgets::UIGrid>() : nullptr;
    const float cellHeight = grid ? grid->cellHeight : 0.0f;
    // One line per position; a position outside 1 to 3 or without its row shows none.
    auto line = [&](int32_t k, int slot, bool gotIt) -> engine::GameObject* {
        if (!parent || !proto) return nullptr;
        if (k < 1 || k > 3) {
            LogOnce("victory: star position " + std::to_string(k) + " is outside 1 to 3, no line shown");
            return nullptr;
        }
        // Positions count from 1 and the vector from 0. The size test covers a star number text
        // with fewer than three items.
        const InstanceStarInfo* row = static_cast<size_t>(k) <= rows.size() ? rows[k - 1] : nullptr;
        if (!row) {
            LogOnce("victory: star condition " + std::to_string(k) + " of \"" + starNo + "\" has no row, no line shown");
            return nullptr;
        }
        engine::GameObject* go = engine::Instantiate(proto, parent->transform());
        const Vector3 slotPos(0, -cellHeight * static_cast<float>(slot), 0);
        go->transform()->set_localScale(Vector3::one);
        engine::Transform* sprite = go->transform()->Find(gotIt ? "Sprite" : "Sprite_gray");
        engine::Transform* desc = go->transform()->Find(gotIt ? "Desc" : "Desc_gray");
        if (sprite) sprite->gameObject()->SetActive(true);
        if (desc) {
            if (auto* label = desc->gameObject()->GetComponent<widgets::UILabel>()) label->set_text(row->Content);
            desc->gameObject()->SetActive(true);
        }
        go->SetActive(true);
        // The line starts 20 units below its slot and rises into place; with showAnim cleared the
        // tween has length zero.
        go->transform()->set_localPosition(slotPos - Vector3(0, 20, 0));
        widgets::TweenPosition::Begin(go, showAnim ? kSlide : 0.0f, slotPos);
        return go;
    };
    int slot = 0;
    for (int32_t k : reached) {
        if (!line(k, slot, true)) continue;
        // The slot moves on only after a line was really made, so a skipped condition leaves no
        // gap.
        ++slot;
        Play(AudioType_BattleSettlement_6);
        if (showAnim) co_await engine::WaitForSeconds(kSlide);
    }
    // The missed lines follow from the next free slot, all at once, without sound or pause.
    for (int32_t k : missed)
        if (line(k, slot, false)) ++slot;

    // The fight time: the limit less the record's time, in the general number format.
    float limit = 0;
    const int32_t type = fightEndData ? fightEndData->getFightType() : 0;
    if (type == 13)
        limit = static_cast<float>(AttackMutualManager::get_Instance().totalTime);
    else if (type == 10)
        limit = static_cast<float>(DefendManager::Instance().totalTime);
    else if (const PassInfo* stage = PassManager::Instance().passInfo)
        limit = static_cast<float>(stage->endTime);
    if (engine::GameObject* time = Child("RealPanel/Time")) {
        // With a limit of 300 and a record time of 180, the label shows 120.
        if (auto* label = time->GetComponent<widgets::UILabel>())
            label->set_text(FormatFloat(limit - FightData::Instance().get_Time()));
        time->SetActive(true);
    }
    // With seven prizes or fewer this coroutine ends the animation, and with more ShowPrizes does.
    // The count includes experience entries, though they get no cell. Both places must use the
    // same limit, or the flag could stay set after everything is shown and the next tap would be
    // spent on clearing it.
    if (!fightEndData || fightEndData->getPrize().size() <= kMaxFixedPrizes) showAnim = false;
}

// Makes all cells first, then reveals them one after the other. It serves both uses of the panel:
// sweep prizes come before the fight's, and with neither the list is empty.
engine::Coroutine BRSuccessPanel::ShowPrizes() {
    co_await engine::WaitForSeconds(0.5f);
    engine::GameObject* gridGo = Child("RealPanel/ScrollView/Grid");
    engine::GameObject* cell = Child("RealPanel/ScrollView/Item");
    auto* grid = gridGo ? gridGo->GetComponent<widgets::UIGrid>() : nullptr;
    widgets::UIScrollView* scroll = nullptr;
    if (gridGo && gridGo->transform()->parent())
        scroll = gridGo->transform()->parent()->gameObject()->GetComponent<widgets::UIScrollView>();
    if (scroll) scroll->set_enabled(false);
    // A local of the coroutine, so the reference below stays valid across the waits.
    const PrizeList empty;
    const PrizeList& prizes = sweepPrizes ? *sweepPrizes : fightEndData ? fightEndData->getPrize() : empty;
    for (const auto& prize : prizes)
        if (prize && prize->getItemType() != resultprizes::kExpType)
            resultprizes::BuildCell(grid, cell, *prize, resultprizes::EquipFlag::LastDecides);
    if (gridGo) {
        // The children are collected before the first pause, and each reference is tested again
        // after it, because a cell may be destroyed while the coroutine waits.
        std::vector<engine::Ref<engine::GameObject>> cells;
        for (int i = 0; i < gridGo->transform()->childCount(); ++i)
            cells.emplace_back(gridGo->transform()->GetChild(i)->gameObject());
        for (auto& c : cells) {
            if (!c) continue;
            c->SetActive(true);
            if (showAnim) {
                // Each cell slides in from 40 units to the right, and the next one starts when it
                // has arrived. Once showAnim is cleared, the remaining cells appear together in
                // their places.
                const Vector3 home = c->transform()->localPosition();
                c->transform()->set_localPosition(home + Vector3(40, 0, 0));
                widgets::TweenPosition::Begin(c.get(), kSlide, home);
                co_await engine::WaitForSeconds(kSlide);
            }
        }
        // Scrolling comes on after the last cell is shown, so the strip can't be dragged while
        // cells are still sliding in. Eight cells stay fixed, nine scroll.
        if (scroll && gridGo->transform()->childCount() > kMaxFixedCells) scroll->set_enabled(true);
    }
    const int32_t type = fightEndData ? fightEndData->getFightType() : 0;
    // A sweep and the fight types without stars never start ShowConditions, so for them the flag
    // is cleared here whatever the number of prizes.
    if (prizes.size() <= kMaxFixedPrizes && !sweepPrizes && ShowsStars(type)) co_return;  // the conditions end it
    showAnim = false;
}

// While the animation runs, a tap only clears the flag, which the coroutines read before their
// next step. Leaving takes a further tap.
void BRSuccessPanel::OnNextBRPanel(engine::GameObject*) {
    if (showAnim) {
        showAnim = false;
        return;
    }
    if (leaving_) return;  // one way on: a second tap would close twice and leave twice
    leaving_ = true;
    StartCoroutine(DelayNextPanel());
}

engine::Coroutine BRSuccessPanel::DelayNextPanel() {
    co_await engine::WaitForSeconds(0.3f);
    UIMgr* ui = UIMgr::Instance();
    // Both values are read into locals before the panel is closed, and nothing after CloseUI
    // touches a member, so the rest doesn't depend on this object still being there.
    const bool sweep = sweepPrizes.has_value();
    const int32_t type = fightEndData ? fightEndData->getFightType() : 0;
    if (ui) ui->CloseUI(kPanelName);
    if (sweep) {
        // The list is handed over while it is still filled. Then the flag and the list are reset,
        // so the next sweep doesn't raise the same notice again.
        if (AdvancedEquipTipData::get_BRSuccessEquipFlag()) {
            CommonUtilsRules::GetAdvancedEquip(&AdvancedEquipTipData::get_TypeList());
            AdvancedEquipTipData::set_BRSuccessEquipFlag(false);
            AdvancedEquipTipData::get_TypeList().clear();
        }
    } else if (type == 14) {
        // Type 14 goes straight back to the city without opening the battle report; other fights
        // open the report, which takes over from here.
        BRBattleReportPanel::BackCity();
    } else if (ui) {
        ui->OpenUI(BRBattleReportPanel::kPanelName);
    }
    if (ui) ui->CloseUI("EquipDetailShow");
}

void BRSuccessPanel::ShowSweepResult(PrizeList prizes) {
    // Takes the amount of the first experience prize, with -1 standing for none, so an amount of 0
    // is still written to the label. This has to happen before the list is moved away below.
    const int32_t exp = [&] {
        for (const auto& p : prizes)
            if (p && p->getItemType() == resultprizes::kExpType) return std::optional<int32_t>(p->getNum());
        return std::optional<int32_t>();
    }().value_or(-1);
    // Setting this marks the panel as a sweep result; Start, ShowPrizes and DelayNextPanel all
    // test it.
    sweepPrizes = std::move(prizes);
    SetActive(Child("RealPanel/Bg/Starts"), false);
    SetActive(Child("RealPanel/WinSp"), false);
    if (exp >= 0)
        if (engine::GameObject* go = Child("RealPanel/Exp"))
            if (auto* label = go->GetComponent<widgets::UILabel>())
                label->set_text(XmlFile::Instance().GetText("snatch_exp", {std::to_string(exp)}));
    StartCoroutine("ShowPrizes");
    SetTexClick();
    Play(AudioType_FightOverNew);
}

// Runs when the depth of a panel changes and swaps the effect's stars for the second set, with
// starNum of them lit. Once that set is active, later calls return at once, so the swap happens a
// single time.
void BRSuccessPanel::UIClickEventHandle() {
    if (!nguiStars || nguiStars->activeSelf()) return;
    SetActive(starsGo.get(), false);
    nguiStars->SetActive(true);
    for (int i = 0; i < starNum && i < nguiStars->transform()->childCount(); ++i)
        nguiStars->transform()->GetChild(i)->gameObject()->SetActive(true);
}

}  // namespace game
