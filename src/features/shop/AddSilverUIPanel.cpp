#include "features/shop/AddSilverUIPanel.h"

#include <algorithm>

#include "core/NumberFormat.h"
#include "features/shop/GoldBuySender.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "net/records/GoldBuyRecords.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AddSilverUIPanel);

namespace {
engine::Ref<AddSilverUIPanel> gInstance;
constexpr uint8_t kBuyMoney = 1;
}  // namespace

AddSilverUIPanel* AddSilverUIPanel::Instance() { return gInstance.get(); }

void AddSilverUIPanel::Awake() { gInstance = this; }

void AddSilverUIPanel::Start() { GoldBuySender::QueryGoldBuy(kBuyMoney); }

void AddSilverUIPanel::OnDestroy() {
    if (!GlobalData::get_Instance().get_ApplicationIsQuit() && gInstance.get() == this) gInstance = nullptr;
}

void AddSilverUIPanel::SetLabel(std::string_view path, const std::string& text) {
    engine::Transform* t = transform()->Find(path);
    if (auto* label = t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr) label->set_text(text);
}

void AddSilverUIPanel::RefreshGoldInfo(std::shared_ptr<QueryGoldBuyResp> reply) {
    if (!reply) return;
    resp = std::move(reply);
    const std::string made = std::to_string(resp->getBuyNum());
    const std::string most = std::to_string(resp->getMaxBuyNum());
    SetLabel("RealPanel/Info/LabelNum", resp->getBuyNum() < resp->getMaxBuyNum()
                                            ? "[452916]" + made + "/" + most
                                            : "[ca1616]" + made + "[-][452916]/" + most);
    SetLabel("RealPanel/Info/GoldNum", std::to_string(resp->getCostGold()));
    SetLabel("RealPanel/Info/MoneyNum", std::to_string(resp->getGain()));
}

void AddSilverUIPanel::SetShown(std::string_view path, bool shown) {
    if (engine::Transform* t = transform()->Find(path)) t->gameObject()->SetActive(shown);
}

void AddSilverUIPanel::AddResultLine(const std::string& text) {
    engine::Transform* gridAt = transform()->Find("RealPanel/UseInfo/UseInfoArea/Grid");
    engine::Transform* item = transform()->Find("RealPanel/UseInfo/Item");
    if (!gridAt || !item) return;
    const auto* grid = gridAt->gameObject()->GetComponent<widgets::UIGrid>();
    const float cell = grid ? grid->cellHeight : 0.0f;
    // Older lines move down one cell; the newest sits at the grid's origin.
    for (int i = 0; i < gridAt->childCount(); ++i) {
        engine::Transform* line = gridAt->GetChild(i);
        const engine::Vector3 p = line->localPosition();
        line->set_localPosition({p.x, p.y - cell, p.z});
    }
    engine::GameObject* line = engine::Instantiate(item->gameObject(), gridAt);
    line->transform()->set_localPosition({0, 0, 0});
    line->transform()->set_localScale({1, 1, 1});
    line->SetActive(true);
    if (engine::Transform* label = line->transform()->Find("Label"))
        if (auto* text_ = label->gameObject()->GetComponent<widgets::UILabel>()) text_->set_text(text_->text() + text);
}

void AddSilverUIPanel::RefreshBuyGoldInfo(const GoldBuyResp& reply) {
    const XmlFile& texts = XmlFile::Instance();
    SetShown("RealPanel/UseInfo/Bk", true);
    SetShown("RealPanel/UseInfo", true);
    SetShown("RealPanel/ContinueUseDialog", false);
    // The count field says how many entries to show; never more than the list carries.
    const size_t shown = std::min(static_cast<size_t>(std::max(reply.getCount(), 0)), reply.getList().size());
    for (size_t i = 0; i < shown; ++i) {
        const auto& entry = reply.getList()[i];
        if (!entry) continue;
        const float mul = entry->getMul();
        const std::string gained = FormatFloat(static_cast<float>(entry->getGain()) * mul);
        const std::string gold = std::to_string(entry->getCostGold());
        std::string line = mul <= 1.0f ? texts.GetText("buy_Silver", {gold, gained})
                                       : texts.GetText("buy_Silver_mul", {gold, gained, FormatFloat(mul)});
        AddResultLine(line);
        resultLines_.insert(resultLines_.begin(), std::move(line));
    }
    GoldBuySender::QueryGoldBuy(kBuyMoney);
}

}  // namespace game
