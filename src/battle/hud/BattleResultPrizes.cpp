/*
 * Builds the prize cells of the result panels from a template clone and a common item widget.
 * BuildCell takes one of two paths: special prizes get an empty widget that is then given its own
 * frame, icon and count, while table items are parsed to a number and built from it. On the second
 * path an equipment prize also updates the shared better-equipment flag. Both paths end in
 * colouring and showing the name.
 */
#include "battle/hud/BattleResultPrizes.h"

#include <unordered_set>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "model/AdvancedEquipTipData.h"
#include "model/CommonUtilsEquipRules.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "net/records/PveFightRecords.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"

namespace game::resultprizes {

namespace {

constexpr const char* kCellName = "OnlyDisplayItem";

widgets::UILabel* NameLabel(engine::GameObject* cell) {
    engine::Transform* t = cell->transform()->Find("Name");
    return t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
}

CommonItemShow* NewWidget(engine::Transform* holder, int32_t itemNo, int32_t count) {
    CommonItemShow* item = CommonItemShow::Create(holder, 1, itemNo, count, CommonItemShow::VoidDelegate(), 0, -1,
                                                  false, nullptr);
    if (!item) return nullptr;
    item->gameObject()->set_name(kCellName);
    item->SetDefaultOnClickEvent();
    return item;
}

// The special item's sprite in the special-item atlas; a name the atlas lacks shows no icon,
// logged once per name.
void ShowSpecialIcon(CommonItemShow* item, const BattlePrize& prize) {
    if (!item->icon) return;
    const std::string sprite = prize.getItemType() == 7 ? "SpecialItem_baozi" : "SpecialItem_" + prize.getNo();
    std::shared_ptr<widgets::UIAtlas> atlas = CommonUtilsDisplay::GetItemIconAtlasByNo("SpecialItem_");
    item->icon->gameObject()->SetActive(true);
    item->icon->set_atlas(atlas);
    if (atlas && !atlas->GetSprite(sprite)) {
        static std::unordered_set<std::string> logged;
        if (logged.insert(sprite).second) Logger::LogError("special item sprite " + sprite + " is not in its atlas");
    }
    item->icon->set_spriteName(sprite);
    item->icon->MakePixelPerfect();
}

}  // namespace

// Types 3 to 6 fall through to the table path, as does 2 if a caller passes it to BuildCell, so
// their `no` has to be an integer.
bool IsSpecial(uint8_t t) { return t == 1 || (t >= 7 && t <= 13); }

int32_t FirstExp(const std::vector<std::shared_ptr<BattlePrize>>& prizes) {
    // Null entries are skipped and later experience prizes are not added up: a list with 50 and
    // then 30 gives 50.
    for (const auto& p : prizes)
        if (p && p->getItemType() == kExpType) return p->getNum();
    return 0;
}

engine::GameObject* BuildCell(widgets::UIGrid* grid, engine::GameObject* cell, const BattlePrize& prize,
                              EquipFlag flag) {
    if (!grid || !cell) return nullptr;
    engine::GameObject* clone = engine::Instantiate(cell, grid->transform());
    clone->SetActive(false);
    // The clone is already a child here, so the count less one is its own slot: with a cell width
    // of 100, the third child stands at x = 200. Other objects under the grid take up slots as
    // well.
    const int slot = grid->transform()->childCount() - 1;
    clone->transform()->set_localPosition({grid->cellWidth * static_cast<float>(slot), 0, 0});
    clone->transform()->set_localScale(engine::Vector3::one);
    engine::Transform* holder = clone->transform()->Find("Bg");
    widgets::UILabel* name = NameLabel(clone);
    int32_t colour = 1;
    if (IsSpecial(prize.getItemType())) {
        // Item 0 with count 0 serves as a shell, because a special prize's `no` is a text key and
        // not a number. Frame, icon and count are filled in afterwards.
        CommonItemShow* item = holder ? NewWidget(holder, 0, 0) : nullptr;
        if (item) {
            if (item->bg) item->bg->set_spriteName("gridBg_1");
            ShowSpecialIcon(item, prize);
            item->SetCount(prize.getNum(), false);
        }
        if (name) name->set_text(XmlFile::Instance().GetText(prize.getNo()));
    } else {
        const std::optional<int32_t> number = ParseInt32(prize.getNo());
        if (!number) {
            Logger::LogError("prize item \"" + prize.getNo() + "\" is no item number: its cell stays empty");
            // The clone is still returned and keeps its slot; its name label stays as the template
            // has it.
            return clone;
        }
        if (CommonUtils::IsEquip(*number)) {
            const bool better = CommonUtilsEquipRules::CompareEquipVsHeroEquiped(*number);
            // For a better item followed by a worse one, LastDecides ends at false, while
            // SetWhenBetter keeps the true of the first.
            if (flag == EquipFlag::LastDecides)
                AdvancedEquipTipData::set_BRSuccessEquipFlag(better);
            else if (better && !AdvancedEquipTipData::get_BRSuccessEquipFlag())
                AdvancedEquipTipData::set_BRSuccessEquipFlag(true);
        }
        CommonItemShow* item = holder ? NewWidget(holder, *number, prize.getNum()) : nullptr;
        if (name) name->set_text(CommonUtilsDisplay::GetItemNameByNo(*number));
        // The frame's sprite ends in the item's grade digit.
        if (engine::Transform* frameHolder = holder && holder->childCount() > 0 ? holder->GetChild(0) : nullptr)
            if (engine::Transform* frame = frameHolder->Find("Bg"))
                if (auto* sprite = frame->gameObject()->GetComponent<widgets::UISprite>()) {
                    const std::string& s = sprite->spriteName();
                    // A sprite name ending in "4" gives colour 4; any other ending than 1 to 5
                    // leaves colour 1, which special prizes use too. The frame exists only once
                    // NewWidget has filled the holder, so this has to follow it.
                    if (!s.empty() && s.back() >= '1' && s.back() <= '5') colour = s.back() - '0';
                }
        (void)item;
    }
    if (name) {
        CommonUtilsDisplay::ApplyFontStyleByItemColor(colour, name, true);
        name->gameObject()->SetActive(true);
    }
    return clone;
}

}  // namespace game::resultprizes
