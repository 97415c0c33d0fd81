// Text measuring, user defaults, alerts through the driver, and the XML reader.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/device/Controls.h"
#include "platform/engine/AtomicFile.h"
#include "platform/device/UserDefaults.h"
#include "platform/device/ViewDriver.h"
#include "platform/device/XMLParser.h"
#include "platform/engine/Application.h"
#include "support/World.h"

namespace device_kit_test {

namespace {

using device::CGSize;
using device::NSLineBreakMode;
using device::TextMeasure;
using device::UIFont;

// Exercises text measuring and fitting, stored defaults, alerts and the XML reader, mostly through
// tables of cases or recorded callbacks. The measuring tests derive their limits from measured
// widths and line heights, so they do not depend on exact glyph sizes. The alert and XML tests use
// small delegates that turn each callback into a string, then compare the whole sequence. The
// defaults test stands outside this fixture because it needs several worlds in turn over one
// folder.
class DeviceKit : public ::testing::Test {
protected:
    engine::testing::World world;
};

TEST_F(DeviceKit, TextIsMeasuredWithinItsWidthAndHeightCapByCharacterOrWord) {
    const UIFont font = UIFont::systemFontOfSize(14);
    const double line = TextMeasure::LineHeight(font);
    // The unwrapped width serves as the yardstick for later limits; the height of 0 sets no cap.
    // The check that it exceeds 40 keeps wide - 5 and wide / 2 usable as widths.
    const double wide = TextMeasure::sizeWithFont("Hello world", font, {1000, 0}).width;
    ASSERT_GT(wide, 40);
    struct Case {
        const char* name;
        std::string text;
        CGSize cap;
        NSLineBreakMode mode;
        // 0 stands for no exact count: a non-empty text must then be taller than one line, and an
        // empty one must have no height.
        double lines;      // expected height in lines
        bool capsWidth;    // the width is the cap's
    };
    // In the wrapping case the cap is 5 short of the full text, so the break falls at the space
    // and gives two lines. In the height case the room is 2.5 lines, and the result is 2 because a
    // line that fits in part is not counted.
    const Case cases[] = {
        {"empty", "", {280, 0}, NSLineBreakMode::WordWrap, 0, false},
        {"one line fits", "Hello world", {280, 0}, NSLineBreakMode::WordWrap, 1, false},
        {"words wrap", "Hello world", {wide - 5, 0}, NSLineBreakMode::WordWrap, 2, false},
        {"newline", "Hello\nworld", {280, 0}, NSLineBreakMode::WordWrap, 2, false},
        {"height cap", "a b c d e f g h", {10, line * 2.5}, NSLineBreakMode::WordWrap, 2, false},
        {"characters wrap", "abcdefghijklmnopqrstuvwxyz", {60, 0}, NSLineBreakMode::CharWrap, 0, true},
        {"a long word breaks by character", "abcdefghijklmnopqrstuvwxyz", {60, 0}, NSLineBreakMode::WordWrap, 0, true},
        {"wide characters break anywhere", "\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c\xe4\xbd\xa0\xe5\xa5\xbd",
         {40, 0}, NSLineBreakMode::WordWrap, 0, true},
    };
    for (const Case& c : cases) {
        const CGSize s = TextMeasure::sizeWithFont(c.text, font, c.cap, c.mode);
        if (c.lines > 0) {
            EXPECT_EQ(s.height, c.lines * line) << c.name;
        } else if (!c.text.empty()) {
            EXPECT_GT(s.height, line) << c.name;
        } else {
            EXPECT_EQ(s.height, 0) << c.name;
        }
        EXPECT_LE(s.width, c.cap.width) << c.name;
        // A broken line may stop short of the cap by up to a character, so the width is held to a
        // range. For a cap of 60 it must be above 36 and at most 60, which catches lines broken
        // far too early.
        if (c.capsWidth) {
            EXPECT_GT(s.width, c.cap.width * 0.6) << c.name;
        }
    }
    // Bold is wider; the label's shrink to fit keeps a long text within its width.
    EXPECT_GT(TextMeasure::sizeWithFont("Hello world", UIFont::boldSystemFontOfSize(14), {1000, 0}).width, wide);
    device::UILabel label({0, 0, wide / 2, 20});
    label.text = "Hello world";
    label.font = font;
    label.adjustsFontSizeToFitWidth = true;
    // Halving the width calls for roughly 7 points out of 14. A factor of 0.3 allows about 4.2, so
    // the lower limit does not get in the way of the fit.
    label.minimumScaleFactor = 0.3;
    EXPECT_LT(label.fittedFont().pointSize, 14);
    EXPECT_LE(TextMeasure::sizeWithFont(label.text, label.fittedFont(), {0, 0}, NSLineBreakMode::Clip).width, wide / 2);
}

TEST_F(DeviceKit, AButtonTitleShrinksToFitItsWidthDownToTheMinimumSize) {
    const UIFont font = UIFont::systemFontOfSize(15);
    const std::string longTitle = "500000 Vesko coins for the whole guild";
    const double longWidth = TextMeasure::sizeWithFont(longTitle, font, {0, 0}, NSLineBreakMode::Clip).width;
    // The title must be over twice the 80 the cases offer. At 12 of 15 points it would still be
    // around 128 wide, so the case with that minimum stops at its limit and not because the title
    // fits.
    ASSERT_GT(longWidth, 160);
    struct Case {
        const char* name;
        std::string title;
        bool fit;
        double minimum;
        double width;
        double size;  // expected point size; 0: shrunk until the title fits the width
    };
    // The minimum of 20 shows that fitting does not enlarge: the limit is held to the font's own
    // 15. A zero width leaves nothing to fit into, so the font comes back unchanged.
    const Case cases[] = {
        {"fitting off keeps the font", longTitle, false, 0, 80, 15},
        {"a short title keeps the font", "10", true, 0, 80, 15},
        {"a long title shrinks to fit", longTitle, true, 0, 80, 0},
        {"the minimum stops the shrinking", longTitle, true, 12, 80, 12},
        {"a minimum above the font is the font", longTitle, true, 20, 80, 15},
        {"no width, no fitting", longTitle, true, 0, 0, 15},
    };
    for (const Case& c : cases) {
        device::UIButton button({0, 0, c.width, 30});
        button.setTitle(c.title);
        button.titleFont = font;
        button.titleAdjustsFontSizeToFitWidth = c.fit;
        button.titleMinimumFontSize = c.minimum;
        const UIFont fitted = button.fittedTitleFont();
        // Cases with a known size end here; the shrunken one has no fixed number and is checked by
        // measuring the title on both sides of the limit.
        if (c.size > 0) {
            EXPECT_EQ(fitted.pointSize, c.size) << c.name;
            continue;
        }
        const double drawn = TextMeasure::sizeWithFont(c.title, fitted, {0, 0}, NSLineBreakMode::Clip).width;
        EXPECT_LE(drawn, c.width) << c.name;
        // The largest half-point size that fits: half a point more would not.
        UIFont larger = fitted;
        larger.pointSize += 0.5;
        EXPECT_GT(TextMeasure::sizeWithFont(c.title, larger, {0, 0}, NSLineBreakMode::Clip).width, c.width) << c.name;
        EXPECT_EQ(fitted.bold, font.bold) << c.name;
    }
}

TEST_F(DeviceKit, LinesComeBackAsTheirTextWithOnlyBadSequencesReplaced) {
    const UIFont font = UIFont::systemFontOfSize(14);
    // This is U+FFFD, the replacement character, in UTF-8.
    const std::string replacement = "\xef\xbf\xbd";
    struct Case {
        const char* name;
        std::string text, line;
    };
    // The literals are split before "b" because a hex escape takes in every hex digit that
    // follows, and b is one. The last sequence would decode to 0x110000, one past the highest code
    // point, and its four bytes together give a single replacement.
    const Case cases[] = {
        {"one to four bytes", "a\xc3\xa9\xe4\xbd\xa0\xf0\x9f\x98\x80", "a\xc3\xa9\xe4\xbd\xa0\xf0\x9f\x98\x80"},
        {"a stray continuation byte", "a\x80" "b", "a" + replacement + "b"},
        // Four bytes past U+10FFFF are no character: the line carries U+FFFD, not the bytes.
        {"beyond U+10FFFF", "a\xf4\x90\x80\x80" "b", "a" + replacement + "b"},
    };
    for (const Case& c : cases) {
        // A width of 1000 leaves these short texts on one line, so any difference comes from
        // decoding and not from wrapping.
        const std::vector<std::string> lines = TextMeasure::Lines(c.text, font, 1000, NSLineBreakMode::CharWrap);
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0], c.line) << c.name;
    }
}

