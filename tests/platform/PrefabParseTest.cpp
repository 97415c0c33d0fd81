// Prefab and scene files into node descriptions: the documented form, and every kind of bad
// file reported with its place, never a crash.
#include <gtest/gtest.h>

#include "platform/engine/PrefabDescription.h"
#include "support/LogCapture.h"

namespace prefab_parse_test {

using engine::PrefabParser;

// Parses text directly, without a file or a world; the second argument is only the name the
// description and the error messages carry.
TEST(PrefabParse, ReadsTheNodeTree) {
    auto d = PrefabParser::ParsePrefab(R"({ "name": "SystemInfoPanel", "layer": "UI",
      "components": [ { "type": "UIPanel", "depth": 0 }, { "type": "SystemInfoPanel" } ],
      "children": [
        { "name": "Bg", "active": false, "tag": "Back", "components": [ { "type": "UISprite", "width": 560 } ] },
        { "name": "ButtonOK", "position": [-120, -110, 0], "rotation": [0, 0, 90], "scale": [2, 2, 1], "layer": 5,
          "children": [ { "name": "Label", "components": [ { "type": "UILabel", "fontSize": 22 } ] } ] } ] })",
                                       "UI/Panel/SystemInfoPanel.prefab.json");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->file, "UI/Panel/SystemInfoPanel.prefab.json");
    const auto& root = d->root;
    EXPECT_EQ(root.name, "SystemInfoPanel");
    // The root's path is its own name, and each child adds a slash and its name, giving
    // "SystemInfoPanel/ButtonOK/Label" further down.
    EXPECT_EQ(root.path, "SystemInfoPanel");
    // A layer written as text is kept by name here and not resolved; ButtonOK gives a number,
    // which goes into layer instead.
    EXPECT_EQ(root.layerName, "UI");
    EXPECT_TRUE(root.active);
    ASSERT_EQ(root.components.size(), 2u);
    EXPECT_EQ(root.components[0].type, "UIPanel");
    EXPECT_EQ(root.components[1].index, 1);
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_FALSE(root.children[0].active);
    EXPECT_EQ(root.children[0].tag, "Back");
    EXPECT_EQ(root.children[0].components[0].properties.GetInt("width"), 560);
    const auto& button = root.children[1];
    EXPECT_EQ(button.position, engine::Vector3(-120, -110, 0));
    EXPECT_EQ(button.rotation, engine::Vector3(0, 0, 90));
    EXPECT_EQ(button.scale, engine::Vector3(2, 2, 1));
    EXPECT_EQ(button.layer, 5);
    EXPECT_EQ(button.children[0].path, "SystemInfoPanel/ButtonOK/Label");
    // Bg has no "scale", so it gets one on each axis; a default of zero would collapse the object.
    EXPECT_EQ(root.children[0].scale, engine::Vector3::one);
    // The properties carry the place they came from, so an error found later, when a component
    // reads them, can still name the node and component.
    EXPECT_NE(button.children[0].components[0].properties.Context().find("node \"SystemInfoPanel/ButtonOK/Label\", component 0 (UILabel)"),
              std::string::npos);
}

TEST(PrefabParse, MalformedFilesGiveNothingAndNameTheFile) {
    // The root decides whether there is a result: it must be an object with a name that is not
    // empty and has no slash, because the slash separates the names in a path.
    const char* files[] = {
        R"({ "name": "A", "children": [ )",  // truncated
        R"([ { "name": "A" } ])",             // not a node
        R"({ "active": true })",              // nameless root
        R"({ "name": "" })",
        R"({ "name": "a/b" })",
        "",
        "\xff\xfe garbage",
    };
    for (const char* f : files) {
        SCOPED_TRACE(f);
        testsupport::LogCapture log;
        EXPECT_FALSE(PrefabParser::ParsePrefab(f, "Bad/Thing.prefab.json"));
        ASSERT_FALSE(log.Errors().empty());
        // The first error already has to name the file, whatever the fault is.
        EXPECT_NE(log.Errors()[0].find("Prefab \"Bad/Thing.prefab.json\""), std::string::npos) << log.Errors()[0];
    }
    // Hostile nesting is refused, not recursed into.
    std::string deep(100000, '[');
    testsupport::LogCapture log;
    // A parser that calls itself for each of the 100000 brackets could exhaust the stack, so the
    // nesting has to be refused by depth.
    EXPECT_FALSE(PrefabParser::ParsePrefab(R"({ "name": "A", "components": [ { "type": "X", "v": )" + deep, "Deep.prefab.json"));
    std::string deepNodes;
    for (int i = 0; i < 100; ++i) deepNodes += R"({ "name": "n", "children": [ )";
    EXPECT_FALSE(PrefabParser::ParsePrefab(deepNodes + "]}", "DeepNodes.prefab.json"));
}

