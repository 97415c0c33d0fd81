#pragma once
// UIDragScrollView: on a piece of content, forwards its presses, drags and scrolls to a scroll
// view (the one set, else the nearest among its parents), so dragging the content scrolls it.
//
// Every instance, active or not, is listed from its construction to its destruction (All), so
// that a screen can find the ones under a subtree without walking the subtree's components.
//
// Prefab properties: "scrollView" (reference to the scroll view's object).
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/widgets/InstanceList.h"
#include "platform/widgets/UIEvents.h"

namespace widgets {

class UIScrollView;

class UIDragScrollView : public engine::Behaviour, public UIEventHandler {
public:
    engine::Ref<UIScrollView> scrollView;

    UIDragScrollView();
    ~UIDragScrollView() override;
    // Every instance in existence, in no particular order (destroyed ones stay until freed).
    static const std::vector<UIDragScrollView*>& All();

    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;
    void Start() override;
    void OnPress(bool pressed) override;
    void OnDrag(engine::Vector2 delta) override;
    void OnScroll(float delta) override;
    void OnCloned(const engine::CloneContext& context) override;

private:
    void FindScrollView();
    bool mAutoFind = false;
    ListSlot allSlot_;
};

}  // namespace widgets
