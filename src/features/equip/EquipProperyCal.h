#pragma once
// EquipProperyCal: the calculator of equipment attribute values and lines behind every
// equipment screen (forge, forge info, special attribute panel, detail pop-up). It holds no
// state: its results depend only on the arguments and the equipment tables of XmlFile, and it
// changes nothing. Each screen keeps one.
//
// Attribute arithmetic is on 32-bit table values: sums and products wrap as 32-bit values and
// divisions truncate toward zero. The growth of an attribute is the last growth entry (the row
// `Character` names in EquipEffect) whose `Type` is the piece's `Type`; a missing growth row
// counts as no entry and is logged once per number.
//
// Colours: "[692c00]" forge values, "[008000]" increases, "[0065C4]" active attributes,
// "[474747]" locked attributes, "[983d00]" unlock conditions in the forge's style, "[-]" ends a
// colour.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct EquipInfo;
struct EquipSuitInfo;
class EquipInfoRe;
class HeroDetailRe;

class EquipProperyCal {
public:
    // The base attribute entries of a piece at its strengthen level (with its refine row), in the
    // order hit points, physical attack, magic attack, physical defence, magic defence, ad,
    // skipping attributes whose base is 0. With `isBuild` false and a piece each value is
    // followed by the increase `level` more strengthen levels bring. Without a piece: the key's
    // text and the base value, one entry each.
    std::vector<std::string> ShowFoundationPro(const EquipInfoRe* equipInfoRe, const EquipInfo& equipXMLInfo,
                                               bool isBuild, int32_t level = 1) const;
    // The refine page's lines below the last refine level: each attribute's total with the
    // next level's increase, then the next special attribute to unlock. Empty at the last level.
    std::vector<std::string> ShowRefineFoundationPro(const EquipInfoRe& equipInfoRe,
                                                     const EquipInfo& equipXMLInfo) const;
    // The refine page's lines at the last refine level: the totals and the closing line.
    std::vector<std::string> GetRefineFoundationPro(const EquipInfoRe& equipInfoRe,
                                                    const EquipInfo& equipXMLInfo) const;
    // The score of one refine level (no screen shows it).
    int32_t ShowRefFoundationPro(int32_t refLv, const EquipInfo& equipXMLInfo) const;
    // The detail pop-ups' lines: base attributes at the strengthen and refine levels (order ad,
    // hit points, physical attack, magic attack, physical defence, magic defence), then the
    // fixed extra attributes.
    std::vector<std::string> ShowRefFoundationPro(int32_t strLv, int32_t refLv, const EquipInfo& equipXMLInfo,
                                                  bool isBuild) const;
    // The text of one special attribute that unlocks at `level` (a strengthen level for `type`
    // 1, a refine level for 2, a number of worn suit pieces for 4). `show` is true while it is
    // locked; `isBuild` colours an active one; `isShow` hides the line; `isShowInactive` keeps
    // locked lines; `isForging` appends the unlock condition in the forge's style.
    std::string ShowRefineType(int32_t level, int32_t refineType, int32_t reeffect, bool show, int32_t type,
                               bool isBuild, bool isShow = false, bool isShowInactive = true,
                               bool isForging = false) const;
    // The suit lines of a piece: the title with the worn count, the suit's pieces (worn ones
    // blue, the others grey) and its effects. The hero is the one wearing the piece, else
    // `heroDetailReEx` (another player's hero); a piece no known hero wears counts as one.
    std::vector<std::string> SetEffectInfo(const EquipInfoRe* curEquipInfo, const EquipSuitInfo& equipSuitInfo,
                                           bool setColor = true, const HeroDetailRe* heroDetailReEx = nullptr) const;

private:
    // The amount of a special attribute that raises a base attribute (3, 4, 5, 19, 20, 25).
    static int32_t AnOtherFight(int32_t type, int32_t value);
    // The amount of one of the eight rates (6 to 13).
    static int32_t AnOtherFightEx(int32_t type, int32_t value);
};

}  // namespace game