TEST(PrefabParse, BadPartsAreSkippedWithTheirPlace) {
    testsupport::LogCapture log;
    // The root has a valid name, so a description comes back in spite of the faults: a bad value
    // falls back to its default, and a bad component or child is dropped.
    auto d = PrefabParser::ParsePrefab(R"({ "name": "Root", "position": "here", "active": "yes", "layer": 40,
      "components": [ { "type": "Good" }, 5, { "depth": 1 }, { "type": "AlsoGood" } ],
      "children": [ { "name": "Kid", "scale": [1, "x", 1] }, 7, { "noname": 1 }, { "name": "Kid2", "children": {} } ] })",
                                       "UI/Panel/Broken.prefab.json");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->root.position, engine::Vector3::zero);
    EXPECT_TRUE(d->root.active);
    ASSERT_EQ(d->root.components.size(), 2u);
    EXPECT_EQ(d->root.components[1].type, "AlsoGood");
    // The index is the position in the file, not in the kept list: of Good (0), 5 (1), the one
    // without a type (2) and AlsoGood (3), two remain, and the second still says 3. Messages
    // therefore point at the right entry.
    EXPECT_EQ(d->root.components[1].index, 3);
    // Kid and Kid2 remain. Kid2 loses only its "children", which is an object where an array is
    // needed.
    ASSERT_EQ(d->root.children.size(), 2u);
    // One bad number discards the whole vector, so [1, "x", 1] becomes the default and is not
    // filled in part.
    EXPECT_EQ(d->root.children[0].scale, engine::Vector3::one);
    const char* expected[] = {
        "node \"Root\": \"active\"", "node \"Root\": \"layer\"", "node \"Root\": \"position\"",
        "node \"Root\", component 1: a component must be an object", "node \"Root\", component 2: a component needs a \"type\"",
        "node \"Root/Kid\": \"scale\"", "node \"Root\", child 1: a node must be an object",
        "node \"Root\", child 2: a node needs", "node \"Root/Kid2\": \"children\" must be an array",
    };
    for (const char* e : expected) EXPECT_TRUE(log.Contains(e)) << e;
    for (const auto& line : log.Errors()) EXPECT_NE(line.find("UI/Panel/Broken.prefab.json"), std::string::npos);
}

TEST(PrefabParse, ScenesHaveANameAndRoots) {
    auto s = PrefabParser::ParseScene(R"({ "name": "Login", "roots": [ { "name": "UI Root" }, { "name": "Camera" } ] })",
                                      "Scenes/Login.scene.json");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name, "Login");
    ASSERT_EQ(s->roots.size(), 2u);
    // Each root starts a path of its own; the scene's name is not part of it.
    EXPECT_EQ(s->roots[1].path, "Camera");
    // An empty list of roots is a valid scene, unlike a "roots" that is not an array.
    auto empty = PrefabParser::ParseScene(R"({ "name": "Initialization", "roots": [] })", "Scenes/Initialization.scene.json");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->roots.empty());
    testsupport::LogCapture log;
    EXPECT_FALSE(PrefabParser::ParseScene(R"({ "name": "X", "roots": 3 })", "Scenes/X.scene.json"));
    EXPECT_FALSE(PrefabParser::ParseScene("[]", "Scenes/Y.scene.json"));
    EXPECT_FALSE(PrefabParser::ParseScene("{", "Scenes/Z.scene.json"));
    // Three refused scenes, one error each: a fault is not reported twice on its way out.
    EXPECT_EQ(log.Errors().size(), 3u);
}

}  // namespace prefab_parse_test
