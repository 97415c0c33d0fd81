// The phone's views, text field, notification centre and system keyboard, headless.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceViews.h"
#include "platform/widgets/UIInput.h"
#include "support/World.h"

namespace device_views_test {

namespace {

using device::CGRect;
using device::NotificationCenter;
using device::SystemKeyboard;

class DeviceViews : public ::testing::Test {
protected:
    DeviceViews() {
        device::UIApplication::Reset();
        device::DeviceFacts::Reset();
    }
    ~DeviceViews() override {
        NotificationCenter::defaultCenter().removeObserver(this);
        device::UIApplication::Reset();
        device::DeviceFacts::Reset();
    }
    // Records the keyboard notifications as "name duration y".
    void Watch() {
        for (const char* name : {device::kKeyboardWillShow, device::kKeyboardDidShow, device::kKeyboardWillHide,
                                 device::kKeyboardDidHide})
            NotificationCenter::defaultCenter().addObserver(this, name, [this](const device::Notification& n) {
                seen.push_back(n.name + " " + std::to_string(n.animationDuration).substr(0, 4) + " " +
                               std::to_string(static_cast<int>(n.keyboardEndFrame.y)));
            });
    }
    engine::testing::World world;
    std::vector<std::string> seen;
};

struct ReturnCounter : device::UITextFieldDelegate {
    std::vector<std::string> texts;
    bool textFieldShouldReturn(device::UITextField& field) override {
        texts.push_back(field.text);
        return true;
    }
};

TEST_F(DeviceViews, ViewsAreFoundByTagDepthFirstAndDescribeNoContent) {
    device::UIView* root = device::UIApplication::rootViewController()->view.get();
    EXPECT_EQ(root->frame, (CGRect{0, 0, 1136, 640}));
    auto a = std::make_shared<device::UIView>(CGRect{1, 2, 3, 4});
    a->tag = 7;
    auto inner = std::make_shared<device::UITextField>();
    inner->tag = 9;
    inner->text = "hidden content";
    a->addSubview(inner);
    auto b = std::make_shared<device::UIView>();
    b->tag = 9;
    root->addSubview(a);
    root->addSubview(b);
    EXPECT_EQ(root->viewWithTag(9), inner.get());  // the first in depth-first order
    EXPECT_EQ(root->viewWithTag(7), a.get());
    EXPECT_EQ(root->viewWithTag(42), nullptr);
    EXPECT_EQ(inner->superview(), a.get());
    EXPECT_EQ(inner->description().find("hidden content"), std::string::npos);
    EXPECT_NE(a->description().find("tag = 7"), std::string::npos);
}

TEST_F(DeviceViews, AFieldTakingFocusShowsTheKeyboardWhichPostsItsAnimation) {
    Watch();
    auto& keyboard = SystemKeyboard::Instance();
    keyboard.animationDuration = 0.3;
    keyboard.endFrame = CGRect{0, 400, 1136, 240};
    auto field = std::make_shared<device::UITextField>();
    ReturnCounter delegate;
    field->delegate = &delegate;
    EXPECT_FALSE(keyboard.Type("x"));  // nothing has focus
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(keyboard.visible());
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_EQ(seen, (std::vector<std::string>{"UIKeyboardWillShowNotification 0.30 400"}));
    world.Advance(0.1f);
    EXPECT_EQ(seen.size(), 1u);  // still animating
    world.Advance(0.3f);
    EXPECT_EQ(seen.back(), "UIKeyboardDidShowNotification 0.30 400");

    EXPECT_TRUE(keyboard.Type("ab"));
    EXPECT_TRUE(keyboard.Type("c"));
    EXPECT_TRUE(keyboard.PressReturn());
    EXPECT_EQ(delegate.texts, (std::vector<std::string>{"abc"}));

    seen.clear();
    field->resignFirstResponder();
    EXPECT_FALSE(keyboard.visible());
    EXPECT_EQ(seen, (std::vector<std::string>{"UIKeyboardWillHideNotification 0.30 400"}));
    world.Advance(0.5f);
    EXPECT_EQ(seen.back(), "UIKeyboardDidHideNotification 0.30 400");
    EXPECT_FALSE(keyboard.PressReturn());

    field->hidden = true;
    EXPECT_FALSE(field->becomeFirstResponder());  // a hidden field takes no focus
}

TEST_F(DeviceViews, TheEngineKeyboardShowsTheSystemKeyboardAndAHideCancelsThePendingShow) {
    Watch();
    auto kb = widgets::TouchScreenKeyboard::Open("text");
    EXPECT_TRUE(SystemKeyboard::Instance().visible());
    SystemKeyboard::Instance().EngineKeyboardClosed();
    world.Advance(1.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"UIKeyboardWillShowNotification 0.25 378",
                                              "UIKeyboardWillHideNotification 0.25 378",
                                              "UIKeyboardDidHideNotification 0.25 378"}));
}

TEST_F(DeviceViews, TheCentreDeliversByNameAndSenderUntilRemoved) {
    auto& center = NotificationCenter::defaultCenter();
    int me = 0, other = 0;
    std::vector<std::string> got;
    center.addObserver(&me, "A", [&](const device::Notification& n) { got.push_back("A " + n.object); });
    center.addObserver(&me, "B", [&](const device::Notification& n) { got.push_back("B " + n.object); }, &other);
    center.post("A", "one");
    center.post("B", "from anyone");  // observed from `other` only
    center.post("B", "two", &other);
    EXPECT_EQ(got, (std::vector<std::string>{"A one", "B two"}));
    center.removeObserver(&me, "A");
    center.post("A", "gone");
    EXPECT_TRUE(center.isObserving(&me, "B"));
    center.removeObserver(&me);
    center.post("B", "gone", &other);
    EXPECT_EQ(got.size(), 2u);
    EXPECT_FALSE(center.isObserving(&me, "B"));
}

TEST_F(DeviceViews, IdiomAndSystemVersionAreSettableFacts) {
    EXPECT_EQ(device::DeviceFacts::idiom(), device::DeviceFacts::Idiom::Phone);
    EXPECT_EQ(device::DeviceFacts::systemVersion(), "8.0");
    struct Case {
        const char* text;
        double number;
    };
    for (const Case& c : {Case{"7.1.2", 7.1}, Case{"10.3", 10.3}, Case{"6", 6.0}, Case{"beta", 0.0}}) {
        device::DeviceFacts::set_systemVersion(c.text);
        EXPECT_DOUBLE_EQ(device::DeviceFacts::systemVersionNumber(), c.number) << c.text;
    }
    device::DeviceFacts::set_idiom(device::DeviceFacts::Idiom::Pad);
    device::DeviceFacts::Reset();
    EXPECT_EQ(device::DeviceFacts::idiom(), device::DeviceFacts::Idiom::Phone);
    EXPECT_EQ(device::DeviceFacts::systemVersion(), "8.0");
}

}  // namespace

}  // namespace device_views_test
