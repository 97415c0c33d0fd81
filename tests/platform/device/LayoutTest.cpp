// Layouts: connections and awakeFromNib order over the sample bundle, and every refusal with
// the names it is about.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SampleScreen.h"
#include <filesystem>

#include "platform/device/Nib.h"
#include "platform/engine/AtomicFile.h"
#include "platform/device/ViewDriver.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace layout_test {

namespace {

std::vector<std::string>& Awoken() {
    static std::vector<std::string> order;
    return order;
}

// A view recording its awakening, and whether its outlet was connected by then.
class OrderView : public device::UIView {
public:
    std::string className() const override { return "OrderView"; }
    std::shared_ptr<device::UILabel> partner;
    void awakeFromNib() override { Awoken().push_back(identifier + (partner ? "+partner" : "")); }
};

struct Owner : device::NSObject {
    std::shared_ptr<device::UIView> top;
    std::shared_ptr<device::UILabel> label;
    int taps = 0;
    void tapped(device::UIView&) { ++taps; }
};

void Register() {
    device::NibClass<OrderView>("OrderView", "UIView").outlet("partner", &OrderView::partner);
    device::NibClass<Owner>("TestOwner").outlet("top", &Owner::top, true).outlet("label", &Owner::label)
        .action("tapped", &Owner::tapped);
}

class Layouts : public ::testing::Test {
protected:
    Layouts() {
        Register();
        devicetest::RegisterSample();
        Awoken().clear();
    }
    engine::testing::World world;
};

TEST_F(Layouts, TheSampleConnectsOutletsAndActionsAndAwakesInLayoutOrder) {
    auto sample = std::make_shared<devicetest::SampleViewController>();
    sample->loadViewIfNeeded();
    ASSERT_TRUE(sample->view);
    EXPECT_EQ(sample->view->identifier, "root");
    ASSERT_TRUE(sample->nameField && sample->passwordField && sample->greetingLabel);
    EXPECT_EQ(sample->nameField->placeholder, "Your name");
    EXPECT_TRUE(sample->passwordField->secureTextEntry);
    EXPECT_EQ(sample->nameField->tag, 11);
    auto* go = dynamic_cast<device::UIButton*>(sample->view->viewWithTag(13));
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->currentTitle(), "Greet");
    go->sendActionsForControlEvents(device::kTouchUpInside);
    EXPECT_EQ(sample->greetingLabel->text, "Hello, ");

    const std::string text = R"({
      "objects": [
        { "class": "OrderView", "id": "a", "subviews": [
            { "class": "OrderView", "id": "a1" },
            { "class": "UILabel", "id": "l", "properties": { "text": "x" } } ] },
        { "class": "OrderView", "id": "b",
          "gestures": [ { "class": "UITapGestureRecognizer", "action": "tapped", "to": "owner" } ] } ],
      "connections": [
        { "outlet": "partner", "from": "a", "to": "l" },
        { "outlet": "top", "from": "owner", "to": "a" } ] })";
    Owner owner;
    auto top = device::Nib::LoadText(text, "Order", &owner, "TestOwner");
    ASSERT_TRUE(top);
    ASSERT_EQ(top->size(), 2u);
    EXPECT_EQ(owner.top, (*top)[0]);
    // Depth first, a view before its subviews, each once every connection was made.
    EXPECT_EQ(Awoken(), (std::vector<std::string>{"a+partner", "a1", "b"}));
    // The gesture's action reaches the owner through a touch on "b".
    (*top)[1]->frame = {0, 0, 50, 50};
    device::UIApplication::mainWindow()->addSubview((*top)[1]);
    device::ViewDriver::TouchDown({10, 10});
    device::ViewDriver::TouchUp({10, 10});
    EXPECT_EQ(owner.taps, 1);
}

