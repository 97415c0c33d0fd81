/*
 * Shows a short banner for a road area and takes it away by itself. Init sets the text, starts
 * both widgets transparent and schedules the two later steps, StartDisappear and AutoClose, as
 * delayed calls.
 */
#include "features/worldmap/WorldMapEnterAreaPanel.h"

#include <string>

#include "core/Logger.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WorldMapEnterAreaPanel);

namespace {

constexpr float kFadeSeconds = 0.4f;
// White with zero alpha: tweening between this and white changes the opacity alone, not the tint.
const engine::Color kClear{1, 1, 1, 0};

template <class W>
W* Widget(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<W>() : nullptr;
}

}  // namespace

void WorldMapEnterAreaPanel::Init(int32_t newPathNo) {
    auto* tipsLabel = Widget<widgets::UILabel>(transform(), "Top/Label");
    auto* bgSprite = Widget<widgets::UISprite>(transform(), "Top/UISprite");
    const WorldMapRoadInfo* row = XmlFile::Instance().GetWorldMapRoadInfo(newPathNo);
    if (!row) Logger::LogWarning("WorldMapEnterAreaPanel: no Road row " + std::to_string(newPathNo));
    if (tipsLabel) tipsLabel->set_text(row ? XmlFile::Instance().GetText("worldmap_area_" + std::to_string(row->type)) : "");
    for (widgets::UIWidget* w : {static_cast<widgets::UIWidget*>(tipsLabel), static_cast<widgets::UIWidget*>(bgSprite)}) {
        if (!w) continue;
        w->set_color(kClear);
        widgets::TweenColor::Begin(w->gameObject(), kFadeSeconds, engine::Color::white);
    }
    // Init may run again on an open banner; calls left from the earlier run would fade or close
    // the new one too soon.
    CancelInvoke();
    // The fade out starts at 1.4 s and takes 0.4 s, so it ends at 1.8 s, just when the panel
    // closes.
    Invoke(&WorldMapEnterAreaPanel::StartDisappear, 1.4f);
    Invoke(&WorldMapEnterAreaPanel::AutoClose, 1.8f);
}

void WorldMapEnterAreaPanel::StartDisappear() {
    for (const char* path : {"Top/Label", "Top/UISprite"})
        if (engine::Transform* t = transform()->Find(path)) widgets::TweenColor::Begin(t->gameObject(), kFadeSeconds, kClear);
}

void WorldMapEnterAreaPanel::AutoClose() {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

}  // namespace game
