#pragma once
// NpcTalkPanel: one line of a city NPC's words (panel "NpcTalkPanel"). While it is up every
// other open panel is hidden; it closes itself after 2 s or at a tap, shows the panels again,
// and runs m_OnFinished once.
//
// Children: "Collider" (the tap area), "AnchorBottomLeft/Hero/Name" (UILabel),
// "AnchorBottom/Sprite/ConvLeft" (UILabel).
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"

namespace widgets {
class UIEventListener;
class UILabel;
}  // namespace widgets

namespace game {

class NpcTalkPanel : public engine::Behaviour {
public:
    static constexpr float kAutoCloseSeconds = 2.0f;

    engine::Ref<widgets::UIEventListener> closeBtn;
    engine::Ref<widgets::UILabel> nameLabel;
    engine::Ref<widgets::UILabel> contentLabel;
    engine::Delegate<void()> m_OnFinished;  // called once when the panel closes, then cleared

    // Shows the speaker's name and words.
    void Init(const std::string& name, const std::string& content);
    // The tap area's click and the timer's end; only the first call closes.
    void Close(engine::GameObject* go);
    void AutoClose();
    // Binds the widgets unless the tap area is bound already.
    void FindChildObjs();

    void Start() override;

private:
    bool closed_ = false;
};

}  // namespace game