TEST(DeviceDefaults, UserDefaultsOutliveTheirWorldOnTheSameDataFolderApartFromPlayerPrefs) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder. Clearing it first removes leftovers of an earlier run that had the same id.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("device-defaults-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    using device::DefaultsValue;
    // A dictionary holding a list of dates tests nesting, and the half second in the last date
    // tests that fractions survive storage.
    const DefaultsValue record = DefaultsValue::Dictionary(
        {{"name", DefaultsValue::Text("Ada")},
         {"logins", DefaultsValue::List({DefaultsValue::Date(1700000000), DefaultsValue::Date(1700000100.5)})}});
    {
        // The block ends this world before the next one starts, so the values read there have to
        // come from the data folder the two share.
        engine::testing::World first;
        engine::Application::SetPersistentDataPath(folder);
        auto& defaults = device::NSUserDefaults::standardUserDefaults();
        defaults.setString("account", "ada@example.test");
        defaults.setInteger("launches", 3);
        defaults.setDouble("volume", 0.75);
        defaults.setObject("record", record);
        // Setting and then removing a key checks that the removal, too, is carried over to the
        // next world.
        defaults.setString("gone", "x");
        defaults.removeObjectForKey("gone");
        EXPECT_TRUE(defaults.synchronize());
    }
    {
        engine::testing::World second;
        engine::Application::SetPersistentDataPath(folder);
        auto& defaults = device::NSUserDefaults::standardUserDefaults();
        EXPECT_EQ(defaults.stringForKey("account"), "ada@example.test");
        EXPECT_EQ(defaults.integerForKey("launches"), 3);
        EXPECT_EQ(defaults.doubleForKey("volume"), 0.75);
        EXPECT_EQ(defaults.objectForKey("record"), record);
        EXPECT_FALSE(defaults.objectForKey("gone"));
        EXPECT_EQ(defaults.stringForKey("launches"), "") << "another kind reads as none";
        EXPECT_FALSE(std::filesystem::exists(folder / "PlayerPrefs.json")) << "apart from the engine's preferences";
    }
    {
        // A damaged file is set aside; the defaults start empty.
        engine::testing::World third;
        // The text is valid JSON, but a bare number under a key is not a form the defaults accept.
        // The whole file is therefore moved to the .corrupt name, and no keys are read from it.
        ASSERT_TRUE(engine::AtomicFile::Write(folder / "Library/Preferences/UserDefaults.json", "{\"a\": 5}"));
        engine::Application::SetPersistentDataPath(folder);
        device::NSUserDefaults::standardUserDefaults().Forget();
        EXPECT_TRUE(device::NSUserDefaults::standardUserDefaults().keys().empty());
        EXPECT_TRUE(std::filesystem::exists(folder / "Library/Preferences/UserDefaults.json.corrupt"));
    }
    std::filesystem::remove_all(folder);
}

