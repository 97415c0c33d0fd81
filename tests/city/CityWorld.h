#pragma once
// The city's test world: the panel world with its UI root kept across scene loads, the bundled
// tables, the "Shadow" layer named, a graphics manager, the own role (id 31) with a main hero,
// and the city's models emptied before and after. Helpers build role records and load the city
// scene straight from its file. Road tests take ShippedCityWorld: the world booted in the shipped
// first scene, whose graphics manager they use.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include "battle/flow/FightData.h"
#include "battle/render/GraphicsQualityManager.h"
#include "battle/render/HeadTopName.h"
#include "city/SceneData.h"
#include "city/SceneMain.h"
#include "features/stages/UserGuide.h"
#include "model/AdvancedEquipTipData.h"
#include "model/AsyncPvpData.h"
#include "model/CampaignData.h"
#include "model/HeroData.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "model/TaskData.h"
#include "net/records/AccountRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/SceneRecords.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/ShippedWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

namespace game::citytest {

constexpr int32_t kOwnId = 31;
constexpr int kShadowLayer = 12;

inline std::shared_ptr<SceneRolePointInfo> Role(int64_t id, const std::string& name, int32_t heroNo,
                                               engine::Vector3 at = {}, const std::string& equip = "",
                                               const std::string& club = "") {
    auto r = std::make_shared<SceneRolePointInfo>();
    r->setRoleId(id);
    r->setRoleName(name);
    r->setHeroNo(heroNo);
    r->setPointX(at.x);
    r->setPointY(at.y);
    r->setPointZ(at.z);
    r->setEquipNoStr(equip);
    r->setClubName(club);
    return r;
}

inline std::shared_ptr<EquipDetailRe> Piece(int32_t equipNo, uint8_t type) {
    auto info = std::make_shared<EquipInfoRe>();
    info->setEquipNo(equipNo);
    info->setEquipType(type);
    auto piece = std::make_shared<EquipDetailRe>();
    piece->setEquipInfo(info);
    return piece;
}

// The own main hero wearing the given pieces.
inline void WearOnMainHero(RecordList<EquipDetailRe> pieces) {
    HeroData::Instance().Clear();
    auto info = std::make_shared<HeroInfoRe>();
    info->setHeroId(1);
    info->setHeroNo(30000001);
    info->setDeployStatus(1);
    auto hero = std::make_shared<HeroDetailRe>();
    hero->setHeroId(1);
    hero->setHeroInfo(info);
    hero->setEquipList(std::move(pieces));
    HeroData::Instance().GetHeroDic().Add(1, hero);
}

inline std::string Text(engine::GameObject* go, std::string_view child) {
    engine::Transform* t = go ? go->transform()->Find(child) : nullptr;
    HeadTopName* label = t ? t->gameObject()->GetComponent<HeadTopName>() : nullptr;
    return label ? label->text() : "<none>";
}

// The name of the model under the role's "Model" ("" when empty).
inline std::string ModelName(engine::GameObject* role) {
    engine::Transform* model = role ? role->transform()->Find("Model") : nullptr;
    if (!model || model->childCount() == 0) return "";
    return model->GetChild(0)->gameObject()->name();
}

inline void ResetCityModels() {
    SceneData::Clear();
    HeroData::Instance().Clear();
    NewPveData::Instance().Clear();
    TaskData::Instance().Clear();
    UserGuide::needOpenOtherPanelWhileSceneMainInit = true;
    FightData::Instance().isPvpEnd = false;
    CampaignData::Instance().isFightEnd = false;
    AsyncPvpData::IsFightEnd = false;
    AdvancedEquipTipData::ResetForRoleChange();
    RoleData::Instance().set_UserData(nullptr);
}

// The world type: PanelWorld for a unit of the city, ShippedWorld (the shipped first scene's kept
// objects, its graphics manager among them) for a road test.
template <class WorldType>
class CityWorldOn : public ::testing::Test {
protected:
    using CityWorld = CityWorldOn;  // what derived fixtures construct and call up to

    explicit CityWorldOn(engine::testing::World::Options options = {}) : world(options) {
        engine::DontDestroyOnLoad(world.root());
        TableResources::SetRoot(world.resourcesRoot().empty() ? std::filesystem::path(CLIENT_RUN_RESOURCES) : world.resourcesRoot());
        XmlFile::Reset();
        for (auto list : {LoadDataFormXML::FirstTables(), LoadDataFormXML::GiftTables(), LoadDataFormXML::BattleTables(),
                          LoadDataFormXML::HeroStageTables()})
            for (const auto& table : list) LoadDataFormXML::Instance().Run(table);
        engine::LayerMask::SetLayerName(kShadowLayer, "Shadow");
        if constexpr (std::is_same_v<WorldType, testing::ShippedWorld>) {
            graphics = GraphicsQualityManager::instance();
            EXPECT_NE(graphics, nullptr) << "the first scene carries the graphics manager";
        } else {
            engine::GameObject* quality = engine::GameObject::Create("GraphicsQualityManager");
            engine::DontDestroyOnLoad(quality);
            graphics = quality->AddComponent<GraphicsQualityManager>();
        }
        ResetCityModels();
        auto login = std::make_shared<UserLoginResp>();
        login->setRoleId(kOwnId);
        RoleData::Instance().set_UserData(login);
        WearOnMainHero({});
    }
    ~CityWorldOn() override {
        ResetCityModels();
        engine::LayerMask::SetLayerName(kShadowLayer, "");
        XmlFile::Reset();
    }

    // Loads the city scene of number 1001 with the given roles, as the join reply leaves the
    // caches, and runs its start.
    SceneMain* EnterCity(const SceneData::RoleList& roles) {
        SceneData& scene = SceneData::Instance();
        scene.SaveCurSceneNo(1001);
        scene.SaveRoleCacheList(roles);
        std::vector<SceneNpcInfo> npcs;
        for (const auto& entry : XmlFile::Instance().GetSceneInfo(1001)->npcList) npcs.push_back(entry.second);
        scene.SaveNpcCacheList(npcs);
        EXPECT_TRUE(engine::SceneManager::LoadScene("city_001"));
        world.Step();
        return SceneMain::Instance();
    }

    WorldType world;
    GraphicsQualityManager* graphics = nullptr;
};

using CityWorld = CityWorldOn<testing::PanelWorld>;
using ShippedCityWorld = CityWorldOn<testing::ShippedWorld>;

}  // namespace game::citytest
