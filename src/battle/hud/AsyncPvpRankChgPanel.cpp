/*
 * Fills a rank-up panel from three numbers and hands over to the card prizes when it is dismissed.
 * Init writes the digits and labels, Start connects the buttons, and both run the same widget
 * search first, so either may come first. Both buttons end in CloseUI, where closed_ lets only the
 * first tap through.
 */
#include "battle/hud/AsyncPvpRankChgPanel.h"

#include <string>

#include "features/snatch/SnatchResultPanel.h"
#include "model/NewPveData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "net/records/PveFightRecords.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AsyncPvpRankChgPanel);

namespace {

using Click = widgets::UIEventListener::VoidDelegate;

template <class T>
T* Comp(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// Writes one digit per child, leftmost first: 305 sets children "0", "1" and "2" to g_3, g_0 and
// g_5. Children past the last digit are left as they are.
void ShowDigits(widgets::UIGrid* grid, int32_t number) {
    if (!grid) return;
    const std::string digits = std::to_string(number);
    for (size_t i = 0; i < digits.size(); ++i)
        if (engine::Transform* place = grid->transform()->Find(std::to_string(i))) {
            if (auto* sprite = place->gameObject()->GetComponent<widgets::UISprite>())
                sprite->set_spriteName(std::string("g_") + digits[i]);
            place->gameObject()->SetActive(true);
        }
}

}  // namespace

void AsyncPvpRankChgPanel::FindChildObjs() {
    // btnClose doubles as the mark that the search has been done.
    if (btnClose) return;
    engine::Transform* root = transform();
    if (engine::Transform* t = root->Find("ButtonClose")) btnClose = t->gameObject();
    if (engine::Transform* t = root->Find("Info/ButtonOk")) btnOk = t->gameObject();
    labelGold = Comp<widgets::UILabel>(root, "Info/Gold");
    lastRankGrid = Comp<widgets::UIGrid>(root, "Info/Top/LastRank");
    curRankGrid = Comp<widgets::UIGrid>(root, "Info/Top/CurRank");
    labelUpRank = Comp<widgets::UILabel>(root, "Info/Top/UpRank");
}

void AsyncPvpRankChgPanel::Start() {
    FindChildObjs();
    if (hooked_) return;
    hooked_ = true;
    if (btnClose)
        widgets::UIEventListener::Get(btnClose.get())->onClick = Click::Handler(this, &AsyncPvpRankChgPanel::CloseUI);
    if (btnOk) widgets::UIEventListener::Get(btnOk.get())->onClick = Click::Handler(this, &AsyncPvpRankChgPanel::ClickOk);
}

void AsyncPvpRankChgPanel::Init(int32_t lastRank, int32_t curRank, int32_t gold) {
    FindChildObjs();
    ShowDigits(lastRankGrid.get(), lastRank);
    ShowDigits(curRankGrid.get(), curRank);
    if (labelGold) labelGold->set_text(std::to_string(gold));
    if (labelUpRank) {
        // Widened to 64 bits so the subtraction can't overflow; from rank 120 to 95 the text holds
        // 25.
        labelUpRank->set_text("(     " + std::to_string(int64_t{lastRank} - curRank) + ")");
        if (curRankGrid) {
            engine::Transform* grid = curRankGrid->transform();
            const float digits = static_cast<float>(std::to_string(curRank).size());
            // Grid and label share the parent "Info/Top", so their local positions can be added.
            // Three digits at cell width 30 and scale 0.5 put the label 45 to the right of the
            // grid's origin.
            labelUpRank->transform()->set_localPosition(
                grid->localPosition() + engine::Vector3(curRankGrid->cellWidth * digits * grid->localScale().x, 0, 0));
        }
    }
}

void AsyncPvpRankChgPanel::CloseUI(engine::GameObject*) {
    if (closed_) return;  // both buttons lead on once
    closed_ = true;
    UIMgr* ui = UIMgr::Instance();
    if (ui) {
        ui->CloseUI(kPanelName);
        ui->OpenUI(SnatchResultPanel::kPanelName, true);
    }
    const auto& end = NewPveData::Instance().GetFightEndData();
    // The panel is opened above before its instance is fetched here; without a stored fight result
    // it stays open but gets no prizes from this call.
    if (SnatchResultPanel* cards = SnatchResultPanel::Instance(); cards && end)
        cards->InitResult(end->getFpPrize(), &end->getPrize());
}

}  // namespace game
