/*
 * Plays the results of a multi-sweep run by run. ShowSweepResult only stores the data; Update
 * starts a block whenever the previous one is done, ShowPrizes builds it, and the coroutine
 * delayShow reveals its items. The two sides hand over through isItemPrizeShowComplete, which
 * Update lowers and delayShow raises together with sweepCount. Since prizeIndex and
 * isPrizeScaleComplete are members shared by the blocks, one reveal must end before the next
 * begins.
 */
#include "features/stages/SweepResultPanel.h"

#include <charconv>
#include <string>
#include <utility>

#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "model/AdvancedEquipTipData.h"
#include "model/CommonUtilsEquipRules.h"
#include "net/records/PveFightRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Tween.h"
#include "platform/widgets/UICenterOnChild.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SweepResultPanel);

namespace {
constexpr int32_t kOpenSound = 200018;
constexpr int32_t kCloseSound = 200068;
constexpr float kPopSeconds = 0.2f, kFirstWait = 0.3f, kItemWait = 0.1f;
using Listener = widgets::UIEventListener;
using Click = Listener::VoidDelegate::Handler;

void Sound(int32_t no) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(no);
}

// A missing path or label is passed over, so the text of the template stays.
void SetText(engine::Transform* t, const char* path, const std::string& text) {
    engine::Transform* c = t ? t->Find(path) : nullptr;
    if (auto* label = c ? c->gameObject()->GetComponent<widgets::UILabel>() : nullptr) label->set_text(text);
}

