/*
 * Makes a vertical scroll panel act as an endless dial, with cards shifted sideways by their
 * distance from the middle slot. Init must succeed first: it records the slot positions and fills
 * itemList, which is kept sorted from top to bottom so that indexes mean slots. While no card is
 * in the middle, Update bends the cards, moves those that left one end to the other, and resets
 * scale and depth. A drag release or ClipItemToMiddle starts a snap, whose end enlarges the middle
 * card. Two extra cards, itemBefore and itemAfter, stand at the ends as copies.
 */
#include "ui/DialScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/NGUIMath.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"

namespace game {

using engine::Transform;
using engine::Vector3;

ENGINE_REGISTER_COMPONENT(DialScrollView);

namespace {

constexpr float kBendAbove = 57.0f;   // per pitch to the right, above the middle slot
constexpr float kBendBelow = -6.0f;   // per pitch, the middle slot and below (d <= 0)
constexpr float kMiddleNear = 0.1f;   // a card this close to the middle slot is in it
constexpr float kSnapMomentum = 0.02f;
// Added per card, so child depths spanning less than 5 within a card do not mix with those of its
// neighbour.
constexpr int kDepthStep = 5;

widgets::UIWidget* WidgetOf(Transform* t) { return t != nullptr ? t->gameObject()->GetComponent<widgets::UIWidget>() : nullptr; }
widgets::UISprite* SpriteOf(Transform* card, const char* child) {
    Transform* t = card->Find(child);
    return t != nullptr ? t->gameObject()->GetComponent<widgets::UISprite>() : nullptr;
}

}  // namespace

float DialScrollView::GetScrollViewY() const { return uiPanel->transform()->localPosition().y; }

// The greater y comes first, which puts the top card at index 0.
int DialScrollView::SortTraByPosY(Transform* tra1, Transform* tra2) {
    float a = tra1->localPosition().y, b = tra2->localPosition().y;
    return a < b ? 1 : (a > b ? -1 : 0);
}

void DialScrollView::SortItemList() {
    // A stable sort, so cards at the same height keep their order.
    std::stable_sort(itemList.begin(), itemList.end(), [](const engine::Ref<Transform>& a, const engine::Ref<Transform>& b) {
        return SortTraByPosY(a.operator->(), b.operator->()) < 0;
    });
}

// Needs a completed Init: at() throws on the empty list. The result is whichever card now holds
// the middle index, not a fixed card.
Transform* DialScrollView::GetCurMiddleItem() const { return itemList.at(static_cast<size_t>(selectItemIndex)).operator->(); }

void DialScrollView::Init() {
    itemList.clear();
    itemChildNameList.clear();
    itemChildDepthList.clear();
    for (auto& t : items) itemList.push_back(t);
    itemList.push_back(itemBefore);
    itemList.push_back(itemAfter);
    SortItemList();
    // A dial needs at least one real card, both copies and a middle slot among them; a bad
    // prefab is reported and the dial stays idle rather than reading past its cards.
    bool complete = !items.empty() && selectItemIndex >= 0 && selectItemIndex < static_cast<int>(itemList.size());
    for (auto& t : itemList) complete = complete && static_cast<bool>(t);
    if (!complete) {
        engine::Debug::LogError("DialScrollView \"" + gameObject()->name() + "\" needs its cards, both copies and a middle slot among them");
        // The empty list is what keeps Update idle.
        itemList.clear();
        return;
    }
    // These are positions of slots, in sorted order, and do not follow the cards when those move
    // later.
    itemsStartPos.clear();
    for (auto& t : itemList) itemsStartPos.push_back(t->localPosition());
    Transform* first = itemList[0].operator->();
    // The first card's child names serve for lookups in all cards. Its depths are the base from
    // which depths are always recomputed, so repeated resets do not add up.
    for (Transform* child : first->children()) {
        itemChildNameList.push_back(child->name());
        widgets::UIWidget* w = WidgetOf(child);
        // A child without a widget still gets an entry, keeping names and depths parallel.
        itemChildDepthList.push_back(w != nullptr ? w->depth() : 0);
    }
    uiPanel = engine::Ref<widgets::UIPanel>(gameObject()->GetComponent<widgets::UIPanel>());
    scrollView = engine::Ref<widgets::UIScrollView>(gameObject()->GetComponent<widgets::UIScrollView>());
    // Assigned, not added: the dial is the scroll view's only listener for the release.
    scrollView->onDragFinished.Clear();
    scrollView->onDragFinished += engine::Delegate<void()>(this, &DialScrollView::OnDragFinished);
    ResetItemBA();
    // ResetItemBA fills the copies' contents but not their positions, so they are placed here:
    // itemBefore in the top slot, itemAfter in the bottom one.
    itemBefore->set_localPosition(itemsStartPos.front());
    itemAfter->set_localPosition(itemsStartPos.back());
    ResetItemState();
    SetMiddleItemState();
}

// The flags give three uses: (true, false) copies the look alone, (false, true) the position
// alone, and (false, false) both. A child missing on either card is skipped.
void DialScrollView::CopyItemValues(Transform* fromItem, Transform* toItem, bool notCopyPos, bool onlyCopyPos) {
    if (!notCopyPos) toItem->set_localPosition(fromItem->localPosition());
    if (onlyCopyPos) return;
    for (const char* name : {"Background", "BackgroundGray"}) {
        widgets::UISprite* from = SpriteOf(fromItem, name);
        widgets::UISprite* to = SpriteOf(toItem, name);
        if (from == nullptr || to == nullptr) continue;
        to->set_spriteName(from->spriteName());
        // Comes after the sprite name, as the size is taken from the sprite now set; for the name
        // sprites below the atlas must be set first as well.
        to->MakePixelPerfect();
        to->gameObject()->SetActive(from->gameObject()->activeSelf());
    }
    for (const char* name : {"NameSp", "NameSp_s"}) {
        widgets::UISprite* from = SpriteOf(fromItem, name);
        widgets::UISprite* to = SpriteOf(toItem, name);
        if (from == nullptr || to == nullptr) continue;
        to->transform()->set_localPosition(from->transform()->localPosition());
        to->set_spriteName(from->spriteName());
        to->set_atlas(from->atlas());
        to->MakePixelPerfect();
        to->gameObject()->SetActive(from->gameObject()->activeSelf());
    }
    for (const char* name : {"NotCreate", "NotCreateGray"}) {
        Transform* from = fromItem->Find(name);
        Transform* to = toItem->Find(name);
        if (from == nullptr || to == nullptr) continue;
        to->gameObject()->SetActive(from->gameObject()->activeSelf());
    }
}

// Each copy shows the real card from the opposite end. With copies at 0 and 4 and cards at 1 to 3,
// the bottom copy looks like card 1 and the top one like card 3, so the dial seems to go on.
void DialScrollView::ResetItemBA() {
    const size_t count = itemList.size();
    CopyItemValues(itemList[1].operator->(), itemAfter.operator->(), true, false);
    CopyItemValues(itemList[count - 2].operator->(), itemBefore.operator->(), true, false);
}

// Positive above the middle slot, negative below. With the slot at y 0, a card at -100 reaches the
// middle, offset 0, once the panel stands at 100.
float DialScrollView::OffsetFromMiddle(Transform* card) const {
    return card->localPosition().y + GetScrollViewY() - itemsStartPos.at(static_cast<size_t>(selectItemIndex)).y;
}

// Sets x from the offset, keeps y and clears z. One pitch above gives h x 57 / h = 57 to the
// right; one pitch below gives -h x -6 / h = 6, also to the right.
void DialScrollView::Bend(Transform* card, float k) {
    const float d = OffsetFromMiddle(card);
    const float middleX = itemsStartPos.at(static_cast<size_t>(selectItemIndex)).x;
    card->set_localPosition(Vector3(middleX + d * k, card->localPosition().y, 0.0f));
}

// True means that no card is within 0.1 of the middle, so the dial stands between slots.
bool DialScrollView::BendAll() {
    const float h = static_cast<float>(cellHeight);
    bool allFar = true;
    for (auto& ref : itemList) {
        Transform* card = ref.operator->();
        const float d = OffsetFromMiddle(card);
        Bend(card, d > 0.0f ? kBendAbove / h : kBendBelow / h);
        if (std::fabs(d) < kMiddleNear) allFar = false;
    }
    return allFar;
}

void DialScrollView::Update() {
    // The owner calls Init once its cards are in place; until then there is nothing to bend.
    if (itemList.empty()) return;
    if (autoScroll) {
        dTime += engine::Time::deltaTime();
        // clipSpeed is a rate, not a duration: 5 finishes the snap in 0.2 s. At 0 or below, t
        // stays 0 and a snap with a distance to go would never end.
        const float t = engine::Mathf::Clamp01(dTime * static_cast<float>(clipSpeed));
        const float end = startY + offset;
        // At t = 1 the panel stands exactly at the end, so the comparison below ends the snap
        // in this frame (a + (b - a) need not equal b in floating point).
        const float y = t >= 1.0f ? end : engine::Mathf::Lerp(startY, end, t);
        Transform* pt = uiPanel->transform();
        Vector3 p = pt->localPosition();
        pt->set_localPosition(Vector3(p.x, y, p.z));
        // The clip offset moves against the panel, so the visible window stays in place while the
        // cards pass through it.
        uiPanel->set_clipOffset(engine::Vector2(uiPanel->clipOffset().x, -y));
        if (end == GetScrollViewY()) {
            // Cleared before the callback, so a listener that starts another snap does not have it
            // cancelled here.
            autoScroll = false;
            onScrollFinished.Invoke();
            SetMiddleItemState();
        }
    }
    // At rest this is skipped, which preserves the scale and depths set by SetMiddleItemState;
    // ResetItemState would shrink the middle card again.
    if (BendAll()) {
        if (onScrolling) onScrolling.Invoke();
        ChangeItem();
        ResetItemState();
    }
}

// Counts the whole pitches passed since the last call. With a pitch of 100, moving from 0 to -60
// gives 0 - (-1) = 1, so one card goes from bottom to top; moving to 60 gives -1 and the reverse.
void DialScrollView::ChangeItem() {
    const float h = static_cast<float>(cellHeight);
    const int n = widgets::NGUIMath::RoundAwayFromZero(lastScrollY / h) - widgets::NGUIMath::RoundAwayFromZero(GetScrollViewY() / h);
    const size_t count = itemList.size();
    for (int pass = 0; pass < n; ++pass) {
        // Trace with copies around A 100, B 0, C -100: the bottom copy becomes C at -100, the real
        // C moves to the top copy's place at 200, and the top copy becomes B at 300. The order
        // matters: C must take the top copy's position before that copy is overwritten, and the
        // indexes refer to the old order until the sort.
        Transform* moved = itemList[count - 2].operator->();
        CopyItemValues(moved, itemAfter.operator->(), false, false);
        CopyItemValues(itemBefore.operator->(), moved, false, true);
        CopyItemValues(itemList[count - 3].operator->(), itemBefore.operator->(), false, false);
        itemBefore->set_localPosition(moved->localPosition() + Vector3(0, h, 0));
        SortItemList();
        // The top copy has just taken the x of the card below it, so it is bent for its new height
        // now rather than in the next frame.
        Bend(itemBefore.operator->(), kBendAbove / h);
    }
    // The mirror case: the top real card goes to the bottom, and the top copy takes its former
    // place and look.
    for (int pass = 0; pass < -n; ++pass) {
        Transform* moved = itemList[1].operator->();
        CopyItemValues(moved, itemBefore.operator->(), false, false);
        CopyItemValues(itemAfter.operator->(), moved, false, true);
        CopyItemValues(itemList[2].operator->(), itemAfter.operator->(), false, false);
        itemAfter->set_localPosition(moved->localPosition() - Vector3(0, h, 0));
        SortItemList();
        Bend(itemAfter.operator->(), kBendBelow / h);
    }
    // The unrounded position can be stored on every call: moving 0, 30, 60 rounds to 0, 0, 1, so
    // small steps still add up to one pitch.
    lastScrollY = GetScrollViewY();
}

void DialScrollView::ResetItemState() {
    // The two copies are not in items and keep their own scale.
    for (auto& t : items) t->set_localScale(Vector3(0.9f, 0.9f, 0.9f));
    SortItemList();
    const int count = static_cast<int>(itemList.size());
    for (int i = 0; i < count; ++i) {
        for (size_t j = 0; j < itemChildNameList.size(); ++j) {
            // Higher cards lie in front: with 5 cards the top one gets 25 plus the child's base
            // depth, the bottom one 5.
            if (widgets::UIWidget* w = WidgetOf(itemList[static_cast<size_t>(i)]->Find(itemChildNameList[j])))
                w->set_depth(kDepthStep * (count - i) + itemChildDepthList[j]);
        }
    }
}

// Builds on the depths left by ResetItemState, so it must run after it. With 5 cards and middle
// index 2, the steps from top to bottom become 15, 20, 30, 10, 5: the middle card is in front and
// those above it fall off upwards.
void DialScrollView::SetMiddleItemState() {
    for (auto& t : items)
        if (std::fabs(OffsetFromMiddle(t.operator->())) < kMiddleNear) t->set_localScale(Vector3::one);
    const int count = static_cast<int>(itemList.size());
    Transform* middle = GetCurMiddleItem();
    for (size_t j = 0; j < itemChildNameList.size(); ++j) {
        if (widgets::UIWidget* w = WidgetOf(middle->Find(itemChildNameList[j])))
            w->set_depth(itemChildDepthList[j] + kDepthStep * count + kDepthStep);
    }
    for (int k = 0; k < selectItemIndex && k < count; ++k) {
        for (size_t j = 0; j < itemChildNameList.size(); ++j) {
            if (widgets::UIWidget* w = WidgetOf(itemList[static_cast<size_t>(k)]->Find(itemChildNameList[j])))
                w->set_depth(kDepthStep * (k + count - selectItemIndex) + itemChildDepthList[j]);
        }
    }
}

void DialScrollView::OnDragFinished() {
    // A release that still carries momentum, or one during a snap, starts no snap.
    if (scrollView->currentMomentum().magnitude() > kSnapMomentum || autoScroll) return;
    scrollView->set_currentMomentum(Vector3::zero);
    autoScroll = true;
    dTime = 0.0f;
    startY = GetScrollViewY();
    const float h = static_cast<float>(cellHeight);
    // The distance to the nearest whole pitch: with a pitch of 100, standing at 130 gives 100 -
    // 130 = -30, and at 160 gives 200 - 160 = 40.
    offset = h * static_cast<float>(widgets::NGUIMath::RoundAwayFromZero(startY / h)) - startY;
}

// Needs a completed Init. With the effect, this just sets up the snap that Update carries out,
// ending in onScrollFinished; without it the dial jumps at once, and this branch does not invoke
// that callback.
void DialScrollView::ClipItemToMiddle(Transform* item, bool doClipEffect) {
    if (doClipEffect) {
        autoScroll = true;
        dTime = 0.0f;
        startY = GetScrollViewY();
        // An item 200 below the middle card gives +200, so the panel rises by that much.
        offset = GetCurMiddleItem()->localPosition().y - item->localPosition().y;
        return;
    }
    scrollView->MoveRelative(Vector3(0, GetCurMiddleItem()->localPosition().y - item->localPosition().y, 0));
    // Cards are moved round first, as the jump may span several pitches; bending and the resets
    // then work on the final order, and the middle card is styled last.
    ChangeItem();
    BendAll();
    ResetItemState();
    SetMiddleItemState();
}

void DialScrollView::Deserialize(const engine::Properties& p) {
    // A missing key keeps the present value. A null object in the data becomes an empty reference,
    // which Init reports.
    if (p.Has("items")) {
        items.clear();
        for (engine::GameObject* go : p.GetGameObjectArray("items")) items.emplace_back(go != nullptr ? go->transform() : nullptr);
    }
    if (p.Has("itemBefore")) {
        engine::GameObject* go = p.GetGameObject("itemBefore");
        itemBefore = engine::Ref<Transform>(go != nullptr ? go->transform() : nullptr);
    }
    if (p.Has("itemAfter")) {
        engine::GameObject* go = p.GetGameObject("itemAfter");
        itemAfter = engine::Ref<Transform>(go != nullptr ? go->transform() : nullptr);
    }
    cellHeight = p.GetInt("cellHeight", cellHeight);
    selectItemIndex = p.GetInt("selectItemIndex", selectItemIndex);
    clipSpeed = p.GetInt("clipSpeed", clipSpeed);
}

void DialScrollView::OnCloned(const engine::CloneContext& context) {
    // Points the clone at its own cards; unmapped references would let it move those of the
    // source.
    for (auto& t : items) t = context.Map(t);
    itemBefore = context.Map(itemBefore);
    itemAfter = context.Map(itemAfter);
    // Dropped so that the clone does not call the listeners of the dial it was copied from.
    onScrolling = nullptr;
    onScrollFinished = nullptr;
}

}  // namespace game
