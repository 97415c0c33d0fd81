/*
 * Places the attribute lines of a piece of equipment as copies of a line template and colours
 * quality names. The layout function clears or creates the container, then for each text asks the
 * two position helpers for its height and whether it opens a section, and writes it to the
 * matching label. Both helpers depend only on the line index and the header indexes, so those
 * indexes must be counted on the very list that is passed in.
 */
#include "features/equip/EquipPropertyList.h"

#include "platform/engine/Transform.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"

namespace game {

namespace {

// The section steps: each header pushes the lines after it 6 units further down.
constexpr float kLineHeight = 30.0f;
constexpr float kTitleY = 4.0f;

void Show(engine::Transform* line, const char* child, bool shown) {
    if (engine::Transform* t = line->Find(child)) t->gameObject()->SetActive(shown);
}

// Null both when the child is absent and when it carries no label, so callers need one check.
widgets::UILabel* Label(engine::Transform* line, const char* child) {
    engine::Transform* t = line->Find(child);
    return t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
}

}  // namespace

std::optional<engine::Color> EquipQualityColor(int32_t quality) {
    switch (quality) {
        case 1: return engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
        case 2: return engine::Color(0.0f, 0.83f, 0.17f, 1.0f);
        case 3: return engine::Color(0.0f, 0.57f, 0.9f, 1.0f);
        case 4: return engine::Color(0.78f, 0.0f, 1.0f, 1.0f);
        case 5: return engine::Color(0.78f, 0.35f, 0.0f, 1.0f);
        case 6: return engine::Color(0.92f, 0.0f, 0.0f, 1.0f);
        default: return std::nullopt;
    }
}

float EquipPropertyLineY(int32_t i, const EquipListHeaders& h) {
    if (i == 0) return kTitleY;
    // Steps passed: 1 for base lines, then one more at each header and after it.
    int32_t step = 1;
    if (i == h.strengthen) step = 2;
    else if (i > h.strengthen && i < h.refine) step = 3;
    else if (i == h.refine) step = 4;
    else if (i > h.refine && i < h.suit) step = 5;
    else if (i == h.suit) step = 6;
    else if (i > h.suit) step = 7;
    return -kLineHeight * static_cast<float>(i) - 2.0f - 6.0f * static_cast<float>(step - 1);
}

bool EquipPropertyIsHeader(int32_t i, const EquipListHeaders& h) {
    return i == 0 || i == h.strengthen || i == h.refine || i == h.suit;
}

void LayOutEquipPropertyList(engine::Ref<engine::GameObject>& container, engine::GameObject* containerTemplate,
                             widgets::UIScrollView* view, engine::Transform* lineTemplate,
                             const engine::Vector3& containerAt, const std::vector<std::string>& lines,
                             const EquipListHeaders& h) {
    if (lines.empty() || !lineTemplate) return;
    if (container) {
        engine::Transform* t = container->transform();
        // The children are copied out before the detach, because the loop below still needs them
        // once the container no longer lists them.
        std::vector<engine::Transform*> old = t->children();
        t->DetachChildren();
        for (auto it = old.rbegin(); it != old.rend(); ++it) engine::Destroy((*it)->gameObject());
    } else {
        // Only the first layout needs the template and the view; a later one reuses the container
        // and tolerates a null view.
        if (!containerTemplate || !view) return;
        engine::GameObject* copy = engine::Instantiate(containerTemplate, view->transform());
        copy->set_name("UIGrid");
        copy->SetActive(true);
        copy->transform()->set_localPosition(containerAt);
        copy->transform()->set_localScale(engine::Vector3::one);
        container = copy;
    }
    engine::Transform* parent = container->transform();
    for (int32_t i = 0; i < static_cast<int32_t>(lines.size()); ++i) {
        engine::GameObject* copy = engine::Instantiate(lineTemplate->gameObject(), parent);
        copy->set_name(std::to_string(i));
        copy->SetActive(true);
        engine::Transform* line = copy->transform();
        line->set_localScale(engine::Vector3::one);
        line->set_localPosition({0.0f, EquipPropertyLineY(i, h), 0.0f});
        if (auto* drag = copy->GetComponent<widgets::UIDragScrollView>()) drag->scrollView = view;
        const bool header = EquipPropertyIsHeader(i, h);
        if (i != 0) {
            Show(line, "Bg00", header);
            Show(line, "Enhancedlevel", header);
        }
        widgets::UILabel* label = Label(line, header ? "Enhancedlevel" : "PropertyOLabel");
        if (!label) continue;
        label->set_text(lines[i]);
        // This covers every non-header line after the strengthen header, including refine and suit
        // lines; base lines keep the template's effect.
        if (!header && i > h.strengthen && !lines[i].starts_with(kEquipActiveColor))
            label->effectStyle = widgets::UILabel::Effect::None;
    }
    if (view) view->ResetPosition();
}

}  // namespace game
