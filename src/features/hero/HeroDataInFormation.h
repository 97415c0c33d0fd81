#pragma once
// HeroDataInFormation: one owned hero as the five-slot formation panel holds it, shared by the
// panel's hero list, its selection items and its slots. m_Position is the slot index (0 to 4)
// or -1 when the hero stands in no slot.
#include <cstdint>
#include <memory>

namespace game {

class HeroDetailRe;
class HeroInfoRe;
struct HeroInfo;

struct HeroDataInFormation {
    static constexpr int32_t kNotPlaced = -1;

    // From the hero's full record: its summary, its Hero row (null without one), its id and
    // number; the main hero (deploy status 1) starts in slot 0, every other hero outside.
    explicit HeroDataInFormation(std::shared_ptr<HeroDetailRe> re);

    int32_t m_Position = kNotPlaced;
    int32_t m_HeroId = 0;
    int32_t m_HeroNo = 0;
    std::shared_ptr<HeroDetailRe> m_ServerDetailData;
    std::shared_ptr<HeroInfoRe> m_ServerData;
    const HeroInfo* m_ConfigData = nullptr;
};

}  // namespace game