// Notes the tag, the button's title and the first field's text for each click, such as "7 OK
// 1234", with "-" in place of the text when the alert has no field. The text is copied during the
// callback because the alert may be gone once the click has been handled.
struct AlertAnswer : device::UIAlertViewDelegate {
    std::vector<std::string> clicks;
    void alertViewClickedButtonAtIndex(device::UIAlertView& alert, int index) override {
        clicks.push_back(std::to_string(alert.tag) + " " + alert.buttonTitleAtIndex(index) + " " +
                         (alert.textFieldAtIndex(0) ? alert.textFieldAtIndex(0)->text : std::string("-")));
    }
};

TEST_F(DeviceKit, AnAlertIsAnsweredByItsButtonsThroughTheDriver) {
    // The alert receives this delegate as a plain pointer, so it is declared first and outlives
    // the alert.
    AlertAnswer answer;
    auto alert = std::make_shared<device::UIAlertView>("Bind your phone", "Enter the code", &answer, "Cancel",
                                                       std::vector<std::string>{"OK"});
    alert->tag = 7;
    alert->alertViewStyle = device::UIAlertView::Style::PlainTextInput;
    alert->show();
    std::weak_ptr<device::UIAlertView> weak = alert;
    alert.reset();
    ASSERT_FALSE(weak.expired()) << "a shown alert keeps itself";
    const std::string dump = device::ViewDriver::Dump();
    // The alert is found in a window of its own at level 2000, not among the views of the game's
    // window.
    EXPECT_NE(dump.find("UIWindow level 2000"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"Bind your phone\""), std::string::npos) << dump;
    ASSERT_TRUE(device::ViewDriver::Type("alertField", "1234", false));
    // A tap meant for a button of the game's view is taken by the alert's window.
    auto under = std::make_shared<device::UIButton>(device::CGRect{0, 0, 100, 100});
    under->setTitle("Under");
    int underTaps = 0;
    under->addTarget(nullptr, [&](device::UIControl&) { ++underTaps; }, device::kTouchUpInside);
    // The button is added after the alert is shown, yet it stays beneath, since the alert's window
    // lies above the whole view tree it joins.
    device::UIApplication::rootViewController()->view->addSubview(under);
    device::ViewDriver::Tap("Under");
    EXPECT_EQ(underTaps, 0);
    ASSERT_TRUE(device::ViewDriver::Tap("OK"));
    EXPECT_EQ(answer.clicks, (std::vector<std::string>{"7 OK 1234"}));
    EXPECT_TRUE(weak.expired()) << "the answered alert goes";
    EXPECT_EQ(device::ViewDriver::Find("OK"), nullptr);
    // The same tap now arrives, which proves the earlier count of 0 was due to the alert and not
    // to a button that could not be tapped.
    device::ViewDriver::Tap("Under");
    EXPECT_EQ(underTaps, 1);
}

