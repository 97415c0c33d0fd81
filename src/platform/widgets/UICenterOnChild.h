#pragma once
// UICenterOnChild: on a scroll view's content (a grid), springs the scroll view so that the
// child nearest to the view's centre is centred, after a drag ends or when asked.
//
// Prefab properties: "springStrength", "nextPageThreshold".
#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"

namespace widgets {

class UIScrollView;

class UICenterOnChild : public engine::Behaviour {
public:
    float springStrength = 8.0f;
    float nextPageThreshold = 0.0f;
    engine::Event<void()> onFinished;
    engine::Event<void(engine::GameObject*)> onCenter;

    // The child centred last.
    engine::GameObject* centeredObject() const { return mCenteredObject.get(); }
    // Centres on the child nearest to the view's centre.
    void Recenter();
    // Centres on the given child.
    void CenterOn(engine::Transform* target);

    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;
    void Start() override;
    void OnCloned(const engine::CloneContext& context) override;

private:
    UIScrollView* FindScrollView();
    engine::Ref<UIScrollView> mScrollView;
    engine::Ref<engine::GameObject> mCenteredObject;
};

}  // namespace widgets
