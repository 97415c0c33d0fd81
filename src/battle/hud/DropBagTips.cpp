/*
 * Hands out pooled name tags for drop bags and places them on the HUD plane. The constructor
 * stores the plane size and prepares the pool; ShowTips then spawns a tag, moves it over its bag
 * and fills the label according to the item's kind. A tag whose item row is missing goes straight
 * back to the pool. The others stay out until CloseTips returns them, so each tag shown needs its
 * closing call.
 */
#include "battle/hud/DropBagTips.h"

#include <charconv>
#include <optional>
#include <string>

#include "battle/hud/FightPanel.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/kits/SpawnPool.h"
#include "platform/widgets/UILabel.h"
#include "net/records/PveFightRecords.h"
#include "tables/EquipRows.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"

namespace game {

// Shared by all instances: the object constructed last sets the plane size. Until one exists both
// are 0, and with a main camera and a valid screen size each point then maps to (0, 0).
float DropBagTips::rectWidth = 0;
float DropBagTips::rectHeight = 0;

namespace {

constexpr float kTagRise = 2.0f;  // the tag floats this far above the bag

std::optional<int32_t> ItemNumber(const std::string& text) {
    int32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text has to be a number: "12" gives 12, while "12a", " 12" and a value beyond 32
    // bits give nothing.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace

DropBagTips::DropBagTips(engine::Transform* tran, float width, float height) : mDropBagTran(tran) {
    rectWidth = width;
    rectHeight = height;
    if (!tran) return;
    mDescTran = tran->Find("Desc");
    // Without the "Desc" template the pool stays null, and ShowTips then returns null for every
    // bag.
    if (mDescTran) pool = FightPanel::CreatePool(mDescTran.get(), "DropBagTips", kPreload);
}

engine::Color DropBagTips::GetPropColor(int32_t color) {
    constexpr float k = 1.0f / 255.0f;
    switch (color) {
        case 1: return {1, 1, 1, 1};
        case 2: return {59 * k, 218 * k, 29 * k, 1};
        case 3: return {28 * k, 59 * k, 210 * k, 1};
        case 4: return {209 * k, 28 * k, 210 * k, 1};
        case 5: return {223 * k, 209 * k, 48 * k, 1};
        default: return {0, 0, 0, 0};
    }
}

engine::Color DropBagTips::SilverColor() {
    constexpr float k = 1.0f / 255.0f;
    return {225 * k, 233 * k, 149 * k, 1};
}

engine::Vector3 DropBagTips::WorldToScreenPoint(const engine::Vector3& vec) {
    engine::Camera* cam = engine::Camera::main();
    if (cam == nullptr) return vec;
    const engine::Vector3 s = cam->WorldToScreenPoint(vec);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    if (w <= 0 || h <= 0) return vec;
    // Pixels are scaled to the plane and shifted so that its middle is the origin. On a 1920 x
    // 1080 screen with a 1280 x 720 plane, pixel (960, 540) becomes (0, 0) and (1920, 1080)
    // becomes (640, 360).
    return {rectWidth * s.x / w - rectWidth / 2, rectHeight * s.y / h - rectHeight / 2, 0};
}

engine::Transform* DropBagTips::ShowTips(const DropInfo& di, engine::Transform* dropBag) {
    if (!mDescTran || !pool) return nullptr;
    engine::Transform* inst = pool->Spawn(mDescTran.get());
    if (!inst) return nullptr;
    // A pooled tag can come back from earlier use, so its scale is set anew on each spawn.
    inst->set_localScale(engine::Vector3::one);
    // Without a bag the tag is returned as spawned, neither placed nor labelled; the caller still
    // has to close it.
    if (!dropBag) return inst;
    inst->set_localPosition(WorldToScreenPoint(dropBag->position() + engine::Vector3(0, kTagRise, 0)));
    inst->gameObject()->SetActive(true);
    engine::Transform* l = inst->Find("Label");
    widgets::UILabel* label = l ? l->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
    const std::string& no = di.getItemNo();
    if (no == "exp") return inst;
    auto fill = [&](const std::string& text, const engine::Color& c) {
        if (!label) return;
        label->set_text(text);
        label->set_color(c);
    };
    if (no == "money") {
        fill(std::to_string(di.getItemNum()) + XmlFile::Instance().GetFixedText("Fight_8"), SilverColor());
        return inst;
    }
    const auto number = ItemNumber(no);
    const XmlFile& t = XmlFile::Instance();
    // A text that is no number ends here too, since its row stays null in each of the three table
    // cases.
    auto missing = [&](const char* text) -> engine::Transform* {
        Logger::LogError(std::string(text) + " " + no);
        // Given back rather than destroyed: a destroyed instance would stay counted as spawned
        // in its pool, and the pool would hand out a dead object later.
        pool->Despawn(inst);
        return nullptr;
    };
    switch (di.getItemType()) {
        case 1: {
            const PropInfo* row = number ? t.GetPropInfo(*number) : nullptr;
            if (!row) return missing("道具未找到...");
            fill(row->name, GetPropColor(row->color));
            break;
        }
        case 2: {
            const EquipInfo* row = number ? t.GetEquipInfo(*number) : nullptr;
            if (!row) return missing("装备未找到...");
            fill(CommonUtilsDisplay::GetEquipName(row->No, -1), GetPropColor(row->Quality));
            break;
        }
        case 3: {
            const MagicInfo* row = number ? t.GetMagicInfo(*number) : nullptr;
            if (!row) return missing("神兵未找到...");
            fill(row->name, GetPropColor(row->color));
            break;
        }
        default: break;
    }
    return inst;
}

void DropBagTips::CloseTips(engine::Transform* desc) {
    if (!desc) return;
    // Destroying is the fallback for a tag that the pool does not take back, so that it does not
    // stay on the HUD.
    if (!pool || !pool->Despawn(desc)) engine::Destroy(desc->gameObject());
}

}  // namespace game
