// The payment stand-ins as a top-up screen meets them: the payment application answers an
// order with the device's status (or the test's), the bank plug-in pushed on a navigation
// controller answers its XML and leaves the stack, and a gone owner hears nothing.
#include <gtest/gtest.h>

#include "platform/device/DeviceFacts.h"
#include "platform/device/PaymentPlugins.h"
#include "platform/device/ViewDriver.h"
#include "support/World.h"

namespace payment_plugins_test {

namespace {

using device::AlipaySDK;
using device::LTInterface;

std::string Status(const AlipaySDK::Result& r, const std::string& key) {
    for (const auto& [k, v] : r)
        if (k == key) return v;
    return "<absent>";
}

TEST(PaymentApp, AnswersEachOrderWithTheDeviceStatusOrTheTests) {
    engine::testing::World world;
    auto& app = AlipaySDK::defaultService();
    std::vector<AlipaySDK::Result> heard;
    app.payOrder("order-1", "schemeA", [&](const AlipaySDK::Result& r) { heard.push_back(r); });
    EXPECT_TRUE(heard.empty()) << "the application answers later";
    world.Step(2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(Status(heard[0], "resultStatus"), "9000");
    EXPECT_EQ(Status(heard[0], "memo"), "");

    app.set_answerStatus("6001");
    app.payOrder("order-2", "schemeA", [&](const AlipaySDK::Result& r) { heard.push_back(r); });
    world.Step(2);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(Status(heard[1], "resultStatus"), "6001");

    app.HoldAnswers(true);
    app.payOrder("order-3", "schemeB", [&](const AlipaySDK::Result& r) { heard.push_back(r); });
    world.Step(3);
    EXPECT_EQ(heard.size(), 2u) << "held";
    EXPECT_EQ(app.Waiting(), 1u);
    ASSERT_TRUE(app.Answer("4000", "系统繁忙"));
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(Status(heard[2], "memo"), "系统繁忙");
    EXPECT_FALSE(app.Answer("9000")) << "nothing waits";
    ASSERT_EQ(app.orders().size(), 3u);
    EXPECT_EQ(app.orders()[2].order, "order-3");
    EXPECT_EQ(app.orders()[2].scheme, "schemeB");

    device::DeviceFacts::Reset();
    EXPECT_TRUE(app.orders().empty());
    EXPECT_EQ(app.Waiting(), 0u);
}

struct Listener : device::LTInterfaceDelegate {
    std::vector<std::string> results;
    void returnWithResult(const std::string& xml) override { results.push_back(xml); }
};

TEST(BankPlugin, PushedItAnswersItsXmlAndLeavesTheStack) {
    for (bool held : {false, true}) {
        engine::testing::World world;
        LTInterface::HoldAnswers(held);
        auto listener = std::make_shared<Listener>();
        auto root = std::make_shared<device::UIViewController>();
        auto nav = std::make_shared<device::UINavigationController>(root);
        device::UIApplication::rootViewController()->presentViewController(nav, false);
        nav->pushViewController(LTInterface::getHomeViewControllerWithType(0, "bank-order", listener), false);
        EXPECT_EQ(nav->viewControllers().size(), 2u);
        EXPECT_NE(device::ViewDriver::Find("bankPluginTitle"), nullptr);
        world.Step(3);
        if (held) {
            EXPECT_TRUE(listener->results.empty());
            ASSERT_TRUE(LTInterface::Answer("<upomp><respCode>1</respCode></upomp>"));
            EXPECT_FALSE(LTInterface::Answer("again")) << "answered once";
        }
        ASSERT_EQ(listener->results.size(), 1u) << held;
        EXPECT_EQ(listener->results[0],
                  held ? "<upomp><respCode>1</respCode></upomp>" : LTInterface::answer());
        EXPECT_NE(LTInterface::answer().find("<respCode>0000</respCode>"), std::string::npos);
        EXPECT_EQ(nav->viewControllers().size(), 1u) << "the plug-in left the stack";
        EXPECT_EQ(LTInterface::orders(), std::vector<std::string>{"bank-order"});
    }
    // A delegate that has gone hears nothing.
    engine::testing::World world;
    LTInterface::HoldAnswers(true);
    auto nav = std::make_shared<device::UINavigationController>(std::make_shared<device::UIViewController>());
    device::UIApplication::rootViewController()->presentViewController(nav, false);
    {
        auto gone = std::make_shared<Listener>();
        nav->pushViewController(LTInterface::getHomeViewControllerWithType(0, "o", gone), false);
    }
    EXPECT_TRUE(LTInterface::Answer("<upomp/>"));
    EXPECT_EQ(nav->viewControllers().size(), 1u);
}

}  // namespace

}  // namespace payment_plugins_test
