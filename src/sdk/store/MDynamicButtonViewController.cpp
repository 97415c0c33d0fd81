/*
 * Turns a list of top-up cards into pressable buttons. Each card is read into a value object
 * stored in the caller's map under its ID, and its button carries the same ID as tag, so the
 * screen can get from a pressed button back to the card. Placements must be set before cookButtons
 * runs, as an unset one is all zeros. The screen's callback is reached from presses and once from
 * the build itself.
 */
#include "sdk/store/MDynamicButtonViewController.h"

#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "sdk/store/JsonValues.h"

namespace sdk {

namespace {

using nlohmann::json;
using namespace json_values;

// Measured from origin to origin: a 60-point button leaves 50 points between columns and 10
// between rows.
constexpr double kColumnStep = 110, kRowStep = 70;

}  // namespace

std::shared_ptr<MButtonDataObject> MButtonDataObject::initWithDictionary(const json& card) {
    auto o = std::make_shared<MButtonDataObject>();
    o->tag = IntOf(NumberOf(Member(card, "ID")));
    o->price = static_cast<float>(NumberOf(Member(card, "PRICE")));
    o->money = static_cast<float>(NumberOf(Member(card, "MONEY")));
    o->nssCurrencyName = TextOf(Member(card, "CURRENCY_NAME"));
    o->cardName = TextOf(Member(card, "CARD_NAME"));
    o->platId = TextOf(Member(card, "PLATMENT_ID"));
    return o;
}

void MDynamicButtonViewController::initiPhoneBackgroundLabelPosition(float x, float y, float height,
                                                                     float width) {
    phone_ = {x, y, height, width};
}

void MDynamicButtonViewController::initiPadBackgroundLabelPosition(float x, float y, float height,
                                                                   float width) {
    pad_ = {x, y, height, width};
}

void MDynamicButtonViewController::cookButtons(const json& cards, ButtonInfoMap& map,
                                               MCardButtonTarget& screen) {
    device::UIView* view = screen.cardButtonView();
    if (!view) return;
    const Place& at = device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad ? pad_ : phone_;
    // Leaves the map and fPayMoney untouched and chooses nothing. Past this point there is at
    // least one card, which cards.front() and *first rely on.
    if (!cards.is_array() || cards.empty()) {
        auto label = std::make_shared<device::UILabel>(device::CGRect{at.x, at.y, 280, 30});
        label->text = kNoCards;
        label->textAlignment = device::NSTextAlignment::Center;
        label->textColor = "white";  // the top-up screens are dark: black text would not show
        view->addSubview(label);
        return;
    }
    std::shared_ptr<device::UIButton> first;
    int index = 0;
    for (const json& card : cards) {
        auto data = MButtonDataObject::initWithDictionary(card);
        // Index 4, for example, is column 1 of row 1: 110 right of and 70 below the placement.
        const double x = at.x + (index % kPerRow) * kColumnStep, y = at.y + (index / kPerRow) * kRowStep;
        auto button = std::make_shared<device::UIButton>(device::CGRect{x, y, kButtonSide, kButtonSide});
        button->setTitle(std::to_string(IntOf(data->money)) + data->nssCurrencyName);
        button->tag = data->tag;
        // Cards sharing an ID share one entry: the last one wins, though each still gets a button.
        map[std::to_string(data->tag)] = data;
        // The action keeps a plain pointer, so the screen must outlive its pressable buttons.
        MCardButtonTarget* target = &screen;
        button->addTarget(
            this,
            [target](device::UIControl& sender) {
                if (auto* b = dynamic_cast<device::UIButton*>(&sender)) target->chooseVeskoCoin(*b);
            },
            device::kTouchUpInside);
        view->addSubview(button);
        if (!first) first = button;
        ++index;
    }
    // Set before the callback, so the screen finds both the price and the full map when the first
    // card is chosen.
    fPayMoney = static_cast<float>(NumberOf(Member(cards.front(), "PRICE")));
    screen.chooseVeskoCoin(*first);
}

}  // namespace sdk
