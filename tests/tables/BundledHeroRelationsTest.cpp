// The bundled RelationShip table against the local worlds: every hero a world gives the player
// (its heroes and the recruit NPC's offer) has a row with a relation that names partners, so the
// hero detail screen's relations tab shows at least one line for each of them. A hero the bundled
// Hero table lacks (a world of a server a version ahead) has no detail screen to show it on.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "support/LoadTables.h"
#include "tables/XmlFile.h"

namespace game::bundled_hero_relations_test {
namespace {

namespace fs = std::filesystem;

TEST(BundledHeroRelations, EveryHeroTheLocalWorldsGiveHasARelationToShow) {
    testsupport::LoadBundledScreenTables();
    std::set<int32_t> heroes;
    size_t worlds = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(CLIENT_SOURCE_DIR) / "resources" / "LocalWorld")) {
        if (entry.path().extension() != ".json") continue;
        ++worlds;
        std::ifstream in(entry.path());
        const nlohmann::json world = nlohmann::json::parse(in);
        for (const char* list : {"heroes", "recruit"})
            if (world.contains(list))
                for (const auto& hero : world[list]) heroes.insert(hero.at("heroNo").get<int32_t>());
    }
    ASSERT_GT(worlds, 0u);
    ASSERT_FALSE(heroes.empty());
    size_t checked = 0;
    for (int32_t no : heroes) {
        SCOPED_TRACE(no);
        if (!XmlFile::Instance().GetHeroInfo(no)) continue;
        ++checked;
        const RelationShipInfo* row = XmlFile::Instance().GetRelationShipInfo(no);
        ASSERT_NE(row, nullptr) << "no RelationShip row";
        bool shown = false;
        for (const auto& relation : row->RelRelationInfoList) shown = shown || !relation.RelationHeroNoList.empty();
        EXPECT_TRUE(shown) << "no relation with partners: the tab would be empty";
    }
    EXPECT_GT(checked, 5u);
    XmlFile::Reset();
}

}  // namespace
}  // namespace game::bundled_hero_relations_test
