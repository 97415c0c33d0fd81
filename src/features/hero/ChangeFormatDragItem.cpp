/*
 * Moves a card's head and labels with the finger and, on release over another such card, exchanges
 * the contents of the two. Start must have run first, since it finds the labels and records the
 * positions they return to. OnDragDropStart raises the drawing depths, OnDragDropMove shifts the
 * parts, and OnDragDropRelease undoes both before it exchanges anything. Missing labels or heads
 * are passed over.
 */
#include "features/hero/ChangeFormatDragItem.h"

#include <string>
#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIWidget.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ChangeFormatDragItem);

namespace {

widgets::UILabel* ChildLabel(engine::Transform* card, const char* name) {
    engine::Transform* t = card->Find(name);
    return t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
}

engine::Transform* HeadChild(const engine::Ref<engine::Transform>& head) {
    return head && head->childCount() > 0 ? head->GetChild(0) : nullptr;
}

}  // namespace

void ChangeFormatDragItem::Start() {
    widgets::UIDragDropItem::Start();
    lvLabel = ChildLabel(transform(), "Level");
    nameLabel = ChildLabel(transform(), "Name");
    // Taken once, before a drag can shift the labels; the release puts them back here, so a layout
    // change made later is not remembered.
    if (lvLabel) lvLabelInitPos = lvLabel->transform()->localPosition();
    if (nameLabel) nameLabelInitPos = nameLabel->transform()->localPosition();
}

void ChangeFormatDragItem::Reset() {
    if (engine::Transform* child = HeadChild(head)) {
        // Detached before it is destroyed, so that HeadChild no longer finds the old head, and a
        // new one put under the holder becomes the first child.
        child->set_parent(nullptr);
        engine::Destroy(child->gameObject());
    }
    heroId = 0;
    if (lvLabel) lvLabel->set_text("");
    if (nameLabel) nameLabel->set_text("");
}

void ChangeFormatDragItem::RaiseDepths(int by) {
    if (nameLabel) nameLabel->set_depth(nameLabel->depth() + by);
    if (lvLabel) lvLabel->set_depth(lvLabel->depth() + by);
    if (head)
        for (widgets::UIWidget* w : head->gameObject()->GetComponentsInChildren<widgets::UIWidget>(true))
            w->set_depth(w->depth() + by);
}

void ChangeFormatDragItem::OnDragDropStart() {
    widgets::UIDragDropItem::OnDragDropStart();
    RaiseDepths(kDragDepth);
}

void ChangeFormatDragItem::OnDragDropMove(const engine::Vector2& delta) {
    const engine::Vector3 d(delta.x, delta.y, 0);
    if (lvLabel) lvLabel->transform()->set_localPosition(lvLabel->transform()->localPosition() + d);
    if (nameLabel) nameLabel->transform()->set_localPosition(nameLabel->transform()->localPosition() + d);
    if (head) {
        engine::Vector3 scale(1, 1, 1);
        if (engine::Transform* parent = head->parent()) scale = parent->localScale();
        // The labels take the movement as it is, but the head's parent may be scaled: a movement
        // of 10 under a scale of 0.5 needs a local step of 20 to look the same. A zero scale
        // leaves the step undivided.
        auto divide = [](float v, float s) { return s != 0.0f ? v / s : v; };
        head->set_localPosition(head->localPosition() +
                                engine::Vector3(divide(d.x, scale.x), divide(d.y, scale.y), divide(d.z, scale.z)));
    }
}

void ChangeFormatDragItem::OnDragDropRelease(engine::GameObject* surface) {
    widgets::UIDragDropItem::OnDragDropRelease(surface);
    if (head) head->set_localPosition(engine::Vector3(0, 0, 0));
    if (lvLabel) lvLabel->transform()->set_localPosition(lvLabelInitPos);
    if (nameLabel) nameLabel->transform()->set_localPosition(nameLabelInitPos);
    // Must come before the heads change cards. A widget at depth 5 went to 15 and returns to 5
    // here; after the exchange this would lower the other card's widgets, which were not raised.
    RaiseDepths(-kDragDepth);
    ChangeFormatDragItem* other = surface ? surface->GetComponent<ChangeFormatDragItem>() : nullptr;
    if (!other || other == this) return;
    engine::Transform* mine = HeadChild(head);
    // Both heads are looked up before either moves, because afterwards a holder could have two
    // children and the first might be the wrong one.
    engine::Transform* theirs = HeadChild(other->head);
    if (mine && other->head) {
        mine->set_parent(other->head.get());
        mine->set_localPosition(engine::Vector3(0, 0, 0));
    }
    if (theirs && head) {
        theirs->set_parent(head.get());
        theirs->set_localPosition(engine::Vector3(0, 0, 0));
    }
    // The ids change places even when a head or label is absent, so a card without a hero passes
    // on its 0.
    std::swap(heroId, other->heroId);
    if (lvLabel && other->lvLabel) {
        std::string text = lvLabel->text();
        lvLabel->set_text(other->lvLabel->text());
        other->lvLabel->set_text(text);
    }
    if (nameLabel && other->nameLabel) {
        std::string text = nameLabel->text();
        nameLabel->set_text(other->nameLabel->text());
        other->nameLabel->set_text(text);
    }
}

void ChangeFormatDragItem::Deserialize(const engine::Properties& p) {
    widgets::UIDragDropItem::Deserialize(p);
    if (engine::GameObject* go = p.GetGameObject("head")) head = go->transform();
}

void ChangeFormatDragItem::OnCloned(const engine::CloneContext& context) {
    widgets::UIDragDropItem::OnCloned(context);
    head = context.Map(head);
}

}  // namespace game
