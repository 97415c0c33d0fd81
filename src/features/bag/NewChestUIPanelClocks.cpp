// NewChestUIPanel: the free-draw clocks: the ten values, the tick once a second that writes the
// three clock lines, lights the chests' dots and turns the single-draw prices to the free text.
#include <cstdio>
#include <string>

#include "features/bag/NewChestUIPanel.h"
#include "features/stages/UG_Main.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

// The clock reached zero within the last second: the tick that turns the prices to free.
bool JustFreed(int64_t remain) { return remain >= -999 && remain <= 0; }

void SetText(widgets::UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

// Lights the dot and has no way to put it out; ShowResult does that after a single draw.
void Light(engine::GameObject* dot) {
    if (dot) dot->SetActive(true);
}

}  // namespace

// Milliseconds left until the next free draw, zero or less when it is due. With last 10000, a
// cooldown of 300 s and now 130000, the result is 180000. The cast comes before the multiplication
// because seconds times 1000 would overflow 32 bits above 2147483 s.
int64_t NewChestUIPanel::Remain(int64_t last, int32_t coolSeconds, int64_t now) {
    return last + static_cast<int64_t>(coolSeconds) * 1000 - now;
}

// Formats hours, minutes and seconds: 3725 gives 01:02:05. Hours aren't wrapped into days, so
// 360000 gives 100:00:00, and a negative input counts as 0.
std::string NewChestUIPanel::CalculateTime(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    const int64_t hours = seconds / 3600;
    const int64_t minutes = seconds / 60 - hours * 60;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(seconds % 60));
    return text;
}

// The record's "coin" fields are the panel's gold ones. No text is refreshed here, which is why
// both callers run StartClock next.
void NewChestUIPanel::StoreFreeTimes(const ChestFreeTimes& t) {
    maxFreeTimes = t.chestLimit;
    usedFreeTimes = t.chestMoneyNum;
    lastChestMoneyTime = t.lastChestMoneyTime;
    lastChestGoldTime = t.lastChestCoinTime;
    lastChestHeroTime = t.lastRecruitHeroTime;
    rMoneyCoolTime = t.chestMoneySpaceTime;
    rGoldCoolTime = t.chestCoinSpaceTime;
    rHeroCoolTime = t.recruitHeroSpaceTime;
    rOneRecruitCoinOpTimes = t.oneRecruitCoinOpTimes;
    rOneRecruitHeroOpTimes = t.oneRecrutiHeroNum;
}

// The inverse of StoreFreeTimes, except that usedFreeTimes may have been set back to 0 by DoClock
// at a change of day. The casts keep the low 8 bits, so counts up to 255 survive.
ChestFreeTimes NewChestUIPanel::FreeTimes() const {
    ChestFreeTimes t;
    t.chestLimit = static_cast<uint8_t>(maxFreeTimes);
    t.chestMoneyNum = static_cast<uint8_t>(usedFreeTimes);
    t.lastChestMoneyTime = lastChestMoneyTime;
    t.lastChestCoinTime = lastChestGoldTime;
    t.lastRecruitHeroTime = lastChestHeroTime;
    t.chestMoneySpaceTime = rMoneyCoolTime;
    t.chestCoinSpaceTime = rGoldCoolTime;
    t.recruitHeroSpaceTime = rHeroCoolTime;
    t.oneRecruitCoinOpTimes = static_cast<uint8_t>(rOneRecruitCoinOpTimes);
    t.oneRecrutiHeroNum = static_cast<uint8_t>(rOneRecruitHeroOpTimes);
    return t;
}

// The direct call writes the lines at once instead of a second later. The IsInvoking test keeps
// repeated calls from stacking several timers.
void NewChestUIPanel::StartClock() {
    DoClock();
    if (!IsInvoking(&NewChestUIPanel::DoClock)) InvokeRepeating(&NewChestUIPanel::DoClock, 1.0f, 1.0f);
}

void NewChestUIPanel::InitFreeTimes(const ChestFreeTimes& times) {
    ++initFreeTimesCalls;
    StoreFreeTimes(times);
    StartClock();
    if (GuideTest()) UG_Main::Instance()->CheckAfterEnterNewChestUIPanel();
}

