#pragma once
// FormationDragDropItem: the drag item on a slot head (slots 1 to 4) of the formation panel
// ("FormationUIPanel"). A tap takes the hero out of the formation; a drag moves the head onto
// another slot's anchor (the drop containers), empty or holding a head (which then moves to
// this head's slot), and the panel exchanges the two slots' data. A release elsewhere, onto
// slot 0 or onto an object whose slot name has no number after "_" returns the head.
#include <cstdint>

#include "platform/widgets/UIDragDropItem.h"

namespace game {

class FormationUIPanel;

class FormationDragDropItem : public widgets::UIDragDropItem {
public:
    void Init(int index, FormationUIPanel* host);

    void OnClick() override;
    // The toolkit's calls, public so that a test can run a release onto a given surface.
    void OnDragDropStart() override;
    void OnDragDropRelease(engine::GameObject* surface) override;

    void DropOnEmptySlot(int toIndex);
    void DropOnFullSlot(int toIndex);

    void OnDestroy() override;

    int32_t m_Index = 0;
    engine::Ref<FormationUIPanel> m_Host;
};

}  // namespace game
