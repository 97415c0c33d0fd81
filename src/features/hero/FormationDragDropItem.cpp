/*
 * Turns a tap or drag on a formation head into calls on the panel that owns the slots. The release
 * reads the target slot from the hierarchy after the base class has handled the drop, then picks
 * the empty or the full case. Both cases have the panel exchange its slot data before m_Index
 * takes the new number, and SlotDragRelease comes last, so that the flags are redrawn from the
 * final data.
 */
#include "features/hero/FormationDragDropItem.h"

#include <charconv>
#include <optional>
#include <string>

#include "core/Logger.h"
#include "features/hero/FormationUIPanel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "startup/GlobalData.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FormationDragDropItem);

namespace {

// The slot index of a slot object's name ("Slot_3"): the integer after the first "_".
std::optional<int> SlotNumber(const std::string& name) {
    // "Slot_3" gives 3. "Slot_", "Slot_3a" and "My_Slot_3" give nothing, because all the text
    // after the first "_" has to be one number.
    const size_t at = name.find('_');
    if (at == std::string::npos) return std::nullopt;
    int value = 0;
    const char* begin = name.data() + at + 1;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

void FormationDragDropItem::Init(int index, FormationUIPanel* host) {
    m_Index = index;
    m_Host = host;
}

void FormationDragDropItem::OnClick() {
    if (FormationUIPanel* host = m_Host.get()) host->SlotClicked(m_Index);
}

void FormationDragDropItem::OnDragDropStart() {
    widgets::UIDragDropItem::OnDragDropStart();
    if (FormationUIPanel* host = m_Host.get()) host->SlotDragStart(m_Index);
}

void FormationDragDropItem::OnDragDropRelease(engine::GameObject* surface) {
    widgets::UIDragDropItem::OnDragDropRelease(surface);
    engine::Transform* t = transform();
    t->set_localPosition(engine::Vector3(0, 0, 0));
    // Slot objects hold an anchor and the anchor holds the head, so the slot's name is two levels
    // up.
    engine::Transform* anchor = t->parent();
    engine::Transform* slot = anchor ? anchor->parent() : nullptr;
    std::optional<int> target = slot ? SlotNumber(slot->gameObject()->name()) : std::nullopt;
    FormationUIPanel* host = m_Host.get();
    if (!target || *target < 1 || *target >= FormationUIPanel::kSlotCount) {
        // Not a slot the formation knows: the head goes back to its own slot.
        Logger::LogWarning("FormationDragDropItem: \"" + (slot ? slot->gameObject()->name() : std::string()) +
                           "\" is no formation slot; the head returns to slot " + std::to_string(m_Index));
        if (host && host->GetSlots()[static_cast<size_t>(m_Index)]) {
            t->set_parent(host->GetSlots()[static_cast<size_t>(m_Index)].get());
            t->set_localPosition(engine::Vector3(0, 0, 0));
        }
        target = m_Index;
    }
    if (*target != m_Index) {
        // A count of 1 means that only this head is there. The anchors of slots 1 and 2 also hold
        // a flag, so they take the other branch even without a second head.
        if (anchor && anchor->childCount() == 1)
            DropOnEmptySlot(*target);
        else
            DropOnFullSlot(*target);
    }
    if ((host = m_Host.get())) host->SlotDragRelease(m_Index);
}

void FormationDragDropItem::DropOnEmptySlot(int toIndex) {
    if (FormationUIPanel* host = m_Host.get()) host->SwitchSlotData(m_Index, toIndex);
    m_Index = toIndex;
}

void FormationDragDropItem::DropOnFullSlot(int toIndex) {
    engine::Transform* anchor = transform()->parent();
    engine::Transform* other = nullptr;
    if (anchor)
        for (engine::Transform* child : anchor->children()) {
            const std::string& name = child->gameObject()->name();
            // Heads are named after their hero ids and a hero stands in one slot only, so a
            // different name without "flag" is the other head.
            if (name != gameObject()->name() && name.find("flag") == std::string::npos) {
                other = child;
                break;
            }
        }
    FormationUIPanel* host = m_Host.get();
    if (!other || !host) {
        // With only a flag beside this head, the slot counts as empty after all.
        DropOnEmptySlot(toIndex);
        return;
    }
    other->set_parent(host->GetSlots()[static_cast<size_t>(m_Index)].get());
    other->set_localPosition(engine::Vector3(0, 0, 0));
    // Until the last line m_Index still names the slot this head came from. Changing it earlier
    // would send the other head, its index and the panel's exchange to the wrong slot.
    if (auto* item = other->gameObject()->GetComponent<FormationDragDropItem>()) item->m_Index = m_Index;
    host->SwitchSlotData(m_Index, toIndex);
    m_Index = toIndex;
}

void FormationDragDropItem::OnDestroy() {
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    m_Host = nullptr;
}

}  // namespace game
