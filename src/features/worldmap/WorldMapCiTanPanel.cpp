/*
 * Runs a timed progress bar for one place on the world map. SetTargetNo stores the place and hands
 * it to the live panel, where StartBar picks the label and restarts the clock. Update then fills
 * the bar each frame until it reports the place and closes the panel.
 */
#include "features/worldmap/WorldMapCiTanPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UISprite.h"
#include "protocol/scene/SceneMsgSender.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WorldMapCiTanPanel);

namespace {
WorldMapCiTanPanel* gInstance = nullptr;
}

void WorldMapCiTanPanel::Awake() { gInstance = this; }

void WorldMapCiTanPanel::OnDestroy() {
    // The check keeps a newer panel registered when an older one is destroyed after it.
    if (gInstance == this) gInstance = nullptr;
}

void WorldMapCiTanPanel::SetTargetNo(int32_t no) {
    targetNo = no;
    if (gInstance && !gInstance->IsDestroyed()) gInstance->StartBar(no);
}

void WorldMapCiTanPanel::StartBar(int32_t no) {
    const bool visit = XmlFile::Instance().GetMapCityNpcInfo(no) != nullptr;
    if (engine::Transform* t = transform()->Find("Offset/BaiFangLabel")) t->gameObject()->SetActive(visit);
    if (engine::Transform* t = transform()->Find("Offset/CiTanLabel")) t->gameObject()->SetActive(!visit);
    engine::Transform* fg = transform()->Find("Offset/Foreground");
    fgSprite = fg ? fg->gameObject()->GetComponent<widgets::UISprite>() : nullptr;
    if (fgSprite) fgSprite->set_fillAmount(0.0f);
    startTime = engine::Time::time();
    reported = false;
}

void WorldMapCiTanPanel::Update() {
    if (!fgSprite || reported) return;
    // Elapsed seconds over 3: 1.5 s after StartBar gives 0.5, while 3.3 s gives 1.1, which is
    // drawn as 1 and ends the bar.
    const float fill = (engine::Time::time() - startTime) / static_cast<float>(CITAN_TIME);
    fgSprite->set_fillAmount(fill > 1.0f ? 1.0f : fill);
    if (fill < 1.0f) return;
    reported = true;  // once, though the panel stays until the frame's end
    SceneMsgSender::WorldMapReachNpc(targetNo);
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowWordTips(XmlFile::Instance().GetText("worldmap_citan_over"));
    CloseUI();
}

void WorldMapCiTanPanel::CloseUI() {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

}  // namespace game
