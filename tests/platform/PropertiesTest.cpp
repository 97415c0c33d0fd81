// A component's prefab properties: typed values with defaults, and bad values reported with the
// place they come from instead of stopping the client.
#include <gtest/gtest.h>

#include "platform/engine/Properties.h"
#include "support/LogCapture.h"

namespace properties_test {

using engine::Properties;

namespace {
// Reports a parse error without ending the test, since gtest's ASSERT macros cannot be used in a
// function that returns a value. The context set here is the place the wrong-type test later looks
// for in each logged line.
Properties Parse(const char* json) {
    std::string error;
    Properties p = Properties::FromJson(json, &error);
    EXPECT_EQ(error, "") << json;
    p.SetContext("Prefab \"UI/Panel/Test.prefab.json\": node \"Test/Label\", component 1 (UILabel)");
    return p;
}
}  // namespace

TEST(Properties, TypedValuesAndDefaults) {
    Properties p = Parse(R"({ "type": "UILabel", "fontSize": 24, "width": 3.0, "alpha": 0.5, "bold": true,
        "text": "Hello", "pivot": [0.5, 1], "position": [1, 2, 3], "offset": [1, 2],
        "tint": [1, 0.5, 0, 0.25], "rgb": "#ff8000", "rgba": "#00000080", "clip": [0, 0, 100, 50],
        "depths": [1, 2, 3], "speeds": [0.5, 1], "names": ["a", "b"], "path": [[0, 0, 0], [1, 2, 3]],
        "anchor": { "side": "left", "offset": 4 }, "cells": [ { "n": 1 }, { "n": 2 } ], "nothing": null })");
    EXPECT_TRUE(p.Has("fontSize"));
    EXPECT_FALSE(p.Has("missing"));
    // A key holding null is present but has no value, which is why it has its own query.
    EXPECT_TRUE(p.IsNull("nothing"));
    EXPECT_EQ(p.GetString("type"), "UILabel");
    EXPECT_EQ(p.GetInt("fontSize"), 24);
    EXPECT_EQ(p.GetInt("width"), 3);  // whole numbers written with a fraction are ints
    EXPECT_EQ(p.GetInt("missing", 7), 7);
    EXPECT_FLOAT_EQ(p.GetFloat("alpha"), 0.5f);
    EXPECT_FLOAT_EQ(p.GetFloat("fontSize"), 24.0f);
    EXPECT_TRUE(p.GetBool("bold"));
    EXPECT_TRUE(p.GetBool("missing", true));
    EXPECT_EQ(p.GetString("text"), "Hello");
    EXPECT_EQ(p.GetString("missing", "dflt"), "dflt");
    EXPECT_EQ(p.GetVector2("pivot"), engine::Vector2(0.5f, 1));
    EXPECT_EQ(p.GetVector3("position"), engine::Vector3(1, 2, 3));
    // A two-element array is accepted where a Vector3 is asked for, and z becomes 0.
    EXPECT_EQ(p.GetVector3("offset"), engine::Vector3(1, 2, 0));
    EXPECT_EQ(p.GetVector3("missing", engine::Vector3::one), engine::Vector3::one);
    EXPECT_EQ(p.GetColor("tint"), engine::Color(1, 0.5f, 0, 0.25f));
    // Six hex digits give red, green and blue, with alpha taken as 255: ff is 255, 80 is 128 and
    // 00 is 0.
    EXPECT_EQ(p.GetColor("rgb"), engine::Color(engine::Color32(255, 128, 0, 255)));
    // With eight digits the last pair is alpha, so 80 gives 128 on black.
    EXPECT_EQ(p.GetColor("rgba"), engine::Color(engine::Color32(0, 0, 0, 128)));
    // With no default passed, a missing colour is white, not zero as a missing vector would be.
    EXPECT_EQ(p.GetColor("missing"), engine::Color::white);
    EXPECT_EQ(p.GetRect("clip"), engine::Rect(0, 0, 100, 50));
    EXPECT_EQ(p.GetIntArray("depths"), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(p.GetFloatArray("speeds"), (std::vector<float>{0.5f, 1}));
    EXPECT_EQ(p.GetStringArray("names"), (std::vector<std::string>{"a", "b"}));
    // Stops the test on a wrong size, because the next line indexes element 1.
    ASSERT_EQ(p.GetVector3Array("path").size(), 2u);
    EXPECT_EQ(p.GetVector3Array("path")[1], engine::Vector3(1, 2, 3));
    Properties anchor = p.GetObject("anchor");
    EXPECT_EQ(anchor.GetString("side"), "left");
    EXPECT_EQ(anchor.GetInt("offset"), 4);
    // A missing object reads as an empty Properties, so nested lookups need no null check.
    EXPECT_TRUE(p.GetObject("missing").Empty());
    auto cells = p.GetObjectArray("cells");
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[1].GetInt("n"), 2);
    // Keys keep the order of the document: sorted by name, "alpha" would come first.
    EXPECT_EQ(p.Keys().front(), "type");
}

