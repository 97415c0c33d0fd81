/*
 * Runs a countdown shown on a label: set_timeInSecond loads the seconds, Update gathers frame time
 * and takes seconds off, and TimeOver picks the reaction by kind. The count is not stopped at
 * zero; it goes on below it while the label shows zeros.
 */
#include "core/TimeRecount.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UILabel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TimeRecount);

namespace {
std::string TwoDigits(int64_t value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}
}  // namespace

Callback<>& TimeRecount::OnTimeOver(TimeType type) {
    static std::array<Callback<>, 10> reactions;
    auto index = static_cast<size_t>(type);
    // A deserialized kind can be any number. A negative one becomes a huge size_t, so this single
    // test sends both ends to slot 0.
    return reactions[index < reactions.size() ? index : 0];
}

void TimeRecount::set_timeInSecond(int64_t ms) {
    // Under the default rounding mode ties go to the even second: 2500 ms gives 2, 3500 ms gives
    // 4.
    mTimeInSecond = static_cast<int64_t>(std::nearbyint(static_cast<double>(ms) / 1000.0));
    sendReq = false;
    // Fetched here as well as in Start, so a count set before Start already shows.
    label = GetComponent<widgets::UILabel>();
    RefreshTimeLabel();
    set_enabled(true);
}

std::string TimeRecount::FormatTime(int64_t s, TimeType type) {
    if (s < 0) return type == TimeType::SKILL_POINT ? "00:00" : "00:00:00";
    // For 3725 seconds these are "01", "02" and "05". Hours are not wrapped at 24, and the skill
    // point kinds leave them out.
    const std::string hours = TwoDigits(s / 3600), minutes = TwoDigits(s % 3600 / 60),
                      seconds = TwoDigits(s % 60);
    switch (type) {
        case TimeType::SKILL_POINT:
            return "(" + minutes + ":" + seconds + ")";
        case TimeType::FIRST_SKILL_POINT:
            return minutes + ":" + seconds;
        default:
            return hours + ":" + minutes + ":" + seconds;
    }
}

void TimeRecount::RefreshTimeLabel() {
    if (label) label->set_text(FormatTime(mTimeInSecond, type));
}

void TimeRecount::Start() {
    label = GetComponent<widgets::UILabel>();
}

void TimeRecount::Deserialize(const engine::Properties& properties) {
    type = static_cast<TimeType>(properties.GetInt("timeType", static_cast<int32_t>(type)));
}

void TimeRecount::Update() {
    time += engine::Time::deltaTime();
    if (time <= 1.0f) return;
    mTimeInSecond -= 1;
    // At most one second comes off per frame and the rest is kept, so a frame of 3.5 seconds is
    // worked off over three updates.
    time -= 1.0f;
    RefreshTimeLabel();
    if (mTimeInSecond > 0) return;
    TimeOver();
}

void TimeRecount::TimeOver() {
    switch (type) {
        case TimeType::INFINITE:
            // Added rather than assigned: a count that reaches 0 goes on from 86400, one day.
            mTimeInSecond += 86400;
            return;
        case TimeType::SHOP:
            if (sendReq) return;
            // Set before the reaction runs, so a reaction that starts a new count clears the guard
            // and it stays cleared.
            sendReq = true;
            break;
        case TimeType::ASYNC:
        case TimeType::SKILL_POINT:
        case TimeType::FIRST_SKILL_POINT:
        case TimeType::SHOP_CLOSE:
        case TimeType::ESCORT:
        case TimeType::MINE:
        case TimeType::MINE_ROB_PROTECT:
            break;
        default:
            return;  // NONE, or a kind saved with a number no kind has
    }
    Callback<>& reaction = onTimeOver.Empty() ? OnTimeOver(type) : onTimeOver;
    if (!reaction.Empty()) reaction();
}

}  // namespace game
