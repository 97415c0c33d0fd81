// What the shipped client asks for by name is shipped: every shader that the shipped scenes,
// prefabs and materials name, and every shader name the code asks for, is in the shipped shader
// list (a miss logs "Shader.Find: no shader" and the object draws without its material); every
// prefab that the shipped scenes and prefabs nest, every panel that a shipped play script waits
// for or taps, and every panel the code opens by name, is a shipped prefab.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cctype>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/PrefabDescription.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Shader.h"
#include "support/LogCapture.h"
#include "support/ShippedWorld.h"

namespace shipped_shaders_test {

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The asset paths (no extension) of the files under `folder` of the resources root that end
// with `extension`.
std::vector<std::string> Assets(const fs::path& root, const std::string& folder, const std::string& extension) {
    std::vector<std::string> out;
    if (!fs::is_directory(root / folder)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        const std::string file = entry.path().string();
        if (!entry.is_regular_file() || !file.ends_with(extension)) continue;
        std::string path = fs::relative(entry.path(), root).generic_string();
        path.resize(path.size() - extension.size());
        out.push_back(path);
    }
    return out;
}

std::vector<std::string> Lines(const std::vector<std::string>& log, const std::string& fragment) {
    std::vector<std::string> out;
    for (const auto& line : log)
        if (line.find(fragment) != std::string::npos) out.push_back(line);
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

// The source files of the code (the engine's own layer left out: its comments name examples).
std::vector<std::string> SourceTexts() {
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(CLIENT_SOURCE_DIR) / "src")) {
        const std::string file = entry.path().string();
        if (!entry.is_regular_file() || !(file.ends_with(".cpp") || file.ends_with(".h"))) continue;
        if (file.find("/src/platform/") != std::string::npos) continue;
        out.push_back(ReadText(entry.path()));
    }
    return out;
}

// The quoted text that starts at `at` after white space; empty when none does.
std::string QuotedAt(const std::string& text, size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    if (at >= text.size() || text[at] != '"') return {};
    const size_t close = text.find('"', at + 1);
    return close == std::string::npos ? std::string() : text.substr(at + 1, close - at - 1);
}

// The quoted texts that follow `marker` (and, with `then`, the first `then` after it).
std::vector<std::string> QuotedAfter(const std::string& text, const std::string& marker, const std::string& then = "") {
    std::vector<std::string> out;
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        size_t from = at + marker.size();
        if (!then.empty()) {
            from = text.find(then, at);
            if (from == std::string::npos) break;
            from += then.size();
        }
        if (std::string name = QuotedAt(text, from); !name.empty()) out.push_back(name);
    }
    return out;
}

// The shader names of the code: the full names of the shader families (the names ending in "/"
// are prefixes the code compares against, not shaders).
std::set<std::string> CodeShaderNames() {
    std::set<std::string> out;
    for (const std::string& text : SourceTexts())
        for (const char* family : {"Velmoran/", "T4MShaders/", "Unlit/", "Particles/", "Legacy Shaders/", "Zarireveru/"})
            for (size_t at = text.find(std::string("\"") + family); at != std::string::npos;
                 at = text.find(std::string("\"") + family, at + 1)) {
                const size_t close = text.find('"', at + 1);
                const std::string name = text.substr(at + 1, close - at - 1);
                if (close != std::string::npos && !name.ends_with("/")) out.insert(name);
            }
    return out;
}

class ShippedShaders : public ::testing::Test {
protected:
    game::testing::ShippedWorld world;  // the client's first scene and its kept objects
    fs::path root = world.resourcesRoot();
};

