/*
 * Ends a won fight after a short countdown or on a tap, whichever comes first. Start binds the
 * label and the button and starts a repeating timer; both the last tick and the tap lead to
 * OnCheckHandler, which reports to the controller of the fight type, stops the timer and closes
 * the panel. The `done` flag keeps the two ways from reporting twice.
 */
#include "battle/hud/FightCheckDelayPanel.h"

#include <string>

#include "battle/flow/FightData.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "features/pve/DefendManager.h"
#include "features/pvp/AttackMutualManager.h"
#include "features/stages/PassManager.h"
#include "model/NewPveData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "net/records/PveFightRecords.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FightCheckDelayPanel);

namespace {
using Click = engine::Delegate<void(engine::GameObject*)>;
}

void FightCheckDelayPanel::Start() {
    Count_Down_Time = 5;
    if (engine::Transform* check = transform()->Find("RealPanel/AnchorTop/FightCheck")) {
        if (engine::Transform* b = check->Find("Button")) m_checkBtn = b->gameObject();
        if (engine::Transform* l = check->Find("Time")) m_timeLabel = l->gameObject()->GetComponent<widgets::UILabel>();
    }
    if (m_timeLabel) m_timeLabel->set_text("5");
    if (m_checkBtn)
        widgets::UIEventListener::Get(m_checkBtn.get())->onClick += Click(this, &FightCheckDelayPanel::OnCheckHandler);
    if (engine::Ref<TimerManager> timers = TimerManager::Instance())
        timers->AddTimerRepeat(kTimer, 1.0f,
                               TimerManager::TimerManagerHandler(this, &FightCheckDelayPanel::OnCountDownHandler));
    else
        Logger::LogError("FightCheckDelayPanel: no timer manager, the fight ends on the button only");
}

void FightCheckDelayPanel::OnCountDownHandler() {
    // The old value decides: the fourth tick finds 2 and shows "1", the fifth finds 1 and ends the
    // fight without ever showing "0".
    const int32_t before = Count_Down_Time--;
    if (before == 1) {
        OnCheckHandler(nullptr);
        return;
    }
    if (m_timeLabel) m_timeLabel->set_text(std::to_string(Count_Down_Time));
}

void FightCheckDelayPanel::OnCheckHandler(engine::GameObject* /*tapped*/) {
    if (done) return;  // one report per panel, whichever comes first
    // Set before the report, so that a call coming back in while the controller runs returns at
    // once.
    done = true;
    const auto& reply = NewPveData::Instance().GetFightDetailData();
    // Without a stored reply the id is 0, and the report still goes out with it.
    const int64_t fightId = reply ? reply->getId() : 0;
    switch (FightData::Instance().typeNumber()) {
        case 1: PassManager::Instance().BattleEnd(); break;
        case 10: DefendManager::Instance().RequestFightEnd(fightId); break;
        case 13: AttackMutualManager::get_Instance().RequestFightEnd(fightId, false); break;
        // Other fight types send no report, but the timer and the panel are still ended below.
        default: break;
    }
    if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy(kTimer, true);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("FightCheckDelayPanel");
}

void FightCheckDelayPanel::OnDestroy() {
    if (m_checkBtn)
        widgets::UIEventListener::Get(m_checkBtn.get())->onClick -= Click(this, &FightCheckDelayPanel::OnCheckHandler);
    // Covers a panel destroyed before its countdown ended; otherwise the timer would go on calling
    // a handler of a dead object.
    if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy(kTimer, true);
}

}  // namespace game
