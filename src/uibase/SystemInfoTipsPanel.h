#pragma once
// SystemInfoTipsPanel: the short tip (panel "SystemInfoTipsPanel") that world-map notices open
// with UIMgr::OpenUI, fill with Init and close with DelayAutoClose (3 s later).
// Children: "Info/LabelContent" (UILabel).
#include <string>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UILabel;
}

namespace game {

class SystemInfoTipsPanel : public engine::Behaviour {
public:
    static constexpr float AUTO_CLOSE_DELAY = 3.0f;

    engine::Ref<widgets::UILabel> contentLabel;

    void Init(const std::string& content);
    void DelayAutoClose();  // closes the tip AUTO_CLOSE_DELAY seconds later
    void SetContentLabelColor(const engine::Color& color);
    void AutoClose();
};

}  // namespace game
