#pragma once
// The shipped city against the game peer playing the activity scripts, for the reward panels and
// the standing-activity window: the peer's state is set before the city is entered, the city's
// start asks for the activities, and the tests tap through the panels and read the peer's bytes.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "city/CityWorld.h"
#include "model/ActivityData.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/HeroRecords.h"
#include "peers/ActivityScripts.h"
#include "peers/GamePeer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "support/PeerLink.h"
#include "support/ResourceCopy.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/UIMgr.h"

namespace game::activitytest {

using namespace std::chrono_literals;

struct CopiedResources {
    testing::ResourceCopy copy{"activitypanels_"};
};

class ActivityPeerWorld : public CopiedResources, public citytest::ShippedCityWorld {
protected:
    // frameTime: the test clock's seconds per frame.
    explicit ActivityPeerWorld(float frameTime = 1.0f / 30.0f) : CityWorld(FrameOptions(copy, frameTime)) {}
    static engine::testing::World::Options FrameOptions(const testing::ResourceCopy& copy, float frameTime) {
        engine::testing::World::Options o = copy.Options();
        o.frameTime = frameTime;
        return o;
    }

    void SetUp() override {
        ASSERT_TRUE(world.booted());
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return citytest::kOwnId; });
        ActivityData::get_Instance().Clear();
        // The panels are opened by the tests, not by the first state reply.
        ActivityData::get_Instance().m_State_IsFristShow = false;
        BagItemData::Instance().Clear();
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        ShopPaymentData::set_CHARGE_NUM(0);
    }
    void TearDown() override {
        if (UIMgr::Instance()) world.mgr().CloseAllUI();
        world.Step();
        NetDelayMgr::Instance().CloseLoadingUI();
        testing::ResetGameConnection();
        NetMessageConfig::getInstance().Reset();
        ActivityData::get_Instance().Clear();
        ActivityData::get_Instance().m_PackageNo_FirstCharge = "Condition273";
        ActivityData::get_Instance().m_PackageNo_CellPhone = "Condition274";
        BagItemData::Instance().Clear();
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        ShopPaymentData::set_CHARGE_NUM(0);
    }

    // The main hero at `level`.
    static void MainHeroLevel(int16_t level) {
        HeroData::Instance().GetHeroDic().GetByKey(1)->getHeroInfo()->setHeroLevel(level);
    }

    // Serves the state from the peer, enters the city and waits for its first queries' answers.
    bool EnterWithPeer() {
        peers::activity::Script(peer, state);
        if (!testing::ConnectToPeer(
                Client::GameSocket(), peer.port(), [this] { world.Step(); }, 10.0f) ||
            !peer.WaitForClient(5s) || !EnterCity({})) {
            ADD_FAILURE() << "no city";
            return false;
        }
        const ActivityData& data = ActivityData::get_Instance();
        const bool asked = RunUntil([&] {
            return data.m_IsValidData_FirstCharge && data.m_IsValidData_CellPhone && data.m_IsValidData_PersistentActivity;
        });
        NetDelayMgr::Instance().CloseLoadingUI();
        EXPECT_TRUE(asked) << "the city's start asks for the activities";
        return asked;
    }
    // Opens a panel by name and lets it start and settle.
    engine::Transform* OpenPanel(const char* name) {
        engine::Transform* t = world.mgr().OpenUI(name, false, "");
        world.Step(3);
        return t;
    }
    bool RunUntil(const std::function<bool()>& predicate, float seconds = 10.0f) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); }, seconds);
    }
    bool Shown(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        return go && go->activeInHierarchy();
    }
    std::vector<std::string> Children(const std::string& path) const {
        std::vector<std::string> out;
        engine::GameObject* go = world.FindAny(path);
        if (!go) return out;
        for (engine::Transform* child : go->transform()->children()) out.push_back(child->gameObject()->name());
        return out;
    }
    widgets::UIButton* Button(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        return go ? go->GetComponent<widgets::UIButton>() : nullptr;
    }
    bool Enabled(const std::string& path) const {
        widgets::UIButton* button = Button(path);
        return button && button->isEnabled();
    }
    // The bodies (after the 24-byte head) the peer received for `id`.
    std::vector<std::vector<uint8_t>> Bodies(int32_t id) const {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.emplace_back(r.payload.begin() + 24, r.payload.end());
        return out;
    }
    // Waits until the peer has answered `n` requests of `id` and the client has read them.
    bool Answered(int32_t id, size_t n) {
        return peer.WaitFor(n, 5s, id) && RunUntil([&] { return Bodies(id).size() >= n; }) && (world.Step(3), true);
    }

    std::shared_ptr<peers::activity::State> state = std::make_shared<peers::activity::State>();
    peers::GamePeer peer;
};

}  // namespace game::activitytest
