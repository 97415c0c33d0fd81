#pragma once
// DialScrollView: turns a vertical scroll view of a few cards into an endless dial. Cards bend
// along a curve around the middle slot (57 / cellHeight to the right per unit above it,
// 6 / cellHeight per unit below), the middle card is drawn at full size above the others, a
// drag that ends with little momentum snaps the nearest card into the middle, and cards that
// leave one end reappear at the other, the two copy cards showing the neighbours across the
// wrap.
//
// Sits on the object of the scroll view's panel; the cards are children of that panel, one
// below the other at a pitch of cellHeight. Each card has the children "Background",
// "BackgroundGray", "NameSp", "NameSp_s" (sprites), "NotCreate" and "NotCreateGray".
//
// Prefab properties: "items" (array of references), "itemBefore", "itemAfter" (references),
// "cellHeight" (70), "selectItemIndex", "clipSpeed".
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/widgets/DelegateList.h"

namespace engine {
class Transform;
}
namespace widgets {
class UIPanel;
class UIScrollView;
}  // namespace widgets

namespace game {

class DialScrollView : public engine::Behaviour {
public:
    // The dial's own callback type: no arguments.
    using VoidDelegate = widgets::DelegateList<void()>;

    std::vector<engine::Ref<engine::Transform>> items;
    engine::Ref<engine::Transform> itemBefore;
    engine::Ref<engine::Transform> itemAfter;
    int32_t cellHeight = 70;
    int32_t selectItemIndex = 0;
    int32_t clipSpeed = 0;  // must be positive: a snap takes 1 / clipSpeed seconds
    VoidDelegate onScrolling;
    VoidDelegate onScrollFinished;
    engine::Ref<widgets::UIPanel> uiPanel;
    bool autoScroll = false;
    engine::Ref<widgets::UIScrollView> scrollView;
    std::vector<engine::Vector3> itemsStartPos;
    float startY = 0.0f;
    float offset = 0.0f;
    float dTime = 0.0f;
    float lastScrollY = 0.0f;
    std::vector<engine::Ref<engine::Transform>> itemList;
    std::vector<std::string> itemChildNameList;
    std::vector<int32_t> itemChildDepthList;

    void Init();
    void ClipItemToMiddle(engine::Transform* item, bool doClipEffect);
    engine::Transform* GetCurMiddleItem() const;
    void ResetItemBA();

    float GetScrollViewY() const;
    static int SortTraByPosY(engine::Transform* tra1, engine::Transform* tra2);
    void CopyItemValues(engine::Transform* fromItem, engine::Transform* toItem, bool notCopyPos, bool onlyCopyPos);
    void ChangeItem();
    void ResetItemState();
    void SetMiddleItemState();
    void OnDragFinished();

    void Update() override;
    void Deserialize(const engine::Properties& properties) override;
    void OnCloned(const engine::CloneContext& context) override;

private:
    void SortItemList();
    // d: the card's distance above the middle slot (panel moves included).
    float OffsetFromMiddle(engine::Transform* card) const;
    void Bend(engine::Transform* card, float k);
    // Bends every card; true when none sits within 0.1 of the middle slot.
    bool BendAll();
};

}  // namespace game
