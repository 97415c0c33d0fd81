/*
 * Keeps the latest free-draw times and polls them against server time until a draw is free. Both
 * reply entry points count their call and go through Restart, which stores the values, checks at
 * once and makes sure the one-second repeat is running. A check that finds a free draw calls
 * ShowPrompt, which cancels a running repeat, so polling is scheduled again only by Restart.
 */
#include "features/bag/ChestManager.h"

#include "city/MainUIPanel.h"
#include "features/bag/NewChestUIPanel.h"
#include "platform/engine/ComponentRegistry.h"
#include "startup/GlobalData.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ChestManager);

namespace {
engine::Ref<ChestManager> gInstance;
}

ChestManager* ChestManager::Instance() { return gInstance.get(); }

void ChestManager::Restart(const ChestFreeTimes& times) {
    freeTimes = times;
    ToDoClock();
    if (!IsInvoking(&ChestManager::ToDoClock)) InvokeRepeating(&ChestManager::ToDoClock, 1.0f, 1.0f);
}

void ChestManager::InitFreeTimes(const ChestFreeTimes& times) {
    ++initFreeTimesCalls;
    Restart(times);
}

void ChestManager::ResetFreeTimes(const ChestFreeTimes& times) {
    ++resetFreeTimesCalls;
    Restart(times);
}

void ChestManager::ToDoClock() {
    const GlobalData& clock = GlobalData::get_Instance();
    const int64_t now = clock.GetSystemTime();
    ChestFreeTimes& t = freeTimes;
    if (t.chestMoneyNum < t.chestLimit) {
        if (NewChestUIPanel::Remain(t.lastChestMoneyTime, t.chestMoneySpaceTime, now) <= 0) ShowPrompt();
    } else {
        const DateTime today = clock.GetSystemTimeDate();
        // Year 1 means no date is stored yet, so the first used-up tick only records today. A
        // later tick that moves from the 14th to the 15th zeroes the count.
        if (lastNow.Year() != 1 && today.Day() != lastNow.Day()) {
            t.chestMoneyNum = 0;
            ShowPrompt();
        }
        lastNow = today;
    }
    if (NewChestUIPanel::Remain(t.lastChestCoinTime, t.chestCoinSpaceTime, now) <= 0) ShowPrompt();
    if (NewChestUIPanel::Remain(t.lastRecruitHeroTime, t.recruitHeroSpaceTime, now) <= 0) ShowPrompt();
}

void ChestManager::ShowPrompt() {
    if (IsInvoking(&ChestManager::ToDoClock)) CancelInvoke(&ChestManager::ToDoClock);
    if (MainUIPanel* city = MainUIPanel::get_Instance()) city->ShowChestRedPoint(true);
}

void ChestManager::Awake() { gInstance = this; }

void ChestManager::OnDestroy() {
    // Leaves the pointer alone when another instance has already taken it.
    if (gInstance.get() == this) gInstance = nullptr;
}

}  // namespace game
