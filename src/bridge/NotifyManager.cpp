/*
 * Copies the notification table into mNotifyInfoDic, overlays the on/off preference of each row,
 * and turns rows into calls on the VeskoPluginsUtils facade. InitNotify has to run first: the
 * scheduling and clearing methods work on that copy and find nothing while it is empty. The two
 * StartAll methods walk the copy by type and hand each number to a single-row method, which looks
 * the row up again, checks type and switch, and works out the delay or the time of day. Delays
 * come from the role's points, their cap and the recovery period, or from the stored shop time.
 */
#include "bridge/NotifyManager.h"

#include <cstdio>
#include <limits>
#include <vector>

#include "bridge/VeskoPluginsUtils.h"
#include "core/TextParse.h"
#include "features/shop/VIP.h"
#include "model/RoleData.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "startup/GlobalData.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"

ENGINE_REGISTER_COMPONENT(game::NotifyManager);

namespace game {
namespace {

std::string SwitchKey(int32_t notifyId) {
    return "Notify" + std::to_string(notifyId);
}

NotifyManager::NotifyType TypeOf(const NotifyInfo& row) {
    return static_cast<NotifyManager::NotifyType>(row.notifyType);
}

std::string Trim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

// Saturates instead of wrapping: 3000000000 becomes 2147483647, so a very long wait stays positive
// and cannot be mistaken for -1.
int32_t ClampToInt32(int64_t value) {
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value > kMax ? kMax : (value < kMin ? kMin : value));
}

}  // namespace

void NotifyManager::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    Instance = this;
}

void NotifyManager::OnDestroy() {
    // A destroyed object clears Instance only while it is the one stored there, so a copy that
    // lost the slot to a later Awake leaves the newer one in place. During application quit the
    // slot is left as it is.
    if (Instance.get() == this && !GlobalData::get_Instance().get_ApplicationIsQuit()) Instance = nullptr;
}

