#pragma once
// AddSilverUIPanel: the buy-silver window ("AddSilverUIPanel"). It shows the server's figures
// (purchases made against today's allowance, the next purchase's gold and silver), buys once or
// as one continuous purchase after a gold check, offers the VIP privilege tip when nothing is
// left below the top VIP level, and lists each purchase's results, newest at the grid's origin,
// with the gold and silver icons moved to where the words "gold" and "money" stood. Instance()
// lets the gold-buy reply handlers reach it while it is open.
//
// Paths: "RealPanel/BtnUse", "RealPanel/BtnContinueUse", "RealPanel/BtnClose", the figures under
// "RealPanel/Info" ("LabelNum", "GoldNum", "MoneyNum"), the result area "RealPanel/UseInfo" (with
// "Bk", "UseInfoArea/Grid", the hidden line "Item" with "Label", "Gold", "Money", and the
// measuring label "TempLabel"), "RealPanel/ContinueUseDialog" ("Num", "GoldNum", "MoneyNum",
// "BtnOk", "BtnCancel").
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace widgets {
class UIGrid;
class UILabel;
}  // namespace widgets

namespace game {

class QueryGoldBuyResp;
class GoldBuyResp;

class AddSilverUIPanel : public engine::Behaviour {
public:
    static AddSilverUIPanel* Instance();

    void RefreshGoldInfo(std::shared_ptr<QueryGoldBuyResp> reply);
    void RefreshBuyGoldInfo(const GoldBuyResp& reply);

    void ClickUse(engine::GameObject* go);
    void ClickConUse(engine::GameObject* go);
    void ConUseOk(engine::GameObject* go);
    void ConUseCancel(engine::GameObject* go);
    // With a button the close sound plays first.
    void CloseUI(engine::GameObject* go);

    const std::shared_ptr<QueryGoldBuyResp>& get_resp() const { return resp; }
    // The result lines shown, newest first.
    const std::vector<std::string>& resultLines() const { return resultLines_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FindChildObjs();
    void AddClickEvent();
    void NoPurchaseLeft();
    void AddResultLine(const std::string& text);
    // Moves the line's icon `child` right by the printed width of the text before `word`, and
    // replaces the word by eight spaces; false when the text lacks the word.
    bool PlaceIcon(engine::Transform* line, std::string& text, const std::string& word, const char* child);

    std::shared_ptr<QueryGoldBuyResp> resp;
    std::vector<std::string> resultLines_;
    engine::Ref<engine::GameObject> conUseBtn, useBtn, closeBtn, infoObj, infoItem, conUseDialog, conUseOkBtn,
        conUseCancelBtn, showMoneyPanel;
    engine::Ref<widgets::UILabel> numLabel, goldNumLabel, moneyNumLabel, infoTempLabel, conUseNumLabel, conUseGoldLabel,
        conUseMoneyLabel;
    engine::Ref<widgets::UIGrid> infoGrid;
    bool found_ = false;
    bool loggedMissingWord_ = false;
};

}  // namespace game
