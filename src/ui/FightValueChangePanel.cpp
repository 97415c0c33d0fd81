/*
 * Plays the fight value change as a chain of coroutines on one panel. ShowIfChange compares the
 * totals and hands old and new value to Init, which resets the visuals and starts NumScroll; that
 * rolls the digits and leads on to StartHideSteps, directly or by way of the tutorial calling
 * DoStartHideSteps. The target is kept as text in curFightValue, which both coroutines and a later
 * ShowIfChange read back. Init stops running coroutines first, so a new change replaces the
 * current show.
 */
#include "ui/FightValueChangePanel.h"

#include <charconv>
#include <cmath>

#include "city/MainUIPanel.h"
#include "uibase/PanelHooks.h"
#include "audio/AudioManager.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/HeroData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/kits/NcEffectAnimation.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "startup/GlobalData.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FightValueChangePanel);

namespace {
// A panel opening over the show hides its rise effect (uibase/PanelHooks.h).
[[maybe_unused]] const bool kPanelOpeningInstalled = [] {
    PanelHooks::PanelOpening = [] {
        if (FightValueChangePanel* fightValue = FightValueChangePanel::Instance()) fightValue->HideUpEffect();
    };
    return true;
}();
}  // namespace

namespace {

constexpr int32_t kRiseSound = 200008;
constexpr int32_t kFallSound = 200009;

FightValueChangePanel* gInstance = nullptr;

// std::from_chars leaves value untouched when it finds no number or one out of range, so both
// cases give 0, as does the empty text of a panel that has not been initialised.
int32_t ParseValue(const std::string& text) {
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

engine::Transform* FirstChild(engine::Transform* t) {
    return t && t->childCount() > 0 ? t->GetChild(0) : nullptr;
}

}  // namespace

FightValueChangePanel* FightValueChangePanel::Instance() {
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void FightValueChangePanel::ShowIfChange() {
    MainUIPanel* hud = MainUIPanel::get_Instance();
    if (!hud) return;  // outside the city the change is never shown
    UIMgr* mgr = UIMgr::Instance();
    if (!mgr) return;
    const int32_t total = HeroData::Instance().GetAllFightHeroFightValue();
    if (engine::Transform* open = mgr->GetOpenUI(kPanelName)) {
        auto* panel = open->gameObject()->GetComponent<FightValueChangePanel>();
        if (!panel) return;
        // An open panel is compared with the value it is heading for, not with the digits on
        // screen. If it is rolling from 1000 to 1250 and the total becomes 1300, the restart rolls
        // from 1250 to 1300; if the total is still 1250, the roll goes on undisturbed.
        const int32_t rollingTo = ParseValue(panel->curFightValue);
        if (total == rollingTo) return;
        panel->Init(total, rollingTo);
        return;
    }
    const int32_t shown = hud->GetLastFightValue();
    if (total == shown) return;
    engine::Transform* opened = mgr->OpenUI(kPanelName, false, "", false, 0);
    auto* panel = opened ? opened->gameObject()->GetComponent<FightValueChangePanel>() : nullptr;
    if (panel) panel->Init(total, shown);
}

// Aims at about a hundred steps whatever the distance. From 1000 to 1250 the exact 2.5 rounds to
// 3, and from 1250 to 1000 it is -3. From 1000 to 1040 the 0.4 rounds to 0 and is raised to 1,
// since a zero step would keep NumScroll looping forever. Equal values give -1; ShowIfChange
// returns before that can happen.
int32_t FightValueChangePanel::RollStep(int32_t from, int32_t to) {
    const float exact = (static_cast<float>(to) - static_cast<float>(from)) / 100.0f;
    auto gap = static_cast<int32_t>(std::round(exact));  // halves away from zero
    if (gap == 0) gap = to > from ? 1 : -1;
    return gap;
}

void FightValueChangePanel::Awake() {
    gInstance = this;
}

void FightValueChangePanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // Another panel's Awake may have taken over the pointer already, so it is cleared only by the
    // panel it refers to.
    if (gInstance == this) gInstance = nullptr;
}

void FightValueChangePanel::OnDisable() {
    CloseSelf();
}

void FightValueChangePanel::CloseSelf() {
    if (hasClosed) return;
    // Set before CloseUI, because closing can disable this object and come back here through
    // OnDisable; the flag ends that second pass.
    hasClosed = true;
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

void FightValueChangePanel::FindChildObjs() {
    engine::Transform* root = transform();
    auto find = [root](const char* path) { return root->Find(path); };
    auto sprite = [&](const char* path) -> widgets::UISprite* {
        engine::Transform* t = find(path);
        return t ? t->gameObject()->GetComponent<widgets::UISprite>() : nullptr;
    };
    fightValueTra = find("Bottom/Show/Num");
    bgSp = sprite("Bottom/Show/Bg");
    addSp = sprite("Bottom/Show/Add");
    reduceSp = sprite("Bottom/Show/Reduce");
    engine::Transform* show = find("Bottom/Show");
    showObj = show ? show->gameObject() : nullptr;
    effect = find("Bottom/Effect");
    effectEndPos = find("TopLeft/FightValuePos");
    engine::Transform* up = find("Bottom/UpEffect");
    upEffet = up ? up->gameObject() : nullptr;
    // Home positions are read on the first call only. Later calls would read positions Init has
    // already shifted, and the shifts would add up.
    if (!homesKept) {
        homesKept = true;
        if (effect) effectHome = effect->localPosition();
        if (effectEndPos) endHome = effectEndPos->localPosition();
    }
}

// Rewinds the rise curves and leaves them disabled, so they stand still during the roll until
// TweenUpEffect enables them.
void FightValueChangePanel::ResetUpEffect() {
    engine::Transform* holder = upEffet ? FirstChild(upEffet->transform()) : nullptr;
    if (!holder) return;
    for (int i = 0; i < holder->childCount(); ++i) {
        if (auto* curve = holder->GetChild(i)->gameObject()->GetComponent<kits::NcCurveAnimation>()) {
            curve->ResetAnimation();
            curve->set_enabled(false);
        }
    }
}

void FightValueChangePanel::TweenUpEffect() {
    engine::Transform* holder = upEffet ? FirstChild(upEffet->transform()) : nullptr;
    if (!holder) return;
    for (int i = 0; i < holder->childCount(); ++i) {
        if (auto* curve = holder->GetChild(i)->gameObject()->GetComponent<kits::NcCurveAnimation>())
            curve->set_enabled(true);
    }
}

void FightValueChangePanel::HideUpEffect() {
    if (upEffet) upEffet->SetActive(false);
}

void FightValueChangePanel::ShowDigits(const std::string& text, const char* prefix) {
    if (!fightValueTra) return;
    const int n = fightValueTra->childCount();
    // Cells are named from 1 while the text is indexed from 0. With six cells, "1250" fills cells
    // 1 to 4 and hides 5 and 6; for the prefix "r_" the first cell gets the sprite "r_1".
    // Characters beyond the last cell are not shown.
    for (int k = 1; k <= n; ++k) {
        engine::Transform* cell = fightValueTra->Find(std::to_string(k));
        if (!cell) continue;
        const bool shown = static_cast<size_t>(k) <= text.size();
        cell->gameObject()->SetActive(shown);
        if (!shown) continue;
        if (auto* sprite = cell->gameObject()->GetComponent<widgets::UISprite>())
            sprite->set_spriteName(std::string(prefix) + text[static_cast<size_t>(k - 1)]);
    }
}

void FightValueChangePanel::Init(int32_t fightValue, int32_t last) {
    FindChildObjs();
    // A roll or hide sequence left running would go on writing digits and could close the panel in
    // the middle of the new show.
    StopAllCoroutines();
    if (showObj) showObj->SetActive(true);
    if (effect) {
        effect->gameObject()->SetActive(false);
        if (engine::Transform* first = FirstChild(effect.get())) first->set_localPosition(engine::Vector3::zero);
    }
    ResetUpEffect();

    lastFightValue = last;
    curFightValue = std::to_string(fightValue);
    isAdd = lastFightValue < fightValue;

    if (bgSp) bgSp->set_spriteName(isAdd ? "bg_up" : "bg_down");
    if (upEffet) upEffet->SetActive(isAdd);
    if (addSp) addSp->gameObject()->SetActive(isAdd);
    if (reduceSp) reduceSp->gameObject()->SetActive(!isAdd);

    // Centre the effect and its end marker on the digits shown, from where the prefab puts them.
    if (fightValueTra) {
        const int n = fightValueTra->childCount();
        const int d = static_cast<int>(curFightValue.size());
        const auto* grid = fightValueTra->gameObject()->GetComponent<widgets::UIGrid>();
        const float cellWidth = grid ? grid->cellWidth : 0.0f;
        // Integer division moves by whole cells: with 8 cells, 5 digits and a cell width of 30, (8
        // - 5) / 2 is 1 and the shift is -30. Without a grid the width is 0 and nothing moves.
        const engine::Vector3 move(-static_cast<float>((n - d) / 2) * cellWidth, 0.0f, 0.0f);
        if (effect) effect->set_localPosition(effectHome + move);
        if (effectEndPos) effectEndPos->set_localPosition(endHome + move);
    }
    ShowDigits(curFightValue, "r_");
    StartCoroutine(NumScroll());
}

engine::Coroutine FightValueChangePanel::NumScroll() {
    const int32_t target = ParseValue(curFightValue);
    const int32_t gap = RollStep(lastFightValue, target);
    // 64-bit, so a step past the largest total cannot wrap around.
    int64_t v = lastFightValue;
    if (isAdd) {
        // Each value is drawn before stepping, so the roll begins with the old number and never
        // draws the target itself. From 1000 to 1250 with a step of 3 the last value drawn is
        // 1249, then 1252 ends the loop; StartHideSteps draws the exact 1250.
        while (v < target) {
            ShowDigits(std::to_string(v), "r_");
            co_await engine::WaitForSeconds(kStepSeconds);
            v += gap;
        }
    } else {
        // For a fall the step is negative, so adding it counts down.
        while (v > target) {
            ShowDigits(std::to_string(v), "g_");
            co_await engine::WaitForSeconds(kStepSeconds);
            v += gap;
        }
    }
    UserGuide* guide = UserGuide::get_Instance();
    UG_Main* tutorial = UG_Main::Instance();
    // In this case the panel stays open with the last rolled digits until the tutorial continues
    // it through DoStartHideSteps.
    if (guide && tutorial && guide->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd)) {
        tutorial->CheckBeforeFightValueNumStartInVisible();
    } else {
        StartCoroutine(StartHideSteps());
    }
}

void FightValueChangePanel::DoStartHideSteps() {
    StartCoroutine(StartHideSteps());
}

// Timeline from the start: the effect appears at 0.2 s, its part takes off at 0.5 s and lands at
// 1.0 s, the HUD is refreshed at 1.3 s and the panel closes at 1.8 s. Changing one wait shifts all
// later steps.
engine::Coroutine FightValueChangePanel::StartHideSteps() {
    ShowDigits(curFightValue, isAdd ? "r_" : "g_");
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(isAdd ? kRiseSound : kFallSound);
    TweenUpEffect();
    co_await engine::WaitForSeconds(0.2f);

    if (effect) effect->gameObject()->SetActive(true);
    co_await engine::WaitForSeconds(0.3f);

    engine::Transform* holder = effect ? FirstChild(effect.get()) : nullptr;
    engine::Transform* mover = holder ? holder->Find("2") : nullptr;
    if (mover && effectEndPos) {
        // The goal in the mover's own parent space: where the end marker sits.
        mover->SetParent(effectEndPos.get(), true);
        // Zero under the marker is the marker's own position. Moving back to the holder with the
        // world position kept turns that spot into holder coordinates, which are read as the goal;
        // the mover then returns to zero, so the flight starts at the holder.
        mover->set_localPosition(engine::Vector3::zero);
        mover->SetParent(holder, true);
        const engine::Vector3 goal = mover->localPosition();
        mover->set_localPosition(engine::Vector3::zero);
        widgets::TweenPosition::Begin(mover->gameObject(), 0.5f, goal);
    }
    if (showObj) showObj->SetActive(false);
    co_await engine::WaitForSeconds(0.8f);

    // Looked up again here because the city HUD may have gone during the waits.
    if (MainUIPanel* hud = MainUIPanel::get_Instance()) hud->ShowFightValue();
    co_await engine::WaitForSeconds(0.5f);

    // Marks the panel as closed first, so that an OnDisable caused by CloseUI does not ask for a
    // second close.
    hasClosed = true;
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

}  // namespace game
