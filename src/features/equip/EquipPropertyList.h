#pragma once
// The laid-out list of equipment attribute lines shared by the equipment detail pop-up and the
// forge's info panel: a container copied from a template under the list's scroll view, one copy
// of the line template per text, placed by the section it belongs to. A list has four
// sections opened by header lines: base attributes (header at 0), strengthen (header at
// `strengthen`), refine (header at `refine`) and suit (header at `suit`; the line count when
// the piece has no suit). Also the equipment quality colours of every equipment screen.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace widgets {
class UIScrollView;
}

namespace game {

struct EquipListHeaders {
    int32_t strengthen = 0;
    int32_t refine = 0;
    int32_t suit = 0;
};

// The name colour of an equipment quality (1 white to 6 red); none for any other quality.
std::optional<engine::Color> EquipQualityColor(int32_t quality);

// The local y of line i and whether it is a header line (its "Bg00" and "Enhancedlevel" shown,
// its text on "Enhancedlevel"); line 0 is the list's title: its text goes to "Enhancedlevel"
// and its children stay as the template has them.
float EquipPropertyLineY(int32_t i, const EquipListHeaders& headers);
bool EquipPropertyIsHeader(int32_t i, const EquipListHeaders& headers);

// The colour code that marks an active special attribute: other special lines lose the
// template's outline or shadow.
inline constexpr const char* kEquipActiveColor = "[00f6ff]";

// Lays out `lines` (nothing changes for an empty list). The container (created on first use
// from `containerTemplate` under `view`'s object, named "UIGrid", at `containerAt`) loses its
// old lines first, last one first; each line is a copy of `lineTemplate` named by its index,
// its drag bound to `view`; the view then returns to its start.
void LayOutEquipPropertyList(engine::Ref<engine::GameObject>& container, engine::GameObject* containerTemplate,
                             widgets::UIScrollView* view, engine::Transform* lineTemplate,
                             const engine::Vector3& containerAt, const std::vector<std::string>& lines,
                             const EquipListHeaders& headers);

}  // namespace game