// Flattens every callback into one list of strings, so a single comparison covers order, nesting
// and content. Attributes arrive as a vector of pairs and are written in the order received, as in
// "<record id=1 kind=a>".
struct Records : device::NSXMLParserDelegate {
    std::vector<std::string> events;
    void parserDidStartDocument() override { events.push_back("start"); }
    void didStartElement(const std::string& name, const std::vector<std::pair<std::string, std::string>>& a) override {
        std::string e = "<" + name;
        for (const auto& [k, v] : a) e += " " + k + "=" + v;
        events.push_back(e + ">");
    }
    void foundCharacters(const std::string& text) override { events.push_back("'" + text + "'"); }
    void didEndElement(const std::string& name) override { events.push_back("</" + name + ">"); }
    void parserDidEndDocument() override { events.push_back("end"); }
    void parseErrorOccurred(const std::string& error) override { events.push_back("error " + error); }
};

TEST_F(DeviceKit, TheXmlReaderTellsElementsInOrderAndABrokenDocumentOnlyItsError) {
    Records good;
    device::NSXMLParser parser(R"(<?xml version="1.0"?><list><record id="1" kind="a">one</record><record id="2">two &amp; more</record></list>)");
    parser.delegate = &good;
    EXPECT_TRUE(parser.parse());
    // The entity is decoded, and the text around it arrives in one piece: "two &amp; more" gives a
    // single 'two & more' event.
    EXPECT_EQ(good.events, (std::vector<std::string>{"start", "<list>", "<record id=1 kind=a>", "'one'", "</record>",
                                                     "<record id=2>", "'two & more'", "</record>", "</list>", "end"}));
    Records bad;
    // The record element is still open when the list is closed. Exactly one event is expected, so
    // neither the start of the document nor the elements before the mismatch may reach the
    // delegate.
    device::NSXMLParser broken("<list><record>one</list>");
    broken.delegate = &bad;
    EXPECT_FALSE(broken.parse());
    ASSERT_EQ(bad.events.size(), 1u);
    // rfind with position 0 tests for a prefix, which leaves the wording of the error itself open.
    EXPECT_EQ(bad.events[0].rfind("error ", 0), 0u) << bad.events[0];
}

}  // namespace

}  // namespace device_kit_test