TEST_F(ShippedShaders, EveryShippedSceneAndPrefabAndMaterialFindsItsShaders) {
    ASSERT_TRUE(world.booted());
    testsupport::LogCapture log;
    size_t loaded = 0;
    for (const std::string& path : Assets(root, "Scenes", ".scene.json")) {
        const std::string scene = path.substr(std::string("Scenes/").size());
        if (scene.find('/') != std::string::npos) continue;
        EXPECT_TRUE(engine::SceneManager::LoadScene(scene)) << scene;
        world.Step();
        ++loaded;
    }
    for (const char* folder : {"UI", "Effect", "Model", "CutSceneSequence"})
        for (const std::string& prefab : Assets(root, folder, ".prefab.json")) {
            EXPECT_NE(engine::Resources::Load(prefab), nullptr) << prefab;  // its components deserialized
            ++loaded;
        }
    for (const std::string& material : Assets(root, "", ".mat.json")) {
        EXPECT_NE(engine::Material::Load(material), nullptr) << material;
        ++loaded;
    }
    EXPECT_GT(loaded, 300u);
    const auto lines = log.Lines();
    EXPECT_TRUE(Lines(lines, "Shader.Find: no shader").empty()) << Joined(Lines(lines, "Shader.Find: no shader"));
    EXPECT_TRUE(Lines(lines, "no such prefab").empty()) << Joined(Lines(lines, "no such prefab"));
}

TEST_F(ShippedShaders, EveryShaderTheCodeNamesIsShipped) {
    const std::set<std::string> names = CodeShaderNames();
    ASSERT_GT(names.size(), 10u);
    testsupport::LogCapture log;
    for (const std::string& name : names) EXPECT_NE(engine::Shader::Find(name), nullptr) << name;
    EXPECT_FALSE(log.Contains("Shader.Find: no shader"));
}

// A play script's wait, tap, type and closed steps name a panel first (or an object the city
// or the world map makes at run time: "npc_10001", "other_50", or an object of a shipped scene);
// its scene steps name a scene. The code opens panels by name.
TEST_F(ShippedShaders, EveryPanelAPlayScriptOrTheCodeNamesIsAShippedPrefab) {
    std::set<std::string> sceneObjects;
    std::set<std::string> scenes;
    for (const std::string& path : Assets(root, "Scenes", ".scene.json")) {
        const std::string scene = path.substr(std::string("Scenes/").size());
        scenes.insert(scene);
        if (auto description = engine::PrefabParser::LoadScene(scene))
            for (const auto& node : description->roots) sceneObjects.insert(node.name);
    }
    auto panel = [&](const std::string& name) {
        return engine::Resources::FindWithExtension("UI/Panel/" + name, ".prefab.json").has_value();
    };
    static const std::regex madeAtRunTime("[a-z]+_[0-9]+");
    size_t steps = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(CLIENT_SOURCE_DIR) / "resources" / "LocalWorld")) {
        if (entry.path().extension() != ".play") continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::istringstream words(line);
            std::string step, target;
            words >> step >> target;
            const std::string where = entry.path().filename().string() + ":" + std::to_string(number);
            if (step == "scene") {
                EXPECT_TRUE(scenes.count(target)) << where << ": no scene \"" << target << "\"";
                ++steps;
                continue;
            }
            if (step != "wait" && step != "tap" && step != "type" && step != "closed" && step != "open") continue;
            if (target.empty() || target.starts_with("view:") || target.starts_with("\"")) continue;
            const std::string first = target.substr(0, target.find('/'));
            EXPECT_TRUE(panel(first) || sceneObjects.count(first) || std::regex_match(first, madeAtRunTime))
                << where << ": \"" << first << "\" is no shipped panel";
            ++steps;
        }
    }
    EXPECT_GT(steps, 100u);

    size_t named = 0;
    for (const std::string& text : SourceTexts()) {
        std::vector<std::string> names = QuotedAfter(text, "OpenUI(");
        for (const std::string& name : QuotedAfter(text, "kPanelName =")) names.push_back(name);
        for (const std::string& name : QuotedAfter(text, "OpenPanel<", ">(")) names.push_back(name);
        for (const std::string& name : names) {
            EXPECT_TRUE(panel(name)) << "the code opens \"" << name << "\", which is no shipped panel";
            ++named;
        }
    }
    EXPECT_GT(named, 100u);
}

}  // namespace

}  // namespace shipped_shaders_test
