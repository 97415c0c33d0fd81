#pragma once
// NotifyManager: the reminders of the table "Notify" scheduled as local notifications of the
// device while the game is in the background (stamina or energy full, shop refreshed, daily
// events), through the bridge facade. A behaviour kept across scene loads; its Awake makes it
// the static Instance.
//
// Rows: type 1 after a delay computed from the row's event, type 2 daily at the hour and minute
// of its "DateTime" text ("yyyy-MM-dd HH:mm:ss": the native side reads the whole text, the game
// only the time of day), type 3 pushed by the server (nothing scheduled here). Each row's
// switch is the preference "Notify" + its number (1 on; written as 1 when missing).
//
// A row that cannot be scheduled (a bad time text, a missing or non-numeric Base period) is
// skipped with a log line naming its number; the rest of the pass goes on.
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "tables/ActivityRows.h"

namespace game {

class NotifyManager : public engine::Behaviour {
public:
    enum class NotifyType : int32_t {
        NotifyType_Unknown = 0,
        NotifyType_AfterSecs = 1,
        NotifyType_SpecialTime = 2,
        NotifyType_Server = 3,
        NotifyType_MaxCount = 4,
    };
    enum class NotifyEvent : int32_t {
        NotifyEvent_Unknown = 0,
        NotifyEvent_SpFull = 1,    // stamina full
        NotifyEvent_EgFull = 2,    // energy full
        NotifyEvent_Business = 3,  // shop refresh
        NotifyEvent_MaxCount = 4,
    };
    enum class NotifyStatus : int32_t { NotifyStatus_Open = 1, NotifyStatus_Close = 2 };
    using NotifyInfo = game::NotifyInfo;

    static inline engine::Ref<NotifyManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // Copies the table and reads each row's switch (writing 1 where the preference is missing).
    void InitNotify();
    void StartAllAfterSecsNotify();
    void StartAllSpecialTimeNotify();
    // Removes every after-delay and daily row's pending notification, switched off or not.
    void ClearAllNotify();
    void NotifyAfterSecs(int32_t notifyId);
    void NotifySpecialTime(int32_t notifyId);
    // Server-push rows are switched through the server by the settings screen: nothing here.
    void NotifyServerPush(int32_t notifyId);
    // Reschedules one row by its type; nothing for a number below 1 or not in the table.
    void NotifyChange(int32_t notifyId);
    // Seconds until the event: stamina or energy full, the normal shop's refresh; -1 when not
    // known or already reached.
    int32_t GetRestTimeByType(NotifyEvent notifyEvent);
    int32_t CalcSpFullTime();
    int32_t CalcEgFullTime();

    // The hour and minute of a daily row's "yyyy-MM-dd HH:mm:ss" text (surrounding blanks
    // allowed); nullopt for any other text.
    static std::optional<std::pair<int32_t, int32_t>> ReadTimeOfDay(const std::string& dateTime);

    // The table's rows by number, in table order (a copy: each row carries its switch).
    std::vector<std::pair<int32_t, NotifyInfo>> mNotifyInfoDic;
    // The row of that number, or nullptr.
    const NotifyInfo* FindRow(int32_t notifyId) const;
    // Seconds until the normal shop refreshes; -1 until a shop reply sets it.
    int32_t mNormalShopRefreshTime = -1;

private:
    // Empty optional: the Base period is missing or not an integer (logged with the row).
    std::optional<int32_t> RestTimeOfRow(const NotifyInfo& row);
    std::optional<int32_t> CalcFullTime(bool stamina, int32_t notifyId);
};

}  // namespace game
