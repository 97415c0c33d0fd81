/*
 * Turns the battery level text the device reports into the gauge's width and colour and into a
 * single low-charge dialog. Initialize reads the table switches and, if the gauge or the warning
 * is on, starts a repeating timer; OnTimerHandler asks the plug-in facade for the level, and the
 * answer arrives in GetBatteryLevelHandler, which draws first and warns second. The sprites are
 * looked up in Awake, and a missing one is skipped wherever it would be drawn.
 */
#include "bridge/BatteryPower.h"

#include <algorithm>
#include <any>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "bridge/VeskoPluginsUtils.h"
#include "core/TextParse.h"
#include "core/TimerManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BatteryPower);

namespace {

BatteryPower* gInstance = nullptr;

// The amount of a Base row; none when the row is missing.
const std::string* BaseAmount(const char* no) {
    // The pointer leads into the table's own row, so callers read it at once and do not keep it.
    const BaseInfo* base = XmlFile::Instance().GetBaseInfo(no);
    return base ? &base->Amount : nullptr;
}

// A level text as the device gives it ("57", "57.5"), read in the C locale and truncated toward
// zero; none for anything that is not a whole number text.
std::optional<int> ReadLevel(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(begin, &end);
    // The whole text has to be consumed, so "57%" is refused; isfinite is needed because strtod
    // also accepts "inf" and "nan".
    if (end == begin || *end != '\0' || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    const double truncated = std::trunc(value);
    // Checked before the cast, since converting a double outside the range of int is undefined.
    if (truncated < std::numeric_limits<int>::min() || truncated > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(truncated);
}

void SetShown(widgets::UISprite* sprite, bool shown) {
    if (sprite) sprite->gameObject()->SetActive(shown);
}

}  // namespace

BatteryPower* BatteryPower::instance() {
    return gInstance;
}

// The latest component to awake becomes the instance. The object then stays hidden until a
// readable level arrives with the gauge switched on.
void BatteryPower::Awake() {
    gInstance = this;
    auto find = [this](const char* path) -> widgets::UISprite* {
        engine::Transform* t = transform()->Find(path);
        return t ? t->gameObject()->GetComponent<widgets::UISprite>() : nullptr;
    };
    green = find("Battery/green");
    greenp = find("Battery/greenp");
    red = find("Battery/red");
    Hide();
}

void BatteryPower::OnDestroy() {
    // A newer component may have taken the slot already; only the current holder empties it.
    if (gInstance == this) gInstance = nullptr;
}

void BatteryPower::Initialize() {
    if (initialized) return;
    initialized = true;
    if (const std::string* threshold = BaseAmount("Condition415")) {
        // A missing or unreadable threshold leaves -1, which keeps the warning off below.
        if (auto value = ParseInt32(*threshold)) redPercentValue = *value;
    }
    const std::string* warning = BaseAmount("Condition414");
    lowWarningOn = redPercentValue != -1 && warning && *warning == "1";
    const std::string* gauge = BaseAmount("Condition416");
    batteryInfoVisible = gauge && *gauge == "1" && TimerManager::Instance();
    if (!lowWarningOn && !batteryInfoVisible) return;
    if (engine::Ref<TimerManager> timers = TimerManager::Instance())
        timers->AddTimerRepeat(kTimer, kPollSeconds, TimerManager::TimerManagerHandler(this, &BatteryPower::OnTimerHandler));
    OnTimerHandler();
}

void BatteryPower::OnTimerHandler() {
    VeskoPluginsUtils::get_getInstance().U3DgetBatteryLevel(VeskoPluginsUtils::GetAllMemorySizeHandler(
        this, [this](const std::string& level) { GetBatteryLevelHandler(level); }));
}

void BatteryPower::GetBatteryLevelHandler(const std::string& type) {
    const std::optional<int> level = ReadLevel(type);
    if (!level) return;
    if (batteryInfoVisible) {
        Show();
        SetBatteryPercent(*level);
    }
    // A negative level is the device saying it cannot tell (-1 as a fraction, -100 as a percent):
    // no warning of a charge nobody measured.
    if (lowWarningOn && *level >= 0 && *level <= redPercentValue && !lowAlreadyWarning) {
        // Nothing in this class lowers the flag again, so later polls under the threshold stay
        // silent. With a threshold of 20, "20.9" truncates to 20 and warns, while "21" does not.
        lowAlreadyWarning = true;
        if (UIMgr* ui = UIMgr::Instance())
            ui->ShowDialog(XmlFile::Instance().GetText("BatteryPowerLowWarning", {std::to_string(*level)}),
                           UIMgr::PromptHandler(this, [](std::any) {}));  // an OK that only closes
    }
}

void BatteryPower::SetBatteryPercent(int percent) {
    const int level = std::clamp(percent, 0, 100);
    // The clamped level is at least 0, so an unset threshold of -1 always gives green.
    RedOrGreen(level <= redPercentValue);
    SetShown(greenp, level == 100 && level > redPercentValue);
    int width = kFullWidth;
    // Truncated to whole units: 57 gives 14.25 and so 14, and 3 gives 0.75 and so 0.
    if (level != 100) width = static_cast<int>(static_cast<float>(level) * 0.01f * static_cast<float>(kFullWidth));
    if (green) green->set_width(width);
    // Green's width is read back after it was set, so both sprites end up equally wide.
    if (red) red->set_width(green ? green->width() : width);
}

void BatteryPower::RedOrGreen(bool isRed) {
    SetShown(red, isRed);
    SetShown(green, !isRed);
    // Only switched off here; SetBatteryPercent decides afterwards whether a full charge shows it.
    if (isRed) SetShown(greenp, false);
}

void BatteryPower::Show() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void BatteryPower::Hide() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

}  // namespace game
