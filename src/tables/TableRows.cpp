// Operations of the row classes that interpret their own fields.
#include <charconv>

#include "tables/TableValues.h"
#include "tables/XmlFile.h"

namespace game {
namespace {
bool g_canBuy = true;
}

bool GoldBuyInfo::CanBuy() { return g_canBuy; }
void GoldBuyInfo::set_CanBuy(bool value) { g_canBuy = value; }

int32_t PropBagInfo::Item::GetPropNo() const {
    static constexpr std::string_view kKeywords[] = {"sp",         "money",   "gold",    "equip",  "exp",
                                                     "kuafumoney", "courage", "exploit", "justice", "clubContribution"};
    if (ItemName.empty()) return -1;
    for (size_t i = 0; i < std::size(kKeywords); ++i)
        if (ItemName == kKeywords[i]) return 38900001 + static_cast<int32_t>(i);
    int32_t value = 0;
    const char* end = ItemName.data() + ItemName.size();
    auto [ptr, ec] = std::from_chars(ItemName.data(), end, value);
    return (ec == std::errc() && ptr == end) ? value : -1;
}

std::string PropInfo::getPropTypeName() const {
    std::string_view key;
    switch (type) {
        case PropType::Equip: key = "equip"; break;
        case PropType::Cmelia: key = "cmelia"; break;
        case PropType::HeroStone: key = "heroStone"; break;
        case PropType::Gem: key = "gem"; break;
        case PropType::Expend: key = "expend"; break;
        case PropType::Material: key = "material"; break;
        case PropType::Magic: key = "magic"; break;
        case PropType::Chip: key = "chip"; break;
        default: break;
    }
    return XmlFile::Instance().GetText(key);
}

CommonProperty HeroUpColorInfor::Upgrade::GetEquipTypeActivityProperty(int32_t equipType) const {
    for (const ActivityProperty& p : ActivityPropertyList)
        if (p.Type == equipType) return p.GetActivityProperty();
    return CommonProperty();
}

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

int32_t ServerIp::ServerIpCompare::Compare(const ServerIp& x, const ServerIp& y) const {
    auto group = [](const ServerIp& s) { return s.recommended == 1 ? 0 : (s.isNew == 1 ? 1 : 2); };
    if (group(x) != group(y)) return group(x) < group(y) ? -1 : 1;
    if (x.onlineOrder < y.onlineOrder) return -1;
    return x.onlineOrder > y.onlineOrder ? 1 : 0;
}

}  // namespace game
