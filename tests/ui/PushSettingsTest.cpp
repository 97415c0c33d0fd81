// The push-settings list built from the notification table and the stored switches, and the
// server's list of switched-off server notifications applied to it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bridge/NotifyManager.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/widgets/UIToggle.h"
#include "support/PanelWorld.h"
#include "ui/PushSettingsUIPanel.h"

namespace push_settings_test {

namespace {

using engine::PlayerPrefs;
// The path ends with a slash, so a row number can be added directly, as in "3" for the row or
// "3/Label" for its caption.
constexpr const char* kGrid = "UI Root/Camera/PushSettingsUIPanel/RealPanel/Info/Scroll View/Grid/";

class PushSettingsTest : public ::testing::Test {
protected:
    PushSettingsTest() {
        // The manager and its table must exist before the panel is opened, since the rows are
        // built from them.
        notify = engine::GameObject::Create("Notify")->AddComponent<game::NotifyManager>();
        // Rows 1 and 2 local (type 1), 3 and 5 server (type 3).
        for (auto [no, type] : {std::pair{1, 1}, {2, 1}, {3, 3}, {5, 3}}) {
            game::NotifyInfo info;
            info.notifyId = no;
            info.notifyType = type;
            info.notifyName = "row " + std::to_string(no);
            // Entries are later read by position and not by number: row 2 is at index 1 and row 3
            // at index 2.
            notify->mNotifyInfoDic.emplace_back(no, info);
        }
        // A stored 1 means on and 2 means off. Other values, such as 0 and 3, leave the row's own
        // setting in force.
        PlayerPrefs::SetInt("Notify1", 2);  // off
        PlayerPrefs::SetInt("Notify2", 0);  // keeps the template's (on)
        PlayerPrefs::SetInt("Notify3", 1);
        PlayerPrefs::SetInt("Notify5", 3);  // keeps the template's (on)
    }
    game::PushSettingsUIPanel* Open() {
        engine::Transform* t = world.mgr().OpenUI("PushSettingsUIPanel");
        if (!t) return nullptr;
        // The frame after opening gives the list time to be built before a test looks for its
        // rows.
        world.Step();
        return t->gameObject()->GetComponent<game::PushSettingsUIPanel>();
    }
    widgets::UIToggle* Toggle(int row) {
        engine::GameObject* go = world.FindAny(std::string(kGrid) + std::to_string(row));
        return go ? go->GetComponent<widgets::UIToggle>() : nullptr;
    }
    static std::shared_ptr<game::QueryPushInfoResp> Reply(int result, const std::string& str) {
        auto r = std::make_shared<game::QueryPushInfoResp>();
        r->setResult(result);
        r->setRolePushStr(str);
        return r;
    }

    game::testing::PanelWorld world;
    game::NotifyManager* notify = nullptr;
};

TEST_F(PushSettingsTest, RowsFromTableAndPreferences) {
    ASSERT_NE(Open(), nullptr);
    struct Case { int row; bool on; };
    // Row 1 is off through its stored 2 and row 3 on through its stored 1. Rows 2 and 5 hold 0 and
    // 3, which decide nothing, so they show the table's setting.
    for (Case c : {Case{1, false}, {2, true}, {3, true}, {5, true}}) {
        ASSERT_NE(Toggle(c.row), nullptr) << c.row;
        EXPECT_EQ(Toggle(c.row)->value(), c.on) << c.row;
    }
    EXPECT_EQ(world.LabelText(std::string(kGrid) + "3/Label"), "row 3");
    EXPECT_EQ(PlayerPrefs::GetInt("Notify1"), 2);  // building stores nothing
}

TEST_F(PushSettingsTest, ReplySwitchesListedServerRowsOffAndEmptyReplySwitchesThemOn) {
    game::PushSettingsUIPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The handler is called directly with a made-up reply. The empty piece between the two commas
    // must be skipped without disturbing the 3 and the 5.
    panel->OnPushInfoResp(game::PushSettingsUIPanel::SERVER_PUSH_INFO_RESP, nullptr, Reply(1, "3,,5"));
    EXPECT_FALSE(Toggle(3)->value());
    EXPECT_FALSE(Toggle(5)->value());
    // The reply also changes what is stored: row 3 goes from 1 to 2 and row 5 from 3 to 2.
    EXPECT_EQ(PlayerPrefs::GetInt("Notify3"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Notify5"), 2);
    EXPECT_FALSE(notify->mNotifyInfoDic[2].second.status);

    // The list names the rows that are off, so an empty one turns the server rows back on.
    panel->OnPushInfoResp(game::PushSettingsUIPanel::SERVER_PUSH_INFO_RESP, nullptr, Reply(1, ""));
    EXPECT_TRUE(Toggle(3)->value());
    EXPECT_TRUE(Toggle(5)->value());
    EXPECT_EQ(PlayerPrefs::GetInt("Notify3"), 1);
    EXPECT_FALSE(Toggle(1)->value());  // local rows untouched
}

TEST_F(PushSettingsTest, LocalToggleStoresItsSwitch) {
    ASSERT_NE(Open(), nullptr);
    // Setting the toggle from code goes the same way as a change by the player: the stored switch
    // goes from 0 to 2, and the table entry at index 1, which is row 2, is switched off with it.
    Toggle(2)->set_value(false);
    EXPECT_EQ(PlayerPrefs::GetInt("Notify2"), 2);
    EXPECT_FALSE(notify->mNotifyInfoDic[1].second.status);
}

}  // namespace

}  // namespace push_settings_test
