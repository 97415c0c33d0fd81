#pragma once
// ShowPickBagPanel (panel "ShowPickBagPanel"): the notices of picked drop items, one at a time
// as a fading line "AnchorTop/Label" naming the item in its grade colour ("Get_Item_Tips").
// Each line stays the alpha tween's duration + 1 s of game time; the panel closes itself when
// the last has been shown. Main thread only.
#include <deque>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace widgets {
class UILabel;
class TweenAlpha;
}  // namespace widgets

namespace game {

class DropInfo;

class ShowPickBagPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "ShowPickBagPanel";
    static constexpr float kExtraSeconds = 1.0f;

    void AddDropInfo(std::shared_ptr<DropInfo> dropInfo);
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Clear();

    bool isShow = false;
    float time = 0;
    size_t waiting() const { return dropQueue ? dropQueue->size() : 0; }

private:
    std::unique_ptr<std::deque<std::shared_ptr<DropInfo>>> dropQueue =
        std::make_unique<std::deque<std::shared_ptr<DropInfo>>>();
    engine::Ref<widgets::UILabel> contentLabel;
    engine::Ref<widgets::TweenAlpha> tweenAlpha;
};

}  // namespace game
