// Operations of the row classes that interpret their own fields.
#include <atomic>
#include <charconv>

#include "platform/engine/Debug.h"
#include "tables/TableValues.h"
#include "tables/XmlFile.h"

namespace game {
namespace {
// Atomic: the game connection's error listener sets it again from a network thread.
std::atomic<bool> g_canBuy{true};
}  // namespace

// Reads the atomic flag that set_CanBuy writes, so the two may run on different threads without a
// lock. It starts as true.
bool GoldBuyInfo::CanBuy() {
    return g_canBuy;
}
void GoldBuyInfo::set_CanBuy(bool value) {
    g_canBuy = value;
}

// A keyword's number is 38900001 plus its place in kKeywords: "sp" gives 38900001 and "gold", at
// index 2, gives 38900003. Reordering the array or inserting before its end would therefore
// renumber keywords. Any other name must be an int32 from first to last character: "120" gives
// 120, while "12a", " 12", "+12" and an out-of-range number give -1, as an empty name does.
int32_t PropBagInfo::Item::GetPropNo() const {
    static constexpr std::string_view kKeywords[] = {"sp",      "money",           "gold",    "equip",
                                                     "exp",     "kuafumoney",      "courage", "exploit",
                                                     "justice", "clubContribution"};
    if (ItemName.empty()) return -1;
    for (size_t i = 0; i < std::size(kKeywords); ++i)
        if (ItemName == kKeywords[i]) return 38900001 + static_cast<int32_t>(i);
    int32_t value = 0;
    const char* end = ItemName.data() + ItemName.size();
    auto [ptr, ec] = std::from_chars(ItemName.data(), end, value);
    return (ec == std::errc() && ptr == end) ? value : -1;
}

// A type without a case leaves the key empty, and the text lookup still runs with that empty key.
std::string PropInfo::getPropTypeName() const {
    std::string_view key;
    switch (type) {
        case PropType::Equip:
            key = "equip";
            break;
        case PropType::Cmelia:
            key = "cmelia";
            break;
        case PropType::HeroStone:
            key = "heroStone";
            break;
        case PropType::Gem:
            key = "gem";
            break;
        case PropType::Expend:
            key = "expend";
            break;
        case PropType::Material:
            key = "material";
            break;
        case PropType::Magic:
            key = "magic";
            break;
        case PropType::Chip:
            key = "chip";
            break;
        default:
            break;
    }
    return XmlFile::Instance().GetText(key);
}

// The first entry with a matching Type wins, so list order decides between duplicates. No match
// gives a default-constructed CommonProperty.
CommonProperty HeroUpColorInfor::Upgrade::GetEquipTypeActivityProperty(int32_t equipType) const {
    for (const ActivityProperty& p : ActivityPropertyList)
        if (p.Type == equipType) return p.GetActivityProperty();
    return CommonProperty();
}

// Parts that are not int32 numbers are dropped, where ParseIntList would raise: "12, x,,7" gives
// 12 and 7.
std::vector<int32_t> SummonXMLInfo::getTargetIdList() const {
    std::vector<int32_t> ids;
    for (std::string_view part : SplitText(targetId, ',')) {
        part = TrimText(part);
        int32_t value = 0;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (!part.empty() && ec == std::errc() && ptr == part.data() + part.size()) ids.push_back(value);
    }
    return ids;
}

// Recommended servers come first, then new ones, then the rest; onlineOrder counts only within a
// group. A recommended server with order 9 thus precedes a new one with order 1, and a server with
// both flags counts as recommended.
int32_t ServerIp::ServerIpCompare::Compare(const ServerIp& x, const ServerIp& y) const {
    auto group = [](const ServerIp& s) { return s.recommended == 1 ? 0 : (s.isNew == 1 ? 1 : 2); };
    if (group(x) != group(y)) return group(x) < group(y) ? -1 : 1;
    if (x.onlineOrder < y.onlineOrder) return -1;
    return x.onlineOrder > y.onlineOrder ? 1 : 0;
}

// Raises TableFormatError when the text has fewer than three parts or one of them is not a number.
engine::Vector3 KuafuMapInfoProperty::GetPosition(const std::string& str) {
    return ParseVector(str);
}

// Points are numbered from 1, so 0 and anything above 5 log an error and give the origin.
engine::Vector3 KuafuMapInfoProperty::GetPostionByPoint(uint8_t pointIndex) const {
    switch (pointIndex) {
        case 1:
            return spawPosition1;
        case 2:
            return spawPosition2;
        case 3:
            return spawPosition3;
        case 4:
            return spawPosition4;
        case 5:
            return spawPosition5;
        default:
            engine::Debug::LogError("GetPosition pointIndex is wrong, pointIndex: " +
                                    std::to_string(pointIndex));
            return engine::Vector3(0, 0, 0);
    }
}

// Takes the same numbering as GetPostionByPoint, so one index selects a matching position and
// angle.
float KuafuMapInfoProperty::GetAngleByPoint(uint8_t pointIndex) const {
    switch (pointIndex) {
        case 1:
            return angle1;
        case 2:
            return angle2;
        case 3:
            return angle3;
        case 4:
            return angle4;
        case 5:
            return angle5;
        default:
            engine::Debug::LogError("GetAngle pointIndex is wrong, pointIndex: " +
                                    std::to_string(pointIndex));
            return 0;
    }
}

// An ArmNo without a row is logged as a plain message, not an error, and gives an empty text.
std::string NewNpcInfo::GetSoundConfig() const {
    if (const ArmsDifferenceInfo* arm = XmlFile::Instance().GetArmsDifferenceInfo(ArmNo)) return arm->Sound;
    engine::Debug::Log("Can not find ArmsDifferenceInfo with ArmNo:" + std::to_string(ArmNo) +
                       " ,Npc No:" + std::to_string(No));
    return {};
}

}  // namespace game
