#pragma once
// MemoryWarning: warns the player when the device reports little free memory. The threshold in
// megabytes is the Base row "Condition380"; below it the dialog "MemoryWarning" is shown with an
// OK button that only closes it. No free-memory query is made at the login screen
// (CheckThenAlert is inert); the report arrives from the native side as text.
#include <any>
#include <string_view>

namespace game {

class MemoryWarning {
public:
    static constexpr std::string_view kThresholdRow = "Condition380";
    static constexpr std::string_view kTextKey = "MemoryWarning";

    static void CheckThenAlert() {}
    // freeMemory: free bytes as decimal text (64-bit). Not an integer, negative, or no
    // threshold row (logged once): nothing is shown.
    static void GetFreeMemorySizeHandler(std::string_view freeMemory);
    static void okHandler(std::any param);
};

}  // namespace game
