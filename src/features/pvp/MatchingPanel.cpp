/*
 * Counts the wait for an opponent and shows it beside an estimate. Awake starts the clock and
 * binds the widgets, and Update then advances both numbers. The close button sends a cancel
 * request chosen by m_matchingType and leaves the panel open, so initMatch has to run before a
 * click for the request to match the search.
 */
#include "features/pvp/MatchingPanel.h"

#include "audio/AudioManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "protocol/fight/PVPMsgSender.h"
#include "protocol/team/AttackMutualPVPMsgSender.h"
#include "startup/GlobalData.h"
#include "ui/StringUtils.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MatchingPanel);

namespace {
constexpr int32_t kButtonSound = 200068;
constexpr float kCountStep = 1.0f;
using Click = widgets::UIEventListener::VoidDelegate::Handler;

widgets::UILabel* LabelAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
}
}  // namespace

void MatchingPanel::Awake() {
    reckonTime = kFirstReckon;
    actualTime = 0;
    useTime = engine::Time::time();
    m_reckonTimeLabel = LabelAt(transform(), "RealPanel/Reckon/time");
    m_actualTimeLabel = LabelAt(transform(), "RealPanel/Actual/time");
    if (engine::Transform* t = transform()->Find("RealPanel/CloseButton")) {
        m_closeButton = widgets::UIEventListener::Get(t->gameObject());
        m_closeButton->onClick += Click(this, &MatchingPanel::OnCloseHandler);
    }
    ShowTimes();
}

void MatchingPanel::initMatch(MatchingType type) {
    m_matchingType = type;
    matching = true;
}

void MatchingPanel::ShowTimes() const {
    if (m_reckonTimeLabel) m_reckonTimeLabel->set_text(StringUtils::convertTime(reckonTime, false));
    if (m_actualTimeLabel) m_actualTimeLabel->set_text(StringUtils::convertTime(actualTime, false));
}

void MatchingPanel::Update() {
    const float now = engine::Time::time();
    // With useTime at 10.0, a frame at 10.6 returns and one at 11.3 counts; the next count then
    // comes at 12.3 or later.
    if (now - useTime < kCountStep) return;
    // One second per frame at most: a long pause counts as one.
    useTime = now;
    ++actualTime;
    // Equality is enough because actualTime starts below the estimate and grows by one: at 120 the
    // estimate becomes 240, at 240 it becomes 480.
    if (actualTime == reckonTime) reckonTime *= 2;
    ShowTimes();
}

void MatchingPanel::OnCloseHandler(engine::GameObject*) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kButtonSound);
    if (m_matchingType == MatchingType::SyncPvp)
        PVPMsgSender::cancelMatchingPvpReq();
    else
        AttackMutualPVPMsgSender::MutualCancel();
}

void MatchingPanel::OnDestroy() {
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    // The handler is bound to this panel, so it is taken off the listener before the panel goes.
    if (m_closeButton) m_closeButton->onClick -= Click(this, &MatchingPanel::OnCloseHandler);
}

}  // namespace game
