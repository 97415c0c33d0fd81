#pragma once
// A count-down label: shows the time left on the label of its own object ("hh:mm:ss", or minutes
// and seconds for skill points), takes a second off each second of game time, and once the count
// is over acts by its kind (ask for the shop again, start a day over, tell the screen that shows it).
//
// The screens' own reactions (the shop query, the arena, hero skill, shop, world map and mine
// screens) are reached through OnTimeOver(type): the feature that owns the reaction subscribes it
// (a screen while it is open). SHOP is sent once per count; INFINITE needs nobody.
#include <cstdint>
#include <string>

#include "core/Callback.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class Properties;
}
namespace widgets {
class UILabel;
}

namespace game {

class TimeRecount : public engine::Behaviour {
public:
    enum class TimeType : int32_t {
        NONE = 0,
        SHOP = 1,
        ASYNC = 2,
        INFINITE = 3,
        SKILL_POINT = 4,
        FIRST_SKILL_POINT = 5,
        SHOP_CLOSE = 6,
        ESCORT = 7,
        MINE = 8,
        MINE_ROB_PROTECT = 9,
    };

    // Starts a count of `ms` milliseconds (rounded to the nearest second): clears the shop guard,
    // shows the time at once and enables the component. The second's fraction already counted stays.
    void set_timeInSecond(int64_t ms);
    // Rewrites the label from the seconds left.
    void RefreshTimeLabel();
    // The label text for `seconds` left of a count of kind `type`.
    static std::string FormatTime(int64_t seconds, TimeType type);

    // What the screens do when a count of that kind is over; called on the tick that ends the
    // count and on every later tick (SHOP only once per count). Process-wide.
    static Callback<>& OnTimeOver(TimeType type);

    void Start() override;
    void Update() override;
    void Deserialize(const engine::Properties& properties) override;  // "timeType"

    TimeType type = TimeType::NONE;
    // This count's own reaction: when not empty it is raised in place of the kind's
    // process-wide one (SHOP still once per count). Set by a screen on its own label.
    Callback<> onTimeOver;

    int64_t timeInSecondsLeft() const { return mTimeInSecond; }

private:
    void TimeOver();

    int64_t mTimeInSecond = 0;
    float time = 0.0f;
    engine::Ref<widgets::UILabel> label;
    bool sendReq = false;
};

}  // namespace game
