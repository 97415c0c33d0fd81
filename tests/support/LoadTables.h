#pragma once
// LoadTables: runs the given loaders of the table store in order, for fixtures that need a few
// bundled tables. The list names its type so that loaders of different families mix in it; the
// failure names the first loader (by its place in the list) that read nothing.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>

#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

namespace testsupport {

inline ::testing::AssertionResult LoadTables(std::initializer_list<game::LoadDataFormXML::Loader> loaders) {
    game::LoadDataFormXML& tables = game::LoadDataFormXML::Instance();
    std::size_t at = 0;
    for (game::LoadDataFormXML::Loader load : loaders) {
        if (!(tables.*load)()) return ::testing::AssertionFailure() << "loader " << at << " of the list read nothing";
        ++at;
    }
    return ::testing::AssertionSuccess();
}

// A fresh table store holding the run resources' bundled tables of every family the hero, bag,
// equipment and stage screens read (the first, gift, battle and hero-stage tables).
inline void LoadBundledScreenTables() {
    using game::LoadDataFormXML;
    game::TableResources::SetRoot(CLIENT_RUN_RESOURCES);
    game::XmlFile::Reset();
    for (auto list : {LoadDataFormXML::FirstTables(), LoadDataFormXML::GiftTables(), LoadDataFormXML::BattleTables(),
                      LoadDataFormXML::HeroStageTables()})
        for (const auto& table : list) LoadDataFormXML::Instance().Run(table);
}

}  // namespace testsupport
