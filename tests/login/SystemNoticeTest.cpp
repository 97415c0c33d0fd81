// The system notices as the player sees them: the HTTP peer's notice list, the first row
// selected with its content, choosing another row after a scroll, badges of unknown types,
// a missing map, a missing template, an empty map, and closing with its sound.
#include "LoginFixture.h"

#include "audio/AudioManager.h"
#include "login/SystemNoticePanel.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/UIPanel.h"
#include "support/GoldenPicture.h"
#include "support/LogCapture.h"

namespace logintest::system_notice_test {
namespace {

using game::SystemNoticeItem;
constexpr const char* kRoot = "UI Root/Camera/SystemNoticePanel/Public/AnchorCenter/Root/";

class Notices : public LoginTest {
protected:
    std::string R(const std::string& rest) const { return kRoot + rest; }
    // The panel, or null once it closed itself.
    game::SystemNoticePanel* OpenNotices() {
        engine::Transform* t = world.mgr().OpenUI("SystemNoticePanel");
        engine::Ref<game::SystemNoticePanel> panel = t ? t->gameObject()->GetComponent<game::SystemNoticePanel>() : nullptr;
        world.Step();
        return panel.get();
    }
    std::vector<std::string> Borders() const {
        std::vector<std::string> out;
        for (const char* id : {"n1", "n2", "n3", "n4"}) out.push_back(world.SpriteName(R("LeftPanel/Grid/") + id + "/BG"));
        return out;
    }
};

TEST_F(Notices, TheFirstRowIsSelectedAndAnotherRowShowsItsContentFromTheTop) {
    game::XmlFile::Instance().set_SystemNoticeMap(peers::NoticesFromFile(peers::NoticeListPath()));
    game::SystemNoticePanel* panel = OpenNotices();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->m_ItemList.size(), 4u);
    EXPECT_EQ(world.LabelText(R("LeftPanel/Grid/n1/TITLE")), "Maintenance tonight");
    EXPECT_EQ(world.SpriteName(R("LeftPanel/Grid/n1/TYPE")), "gonggaoqiepian_07");
    EXPECT_EQ(world.SpriteName(R("LeftPanel/Grid/n4/TYPE")), "gonggaoqiepian_15");
    EXPECT_EQ(world.SpriteName(R("LeftPanel/Grid/n1/STATE")), "gonggaoqiepian_10");
    EXPECT_EQ(world.SpriteName(R("LeftPanel/Grid/n2/STATE")), "gonggaoqiepian_14");
    EXPECT_EQ(Borders(), (std::vector<std::string>{"yijitongyong21", "bg_6", "bg_6", "bg_6"}));
    EXPECT_EQ(world.LabelText(R("RightPanel/Label")), "The servers rest from 02:00 to 04:00.");

