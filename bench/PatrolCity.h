// Shared set-up of the benchmarks of a city frame with walking figures: the bundled tables with
// the city's own patrol route (four far corners of the square, no idle time; the wall lies
// between), then "city_001" entered with its other players, and the teardown.
#pragma once

#include <cstdint>
#include <memory>

#include "city/SceneData.h"
#include "model/RoleData.h"
#include "net/records/AccountRecords.h"
#include "net/records/SceneRecords.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

namespace benchcity {

// The bundled tables from the run folder, with the patrol route above in place of the table's.
inline void LoadCityTables() {
    engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
    game::TableResources::SetRoot(CLIENT_RUN_RESOURCES);
    game::XmlFile::Reset();
    for (auto list : {game::LoadDataFormXML::FirstTables(), game::LoadDataFormXML::GiftTables(),
                      game::LoadDataFormXML::BattleTables(), game::LoadDataFormXML::HeroStageTables()})
        for (const auto& table : list)
            if (table.table != "ScenePatrol") game::LoadDataFormXML::Instance().Run(table);
    game::ScenePatrolInfo routes;
    routes.sceneNo = 1001;
    routes.selfPointInfo.pointList = {{-15, 0, -15}, {15, 0, 15}, {15, 0, -15}, {-15, 0, 15}};
    routes.selfPointInfo.idleTimeList = {0, 0, 0, 0};
    routes.selfPointInfo.moveSpeedList = {4, 4, 4, 4};
    game::XmlFile::Instance().AddScenePatrolInfo(routes);
}

// The booted engine enters "city_001" as role `ownId`, with `figures` other players (roles 100 and
// up, hero 30000002) on a grid near the centre, and the own role's figure too when `ownHeroNo`
// is not 0; ten frames run.
inline void EnterCity(int figures, int32_t ownId, int32_t ownHeroNo) {
    auto login = std::make_shared<game::UserLoginResp>();
    login->setRoleId(ownId);
    game::RoleData::Instance().set_UserData(login);
    game::SceneData::Clear();
    game::SceneData& scene = game::SceneData::Instance();
    scene.SaveCurSceneNo(1001);
    game::SceneData::RoleList roles;
    if (ownHeroNo != 0) {
        auto own = std::make_shared<game::SceneRolePointInfo>();
        own->setRoleId(ownId);
        own->setHeroNo(ownHeroNo);
        roles.push_back(own);
    }
    for (int i = 0; i < figures; ++i) {
        auto r = std::make_shared<game::SceneRolePointInfo>();
        r->setRoleId(100 + i);
        r->setHeroNo(30000002);
        r->setPointX(static_cast<float>(i % 10) - 5.0f);
        r->setPointZ(static_cast<float>(i / 10) - 2.0f);
        roles.push_back(r);
    }
    scene.SaveRoleCacheList(roles);
    engine::SceneManager::LoadScene("city_001");
    for (int i = 0; i < 10; ++i) engine::Runtime::Instance().Frame();
}

inline void LeaveCity() {
    engine::Runtime::Instance().Shutdown();
    game::SceneData::Clear();
    game::XmlFile::Reset();
}

}  // namespace benchcity