TEST_F(Layouts, ARefusedLayoutNamesItselfAndWhatWasWrong) {
    struct Case {
        const char* text;
        const char* expected;  // in the error, after the layout's name
    };
    const Case cases[] = {
        {"{ not json", "not JSON"},
        {R"({"objects": [ {"class": "UIView", "id": "a"} ] })", "requires the outlet \"top\""},
        {R"({"objects": [ {"class": "UIFancyView", "id": "a"} ] })", "unknown class \"UIFancyView\""},
        {R"({"objects": [ {"class": "UIView", "id": "a"} ],
            "connections": [ {"outlet": "top", "from": "owner", "to": "a"},
                             {"outlet": "bottom", "from": "owner", "to": "a"} ] })",
         "class \"TestOwner\" has no outlet \"bottom\""},
        {R"({"objects": [ {"class": "UIButton", "id": "b"} ],
            "connections": [ {"outlet": "top", "from": "owner", "to": "b"},
                             {"action": "pressed", "from": "b", "to": "owner"} ] })",
         "class \"TestOwner\" has no action \"pressed\""},
        {R"({"objects": [ {"class": "UIView", "id": "a"} ],
            "connections": [ {"outlet": "top", "from": "owner", "to": "nowhere"} ] })",
         "names no object \"nowhere\""},
        {R"({"objects": [ {"class": "UILabel", "id": "a", "properties": {"colour": "red"}} ],
            "connections": [ {"outlet": "top", "from": "owner", "to": "a"} ] })",
         "class \"UILabel\" has no property \"colour\""},
        {R"({"objects": [ {"class": "UIView", "id": "a"} ],
            "connections": [ {"outlet": "top", "from": "owner", "to": "a"},
                             {"outlet": "label", "from": "owner", "to": "a"} ] })",
         "the outlet \"label\" of class \"TestOwner\" cannot hold \"a\""},
        {R"({"owner": "SampleViewController", "objects": []})", "wants an owner of class \"SampleViewController\""},
        {R"({"objects": [ {"class": "UIView", "id": "a", "looks": {"backgroundColor": "chartreuse-ish"}} ] })",
         "\"a\" looks.backgroundColor is not a colour"},
        {R"({"objects": [ {"class": "uiview", "id": "a"} ] })", "unknown class \"uiview\""},  // names are exact
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        Owner owner;
        std::string error;
        EXPECT_FALSE(device::Nib::LoadText(c.text, "Broken", &owner, "TestOwner", &error)) << c.text;
        EXPECT_EQ(error.rfind("layout \"Broken\": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_TRUE(log.Contains(error)) << "the refusal is logged";
        EXPECT_TRUE(Awoken().empty()) << "nothing of a refused layout awakes";
    }
}

TEST_F(Layouts, BundleFilesAndImagesThatAreMissingOrBrokenGiveNone) {
    testsupport::LogCapture log;
    Owner owner;
    std::string error;
    EXPECT_FALSE(device::Nib::Load(devicetest::kSampleBundle, "Absent", &owner, "TestOwner", &error));
    EXPECT_NE(error.find("layout \"Absent\""), std::string::npos) << error;
    const std::string broken = R"({"objects": [ {"class": "UIImageView", "id": "i", "properties": {"image": "broken.png"}} ],
        "connections": [ {"outlet": "top", "from": "owner", "to": "i"} ] })";
    // A bundle of the test's own, so the image is looked up in it.
    const std::filesystem::path bundle = world.dataPath() / "Test.bundle";
    std::filesystem::create_directories(bundle);
    std::filesystem::copy_file(devicetest::kSampleBundle + "/broken.png", bundle / "broken.png");
    ASSERT_TRUE(engine::AtomicFile::Write(bundle / "Broken.nib.json", broken));
    EXPECT_FALSE(device::Nib::Load(bundle.string(), "Broken", &owner, "TestOwner", &error));
    EXPECT_NE(error.find("\"i\" image: \"broken.png\" is no value of it"), std::string::npos) << error;
    EXPECT_EQ(log.Count("image \"broken.png\" does not decode"), 1u);
    EXPECT_FALSE(device::UIImage::imageWithData({1, 2, 3}, "broken.png")) << "logged once per name";
    EXPECT_EQ(log.Count("image \"broken.png\" does not decode"), 1u);
}

}  // namespace

}  // namespace layout_test
