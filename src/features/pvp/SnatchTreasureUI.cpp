#include "features/pvp/SnatchTreasureUI.h"

#include "model/RoleData.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "protocol/snatch/SnatchMsgSender.h"
#include "platform/engine/Time.h"
#include "net/records/SnatchRecords.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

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
    auto object = [this](const char* path) -> engine::GameObject* {
        engine::Transform* t = transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    mPage1 = object("RealPanel/Page1");
    mPage2 = object("RealPanel/Page2");
    engine::GameObject* rivalGrid = object("RealPanel/Page2/Scroll View/ItemGrid");
    grid = rivalGrid ? rivalGrid->GetComponent<widgets::UIGrid>() : nullptr;
    player0 = object("RealPanel/Page2/Scroll View/Player_0");
}

void SnatchTreasureUI::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

void SnatchTreasureUI::Update() {
    countDown.Tick(engine::Time::unscaledDeltaTime());
}

void SnatchTreasureUI::GetPlayers(int32_t stoneNo) {
    chosenStone = stoneNo;
    SnatchMsgSender::GetRivalList(stoneNo);
}

void SnatchTreasureUI::RefreshItemList() {
    ++refreshCount_;
}

void SnatchTreasureUI::GetRivalListResp(const game::GetRivalListResp& resp) {
    rivals = resp.getRivalList();
    if (rivals.empty()) {
        if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(XmlFile::Instance().GetText("snatch_player0"));
        return;
    }
    if (mPage1) mPage1->SetActive(false);
    if (mPage2) mPage2->SetActive(true);
    if (!grid || !player0) return;
    for (size_t i = 0; i < rivals.size(); ++i) {
        engine::GameObject* row = engine::Instantiate(player0.get(), grid->transform());
        row->transform()->set_localPosition(engine::Vector3(0, 0, 0));
        row->transform()->set_localScale(engine::Vector3(1, 1, 1));
        row->set_name("Player_" + std::to_string(i) + "_" + std::to_string(chosenStone));
        row->SetActive(true);
        grid->set_repositionNow(true);
    }
}

engine::GameObject* SnatchTreasureUI::GetButtonForUserGuide() const {
    if (!grid) return nullptr;
    for (engine::Transform* row : grid->transform()->children()) {
        // "Player_<index>_<fragment>": the first rival's index is 0.
        const std::string& name = row->gameObject()->name();
        const size_t first = name.find('_');
        if (first == std::string::npos) continue;
        const size_t second = name.find('_', first + 1);
        if (name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1) != "0") continue;
        engine::Transform* button = row->Find("ButtonOne");
        return button ? button->gameObject() : nullptr;
    }
    return nullptr;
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
