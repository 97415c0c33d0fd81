// The loading manager: one kept object, and progress reports that follow the held panel or do
// nothing when it is gone.
#include <gtest/gtest.h>

#include "platform/engine/Runtime.h"
#include "platform/widgets/UIPanel.h"
#include "support/PanelWorld.h"
#include "startup/LoadingMgr.h"
#include "ui/LoadingPanel.h"

namespace loading_mgr_test {

namespace {

using game::LoadingMgr;

TEST(LoadingMgr, OneKeptObjectMadeOnFirstUseAndAgainAfterItWasDestroyed) {
    game::testing::PanelWorld world;
    LoadingMgr* mgr = LoadingMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(LoadingMgr::Instance(), mgr);
    EXPECT_EQ(mgr->gameObject()->name(), "LoadingMgr");
    world.Step();
    EXPECT_EQ(mgr->gameObject()->scene(), engine::Runtime::kDontDestroyOnLoadScene);

    engine::Destroy(mgr->gameObject());
    world.Step();
    LoadingMgr* again = LoadingMgr::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->IsDestroyed());
}

TEST(LoadingMgr, ReportsMoveTheHeldBarAndForgetADestroyedPanel) {
    game::testing::PanelWorld world;
    LoadingMgr* mgr = LoadingMgr::Instance();
    mgr->UpdateLoadingInfosProgress(0.5f);  // nothing held: nothing happens

    engine::Transform* t = world.mgr().OpenUI("LoadingPanel");
    ASSERT_NE(t, nullptr);
    auto* panel = t->gameObject()->GetComponent<game::LoadingPanel>();
    mgr->loadingPanel = panel;
    mgr->UpdateLoadingInfosProgress(0.5f);
    EXPECT_FLOAT_EQ(panel->clipPanel->clipOffset().x, 300.0f);
    mgr->UpdateLoadingInfosProgress(114.0f / 109.0f);  // more than full shows full
    EXPECT_FLOAT_EQ(panel->clipPanel->clipOffset().x, 600.0f);

    world.mgr().CloseUI("LoadingPanel");
    world.Step();
    mgr->UpdateLoadingInfosProgress(0.25f);
    EXPECT_EQ(mgr->loadingPanel.get(), nullptr);
}

}  // namespace

}  // namespace loading_mgr_test
