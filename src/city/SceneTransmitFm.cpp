/*
 * Compares the own role's position with the portal in each Update and acts once when the role
 * comes within range. Start takes the range from the collider and looks up the role through
 * FindSelf. The inside flag turns the continuous test into a single event, and leaving the area
 * arms it again. A gate is also switched on and off by level through JudgeEnableThis.
 */
#include "city/SceneTransmitFm.h"

#include <cmath>
#include <string>

#include "city/NpcClick.h"
#include "city/OtherRoleController.h"
#include "city/SceneData.h"
#include "features/stages/PassEntryUtil.h"
#include "model/ClientMessage.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/QLXJoystick.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SceneTransmitFm);

namespace {
constexpr uint8_t kGateFunction = 16;
}

void SceneTransmitFm::Deserialize(const engine::Properties& properties) {
    // Every value other than 1, a missing property included, makes a CityDoor.
    transmitType = properties.GetInt("transmitType", 0) == 1 ? TransmitFmType::BattlePoint : TransmitFmType::CityDoor;
}

void SceneTransmitFm::Start() {
    if (transmitType == TransmitFmType::CityDoor) {
        // Half the size is the reach from the centre to an edge: a box 4 wide gives range 2. The x
        // size serves for z as well.
        if (auto* box = GetComponent<engine::BoxCollider>()) range = box->size.x * 0.5f;
        ClientMessage::add_MainHeroUpgradeEvent(ClientMessage::MainHeroUpgradeHandler(this, &SceneTransmitFm::JudgeEnableThis));
        subscribed_ = true;
    } else if (auto* sphere = GetComponent<engine::SphereCollider>()) {
        range = sphere->radius;
    }
    FindSelf();
    cacheTra = transform();
}

void SceneTransmitFm::FindSelf() {
    engine::GameObject* role = SceneData::Instance().GetRoleObj(RoleData::Instance().GetRoleId());
    self = role ? role->transform() : nullptr;
    if (transmitType == TransmitFmType::CityDoor) JudgeEnableThis();
}

void SceneTransmitFm::JudgeEnableThis() {
    set_enabled(HeroData::Instance().GetMainHeroLevel() >= XmlFile::Instance().GetFunctionOpenLv(kGateFunction));
}

void SceneTransmitFm::Update() {
    // Without a role object or transform the component switches itself off. A level-up can enable
    // a gate again, but does not look up the role; only FindSelf does that.
    if (!self || !cacheTra) {
        set_enabled(false);
        return;
    }
    const engine::Vector3 role = self->position();
    const engine::Vector3 portal = cacheTra->position();
    // The two areas differ at the corners and in height. With range 2, a role 1.9 away on both x
    // and z is inside the square gate, but at a distance of about 2.7 it is outside the sphere.
    bool in;
    if (transmitType == TransmitFmType::BattlePoint) {
        in = engine::Vector3::Distance(role, portal) <= range;
    } else {
        in = std::fabs(role.x - portal.x) <= range && std::fabs(role.z - portal.z) <= range;
    }
    if (!in) {
        inside = false;
        return;
    }
    if (inside) return;
    inside = true;
    if (transmitType == TransmitFmType::BattlePoint) {
        // The entry already counts as used here. If the walk ends within the area, the stage
        // selection stays closed until the role leaves and enters again.
        if (WalkEndsAtAnNpc()) return;
        OpenSelectPassPanel(gameObject());
    } else {
        GoTransmitWorldMap(gameObject());
    }
}

bool SceneTransmitFm::WalkEndsAtAnNpc() const {
    auto* walker = self ? self->gameObject()->GetComponent<OtherRoleController>() : nullptr;
    // All of these must hold: the walker has not arrived, it has a target NPC, and an end-of-path
    // handler is set. A plain walk with no target NPC therefore still triggers the portal.
    return walker && !walker->arrivePoint && walker->targetNpcId != 0 && !walker->On_AutoPathEnd.Empty();
}

void SceneTransmitFm::GoTransmitWorldMap(engine::GameObject*) {
    const std::string& name = gameObject()->name();
    const size_t sep = name.find('_');
    int32_t no = 0;
    // The number is read from the object's name after the first underscore, so "npc_12" gives 12.
    // A name without an underscore, or without a number after it, gives 0, which is passed on all
    // the same.
    if (sep != std::string::npos) {
        try {
            no = std::stoi(name.substr(sep + 1));
        } catch (...) {
            no = 0;
        }
    }
    NpcClick::OpenNpcFunction(no, {});
}

void SceneTransmitFm::OpenSelectPassPanel(engine::GameObject*) {
    // The stage selection, as the stage NPC opens it without a stage named: the client has no
    // panel "SelectPassPanel", so opening that name would show nothing.
    PassEntryUtil::ShowPassPanelInMaxPass();
    if (QLXJoystick* stick = QLXJoystick::instance()) stick->SetEnabled(true);
}

void SceneTransmitFm::OnDestroy() {
    // Only a gate subscribes, and only in Start, so a stage portal or an object destroyed before
    // Start has nothing to remove. The handler is built from the same object and method as when it
    // was added, to match that entry.
    if (!subscribed_ || GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    ClientMessage::remove_MainHeroUpgradeEvent(ClientMessage::MainHeroUpgradeHandler(this, &SceneTransmitFm::JudgeEnableThis));
}

}  // namespace game
