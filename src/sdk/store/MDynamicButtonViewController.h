#pragma once
// The card values of a pay way as buttons. MButtonDataObject is one card value of the top-up
// service's card list ("ID", "PRICE", "MONEY", "CURRENCY_NAME", "CARD_NAME", "PLATMENT_ID").
// MDynamicButtonViewController lays them out on a screen's view: 60 x 60 buttons three to a row
// from the placement of the device's idiom, titled with the coins and the currency, tagged with
// the card's ID, each kept in the screen's map under "%d" of the ID and calling the screen's
// chooseVeskoCoin on touch-up; the first is chosen at once. No cards: the centred label
// "没有卡面值". Main thread.
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace device {
class UIButton;
class UIView;
}  // namespace device

namespace sdk {

class MButtonDataObject {
public:
    // A card dictionary; a member that is absent or no number reads 0 (texts: "").
    static std::shared_ptr<MButtonDataObject> initWithDictionary(const nlohmann::json& card);
    int tag = 0;
    float price = 0, money = 0;
    std::string nssCurrencyName, cardName, platId;
};

using ButtonInfoMap = std::map<std::string, std::shared_ptr<MButtonDataObject>>;

// What the builder's buttons call: the screen that shows them.
class MCardButtonTarget {
public:
    virtual ~MCardButtonTarget() = default;
    virtual device::UIView* cardButtonView() = 0;
    virtual void chooseVeskoCoin(device::UIButton& button) = 0;
};

class MDynamicButtonViewController {
public:
    static constexpr double kButtonSide = 60;
    static constexpr int kPerRow = 3;
    static constexpr const char* kNoCards = "没有卡面值";
    void initiPhoneBackgroundLabelPosition(float x, float y, float height, float width);
    void initiPadBackgroundLabelPosition(float x, float y, float height, float width);
    // `cards` is the card list (an array; anything else counts as none).
    void cookButtons(const nlohmann::json& cards, ButtonInfoMap& map, MCardButtonTarget& screen);
    float fPayMoney = 0;  // the first card's price once built

private:
    struct Place {
        float x = 0, y = 0, height = 0, width = 0;
    };
    Place phone_, pad_;
};

}  // namespace sdk
