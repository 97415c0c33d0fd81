// Task conditions of TaskInfo: the condition text read into its kind and numbers. The task
// shortcut ("go" button) that acts on them is city/TaskInfoNavigation.cpp.
#include <charconv>
#include <string>
#include <vector>

#include "core/TextParse.h"
#include "tables/ItemRows.h"
#include "tables/StageRows.h"

namespace game {

namespace {

// Part i as a decimal integer; 0 when missing or not a number.
int32_t Number(const std::vector<std::string_view>& parts, size_t i) {
    if (i >= parts.size()) return 0;
    int32_t value = 0;
    const std::string_view p = parts[i];
    const auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), value);
    // The whole part must be consumed, so "3x" gives 0 rather than 3; an out-of-range number gives
    // 0 too.
    return ec == std::errc() && end == p.data() + p.size() ? value : 0;
}

// Kinds whose condition has the form kind-count. The comparison is case-sensitive: "MagicLv"
// matches, "magicLv" does not.
bool IsCountKind(std::string_view kind) {
    static constexpr std::string_view kKinds[] = {
        "arena",      "jnup",       "yxup",        "guandu",    "keji",       "lueduo",  "zbup",
        "chouka",     "qiandao",    "skillLv",     "EquipStrengthen", "MagicLv", "EquipRefine",
        "heroNum",    "herolv",     "heroQuality", "heroStar",  "rolelv",     "roleskillLv",
        "roleQuality", "roleStar"};
    for (std::string_view k : kKinds)
        if (k == kind) return true;
    return false;
}

}  // namespace

// NPCNo is read by position: the NPC first, then its city. A list too short for either gives 0.
int32_t TaskInfo::GetNpcNo() const {
    return NPCNo.empty() ? 0 : NPCNo[0];
}

int32_t TaskInfo::GetNpcCityNo() const {
    return NPCNo.size() < 2 ? 0 : NPCNo[1];
}

// Each kind puts its numbers at different places, so the branch picks the indices. "visit-3-2-5-1"
// gives No 3, Chapter 2, Battle 5 and Times 1; "fbNum" needs one more part before the same
// numbers. Since "-" separates the parts, no number can be negative: "arena--5" has an empty
// second part and gives Times 0. An unknown kind returns the default condition.
TaskCondition TaskInfo::GetCondition(std::string_view condition) {
    TaskCondition result;
    if (condition.empty()) return result;
    const std::vector<std::string_view> parts = SplitText(condition, '-');
    // Splitting keeps empty parts, so there is a first part even for a text such as "-".
    const std::string_view kind = parts[0];
    if (kind == "taskTime") {
        result.Times = 1;
    } else if (IsCountKind(kind)) {
        result.Times = Number(parts, 1);
    } else if (kind == "fbNum") {  // the second part is not read
        result.No = Number(parts, 2);
        result.Chapter = Number(parts, 3);
        result.Battle = Number(parts, 4);
        result.Times = Number(parts, 5);
    } else if (kind == "finishChallenge" || kind == "visit") {
        result.No = Number(parts, 1);
        result.Chapter = Number(parts, 2);
        result.Battle = Number(parts, 3);
        result.Times = Number(parts, 4);
    } else if (kind == "jianzhu") {
        result.No = Number(parts, 1);
        result.Times = Number(parts, 2);
    }
    return result;
}

// Looks at the first part alone, so "taskTime-5" counts while "taskTimes" does not.
bool TaskInfo::IsTimeTask(std::string_view condition) {
    return !condition.empty() && SplitText(condition, '-')[0] == "taskTime";
}

// Names match exactly; one without an icon here gives an empty text, which the caller must expect.
std::string TaskInfo::GetRewardIcon(std::string_view name) {
    if (name == "sp") return "lingpai";
    if (name == "money") return "money01";
    if (name == "gold") return "gold";
    if (name == "exp") return "exp01";
    return {};
}

}  // namespace game
