/*
 * Counts the NPC row's seconds down to zero, one a second, and tells the server how the stay
 * begins and ends. Awake publishes the panel; Start checks the target and hands over to Init,
 * which works out the seconds left and schedules UpdateTime. The shared start time alone decides
 * whether Init begins afresh or resumes. Both endings, the tick that runs out and the close
 * button, cancel the timer, zero that start time and close the panel.
 */
#include "features/worldmap/WorldMapTimeDownPanel.h"

#include <string>

#include "core/Logger.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "protocol/scene/SceneMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WorldMapTimeDownPanel);

namespace {

WorldMapTimeDownPanel* gInstance = nullptr;

std::string TwoDigits(int32_t n) { return std::string(n < 10 ? "0" : "").append(std::to_string(n)); }

void ClosePanel() {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(WorldMapTimeDownPanel::kPanelName);
}

}  // namespace

WorldMapTimeDownPanel* WorldMapTimeDownPanel::Instance() {
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void WorldMapTimeDownPanel::Awake() { gInstance = this; }

void WorldMapTimeDownPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // A newer panel may already have registered itself in Awake, and its pointer must survive the
    // end of an older one.
    if (gInstance == this) gInstance = nullptr;
}

void WorldMapTimeDownPanel::Start() {
    if (TargetNpcNo == 0) {
        Logger::LogError("未设置TargetNpcNo");
        return;
    }
    Init();
}

void WorldMapTimeDownPanel::Init() {
    if (engine::Transform* close = transform()->Find("BtnClose"))
        widgets::UIEventListener::Get(close->gameObject())->onClick =
            widgets::UIEventListener::VoidDelegate::Handler(this, &WorldMapTimeDownPanel::CloseUI);
    const MapCityNpcInfo* row = XmlFile::Instance().GetMapCityNpcInfo(TargetNpcNo);
    if (!row) Logger::LogWarning("WorldMapTimeDownPanel: no MapCityNPC row " + std::to_string(TargetNpcNo) + "; 0 s");
    time = row ? row->timeDown : 0;
    const int64_t now = GlobalData::get_Instance().GetSystemTime();
    if (TimeDownStartTime != 0) {
        // Whole seconds, the fraction dropped: with a row of 90 s, 30500 ms elapsed leave 60,
        // while 95000 ms give -5, held at 0.
        const int64_t elapsed = (now - TimeDownStartTime) / 1000;
        const int64_t left = static_cast<int64_t>(time) - elapsed;
        time = left < 0 ? 0 : static_cast<int32_t>(left);
    } else {
        TimeDownStartTime = now;
        SceneMsgSender::WorldMapStayNpc(1, TargetNpcNo);
    }
    // UpdateTime lowers the number before showing it, so 90 s left become 91 here and the direct
    // call shows 01:30 at once.
    time += 1;
    UpdateTime();
    InvokeRepeating(&WorldMapTimeDownPanel::UpdateTime, 1.0f, 1.0f);
}

// With time at 1 a call shows 00:00 and leaves 0; the next call finds 0 and finishes the stay.
void WorldMapTimeDownPanel::UpdateTime() {
    const int32_t a = time;
    time = a - 1;
    if (a > 0) {
        engine::Transform* t = transform()->Find("Info/TimeLabel");
        if (auto* label = t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr)
            label->set_text(TwoDigits((a - 1) / 60) + ":" + TwoDigits((a - 1) % 60));
        return;
    }
    CancelInvoke(&WorldMapTimeDownPanel::UpdateTime);
    SceneMsgSender::WorldMapStayNpc(3, TargetNpcNo);
    TimeDownStartTime = 0;
    ClosePanel();
}

void WorldMapTimeDownPanel::CloseUI(engine::GameObject*) {
    CancelInvoke(&WorldMapTimeDownPanel::UpdateTime);
    TimeDownStartTime = 0;
    SceneMsgSender::WorldMapStayNpc(2, TargetNpcNo);
    ClosePanel();
}

}  // namespace game
