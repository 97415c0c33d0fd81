// Shared set-up of the benchmarks that open the city HUD "MainUIPanel": the run folder's
// resources copied to a temporary root, the first and gift tables loaded, the engine booted and
// the sample role (its records and a main hero) in the data models, and a UI root with UIMgr.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/AccountRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace bench {

// A copy of the run folder's resources under a temporary folder named after `name`.
inline std::filesystem::path CopyRunResources(const std::string& name) {
    namespace fs = std::filesystem;
    engine::Debug::SetEcho(false);
    fs::path root = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    fs::create_directories(root);
    for (const fs::directory_entry& entry : fs::directory_iterator(CLIENT_RUN_RESOURCES))
        fs::copy(entry.path(), root / entry.path().filename(), fs::copy_options::recursive);
    return root;
}

// Tables, engine and the sample role on `root`.
inline void BootWithSampleRole(const std::filesystem::path& root) {
    engine::Resources::SetRoot(root);
    game::TableResources::SetRoot(root);
    game::XmlFile::Reset();
    for (auto list : {game::LoadDataFormXML::FirstTables(), game::LoadDataFormXML::GiftTables()})
        for (const auto& table : list) game::LoadDataFormXML::Instance().Run(table);
    engine::Runtime::Instance().Boot(engine::RuntimeOptions{1.0f / 30.0f});
    auto login = std::make_shared<game::UserLoginResp>();
    login->setRoleId(1);
    game::RoleData::Instance().set_UserData(login);
    auto info = std::make_shared<game::QueryRoleInfoResp>();
    info->setRoleName("Aria");
    info->setCoin(5200);
    info->setMoney(250000);
    game::RoleData::Instance().set_RoleInfoResp(info);
    auto detail = std::make_shared<game::RoleDetailResp>();
    detail->setSp(42);
    game::RoleData::Instance().set_RoleDetail(detail);
    auto hero = std::make_shared<game::HeroInfoRe>();
    hero->setHeroId(1);
    hero->setHeroNo(30000001);
    hero->setHeroLevel(10);
    hero->setDeployStatus(1);
    auto heroDetail = std::make_shared<game::HeroDetailRe>();
    heroDetail->setHeroId(1);
    heroDetail->setHeroInfo(hero);
    game::HeroData::Instance().GetHeroDic().Add(1, heroDetail);
    game::HeroData::Instance().set_PreMainHeroLv(10);
}

// "UI Root" with its "Camera" and UIMgr; `addComponents` runs on both before the root wakes
// (a drawing benchmark adds the toolkit's root and camera there).
template <typename AddComponents>
game::UIMgr* CreateUIRoot(AddComponents addComponents) {
    engine::GameObject* uiRoot = engine::GameObject::Create("UI Root");
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->transform()->SetParent(uiRoot->transform(), false);
    uiRoot->SetActive(false);
    game::UIMgr* mgr = uiRoot->AddComponent<game::UIMgr>();
    mgr->uiCamera = camera->transform();
    addComponents(uiRoot, camera);
    uiRoot->SetActive(true);
    engine::Runtime::Instance().Frame();
    return mgr;
}

// Undoes BootWithSampleRole and removes `root`.
inline void ShutDown(const std::filesystem::path& root) {
    engine::Runtime::Instance().Shutdown();
    game::HeroData::Instance().Clear();
    game::XmlFile::Reset();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

}  // namespace bench
