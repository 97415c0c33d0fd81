#pragma once
// CSVFormation: the slot offsets of one battle formation, read from a small comma-separated
// text table "ConfigureXMLBytes/<class name>": three header lines, then one slot per line,
// "id, x, y, z" (further fields ignored). Each arm type and movement state has its own table
// class with a process-wide instance, loaded on first use.
//
// A table that cannot be read whole (missing resource, a line with fewer than four fields or
// a field that is not a number, a blank line, a repeated id) is reported once with the
// resource name and the reason and stays empty: a formation never gets half its slots.
#include <cstdint>
#include <memory>
#include <string_view>

#include "tables/TableMap.h"

namespace game {

class CSVFormation {
public:
    // One slot: its offset and its row id (the map key).
    struct Item {
        float fX = 0;
        float fY = 0;
        float fZ = 0;
        int32_t id = 0;
    };

    CSVFormation() = default;
    virtual ~CSVFormation() = default;
    CSVFormation(const CSVFormation&) = delete;
    CSVFormation& operator=(const CSVFormation&) = delete;

    // Reads the table resource into m_kItems, replacing what was there. True when the whole
    // text was read; false (logged, table left empty) otherwise.
    bool LoadCSV(std::string_view strFile);
    // The same for a table's text already at hand; strFile names it in the report.
    bool ReadCSV(std::string_view text, std::string_view strFile);

    // The formation table of an arm type (1 cavalry, 2 spearmen, 3 sword and shield,
    // 4 archers, 5 advisers, each standing or moving; 14 the archer tower, moving or not);
    // nullptr for arm types without a table.
    static const CSVFormation* GetFormation(int32_t armType, bool moving);
    // Drops the instances of all eleven tables, so the next use reads them again (tests).
    static void ResetTables();

    // The slots by row id, in table order.
    TableMap<int32_t, Item> m_kItems;
};

// The table classes: Instance() loads "ConfigureXMLBytes/<class name>" on its first call and
// returns the same object ever after, also when the load failed. Reset() drops it (tests).
template <class Table>
class CSVFormationTable : public CSVFormation {
public:
    static Table& Instance() {
        if (!ms_kInstance) {
            ms_kInstance.reset(new Table());
            ms_kInstance->LoadCSV(Table::kResourceName);
        }
        return *ms_kInstance;
    }
    static void Reset() { ms_kInstance.reset(); }

private:
    static inline std::unique_ptr<Table> ms_kInstance;
};

#define CLIENT_FORMATION_TABLE(Name)                             \
    class Name : public CSVFormationTable<Name> {                \
    public:                                                      \
        static constexpr std::string_view kResourceName = #Name; \
    }

CLIENT_FORMATION_TABLE(CSVFormationCavalry);
CLIENT_FORMATION_TABLE(CSVFormationCavalryMove);
CLIENT_FORMATION_TABLE(CSVFormationSpear);
CLIENT_FORMATION_TABLE(CSVFormationSpearMove);
CLIENT_FORMATION_TABLE(CSVFormationShield);
CLIENT_FORMATION_TABLE(CSVFormationShieldMove);
CLIENT_FORMATION_TABLE(CSVFormationArcher);
CLIENT_FORMATION_TABLE(CSVFormationArcherMove);
CLIENT_FORMATION_TABLE(CSVFormationAdviser);
CLIENT_FORMATION_TABLE(CSVFormationAdviserMove);
CLIENT_FORMATION_TABLE(CSVFormationTower);

#undef CLIENT_FORMATION_TABLE

}  // namespace game
