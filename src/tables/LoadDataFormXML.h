#pragma once
// LoadDataFormXML: turns the game-rule tables (binary XML resources "ConfigureXMLBytes/<Name>")
// into rows of the store XmlFile. One loader per table, without arguments: true when the table
// was read and its rows registered, false when the resource gave no bytes or its row path
// matched no element. A malformed table (a bad number in a list, a required child list
// missing, a repeated key under the error policy, a damaged file) raises an exception out of
// its loader: the rows registered before stay. Run() is how the load order calls a loader: it
// catches that, logs it with the table's name, and lets the loading go on.
//
// The loaders are declared by family, each family in its own header beside the .cpp that
// defines it, named for the store part the loaders fill; LoadDataFormXML inherits them all, so
// every loader is called on LoadDataFormXML::Instance() and listed as &LoadDataFormXML::Load...
// in the load order. Index of the families:
//   TextLoaders.h    texts, server errors, random names, sounds, songs, the tunable numbers,
//                    emoticons, tips, scene names, device resolutions       (TextTables.h)
//   HeroLoaders.h    heroes and their growth, skill sets, summons, relations and closeness,
//                    costs and stars, models, avatars, interface scales      (HeroTables.h)
//   BattleLoaders.h  soldiers, armies, formations, NPCs, monster groups, skills, buffs, AI,
//                    triggers, skill combinations, camera shakes, moves      (BattleTables.h)
//   StageLoaders.h   stages, stories, defence positions, arena and cross-server tables, city
//                    scenes and patrols, the world map, the PVE modes        (StageTables.h)
//   ItemLoaders.h    props, prop bags, chests, gems, equipment, magic items, chips and
//                    awakening materials                                      (ItemTables.h)
//   GiftLoaders.h    gifts, activities, VIP, shops, guilds, tutorials, unlocks, notices,
//                    tasks, gold purchases, the payment products              (GiftTables.h)
// This header keeps the instance, the load order (the lists of loaders run in order while the
// client changes to the login scene, and Run, which calls one) and the parsers the families
// share. LoadDataFormXML.cpp defines them, with the common steps of TableLoading.h.
//
// Adding a loader: declare it in the family header of the store part it fills, write it in
// that family's .cpp with ReadTable (see TableLoading.h), and list it where the load order
// wants it.
//
// Sections: instance; load order; shared parsers.
#include <optional>
#include <span>
#include <string_view>

#include "tables/CommonProperty.h"
#include "tables/BattleLoaders.h"
#include "tables/ConditionInfo.h"
#include "tables/GiftLoaders.h"
#include "tables/HeroLoaders.h"
#include "tables/ItemLoaders.h"
#include "tables/StageLoaders.h"
#include "tables/TextLoaders.h"

namespace game {

class TbXmlNode;

class LoadDataFormXML : public TextLoaders,
                        public HeroLoaders,
                        public BattleLoaders,
                        public StageLoaders,
                        public ItemLoaders,
                        public GiftLoaders {
public:
    // ---- instance -------------------------------------------------------------------------
    static LoadDataFormXML& Instance();
    static LoadDataFormXML& get_Instance() { return Instance(); }

    // ---- load order -----------------------------------------------------------------------
    // A loader of any family, as the load order holds it. &LoadDataFormXML::LoadX converts to
    // it, but deduction gives the family's own type: a braced list mixing families names it
    // (std::initializer_list<Loader>{...}).
    using Loader = bool (LoadDataFormXML::*)();
    // One entry of the load order: the table's file name (for the log), its loader and the
    // message logged when it fails.
    struct TableLoader {
        std::string_view table;
        Loader load;
        std::string_view failureMessage;
    };

    // Runs one loader. A false result logs the failure message; an exception raised by the
    // loader is logged as "<table>: <reason>" with the failure message. Never throws.
    bool Run(const TableLoader& loader);
    // The tables of texts, errors, items, props, chests, tasks, activities, shops, purchases,
    // names, sounds and tunable numbers, in load order.
    static std::span<const TableLoader> FirstTables();
    // The gift, activity, VIP, shop, guild, screen, tutorial and notice tables in load order.
    static std::span<const TableLoader> GiftTables();
    // The battle, hero, appearance and PVE mode tables in load order.
    static std::span<const TableLoader> BattleTables();
    // The hero, skill, stage, mode, map, army, NPC, equipment and magic item tables in their
    // relative load order.
    static std::span<const TableLoader> HeroStageTables();

    // ---- shared parsers -----------------------------------------------------------------
    // A condition text "kw-value;kw-value": "0" or empty gives nullopt. Keywords (exact case):
    // money, gold, sp, kuafumoney, exploit, rolelv, vipLv; "pre-a-b" entries are read and set
    // nothing; other keywords set nothing; a repeated keyword keeps its last value. An entry
    // with too few parts or a value that is not an integer raises TableFormatError.
    static std::optional<ConditionInfo> ConditionResolve(std::string_view text);
    // The 32 flat attributes of a row ("Force" ... "BreakSoldierDef", "SoldierHp" into
    // SoldierHP) into the set; every field is written, absent attributes as 0.
    static void SetProperty(const TbXmlNode& row, CommonProperty& property);
    // The same 32 attributes with the suffix "1" ("Force1" ...), all as floats.
    static void SetAddProperty(const TbXmlNode& row, CommonAddProperty& property);

private:
    LoadDataFormXML() = default;
};

}  // namespace game
