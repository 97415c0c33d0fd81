/*
 * Turns an equipment table row and the piece's property record into 25 value pairs and writes them
 * into the labels of a detail view. BuildPairs makes the pairs, FindRowLabels finds the labels,
 * and SetAttriLabel writes one pair into one label, showing or hiding the row around it. The three
 * share nothing but the row index, so their orders have to agree. SetEquipStone handles the gem
 * block and ends with the layout pass, so it belongs after the rows have been filled.
 */
#include "ui/EquipAttributeRows.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "tables/XmlFile.h"

namespace game::equipattri {

// The array index ties a name to the entry at the same place in BuildPairs: index 6 is "7Crit"
// here and the Crit pair there. Inserting or moving a name means doing the same in BuildPairs and
// adjusting kRowCount. The strings are also path segments for FindRowLabels, so they must match
// the object names exactly.
const std::array<const char*, kRowCount> kRowNames = {
    "1Force",           "2Intelligence",   "3Troops",  "4Hp",           "5Attack",
    "6MagicAttack",     "7Crit",           "8CritAvo", "9SkillCrit",    "10SkillCritAvo",
    "11IgnorAttackAvo", "12IgnorMagicAvo", "13Miss",   "14Hit",         "15MoveSpeed",
    "16CutCD",          "17HpBack",        "18CureUp", "19AttackSpeed", "20AttackDef",
    "21MagicDef",       "22AttackRange",   "23Radius", "24LookRange",   "25BulletSpeed",
};

namespace {

constexpr const char* kGrid = "Info/Attri/Grid";
constexpr const char* kGemBlock = "Info/Attri/Grid/GemInfo";
const engine::Vector3 kGemBlockPos{0, -30, 0};

// The addition: what the property adds above the table value, never a negative. Guards the
// all-zero property record HeroData::GetEquipBasePropertyRe answers: taken as base - table it
// would show every row as its own value followed by that value negated.
Pair Ints(int32_t table, int32_t base) {
    Pair p;
    p.ints[0] = table;
    // Subtracting in 64 bits keeps extreme inputs from overflowing before the clamp. Table 100
    // with base 130 gives {100, 30}, table 100 with base 0 gives {100, 0}, and a gain of
    // 4,000,000,000 is cut to INT32_MAX.
    const int64_t gain = static_cast<int64_t>(base) - table;
    p.ints[1] = gain > 0 ? static_cast<int32_t>(gain > INT32_MAX ? INT32_MAX : gain) : 0;
    return p;
}

Pair Floats(float table, float base) {
    Pair p;
    // This flag makes SetAttriLabel read floats instead of ints, which stay at zero here. Table
    // 0.25 with base 0.5 gives {0.25, 0.25}, shown as 25% twice.
    p.percent = true;
    p.floats[0] = table;
    const float gain = base - table;
    p.floats[1] = gain > 0 ? gain : 0.0f;
    return p;
}

int32_t Abs(int32_t v) {
    // std::abs(INT32_MIN) has no int32_t result and is undefined behaviour, so that one value maps
    // to INT32_MAX.
    return v == INT32_MIN ? INT32_MAX : std::abs(v);
}

std::string IntText(int32_t v) {
    return std::to_string(v);
}

std::string PercentText(float v) {
    return FormatFloat(v * 100.0f) + "%";
}

// Shared body of the integer and the percent overload; the text argument is the formatter for one
// value. The label's parent is taken to be the row object, which holds for labels found by
// FindRowLabels because their path ends in the row name and "Value".
template <class T, class F>
void Fill(widgets::UILabel* label, const T (&values)[2], F text) {
    if (!label) return;
    label->set_text("");
    engine::Transform* row = label->transform()->parent();
    // The table value alone decides whether the row is visible: {0, 12} hides it although there is
    // an addition, while {12, 0} shows the first text without a second one.
    if (values[0] == 0) {
        if (row) row->gameObject()->SetActive(false);
        return;
    }
    const XmlFile& tables = XmlFile::Instance();
    std::string shown = tables.GetText("string_7", {text(values[0])});
    if (row) row->gameObject()->SetActive(true);
    if (values[1] != 0) shown += tables.GetText("string_14", {text(values[1])});
    label->set_text(shown);
}

}  // namespace

std::array<Pair, kRowCount> BuildPairs(const EquipInfo& r, const HeroPropertyRe* base) {
    // A null base is read through a default-constructed record, so the list below needs no null
    // checks. It is static because the reference must outlive the conditional expression.
    static const HeroPropertyRe kNone;
    const HeroPropertyRe& b = base ? *base : kNone;
    // One entry per name in kRowNames, in the same order. The choice of Ints or Floats also fixes
    // whether the row shows a plain number or a percentage. Radius and LookRange drop their sign
    // on both sides before the comparison, so a table value of -3 with a base of 5 gives {3, 2}.
    return {
        Ints(r.Force, b.getForce()),
        Ints(r.Intelligence, b.getWit()),
        Ints(r.Troops, b.getTroops()),
        Ints(r.Hp, b.getHp()),
        Ints(r.Attack, b.getAttack()),
        Ints(r.MagicAttack, b.getMagicAttack()),
        Floats(r.Crit, b.getCrit()),
        Floats(r.CritAvo, b.getCritAvo()),
        Floats(r.SkillCrit, std::trunc(b.getSkillCrit())),
        Floats(r.SkillCritAvo, b.getSkillCritAvo()),
        Ints(r.IgnorAttackAvo, b.getIgnorAttackAvo()),
        Ints(r.IgnorMagicAvo, b.getIgnorMagicAvo()),
        Floats(r.Miss, std::trunc(b.getMiss())),
        Floats(r.Hit, std::trunc(b.getHit())),
        Floats(r.Speed, b.getMoveSpeed()),
        Floats(r.CutCD, b.getCutCD()),
        Floats(r.HpBack, b.getHpBack()),
        Floats(r.CureUp, b.getCureUp()),
        Floats(r.AttackSpeed, b.getAttackSpeed()),
        Ints(r.AttackDef, b.getAttackDef()),
        Ints(r.MagicDef, b.getMagicDef()),
        Ints(r.AttackRange, b.getAttackRange()),
        Ints(Abs(r.Radius), Abs(b.getRadius())),
        Ints(Abs(r.LookRange), Abs(b.getLookRange())),
        Ints(r.BulletSpeed, b.getBulletSpeed()),
    };
}

void SetAttriLabel(widgets::UILabel* label, const int32_t (&values)[2]) {
    Fill(label, values, IntText);
}

void SetAttriLabel(widgets::UILabel* label, const float (&values)[2]) {
    Fill(label, values, PercentText);
}

void SetAttriLabel(widgets::UILabel* label, const Pair& pair) {
    if (pair.percent)
        SetAttriLabel(label, pair.floats);
    else
        SetAttriLabel(label, pair.ints);
}

std::array<widgets::UILabel*, kRowCount> FindRowLabels(engine::Transform* detailRoot) {
    // Value-initialised to null, and a null label is accepted by SetAttriLabel, so a layout
    // lacking some rows can still be filled.
    std::array<widgets::UILabel*, kRowCount> labels{};
    for (int i = 0; i < kRowCount; ++i) {
        engine::Transform* t =
            detailRoot
                ? detailRoot->Find(std::string(kGrid) + "/" + kRowNames[static_cast<size_t>(i)] + "/Value")
                : nullptr;
        labels[static_cast<size_t>(i)] = t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
    }
    return labels;
}

void SetEquipStone(engine::Transform* detailRoot, const EquipInfoRe& info) {
    if (!detailRoot) return;
    engine::Transform* grid = detailRoot->Find(kGrid);
    engine::Transform* gems = detailRoot->Find(kGemBlock);
    const auto& stones = info.getStoneList();
    if (gems && !stones.empty()) {
        gems->gameObject()->SetActive(true);
        gems->set_localPosition(kGemBlockPos);
        // Start from an all-hidden block, so that gems of the piece shown before do not linger. A
        // row comes back at the end of the loop body, once its stone has passed each lookup.
        for (engine::Transform* child : gems->children()) child->gameObject()->SetActive(false);
        const XmlFile& tables = XmlFile::Instance();
        for (const auto& stone : stones) {
            if (!stone) continue;
            const PropInfo* prop = tables.GetPropInfo(stone->getStoneNo());
            if (!prop) continue;
            const PropAttributeInfo* attr = tables.GetPropAttributeInfo(prop->useParam);
            if (!attr) continue;
            // Gem rows are named by number: a prop with subType 3 fills the child called "3". A
            // sub type without such a child is skipped.
            engine::Transform* row = gems->Find(std::to_string(static_cast<int32_t>(prop->subType)));
            if (!row) continue;
            if (engine::Transform* v = row->Find("Value"))
                if (auto* label = v->gameObject()->GetComponent<widgets::UILabel>())
                    label->set_text(tables.GetText("string_14", {std::to_string(attr->num)}));
            if (engine::Transform* s = row->Find("Sprite"))
                if (auto* sprite = s->gameObject()->GetComponent<widgets::UISprite>())
                    sprite->set_spriteName(prop->icon);
            row->gameObject()->SetActive(true);
        }
    } else if (gems) {
        gems->gameObject()->SetActive(false);
    }
    // Layout waits until the gem block has been switched on or off, and callers have already set
    // the visibility of the attribute rows by then.
    if (grid) {
        if (auto* g = grid->gameObject()->GetComponent<widgets::UIGrid>()) {
            g->Reposition();
            g->set_repositionNow(true);
        }
    }
    if (gems)
        if (auto* g = gems->gameObject()->GetComponent<widgets::UIGrid>()) g->Reposition();
    // The scroll view sits two levels above the grid: from "Info/Attri/Grid" over "Attri" to
    // "Info". It is rewound for the new content and then switched on, with or without gems.
    engine::Transform* view = grid && grid->parent() ? grid->parent()->parent() : nullptr;
    if (view) {
        if (auto* scroll = view->gameObject()->GetComponent<widgets::UIScrollView>()) scroll->ResetPosition();
        view->gameObject()->SetActive(true);
    }
}

}  // namespace game::equipattri
