#pragma once
// XmlFile: the one in-memory store of the game-rule tables. The loaders (LoadDataFormXML)
// register every row through the Add... operations of its parts, once per run while the client
// changes to the login scene; afterwards the store is only read. Nothing is ever removed.
//
// Lookups hand out the store's own rows (const pointers, nullptr when absent) and containers,
// never copies. Even the lookups whose key the caller must know to be present (the scene NPCs,
// a hero's star row, an upgrade type's level table, a skill) answer nullptr for a missing one
// instead of raising: a not-found error escaping a frame would stop the client over one bad
// number in a table or a reply. Lists keep rows in table order; maps (TableMap) keep insertion order too.
// A repeated key follows the policy written beside each map:
//   replace        the later row replaces the earlier one;
//   error          the registration raises DuplicateKeyError and the earlier row stays;
//   first, logged  the later row is dropped and an error line names the key;
//   first          the later row is dropped silently.
//
// The store is one class built from family parts, each declared in its own header beside the
// .cpp that defines its lookups and registrations; XmlFile inherits them all, so every lookup
// and registration is called on XmlFile::Instance() as before. Index of the parts:
//   TextTables.h    texts (start-up, language, fixed, server errors, random names), Base rows,
//                   sounds, songs, loading tips, fight scenes, emoticons, device resolutions
//   HeroTables.h    heroes and their growth (colour, star, level, skill upgrades), hero skills,
//                   closeness, relations, models, avatars, interface scales and portraits
//   BattleTables.h  soldiers, NPCs, monsters, strength, morale, formations, arms differences,
//                   skills, skill combinations, buffs, AI, triggers and the other battle rules
//   StageTables.h   stages and chapters, city scenes and patrols, the world map, stories and
//                   defence positions
//   ModeTables.h    battle modes (arena, cross-server, defend, campaign, world boss) and the
//                   PVE activities (exp, money, play, instance stars, escort, mines)
//   ItemTables.h    props, prop bags, chests, equipment, magic items, gems, chips and the
//                   compose checks
//   GiftTables.h    gold and VIP purchases, shops, guilds, gifts, activities, tasks, function
//                   opening, tutorials, notices, sharing and the payment products
//   TableList.h     the container shapes the parts share
// This header keeps the instance and the downloaded configuration records (resources, server
// addresses, system notices), set whole by their components.
//
// Sections: instance; set-whole containers.
#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/ActivityRows.h"
#include "tables/BattleTables.h"
#include "tables/GiftTables.h"
#include "tables/HeroTables.h"
#include "tables/ItemTables.h"
#include "tables/ModeTables.h"
#include "tables/StageTables.h"
#include "tables/TableList.h"
#include "tables/TextTables.h"

namespace game {

class XmlFile : public TextTables,
                public HeroTables,
                public BattleTables,
                public StageTables,
                public ModeTables,
                public ItemTables,
                public GiftTables {
public:
    // ---- instance ----------------------------------------------------------------------
    // The single store, created with all its containers on first use.
    static XmlFile& Instance();
    // Empties the store to its first-use state (tests, and a full reload).
    static void Reset();

    // ---- set-whole containers (nullptr until their component sets them) -----------------
    const TableMap<std::string, ResourceInfo>* get_ResourceInfoMap() const { return WholeOrNull(resourceInfoMap); }
    void set_ResourceInfoMap(TableMap<std::string, ResourceInfo> m) { resourceInfoMap = std::move(m); }
    const TableMap<std::string, ServerIp>* get_ServerIpMap() const { return WholeOrNull(serverIpMap); }
    void set_ServerIpMap(TableMap<std::string, ServerIp> m) { serverIpMap = std::move(m); }
    const TableMap<std::string, SystemNoticeInfo>* get_SystemNoticeMap() const {
        return WholeOrNull(systemNoticeMap);
    }
    void set_SystemNoticeMap(TableMap<std::string, SystemNoticeInfo> m) { systemNoticeMap = std::move(m); }

private:
    WholeTableMap<std::string, ResourceInfo> resourceInfoMap;
    WholeTableMap<std::string, ServerIp> serverIpMap;
    WholeTableMap<std::string, SystemNoticeInfo> systemNoticeMap;
};

}  // namespace game