std::optional<std::pair<int32_t, int32_t>> NotifyManager::ReadTimeOfDay(const std::string& dateTime) {
    std::string text = Trim(dateTime);
    // yyyy-MM-dd HH:mm:ss, all digits where digits belong.
    static constexpr char kShape[] = "dddd-dd-dd dd:dd:dd";
    // sizeof counts the terminating zero, so the required length is 19. Checking it first keeps
    // the indexes below inside the text, up to number(17), which reads characters 17 and 18.
    if (text.size() != sizeof kShape - 1) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    auto number = [&](size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    int32_t month = number(5), day = number(8), hour = number(11), minute = number(14), second = number(17);
    // The day is checked against 31 whatever the month, since just the hour and minute leave this
    // method. A text ending in " 21:30:00" gives (21, 30); hour 24 or second 60 gives nullopt.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return std::make_pair(hour, minute);
}

void NotifyManager::InitNotify() {
    // Rebuilding destroys the old rows, so a pointer obtained from FindRow before this call must
    // not be used after it.
    mNotifyInfoDic.clear();
    for (const auto& [id, source] : XmlFile::Instance().GetNotifyInfoDic()) {
        NotifyInfo row = source;
        std::string key = SwitchKey(id);
        if (!engine::PlayerPrefs::HasKey(key))
            engine::PlayerPrefs::SetInt(key, static_cast<int32_t>(NotifyStatus::NotifyStatus_Open));
        row.status = engine::PlayerPrefs::GetInt(key) == static_cast<int32_t>(NotifyStatus::NotifyStatus_Open);
        mNotifyInfoDic.emplace_back(id, std::move(row));
    }
}

const NotifyInfo* NotifyManager::FindRow(int32_t notifyId) const {
    for (const auto& [id, row] : mNotifyInfoDic)
        if (id == notifyId) return &row;
    return nullptr;
}

void NotifyManager::StartAllAfterSecsNotify() {
    for (const auto& [id, row] : mNotifyInfoDic)
        if (TypeOf(row) == NotifyType::NotifyType_AfterSecs) NotifyAfterSecs(id);
}

void NotifyManager::StartAllSpecialTimeNotify() {
    for (const auto& [id, row] : mNotifyInfoDic)
        if (TypeOf(row) == NotifyType::NotifyType_SpecialTime) NotifySpecialTime(id);
}

void NotifyManager::ClearAllNotify() {
    auto& facade = VeskoPluginsUtils::get_getInstance();
    for (const auto& [id, row] : mNotifyInfoDic) {
        switch (TypeOf(row)) {
            case NotifyType::NotifyType_SpecialTime:
                // The text "-1" takes the place of the date here, and -1 the place of the delay
                // below. Both go through the facade calls that also schedule, with the same title
                // and context as at scheduling.
                facade.U3DNotifySpecialTime(row.title, "-1", row.context, 0, 0, 0);
                break;
            case NotifyType::NotifyType_AfterSecs:
                facade.U3DStartANotfi(row.title, -1, row.context);
                engine::Debug::Log("notify = " + row.title + ", secs = -1");
                break;
            default:
                break;
        }
    }
}

void NotifyManager::NotifyAfterSecs(int32_t notifyId) {
    if (notifyId < 1) return;
    const NotifyInfo* row = FindRow(notifyId);
    if (!row || TypeOf(*row) != NotifyType::NotifyType_AfterSecs) return;
    if (!RoleData::Instance().get_RoleDetail() || !row->status) return;
    // An empty result means the period could not be read, and the row ends here. -1 is an ordinary
    // value and is passed on, which gives the same facade call ClearAllNotify makes for this row.
    std::optional<int32_t> secs = RestTimeOfRow(*row);
    if (!secs) return;  // logged with the row's number
    VeskoPluginsUtils::get_getInstance().U3DStartANotfi(row->title, *secs, row->context);
    engine::Debug::Log("notify = " + row->title + ",secs = " + std::to_string(*secs));
}

void NotifyManager::NotifySpecialTime(int32_t notifyId) {
    const NotifyInfo* row = FindRow(notifyId);
    if (!row || TypeOf(*row) != NotifyType::NotifyType_SpecialTime) return;
    // The text is checked before the switch, so a malformed row is logged even when it is turned
    // off.
    auto time = ReadTimeOfDay(row->dateTime);
    if (!time) {
        engine::Debug::LogError("NotifyManager: row " + std::to_string(notifyId) + " has the time \"" +
                                row->dateTime + "\", not yyyy-MM-dd HH:mm:ss; it is not scheduled");
        return;
    }
    if (!row->status) return;
    VeskoPluginsUtils::get_getInstance().U3DNotifySpecialTime(row->title, row->dateTime, row->context, 3,
                                                              time->first, time->second);
}

void NotifyManager::NotifyServerPush(int32_t /*notifyId*/) {}

void NotifyManager::NotifyChange(int32_t notifyId) {
    if (notifyId < 1) return;
    const NotifyInfo* row = FindRow(notifyId);
    if (!row) return;
    switch (TypeOf(*row)) {
        case NotifyType::NotifyType_AfterSecs: NotifyAfterSecs(notifyId); break;
        case NotifyType::NotifyType_SpecialTime: NotifySpecialTime(notifyId); break;
        case NotifyType::NotifyType_Server: NotifyServerPush(notifyId); break;
        default: break;
    }
}

int32_t NotifyManager::GetRestTimeByType(NotifyEvent notifyEvent) {
    switch (notifyEvent) {
        case NotifyEvent::NotifyEvent_SpFull: return CalcSpFullTime();
        case NotifyEvent::NotifyEvent_EgFull: return CalcEgFullTime();
        case NotifyEvent::NotifyEvent_Business: return mNormalShopRefreshTime;
        default: return -1;
    }
}

int32_t NotifyManager::CalcSpFullTime() {
    return CalcFullTime(true, 0).value_or(-1);
}

int32_t NotifyManager::CalcEgFullTime() {
    return CalcFullTime(false, 0).value_or(-1);
}

// Calls CalcFullTime directly for the two recovery events because GetRestTimeByType folds the
// empty result into -1, which NotifyAfterSecs would forward instead of skipping the row. Passing
// notifyId also puts the row into the error line.
std::optional<int32_t> NotifyManager::RestTimeOfRow(const NotifyInfo& row) {
    switch (static_cast<NotifyEvent>(row.notifyEvent)) {
        case NotifyEvent::NotifyEvent_SpFull: return CalcFullTime(true, row.notifyId);
        case NotifyEvent::NotifyEvent_EgFull: return CalcFullTime(false, row.notifyId);
        default: return GetRestTimeByType(static_cast<NotifyEvent>(row.notifyEvent));
    }
}

std::optional<int32_t> NotifyManager::CalcFullTime(bool stamina, int32_t notifyId) {
    const auto& detail = RoleData::Instance().get_RoleDetail();
    if (!detail) return -1;
    int32_t max = VIP::get_Instance().GetFuncNum(stamina ? VIP::VipFuncType::VipFuncType_SPNum
                                                         : VIP::VipFuncType::VipFuncType_EngNum);
    const char* baseNo = stamina ? "Condition105" : "Condition169";
    const BaseInfo* base = XmlFile::Instance().GetBaseInfo(baseNo);
    std::optional<int32_t> period = base ? ParseInt32(base->Amount) : std::nullopt;
    // This check precedes the comparison with the cap, so an unreadable period is reported even
    // when the points are already full.
    if (!period) {
        engine::Debug::LogError(std::string("NotifyManager: the Base value ") + baseNo +
                                (base ? " is not a decimal integer" : " is missing") +
                                (notifyId > 0 ? "; row " + std::to_string(notifyId) + " is not scheduled" : ""));
        return std::nullopt;
    }
    int32_t cur = stamina ? detail->getSp() : detail->getEnergy();
    if (cur >= max) return -1;
    int64_t now = GlobalData::get_Instance().GetSystemTime();
    int64_t last = stamina ? detail->getLastRecoverSpTime() : detail->getLastRecoverEnergyTime();
    // The period is in seconds, the two clock values in milliseconds. With period 300, last 100 s
    // before now, cap 100 and 97 points, the next point is due in (300000 - 100000) / 1000 = 200 s
    // and the 2 after it add 600, giving 800. The products are formed in 64 bits and clamped only
    // at the end.
    int64_t untilNext = (int64_t{*period} * 1000 + last - now) / 1000;  // truncates toward zero
    return ClampToInt32(untilNext + int64_t{*period} * (int64_t{max} - cur - 1));
}

}  // namespace game
