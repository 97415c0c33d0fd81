/*
 * Builds and draws grid cells for bag records. Cell wraps a record in a std::any, Pad appends
 * empty cells with Id 0, Filled counts the others, and PropOf takes the record back out.
 * DrawPropCell looks up the table row by the cell's No and paints through row objects found by
 * index. No state is kept between calls except the fixed timer key, and absent objects or
 * components are skipped.
 */
#include "features/hero/BagTabKit.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "features/hero/HerosProp.h"
#include "model/BagItemData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/ResourcesManager.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/UIGridItem.h"

namespace game::bagtab {

namespace {

// The one prop number whose hero stone is drawn with the head's "Stone" child hidden.
constexpr int32_t kHeroStoneWithoutMark = 38000000;

template <class T>
T* RowWidget(const UIGridItem& item, size_t index) {
    engine::GameObject* go = RowObject(item, index);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

engine::GameObject* RowObject(const UIGridItem& item, size_t index) {
    // A cell with fewer row objects gives null here, which Show and RowWidget both accept, so a
    // caller need not know how many a cell has. The cell keeps ownership.
    return index < item.mScripts.size() ? item.mScripts[index].get() : nullptr;
}

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Written into one buffer: the counter is redrawn after every use.
std::string Counter(int32_t used, int32_t capacity) {
    constexpr std::string_view kUsedColour = "[ca3601]", kRestColour = "[692c00] / ";
    // The longest int32_t text, "-2147483648", has 11 characters, so 12 are enough and to_chars
    // cannot run out of room. It writes no terminator, hence the sizes kept beside the buffers.
    char a[12], b[12];
    const size_t aSize = static_cast<size_t>(std::to_chars(a, a + sizeof a, used).ptr - a);
    const size_t bSize = static_cast<size_t>(std::to_chars(b, b + sizeof b, capacity).ptr - b);
    std::string text;
    text.reserve(kUsedColour.size() + kRestColour.size() + sizeof a + sizeof b);
    text.append(kUsedColour).append(a, aSize).append(kRestColour).append(b, bSize);
    return text;
}

const std::string& ClickTimerKey() {
    static const std::string key(HerosProp::kClickTimer);
    return key;
}

std::shared_ptr<BagItemInfo> Cell(int32_t id, int32_t no, std::any obj) {
    auto cell = std::make_shared<BagItemInfo>();
    cell->Id = id;
    cell->No = no;
    cell->Obj = std::move(obj);
    return cell;
}

void Pad(std::vector<std::shared_ptr<BagItemInfo>>& cells, int32_t sum, int32_t perLine, int32_t capacity) {
    int32_t empties = 0;
    // With capacity 50, 47 filled cells get 3 empties. With 53 filled and 4 per line, 3 cells
    // stand past the capacity, so 1 empty completes that row; exactly 50 gets none. The perLine
    // test also keeps the remainder from dividing by zero.
    if (sum < capacity) {
        empties = capacity - sum;
    } else if (perLine > 0) {
        const int32_t d = (sum - capacity) % perLine;
        empties = d == 0 ? 0 : perLine - d;
    }
    for (int32_t i = 0; i < empties; ++i) cells.push_back(Cell(0, 0, std::any()));
}

int32_t Filled(const std::vector<std::shared_ptr<BagItemInfo>>& cells) {
    return static_cast<int32_t>(std::count_if(cells.begin(), cells.end(), [](const auto& c) { return c && c->Id != 0; }));
}

void SetButton(engine::GameObject* button, bool value) {
    if (!button) return;
    if (auto* b = button->GetComponent<widgets::UIButton>()) b->set_isEnabled(value);
    if (engine::Transform* t = button->transform()->Find("Sprite/Label")) t->gameObject()->SetActive(value);
    if (engine::Transform* t = button->transform()->Find("Sprite/GrayLabel")) t->gameObject()->SetActive(!value);
}

std::shared_ptr<BagItemRe> PropOf(const BagItemInfo& cell) {
    // The pointer form of any_cast gives null for an empty or differently typed Obj, where the
    // reference form would throw. The type must match exactly: a record stored as another pointer
    // type is not found.
    const auto* prop = std::any_cast<std::shared_ptr<BagItemRe>>(&cell.Obj);
    return prop ? *prop : nullptr;
}

const PropInfo* DrawPropCell(const UIGridItem& item, const BagItemInfo& cell) {
    auto* background = RowWidget<widgets::UISprite>(item, kBackground);
    auto* icon = RowWidget<widgets::UISprite>(item, kIcon);
    auto* count = RowWidget<widgets::UILabel>(item, kCount);
    const auto prop = PropOf(cell);
    Show(RowObject(item, kCount), true);
    if (count && prop) count->set_text(std::to_string(prop->getItemNum()));
    const PropInfo* row = XmlFile::Instance().GetPropInfo(cell.No);
    if (!row) {
        Logger::LogError("Prop_" + std::to_string(cell.No) + " is not exsit");
        return nullptr;
    }
    if (row->type == PropInfo::PropType::HeroStone) {
        Show(RowObject(item, kIcon), false);
        engine::GameObject* head = RowObject(item, kHeroHead);
        Show(head, true);
        if (head) {
            if (engine::Transform* stone = head->transform()->Find("Stone"))
                stone->gameObject()->SetActive(cell.No != kHeroStoneWithoutMark);
            if (engine::Transform* t = head->transform()->Find("Texture"))
                if (auto* texture = t->gameObject()->GetComponent<widgets::UITexture>()) {
                    // A picture that the resources manager can give is set directly; otherwise the
                    // widget receives the icon's name instead.
                    if (auto picture = ResourcesManager::get_Instance().GetHeroHeadTexture(row->icon))
                        texture->set_mainTexture(std::shared_ptr<engine::Texture>(picture));
                    else
                        texture->set_mainTexture(row->icon);
                }
        }
        if (background) background->set_spriteName("gridBg_" + std::to_string(row->color));
        return row;
    }
    if (icon) {
        icon->set_atlas(CommonUtilsDisplay::GetItemIconAtlasByNo(row->icon));
        icon->set_spriteName(row->icon);
    }
    if (background) {
        // Chips of colour 1 use the plain "grid_bg"; a chip of colour 3 gets "sbBg_3", while
        // another prop of colour 3 gets "gridBg_3".
        if (row->type == PropInfo::PropType::Chip)
            background->set_spriteName(row->color == 1 ? std::string("grid_bg") : "sbBg_" + std::to_string(row->color));
        else
            background->set_spriteName("gridBg_" + std::to_string(row->color));
    }
    return row;
}

}  // namespace game::bagtab
