#pragma once
// SystemInfoWordTipsPanel: the floating word tip (panel "SystemInfoWordTipsPanel"), opened by
// UIMgr::ShowWordTips. The text shows on a plate sized to it; with autoDisappear the tip waits
// 1 s, fades out over 0.5 s and closes. A new tip while one is showing restarts it with the new
// text at full alpha.
//
// Children: "Offset/LabelContent" (UILabel), "Offset/Sprite" (UISprite, the plate).
#include <string_view>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets

namespace game {

class SystemInfoWordTipsPanel : public engine::Behaviour {
public:
    engine::Ref<widgets::UILabel> contentLabel;
    engine::Ref<widgets::UISprite> sprite;

    // Shows the text; with autoDisappear fades and closes by itself (else stays until closed).
    void Init(std::string_view content, bool autoDisappear);
    void SetContentColor(const engine::Color& color);

    void AutoDisappear();
    void AutoClose();

private:
    void FindChildren();
};

}  // namespace game
