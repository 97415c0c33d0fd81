/*
 * Plays a timed boss warning and then announces through MessageDispatcher that it is over.
 * StartWarning arms a countdown that FixedUpdate runs down, and WarningEnd closes the effect and
 * raises the event with the row kept at the start.
 */
#include "battle/render/BossWarningEffect.h"

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "battle/flow/MessageDispatcher.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "startup/GlobalData.h"
#include "ui/CommonUIEffectShow.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BossWarningEffect);

// ---- BossWarningEffect ----

void BossWarningEffect::Awake() { m_EffectShow = gameObject()->GetComponentInChildren<CommonUIEffectShow>(true); }

void BossWarningEffect::StartWarning(const PassMonsterInfo* info) {
    m_PassMonsterInfo = info;
    if (!m_EffectShow) {
        Logger::LogError("BossWarningEffect: no warning effect to show, the warning ends at once");
        MessageDispatcher::Instance().FireBossWarningEnd(info);
        return;
    }
    m_EffectShow->DoStart();
    m_IsEffectOn = true;
    m_LeftCount = LIFECOUNT;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBgMusic("BossFight", false);
}

void BossWarningEffect::FixedUpdate() {
    if (!m_IsEffectOn) return;
    if (m_LeftCount == 0) {
        WarningEnd();
        return;
    }
    --m_LeftCount;
}

void BossWarningEffect::WarningEnd() {
    // The flag drops before the event is raised, so a handler that starts the next warning at once
    // does not have its new countdown switched off here.
    m_IsEffectOn = false;
    if (m_EffectShow) m_EffectShow->DoEnd();
    MessageDispatcher::Instance().FireBossWarningEnd(m_PassMonsterInfo);
}

// Destroying the object in mid-warning ends the effect without raising the end event.
void BossWarningEffect::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    m_PassMonsterInfo = nullptr;
    if (m_EffectShow) m_EffectShow->DoEnd();
    m_EffectShow = nullptr;
}

}  // namespace game
