/*
 * Turns a reported count of free bytes into a warning dialog when it falls below the threshold, in
 * megabytes, held in a configuration row. Unusable input or a missing row is logged and shows no
 * dialog.
 */
#include "battle/render/MemoryWarning.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "platform/engine/Debug.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {
constexpr int64_t kBytesPerMegabyte = 1024 * 1024;

// Accepts only text that is a number as a whole: "12MB" stops before the end and fails, as do
// empty and overflowing text.
bool ParseInt64(std::string_view text, int64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}
}  // namespace

void MemoryWarning::GetFreeMemorySizeHandler(std::string_view freeMemory) {
    int64_t freeBytes = 0;
    if (!ParseInt64(freeMemory, freeBytes) || freeBytes < 0) {
        engine::Debug::LogWarning("MemoryWarning: free memory \"" + std::string(freeMemory) + "\" is no byte count");
        return;
    }
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(kThresholdRow);
    int64_t thresholdMb = 0;
    if (!row || !ParseInt64(row->Amount, thresholdMb)) {
        static bool logged = false;
        if (!logged) {
            logged = true;
            engine::Debug::LogWarning("MemoryWarning: no usable Base row " + std::string(kThresholdRow));
        }
        return;
    }
    // Whole megabytes are compared: with a threshold of 100, 104857599 bytes count as 99 and warn,
    // 104857600 don't.
    if (freeBytes / kBytesPerMegabyte >= thresholdMb) return;
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    ui->ShowDialog(XmlFile::Instance().GetText(kTextKey), UIMgr::PromptHandler(&MemoryWarning::okHandler));
}

void MemoryWarning::okHandler(std::any) {}

}  // namespace game
