#include "features/pvp/SnatchTreasureUI.h"

#include "model/RoleData.h"
#include "net/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "protocol/snatch/SnatchRecords.h"
#include "tables/XmlFile.h"
#include "ui/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SnatchTreasureUI);

namespace {
engine::Ref<SnatchTreasureUI> gInstance;
}

SnatchTreasureUI* SnatchTreasureUI::Instance() {
    return gInstance.get();
}

void SnatchTreasureUI::Awake() {
    gInstance = this;
}

void SnatchTreasureUI::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

void SnatchTreasureUI::Update() {
    countDown.Tick(engine::Time::unscaledDeltaTime());
}

void SnatchTreasureUI::RefreshItemList() {
    ++refreshCount_;
}

void SnatchTreasureUI::GetRivalListResp(const game::GetRivalListResp& resp) {
    rivals = resp.getRivalList();
    if (rivals.empty())
        if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(XmlFile::Instance().GetText("snatch_player0"));
}

void SnatchTreasureUI::GetLootResp(std::shared_ptr<LootResp> resp) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("SnatchVSPanel");
    lastLoot = std::move(resp);
}

void SnatchTreasureUI::GetMixResp(int32_t num) {
    madeNum = num;
}

void SnatchTreasureUI::GetSaveModeResp(const SafeModeResp& resp) {
    countDown.Set(resp.getSafeModeLeftTimeMillie());
    safeButtonEnabled = !countDown.running;
    if (!countDown.running) return;
    if (const auto& info = RoleData::Instance().get_RoleInfoResp()) {
        info->setCoin(static_cast<int32_t>(resp.getRemainGold()));
    }
}

}  // namespace game