void NewChestUIPanel::ResetFreeTimes(const ChestFreeTimes& times) {
    ++resetFreeTimesCalls;
    StoreFreeTimes(times);
    StartClock();
    // The page's name tells which hint is on show, so its count can be renewed; for any other name
    // the hint is left alone.
    const std::string page = mPage2 ? mPage2->name() : std::string();
    const XmlFile& xml = XmlFile::Instance();
    if (page == "Gold") SetText(mTiShiTimes.get(), xml.GetText("chest_14", {std::to_string(rOneRecruitCoinOpTimes)}));
    else if (page == "Hero") SetText(mTiShiTimes.get(), xml.GetText("chest_16", {std::to_string(rOneRecruitHeroOpTimes)}));
}

// The single price can stand in two places, on page 2 and on the result page, and each is changed
// just when it belongs to this chest. After a ten-draw, lastChestKindId is 2, 4 or 8, which
// doesn't match, so that price stays.
void NewChestUIPanel::SwitchPriceToFree(const char* pageName, uint8_t kind) {
    const std::string free = XmlFile::Instance().GetText("chest_4");
    if (mPage2 && mPage2->name() == pageName) SetText(mLeftCost2.get(), free);
    if (mResult && mResult->activeSelf() && lastChestKindId == kind) SetText(mResultCost.get(), free);
}

void NewChestUIPanel::DoClock() {
    const GlobalData& clock = GlobalData::get_Instance();
    const int64_t now = clock.GetSystemTime();
    const XmlFile& xml = XmlFile::Instance();
    // The division drops the fraction, so the last 999 ms are shown as 00:00:00.
    auto counting = [&](int64_t remain) { return xml.GetText("chest_2", {CalculateTime(remain / 1000)}); };
    auto silverFree = [&](int32_t left) {
        return xml.GetText("chest_1") + "（" + std::to_string(left) + "/" + std::to_string(maxFreeTimes) + "）";
    };

    // Silver differs from the other two chests in having a limited count of free draws besides its
    // cooldown.
    if (usedFreeTimes < maxFreeTimes) {
        const int64_t remain = Remain(lastChestMoneyTime, rMoneyCoolTime, now);
        if (remain >= 1) {
            SetText(mLeftTime.get(), counting(remain));
        } else {
            Light(mPromptLeft.get());
            // Shows what is left over the limit: with 2 of 5 used, the line ends in 3/5.
            SetText(mLeftTime.get(), silverFree(maxFreeTimes - usedFreeTimes));
            // The prices are switched in the 1000 ms window from -999 to 0, which suits a tick
            // once a second. With remain at -5000 they are left as they are.
            if (JustFreed(remain)) SwitchPriceToFree("Silver", 1);
        }
    } else {
        SetText(mLeftTime.get(), xml.GetText("chest_3"));
        const DateTime today = clock.GetSystemTimeDate();
        // A year of 1 marks lastNow as not yet set, so the first pass here just records the date.
        // A later pass with another day of the month gives the free draws back.
        if (lastNow.Year() != 1 && today.Day() != lastNow.Day()) {
            usedFreeTimes = 0;
            Light(mPromptLeft.get());
            SetText(mLeftTime.get(), silverFree(maxFreeTimes));
            SwitchPriceToFree("Silver", 1);
        }
        lastNow = today;
    }

    // Gold and hero have a cooldown but no count, so one function serves both. The kinds passed
    // below, 3 and 7, are their single draws.
    auto chest = [&](int64_t last, int32_t cool, widgets::UILabel* line, engine::GameObject* dot, const char* page,
                     uint8_t kind) {
        const int64_t remain = Remain(last, cool, now);
        if (remain >= 1) {
            SetText(line, counting(remain));
            return;
        }
        Light(dot);
        SetText(line, xml.GetText("chest_1"));
        if (JustFreed(remain)) SwitchPriceToFree(page, kind);
    };
    chest(lastChestGoldTime, rGoldCoolTime, mRightTime.get(), mPromptRight.get(), "Gold", 3);
    chest(lastChestHeroTime, rHeroCoolTime, mLeftTimeLabel.get(), mPromptCenter.get(), "Hero", 7);
}

}  // namespace game