    // The long notice after a scroll of the content area: the spring stops, the top shows.
    ASSERT_TRUE(world.Tap(R("LeftPanel/Grid/n3")));
    EXPECT_EQ(Borders(), (std::vector<std::string>{"bg_6", "bg_6", "yijitongyong21", "bg_6"}));
    engine::GameObject* right = world.FindAny(R("RightPanel"));
    widgets::SpringPanel::Begin(right, engine::Vector3(0, 300, 0), 8.0f);
    world.Step(5);
    ASSERT_TRUE(world.Tap(R("LeftPanel/Grid/n4")));
    EXPECT_EQ(Borders(), (std::vector<std::string>{"bg_6", "bg_6", "bg_6", "yijitongyong21"}));
    EXPECT_EQ(world.LabelText(R("RightPanel/Label")), "Log in every day this week for a gift.");
    EXPECT_FALSE(right->GetComponent<widgets::SpringPanel>()->enabled());
    world.Step(5);
    EXPECT_EQ(right->transform()->localPosition(), engine::Vector3(0, 6.32f, 0));
    EXPECT_EQ(right->GetComponent<widgets::UIPanel>()->clipOffset(), engine::Vector2(145, 24));
    ASSERT_TRUE(world.Tap(R("LeftPanel/Grid/n3")));
    EXPECT_NE(world.LabelText(R("RightPanel/Label")).find("LONG-START"), std::string::npos);
}

TEST_F(Notices, ABadgeOfAnUnknownTypeOrStateStaysEmptyAndIsLogged) {
    game::TableMap<std::string, game::SystemNoticeInfo> map;
    map.TryAdd("x9", game::SystemNoticeInfo{"x9", "Odd", 5, 3, "odd"});
    map.TryAdd("x0", game::SystemNoticeInfo{"x0", "Zero", 0, 0, "zero"});
    game::XmlFile::Instance().set_SystemNoticeMap(std::move(map));
    testsupport::LogCapture log;
    ASSERT_NE(OpenNotices(), nullptr);
    for (const char* id : {"x9", "x0"}) {
        EXPECT_EQ(world.SpriteName(R("LeftPanel/Grid/") + id + "/TYPE"), "") << id;
        EXPECT_EQ(world.SpriteName(R("LeftPanel/Grid/") + id + "/STATE"), "") << id;
        EXPECT_TRUE(log.Contains(std::string("notice ") + id)) << id;
    }
}

TEST_F(Notices, WhatCannotBeShownClosesThePanelWithItsLogLine) {
    {  // no map
        testsupport::LogCapture log;
        OpenNotices();
        world.Step();
        EXPECT_TRUE(log.Contains("system notice map is null"));
        EXPECT_EQ(world.mgr().GetOpenUI("SystemNoticePanel"), nullptr);
    }
    {  // no template row
        game::XmlFile::Instance().set_SystemNoticeMap(peers::NoticesFromFile(peers::NoticeListPath()));
        testsupport::LogCapture log;
        engine::Transform* t = world.mgr().OpenUI("SystemNoticePanel");
        ASSERT_NE(t, nullptr);
        t->gameObject()->GetComponent<game::SystemNoticePanel>()->m_LeftCloneItem = nullptr;
        world.Step(2);
        EXPECT_TRUE(log.Contains("lost gird or clone item"));
        EXPECT_EQ(world.mgr().GetOpenUI("SystemNoticePanel"), nullptr);
    }
    {  // an empty map: no row, no content
        game::XmlFile::Instance().set_SystemNoticeMap({});
        game::SystemNoticePanel* panel = OpenNotices();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->m_ItemList.empty());
        EXPECT_EQ(world.LabelText(R("RightPanel/Label")), "");
        EXPECT_NE(world.mgr().GetOpenUI("SystemNoticePanel"), nullptr);
    }
}

TEST_F(Notices, TheConfirmButtonClosesOnceWithItsSound) {
    engine::GameObject::Create("Audio")->AddComponent<game::AudioManager>();
    game::XmlFile::Instance().set_SystemNoticeMap(peers::NoticesFromFile(peers::NoticeListPath()));
    ASSERT_NE(OpenNotices(), nullptr);
    testsupport::LogCapture log;
    ASSERT_TRUE(world.Tap(R("ConfirmButton")));
    world.Step();
    EXPECT_EQ(world.mgr().GetOpenUI("SystemNoticePanel"), nullptr);
    EXPECT_EQ(log.Count("200068"), 1u);  // no sound table here: the sound number is logged once
}

}  // namespace
}  // namespace logintest::system_notice_test

namespace logintest::system_notice_test {
namespace {

// The log-in screen with the notices over it, as the picture of a run shows them.
TEST_F(Notices, TheLogInScreenWithItsNoticeMatchesItsPicture) {
    SetServers({Server("7", 1, 0, 1, 1, 9)});
    ASSERT_NE(Open(), nullptr);
    game::XmlFile::Instance().set_SystemNoticeMap(peers::NoticesFromFile(peers::NoticeListPath()));
    ASSERT_NE(OpenNotices(), nullptr);
    world.Step(100);  // every opening tween over
    auto picture = world.Render();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(testsupport::MatchesGolden(*picture, "login/golden/LoginWithNotice.png"));
}

}  // namespace
}  // namespace logintest::system_notice_test