// Takes the text only when the whole of it is a number: "1203" gives 1203, while "12a", an empty
// text and a value too large for int32_t give nullopt.
std::optional<int32_t> ItemNumber(const std::string& text) {
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void SweepResultPanel::Awake() {
    engine::Transform* root = transform();
    if (engine::Transform* t = root->Find("CloseButton")) {
        closeBtn = t->gameObject();
        Listener::Get(t->gameObject())->onClick += Click(this, &SweepResultPanel::OnCloseUI);
    }
    if (engine::Transform* t = root->Find("Scroll View/Grid")) {
        grid = t->gameObject()->GetComponent<widgets::UIGrid>();
        centerOnChild = t->gameObject()->GetComponent<widgets::UICenterOnChild>();
        // Kept off so that it does not move the list by itself; ShowPrizes turns it on just for
        // the moment it centres a block.
        if (centerOnChild) centerOnChild->set_enabled(false);
    }
    if (engine::Transform* t = root->Find("Scroll View")) scrollView = t->gameObject()->GetComponent<widgets::UIScrollView>();
    if (engine::Transform* t = root->Find("Item")) Item = t->gameObject();
    if (engine::Transform* t = root->Find("BK")) {
        bg = t->gameObject();
        Listener::Get(t->gameObject())->onClick += Click(this, &SweepResultPanel::OnBgClick);
    }
}

// Nothing is built here: once prizelist is set and times is above 0, the next Update starts block
// 1.
void SweepResultPanel::ShowSweepResult(PrizeList prizes, int32_t times) {
    prizelist = std::move(prizes);
    sweepTimes = times;
    Sound(kOpenSound);
}

SweepResultPanel::PrizeList SweepResultPanel::getBattlePrizeBySweepTimes(int32_t n) const {
    PrizeList run;
    if (!prizelist) return run;
    for (const auto& prize : *prizelist)
        if (prize && prize->getSweep() == n) run.push_back(prize);
    return run;
}

std::shared_ptr<BattlePrize> SweepResultPanel::getPrizeByType(const PrizeList& list, int32_t itemType) {
    for (const auto& prize : list)
        if (prize && prize->getItemType() == itemType) return prize;
    return nullptr;
}

void SweepResultPanel::Update() {
    // With sweepTimes 3, sweepCount goes 0, 1, 2 and blocks 1, 2, 3 are started; at 3 the panel
    // rests.
    if (!prizelist || sweepCount >= sweepTimes || !isItemPrizeShowComplete) return;
    // Lowered before the block is built, so that the following frames do not start another one
    // while this reveal is still running.
    isItemPrizeShowComplete = false;
    ShowPrizes(sweepCount + 1);
}

void SweepResultPanel::ShowPrizes(int32_t n) {
    const PrizeList prizes = getBattlePrizeBySweepTimes(n);
    if (!Item || !grid) {
        Logger::LogError("SweepResultPanel: no block template or list; the runs are not shown");
        // Counts all runs as shown, so the sequence counts as finished although no block could be
        // made.
        sweepCount = sweepTimes;
        return;
    }
    engine::GameObject* block = engine::Instantiate(Item.get(), grid->transform());
    // The copy gets scale 0 before it is activated, so it is not seen at full size for a moment
    // before the pop.
    block->transform()->set_localScale(engine::Vector3(0, 0, 0));
    block->transform()->set_localPosition(engine::Vector3(0, 0, 0));
    block->set_name("prizeItem_" + std::to_string(n));
    // Each block takes taps as well, since it can cover the backdrop that would otherwise receive
    // them.
    Listener::Get(block)->onClick += Click(this, &SweepResultPanel::OnBgClick);
    engine::Transform* t = block->transform();
    SetText(t, "Title/Label", XmlFile::Instance().GetText("sweep_times_title", std::vector<std::string>{std::to_string(n)}));
    if (auto silver = getPrizeByType(prizes, 1)) SetText(t, "Silver/Label", std::to_string(silver->getNum()));
    if (auto exp = getPrizeByType(prizes, 2)) SetText(t, "Exp/Label", std::to_string(exp->getNum()));
    block->SetActive(true);
    if (isQuickShow) block->transform()->set_localScale(engine::Vector3(1, 1, 1));
    else kits::Tween::ScaleTo(block, engine::Vector3(1, 1, 1), kPopSeconds);
    // The index is shared by all blocks, so it must be back at 0 before the new coroutine reads
    // it.
    prizeIndex = 0;
    StartCoroutine(delayShow(prizes, engine::Ref<engine::Transform>(t->Find("Grid"))));
    if (n > 1) {
        grid->Reposition();
        // The scroll view is reset at block 3 and the list centred at block 4, each once and after
        // Reposition has given the new block its place.
        if (n == 3 && scrollView) scrollView->ResetPosition();
        if (n == 4 && centerOnChild) {
            centerOnChild->set_enabled(true);
            centerOnChild->CenterOn(block->transform());
            centerOnChild->set_enabled(false);
        }
    }
}

// The list is taken by value because the coroutine outlives the call that started it and needs the
// prizes after each wait.
engine::Coroutine SweepResultPanel::delayShow(PrizeList prizes, engine::Ref<engine::Transform> cells) {
    if (!isQuickShow) co_await engine::WaitForSeconds(kFirstWait);
    while (prizeIndex < static_cast<int32_t>(prizes.size())) {
        if (!isPrizeScaleComplete) {
            co_await engine::NextFrame();
            continue;
        }
        const BattlePrize& prize = *prizes[static_cast<size_t>(prizeIndex)];
        const std::string& no = prize.getNo();
        // Skipped entries still use up an index. For money, exp and seven items, the items at
        // indexes 2 to 7 are shown and the one at index 8 is dropped.
        if (no == "exp" || no == "money" || prizeIndex >= kMaxItems) {
            ++prizeIndex;
            continue;
        }
        const std::optional<int32_t> itemNo = ItemNumber(no);
        if (!itemNo) {
            // A keyword the window does not know ("justice"): skipped, and the reveal goes on.
            Logger::LogWarning("SweepResultPanel: the prize \"" + no + "\" is no item number; skipped");
            // The index must move on before continue, or the loop would meet the same entry for
            // ever.
            ++prizeIndex;
            continue;
        }
        isPrizeScaleComplete = false;
        if (CommonUtils::IsEquip(*itemNo))
            AdvancedEquipTipData::set_BRSuccessEquipFlag(CommonUtilsEquipRules::CompareEquipVsHeroEquiped(*itemNo));
        if (cells) {
            if (CommonItemShow* cell =
                    CommonItemShow::Create(cells.get(), 1, *itemNo, prize.getNum(), 0, false, -1, false, false, nullptr)) {
                engine::GameObject* go = cell->gameObject();
                // Quick display creates the cell at full size because no tween follows to enlarge
                // it; otherwise it starts at 0 and ScaleTo brings it to 1.
                go->transform()->set_localScale(engine::Vector3(isQuickShow ? 1.0f : 0.0f, isQuickShow ? 1.0f : 0.0f,
                                                                isQuickShow ? 1.0f : 0.0f));
                if (!isQuickShow) kits::Tween::ScaleTo(go, engine::Vector3(1, 1, 1), kPopSeconds);
                go->set_name("OnlyDisplayItem");
                cell->SetDefaultOnClickEvent();
                if (auto* g = cells->gameObject()->GetComponent<widgets::UIGrid>()) g->Reposition();
            }
        }
        if (!isQuickShow) co_await engine::WaitForSeconds(kItemWait);
        isPrizeScaleComplete = true;
        ++prizeIndex;
    }
    // Reached for a run without prizes too, so an empty run is counted and does not hold up the
    // next block.
    isItemPrizeShowComplete = true;
    ++sweepCount;
}

// The flag is read at each step, so a tap in the middle of a reveal lets the current wait run out
// and speeds up what follows; nothing in this code sets it back.
void SweepResultPanel::OnBgClick(engine::GameObject*) { isQuickShow = true; }

void SweepResultPanel::OnCloseUI(engine::GameObject*) {
    Sound(kCloseSound);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void SweepResultPanel::OnDestroy() {
    if (closeBtn) Listener::Get(closeBtn.get())->onClick -= Click(this, &SweepResultPanel::OnCloseUI);
    if (bg) Listener::Get(bg.get())->onClick -= Click(this, &SweepResultPanel::OnBgClick);
}

}  // namespace game
