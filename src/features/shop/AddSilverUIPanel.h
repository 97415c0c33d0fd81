#pragma once
// AddSilverUIPanel: the money (silver) purchase screen ("AddSilverUIPanel"). So far what the
// gold purchase replies need of it: the open screen (Instance()), the figures of the latest
// query reply on its three labels, and the result lines of each money purchase reply, newest
// first (a copy of the line template in the result grid each, the result area shown and the
// continuous-purchase dialog hidden), after which it asks for the new figures. Its buttons,
// continuous-purchase dialog and the icons placed inside the result lines come with the
// screen's own work.
//
// Labels: "RealPanel/Info/LabelNum", "RealPanel/Info/GoldNum", "RealPanel/Info/MoneyNum"; result
// area "RealPanel/UseInfo" with "Bk", "UseInfoArea/Grid" (UIGrid) and the hidden template
// "Item" (child "Label"); "RealPanel/ContinueUseDialog" (each optional).
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class QueryGoldBuyResp;
class GoldBuyResp;

class AddSilverUIPanel : public engine::Behaviour {
public:
    // The open screen, or null.
    static AddSilverUIPanel* Instance();

    // Keeps the reply and shows purchases made against the day's maximum (the count in red once
    // nothing is left), the next purchase's gold price and its silver gain.
    void RefreshGoldInfo(std::shared_ptr<QueryGoldBuyResp> reply);
    // One result line per purchase of the reply ("buy_Silver", or "buy_Silver_mul" for a
    // multiplied one), newest first, then the figures are asked for again (QueryGoldBuy(1)).
    void RefreshBuyGoldInfo(const GoldBuyResp& reply);

    const std::shared_ptr<QueryGoldBuyResp>& get_resp() const { return resp; }
    // The result lines shown, newest first.
    const std::vector<std::string>& resultLines() const { return resultLines_; }

    void Awake() override;
    // Asks for the day's figures (QueryGoldBuy(1)).
    void Start() override;
    void OnDestroy() override;

private:
    void SetLabel(std::string_view path, const std::string& text);
    void SetShown(std::string_view path, bool shown);
    // A copy of the line template "RealPanel/UseInfo/Item" in the result grid, its "Label"
    // given `text`, at the grid's origin; the lines before it move down one cell.
    void AddResultLine(const std::string& text);

    std::shared_ptr<QueryGoldBuyResp> resp;
    std::vector<std::string> resultLines_;
};

}  // namespace game
