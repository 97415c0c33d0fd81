/*
 * Relays clicks on the cell's background to the seven-day window: Awake finds the listener, Start
 * subscribes and OnDestroy unsubscribes.
 */
#include "ui/DayPanel.h"

#include "core/Logger.h"
#include "features/shop/SevenDayLoginUIPanel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIEventListener.h"
#include "startup/GlobalData.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DayPanel);

namespace {
// Built from the same object and method on both calls, so the handler removed in OnDestroy matches
// the one added in Start.
widgets::UIEventListener::VoidDelegate::Handler RewardHandler(DayPanel* cell) {
    return widgets::UIEventListener::VoidDelegate::Handler(cell, &DayPanel::OnReward);
}
}  // namespace

void DayPanel::Awake() {
    if (engine::Transform* t = transform()->Find("Bg")) m_Bg = widgets::UIEventListener::Get(t->gameObject());
}

void DayPanel::Start() {
    if (m_Bg) m_Bg->onClick += RewardHandler(this);
}

void DayPanel::OnDestroy() {
    // While the application quits, m_Bg is left untouched and the removal is skipped.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    if (m_Bg) m_Bg->onClick -= RewardHandler(this);
}

void DayPanel::OnReward(engine::GameObject* go) {
    SevenDayLoginUIPanel* window = SevenDayLoginUIPanel::get_Instance();
    if (!window) {
        Logger::LogWarning("DayPanel: no seven-day login window is open");
        return;
    }
    window->OnReward(go);
}

}  // namespace game
