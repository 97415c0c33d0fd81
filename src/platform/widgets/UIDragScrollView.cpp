/*
 * Passes press, drag and scroll events on to a scroll view. The view is either set from outside or
 * searched for among the parents; OnEnable decides which, and `mAutoFind` remembers a searched one
 * so that OnPress looks it up again. The constructor and destructor keep the shared instance list
 * in step with the objects' lifetime.
 */
#include "platform/widgets/UIDragScrollView.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIScrollView.h"

namespace widgets {

ENGINE_REGISTER_COMPONENT(UIDragScrollView);

namespace {
// Never destroyed: instances that static objects own are destroyed at exit, after a list of
// static storage would have gone.
InstanceList<UIDragScrollView>& Instances() {
    static auto* list = new InstanceList<UIDragScrollView>;
    return *list;
}
}  // namespace

UIDragScrollView::UIDragScrollView() { Instances().Add(this, allSlot_); }

UIDragScrollView::~UIDragScrollView() { Instances().Remove(allSlot_); }

const std::vector<UIDragScrollView*>& UIDragScrollView::All() { return Instances().items(); }

void UIDragScrollView::FindScrollView() {
    engine::Transform* p = transform();
    scrollView = p != nullptr ? p->gameObject()->GetComponentInParent<UIScrollView>() : nullptr;
}

void UIDragScrollView::OnEnable() {
    if (!scrollView) {
        // Set only when no view was given, so a view assigned beforehand is not replaced by the
        // search in OnPress.
        mAutoFind = true;
        FindScrollView();
    }
}

void UIDragScrollView::Start() {
    if (!scrollView) FindScrollView();
}

void UIDragScrollView::OnPress(bool pressed) {
    // Content that moved to another scroll view (or to none) follows its new parents.
    if (mAutoFind) FindScrollView();
    // A disabled component or inactive object forwards nothing, and neither does one without a
    // view.
    if (UIScrollView* sv = scrollView.get(); sv != nullptr && enabled() && gameObject()->activeInHierarchy()) {
        sv->Press(pressed);
    }
}

// The movement is ignored, since the view's Drag takes no argument.
void UIDragScrollView::OnDrag(engine::Vector2) {
    if (UIScrollView* sv = scrollView.get(); sv != nullptr && enabled() && gameObject()->activeInHierarchy()) sv->Drag();
}

void UIDragScrollView::OnScroll(float delta) {
    if (UIScrollView* sv = scrollView.get(); sv != nullptr && enabled() && gameObject()->activeInHierarchy())
        sv->Scroll(delta);
}

void UIDragScrollView::OnCloned(const engine::CloneContext& context) { scrollView = context.Map(scrollView); }

void UIDragScrollView::Deserialize(const engine::Properties& p) {
    if (p.Has("scrollView")) scrollView = p.GetComponent<UIScrollView>("scrollView");
}

}  // namespace widgets