// Each key holds a value that its getter must refuse. The getter has to return the default and log
// exactly one error naming the prefab, the node with its component, and the key.
TEST(Properties, WrongTypesGiveTheDefaultAndNameThePlace) {
    // 1.5 is no whole number, 99999999999 is above the int32 maximum of 2147483647, and 1 is not
    // taken as a bool. One bad element empties the whole "depths" array, and "Camera" lacks the
    // leading @ that marks a reference.
    Properties p = Parse(R"({ "fontSize": "big", "fraction": 1.5, "huge": 99999999999, "flag": 1,
        "pivot": [1], "tint": "#zzzzzz", "depths": [1, "x"], "anchor": 5, "text": 12, "target": "Camera" })");
    // The read is kept as a callable so that it runs inside the loop, after that case's log
    // capture has started.
    struct Case { const char* key; std::function<bool()> gaveDefault; };
    const Case cases[] = {
        {"fontSize", [&] { return p.GetInt("fontSize", -1) == -1; }},
        {"fraction", [&] { return p.GetInt("fraction", -1) == -1; }},
        {"huge", [&] { return p.GetInt("huge", -1) == -1; }},
        {"flag", [&] { return p.GetBool("flag", false) == false; }},
        {"pivot", [&] { return p.GetVector2("pivot") == engine::Vector2::zero; }},
        {"tint", [&] { return p.GetColor("tint") == engine::Color::white; }},
        {"depths", [&] { return p.GetIntArray("depths").empty(); }},
        {"anchor", [&] { return p.GetObject("anchor").Empty(); }},
        {"text", [&] { return p.GetString("text", "d") == "d"; }},
        {"target", [&] { return !p.GetReferencePath("target").has_value(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A new capture for each case, so the count of one belongs to this key alone.
        testsupport::LogCapture log;
        EXPECT_TRUE(c.gaveDefault());
        ASSERT_EQ(log.Errors().size(), 1u);
        const std::string line = log.Errors()[0];
        EXPECT_NE(line.find("UI/Panel/Test.prefab.json"), std::string::npos) << line;
        EXPECT_NE(line.find("node \"Test/Label\", component 1"), std::string::npos) << line;
        // The key is searched for with its quotes, so a longer word that contains it does not
        // match.
        EXPECT_NE(line.find(std::string("\"") + c.key + "\""), std::string::npos) << line;
    }
    // The number was refused above only for its range: read as 64 bits, it comes back whole.
    EXPECT_EQ(p.GetInt64("huge"), 99999999999LL);
}

// A string starting with @ is a reference, and the rest is a path handed to the resolver. A lone @
// gives the empty path, which still counts as a reference, unlike a plain string, which gives no
// path.
TEST(Properties, ReferencesResolveThroughTheBuilder) {
    Properties p = Parse(R"({ "uiCamera": "@Camera", "self": "@", "list": ["@A/B", null, "@Nope"], "plain": "x" })");
    EXPECT_TRUE(p.IsReference("uiCamera"));
    EXPECT_FALSE(p.IsReference("plain"));
    EXPECT_EQ(p.GetReferencePath("uiCamera"), "Camera");
    EXPECT_EQ(p.GetReferencePath("self"), "");
    {
        testsupport::LogCapture log;  // no builder: references cannot resolve
        EXPECT_EQ(p.GetGameObject("uiCamera"), nullptr);
        EXPECT_TRUE(log.Contains("cannot be resolved"));
    }
    // A stand-in resolver: any non-null pointer tells found from not found.
    static int camera, ab, root;
    // Only the addresses matter: they are distinct and non-null, and the test compares them
    // without ever reading through them.
    auto* const cameraObj = reinterpret_cast<engine::GameObject*>(&camera);
    auto* const abObj = reinterpret_cast<engine::GameObject*>(&ab);
    auto* const rootObj = reinterpret_cast<engine::GameObject*>(&root);
    std::vector<std::string> asked;
    p.SetResolver([&](std::string_view path) -> engine::GameObject* {
        asked.emplace_back(path);
        if (path == "Camera") return cameraObj;
        if (path == "A/B") return abObj;
        if (path.empty()) return rootObj;
        return nullptr;
    });
    EXPECT_EQ(p.GetGameObject("uiCamera"), cameraObj);
    EXPECT_EQ(p.GetGameObject("self"), rootObj);
    EXPECT_EQ(p.GetGameObject("missing"), nullptr);  // absent: silent
    // Started after the single lookups, so it counts only what the array read logs.
    testsupport::LogCapture log;
    auto list = p.GetGameObjectArray("list");
    // Entries that give no object keep their slot, so positions in the result match those in the
    // JSON.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], abObj);
    EXPECT_EQ(list[1], nullptr);
    EXPECT_EQ(list[2], nullptr);
    // The null entry is silent. Only "@Nope", which has a path that finds nothing, is logged.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("\"@Nope\" names no object"), std::string::npos) << log.Errors()[0];
}

TEST(Properties, FromJsonRejectsNonObjects) {
    // "[1,2]" and "42" are valid JSON but not objects, while "{" and the empty string do not parse
    // at all. Both kinds must fill the error and give empty properties.
    for (const char* bad : {"[1,2]", "{", "", "42"}) {
        std::string error;
        Properties p = Properties::FromJson(bad, &error);
        EXPECT_TRUE(p.Empty());
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace properties_test
