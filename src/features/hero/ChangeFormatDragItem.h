#pragma once
// ChangeFormatDragItem: a hero card that can be dragged onto another card of its kind to
// exchange their hero heads, level and name texts and hero ids. The card stays where it is
// while dragged: its head and two labels follow the finger and come back on release, drawn 10
// deeper meanwhile (every widget under the head, inactive ones included). It knows no screen.
//
// Layout: "head" (reference: the holder of the hero head, its first child), children "Level"
// and "Name" with labels.
#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/widgets/UIDragDropItem.h"

namespace widgets {
class UILabel;
}

namespace game {

class ChangeFormatDragItem : public widgets::UIDragDropItem {
public:
    static constexpr int kDragDepth = 10;

    void Start() override;
    // Drops the head (destroyed), the hero id and both texts.
    void Reset();
    void SetHeroId(int64_t id) { heroId = id; }
    int64_t GetHeroId() const { return heroId; }

    // The toolkit's calls, public so that a test can run them.
    void OnDragDropStart() override;
    void OnDragDropMove(const engine::Vector2& delta) override;
    void OnDragDropRelease(engine::GameObject* surface) override;

    void Deserialize(const engine::Properties& properties) override;
    void OnCloned(const engine::CloneContext& context) override;

    engine::Ref<engine::Transform> head;
    engine::Ref<widgets::UILabel> lvLabel;
    engine::Ref<widgets::UILabel> nameLabel;
    engine::Vector3 lvLabelInitPos;
    engine::Vector3 nameLabelInitPos;
    int64_t heroId = 0;

private:
    void RaiseDepths(int by);
};

}  // namespace game
