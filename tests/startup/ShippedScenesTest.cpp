// What the player's client carries, checked against the table of docs/startup.md ("Shipped
// scene objects"): each listed object is in its shipped scene or prefab with its components,
// every shipped scene is listed, and no shipped scene or panel names a component type that
// nobody registered. Also: every battle scene that the PVE receiver can name from the bundled
// tables or by fight type is bundled; the booted first scene handles the fight replies, runs
// timers, supervises the connection and keeps the first of each singleton; the HUDs bring their
// joystick.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/TimerManager.h"
#include "net/Client.h"
#include "protocol/connection/SocketCheck.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/PrefabDescription.h"
#include "platform/engine/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/kits/Joystick.h"
#include "platform/kits/PathFinding.h"
#include "support/LogCapture.h"
#include "support/ResourceCopy.h"
#include "support/ShippedWorld.h"
#include "support/World.h"
#include "ui/QLXJoystick.h"
#include "uibase/ReconnectingPanel.h"

namespace shipped_scenes_test {

namespace {

namespace fs = std::filesystem;

struct Row {
    std::string object;
    std::vector<std::string> places;  // scene names, or prefab paths ("UI/Panel/MainUIPanel")
    std::vector<std::string> components;
    int line = 0;
};

std::vector<std::string> Quoted(const std::string& cell) {
    std::vector<std::string> out;
    static const std::regex code("`([^`]+)`");
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), code); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].str());
    return out;
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line.substr(1));
    std::string cell;
    while (std::getline(in, cell, '|')) cells.push_back(cell);
    return cells;
}

// The rows of the table under "## Shipped scene objects", those made at run time left out.
std::vector<Row> TableRows() {
    std::ifstream in(fs::path(CLIENT_SOURCE_DIR) / "docs" / "startup.md");
    std::vector<Row> rows;
    std::string line;
    bool inSection = false;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.rfind("## ", 0) == 0) {
            if (inSection) break;
            inSection = line == "## Shipped scene objects";
            continue;
        }
        if (!inSection || line.rfind("| `", 0) != 0) continue;
        const std::vector<std::string> cells = Cells(line);
        if (cells.size() < 3 || cells[1].find("made at run time") != std::string::npos) continue;
        Row row;
        const auto object = Quoted(cells[0]);
        row.object = object.empty() ? "" : object[0];
        row.places = Quoted(cells[1]);
        row.components = Quoted(cells[2]);
        row.line = number;
        rows.push_back(row);
    }
    return rows;
}

bool IsPrefab(const std::string& place) { return place.rfind("UI/", 0) == 0; }

// Every node of a tree, by path.
void Index(const engine::NodeDescription& node, std::map<std::string, const engine::NodeDescription*>& out) {
    out[node.path] = &node;
    for (const auto& child : node.children) Index(child, out);
}

// The nodes of a shipped scene or prefab, by path; nullopt when it cannot be read.
struct Tree {
    std::vector<engine::NodeDescription> roots;
    std::map<std::string, const engine::NodeDescription*> nodes;
};
std::optional<Tree> Load(const std::string& place) {
    Tree tree;
    if (IsPrefab(place)) {
        auto prefab = engine::PrefabParser::LoadPrefab(place);
        if (!prefab) return std::nullopt;
        tree.roots.push_back(prefab->root);
    } else {
        auto scene = engine::PrefabParser::LoadScene(place);
        if (!scene) return std::nullopt;
        tree.roots = scene->roots;
    }
    for (const auto& root : tree.roots) Index(root, tree.nodes);
    return tree;
}

std::vector<std::string> SceneNames(const fs::path& resources) {
    std::vector<std::string> names;
    const std::string suffix = ".scene.json";
    for (const auto& entry : fs::directory_iterator(resources / "Scenes")) {
        const std::string file = entry.path().filename().string();
        if (entry.is_regular_file() && file.size() > suffix.size() && file.ends_with(suffix))
            names.push_back(file.substr(0, file.size() - suffix.size()));
    }
    return names;
}

class ShippedScenes : public ::testing::Test {
protected:
    engine::testing::World world;  // the bundled resources of the build
    std::vector<Row> rows = TableRows();
};

TEST_F(ShippedScenes, EveryListedObjectIsInItsSceneOrPrefabWithItsComponents) {
    ASSERT_GT(rows.size(), 10u) << "the table of docs/startup.md was not found";
    std::map<std::string, std::optional<Tree>> trees;
    for (const Row& row : rows) {
        ASSERT_FALSE(row.object.empty()) << "docs/startup.md:" << row.line << ": no object";
        ASSERT_FALSE(row.places.empty()) << "docs/startup.md:" << row.line << ": no scene or prefab";
        for (const std::string& place : row.places) {
            auto [at, fresh] = trees.try_emplace(place);
            if (fresh) at->second = Load(place);
            const std::optional<Tree>& tree = at->second;
            if (!tree) {
                ADD_FAILURE() << "docs/startup.md:" << row.line << ": \"" << place << "\" is not shipped";
                continue;
            }
            auto node = tree->nodes.find(row.object);
            if (node == tree->nodes.end()) {
                ADD_FAILURE() << place << " has no object \"" << row.object << "\" (docs/startup.md:" << row.line
                              << ")";
                continue;
            }
            for (const std::string& type : row.components) {
                bool found = false;
                for (const auto& component : node->second->components) found = found || component.type == type;
                EXPECT_TRUE(found) << place << ": \"" << row.object << "\" lacks " << type
                                   << " (docs/startup.md:" << row.line << ")";
            }
        }
    }
}

TEST_F(ShippedScenes, EveryShippedSceneIsListed) {
    std::set<std::string> listed;
    for (const Row& row : rows) listed.insert(row.places.begin(), row.places.end());
    const auto scenes = SceneNames(world.resourcesRoot());
    ASSERT_FALSE(scenes.empty());
    for (const std::string& scene : scenes)
        EXPECT_TRUE(listed.count(scene)) << "the shipped scene \"" << scene
                                         << "\" is missing from the table of docs/startup.md";
}

// The game's behaviours (its own component types, not the engine stand-in's widgets, renderers
// and effects) on the objects of a shipped scene each have their row: what a scene brings with it
// is read in one place. Panel prefabs are not held to this (their behaviours are their screens'
// own, each checked below to be a registered type); a prefab row that is listed is checked above.
TEST_F(ShippedScenes, EveryGameBehaviourOnAShippedSceneHasItsRow) {
    std::map<std::pair<std::string, std::string>, std::set<std::string>> listed;  // {scene, object} -> types
    for (const Row& row : rows)
        for (const std::string& place : row.places)
            listed[std::pair(place, row.object)].insert(row.components.begin(), row.components.end());
    // A type of the game: declared in namespace game (the engine stand-in's are not).
    auto ofTheGame = [](const std::string& type) {
        const engine::ComponentRegistry::Entry* entry = engine::ComponentRegistry::Find(type);
        return entry && std::string(entry->type.name()).rfind("N4game", 0) == 0;
    };
    ASSERT_TRUE(ofTheGame("MailPanel"));
    ASSERT_FALSE(ofTheGame("UILabel"));
    std::function<void(const engine::NodeDescription&, const std::string&)> check = [&](const engine::NodeDescription& node,
                                                                                        const std::string& scene) {
        for (const auto& component : node.components) {
            if (ofTheGame(component.type)) {
                EXPECT_TRUE(listed[std::pair(scene, node.path)].count(component.type))
                    << "Scenes/" << scene << ": \"" << node.path << "\" carries " << component.type
                    << ", which the table of docs/startup.md does not list there";
            }
        }
        for (const auto& child : node.children) check(child, scene);
    };
    for (const std::string& scene : SceneNames(world.resourcesRoot())) {
        auto tree = Load(scene);
        ASSERT_TRUE(tree) << scene;
        for (const auto& root : tree->roots) check(root, scene);
    }
}

// A scene naming an unknown type would not load; a panel would lose the behaviour silently.
TEST_F(ShippedScenes, EveryShippedSceneAndPanelNamesRegisteredTypesOnly) {
    std::function<void(const engine::NodeDescription&, const std::string&)> check =
        [&](const engine::NodeDescription& node, const std::string& where) {
            for (const auto& component : node.components)
                EXPECT_NE(engine::ComponentRegistry::Find(component.type), nullptr)
                    << where << ": \"" << node.path << "\" names the unknown component type " << component.type;
            for (const auto& child : node.children) check(child, where);
        };
    for (const std::string& scene : SceneNames(world.resourcesRoot())) {
        auto tree = Load(scene);
        ASSERT_TRUE(tree) << scene;
        for (const auto& root : tree->roots) check(root, "Scenes/" + scene);
    }
    size_t prefabs = 0;
    const fs::path ui = world.resourcesRoot() / "UI";
    for (const auto& entry : fs::recursive_directory_iterator(ui)) {
        const std::string file = entry.path().string();
        if (!file.ends_with(".prefab.json")) continue;
        std::string path = fs::relative(entry.path(), world.resourcesRoot()).string();
        path.resize(path.size() - std::string(".prefab.json").size());
        auto tree = Load(path);
        ASSERT_TRUE(tree) << path;
        for (const auto& root : tree->roots) check(root, path);
        ++prefabs;
    }
    EXPECT_GT(prefabs, 0u);
}

// The stage, training, campaign and world-boss rows name their scenes; the other fight types
// name theirs in the receiver. Each must be bundled, or the fight is refused.
TEST_F(ShippedScenes, EveryBattleSceneThePveReceiverCanNameIsBundled) {
    std::set<std::string> names{"zc_jingjichang", "zc_HuLaoGuan01 _X2", "zc_Tongyong_yw _X2", "zc_heliuxianjing _X2",
                                "zc_fangshouGK", "zc_duigongGK"};
    static const std::regex sceneName("SceneName=\"([^\"]*)\"");
    for (const char* table : {"Challenge", "Exp", "Campaign", "WorldBoss"}) {
        std::ifstream in(fs::path(CLIENT_SOURCE_DIR) / "resources" / "ConfigureXML" / (std::string(table) + ".xml"));
        ASSERT_TRUE(in) << table;
        std::stringstream text;
        text << in.rdbuf();
        const std::string xml = text.str();
        size_t rows = 0;
        for (auto it = std::sregex_iterator(xml.begin(), xml.end(), sceneName); it != std::sregex_iterator(); ++it) {
            if (!(*it)[1].str().empty()) names.insert((*it)[1].str());
            ++rows;
        }
        EXPECT_GT(rows, 0u) << table;
    }
    for (const std::string& name : names)
        EXPECT_TRUE(engine::Resources::FindWithExtension("Scenes/" + name, ".scene.json"))
            << "the battle scene \"" << name << "\" is not bundled";
}

// The fight tables place the armies by points on the map: the player's side at SpawnPoint, the
// world boss's guards at NpcPoint, a campaign gate's enemies at its Points. Each must stand on
// its scene's walkable grid with room for the line-up around it (4 m each way on the ground):
// an army placed off the grid finds no path and walks straight wherever its target is, so its
// fight may never end.
TEST_F(ShippedScenes, EveryArmyPointOfTheFightTablesStandsOnItsScenesWalkableGrid) {
    static const std::regex tag("<([A-Za-z]+)\\s([^>]*)>");
    static const std::regex attribute("([A-Za-z]+)=\"([^\"]*)\"");
    std::map<std::string, kits::NavigationGrid*> grids;
    auto gridOf = [&](const std::string& scene) -> kits::NavigationGrid* {
        auto [at, fresh] = grids.try_emplace(scene, nullptr);
        if (!fresh) return at->second;
        auto tree = Load(scene);
        if (!tree) return nullptr;
        for (const auto& [path, node] : tree->nodes)
            for (const auto& component : node->components) {
                if (component.type != "NavigationGrid") continue;
                engine::GameObject* go = engine::GameObject::Create(scene + "/" + path);
                go->transform()->set_position(node->position);
                at->second = go->AddComponent<kits::NavigationGrid>();
                at->second->Deserialize(component.properties);
            }
        return at->second;
    };
    auto parse = [](const std::string& text) -> std::optional<engine::Vector3> {
        float v[3];
        std::stringstream in(text);
        std::string part;
        for (float& f : v) {
            if (!std::getline(in, part, ',')) return std::nullopt;
            f = std::stof(part);
        }
        return engine::Vector3(v[0], v[1], v[2]);
    };
    size_t checked = 0;
    for (const char* table : {"Challenge", "Exp", "Campaign", "WorldBoss", "Play", "Money", "Defend"}) {
        std::ifstream in(fs::path(CLIENT_SOURCE_DIR) / "resources" / "ConfigureXML" / (std::string(table) + ".xml"));
        ASSERT_TRUE(in) << table;
        std::stringstream text;
        text << in.rdbuf();
        const std::string xml = text.str();
        std::string scene;  // of the last row that named one: a campaign gate's Points follow it
        for (auto it = std::sregex_iterator(xml.begin(), xml.end(), tag); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1].str(), body = (*it)[2].str();
            std::map<std::string, std::string> values;
            for (auto a = std::sregex_iterator(body.begin(), body.end(), attribute); a != std::sregex_iterator(); ++a)
                values[(*a)[1].str()] = (*a)[2].str();
            if (values.count("SceneName")) scene = values["SceneName"];
            std::vector<std::pair<std::string, engine::Vector3>> points;
            for (const char* key : {"SpawnPoint", "NpcPoint"})
                if (values.count(key))
                    if (auto p = parse(values[key])) points.emplace_back(key, *p);
            if (name == "Point" && values.count("X") && values.count("Z"))
                points.emplace_back("Point", engine::Vector3(std::stof(values["X"]), 0, std::stof(values["Z"])));
            if (points.empty() || scene.empty()) continue;
            kits::NavigationGrid* grid = gridOf(scene);
            ASSERT_TRUE(grid && grid->valid()) << table << ": the scene \"" << scene << "\" has no walkable grid";
            for (const auto& [key, p] : points) {
                for (const engine::Vector3& offset : {engine::Vector3(0, 0, 0), engine::Vector3(4, 0, 0), engine::Vector3(-4, 0, 0),
                                                      engine::Vector3(0, 0, 4), engine::Vector3(0, 0, -4)}) {
                    engine::NavMeshHit hit;
                    EXPECT_TRUE(grid->SamplePosition(p + offset, 0.01f, hit))
                        << table << " " << key << " (" << p.x << ", " << p.z << ") on \"" << scene << "\": ("
                        << p.x + offset.x << ", " << p.z + offset.z << ") is not walkable";
                }
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 20u);
}

// The replies that start and end stage battles had no handler in the client while only the
// tests attached the receiver; the booted first scene registers them, runs timers and
// supervises the connection.
TEST(ShippedFirstScene, RegistersTheFightRepliesRunsTimersAndSupervisesTheConnection) {
    game::Client::NetMessageDispather().Clear();
    {
        game::testing::ShippedWorld world;
        ASSERT_TRUE(world.booted());
        for (int32_t id : {0xAA02, 0xAA07, 0xAA06, 0xA517, 0xD117, 0xA512, 0xA506, 0xD119, 0xD121})
            EXPECT_TRUE(game::Client::NetMessageDispather().HasHandler(id)) << std::hex << id;
        engine::Ref<game::TimerManager> timers = game::TimerManager::Instance();
        ASSERT_TRUE(timers);
        bool fired = false;
        ASSERT_TRUE(timers->AddTimer("ShippedProbe", 0.5f, game::TimerManager::TimerManagerHandler(&fired, [&fired] { fired = true; })));
        world.Advance(0.7f);
        EXPECT_TRUE(fired);
        ASSERT_NE(game::SocketCheck::instance(), nullptr);
        EXPECT_EQ(game::SocketCheck::instance()->gameObject(), world.receivers());
        // The shipped supervisor is what the wait panel's give-up reports to.
        EXPECT_TRUE(static_cast<bool>(game::ReconnectingPanel::reportGameSocketError));
        // Kept across a scene load, as the whole run needs them.
        ASSERT_TRUE(engine::SceneManager::LoadScene("city_001"));
        world.Step();
        EXPECT_TRUE(game::TimerManager::Instance());
        EXPECT_NE(game::SocketCheck::instance(), nullptr);
        EXPECT_TRUE(game::Client::NetMessageDispather().HasHandler(0xAA07));
    }
    // With the first scene gone the give-up reports nowhere: a later world keeps its connection.
    EXPECT_FALSE(static_cast<bool>(game::ReconnectingPanel::reportGameSocketError));
    game::Client::NetMessageDispather().Clear();
}

// The city HUD and the battle HUD each bring the joystick the role controller and the battle's
// move controller steer with; it stays hidden until a screen switches it on.
TEST(ShippedFirstScene, EachHudBringsItsJoystick) {
    game::testing::ShippedWorld world;
    ASSERT_TRUE(world.booted());
    for (const char* hud : {"MainUIPanel", "FightPanel"}) {
        SCOPED_TRACE(hud);
        ASSERT_NE(world.mgr().OpenUI(hud), nullptr);
        world.Step();
        game::QLXJoystick* wrapper = game::QLXJoystick::instance();
        ASSERT_NE(wrapper, nullptr);
        EXPECT_TRUE(wrapper->transform()->IsChildOf(world.mgr().GetOpenUI(hud)));
        ASSERT_NE(wrapper->joystick(), nullptr);
        EXPECT_EQ(wrapper->joystick(), kits::VCAnalogJoystickBase::GetInstance("stick"));
        EXPECT_FALSE(wrapper->joystickGo->activeSelf());
        wrapper->SetEnabled(true);
        EXPECT_TRUE(world.IsVisible(world.root()->name() + "/Camera/" + hud +
                                    (std::string(hud) == "FightPanel" ? "/AnchorBottomLeft" : "") + "/Joystick/stick/Base"));
        world.mgr().CloseUI(hud);
        world.Step();
        EXPECT_EQ(game::QLXJoystick::instance(), nullptr) << "the joystick goes with its HUD";
    }
}

// A later scene that brings a second timer manager, sound manager or connection supervisor
// keeps the first of each; the second is logged and stands down.
TEST(ShippedFirstScene, ASecondSingletonInALaterSceneIsLoggedAndTheFirstStays) {
    game::testing::ResourceCopy copy("shippedsingletons_");
    std::ofstream(copy.root / "Scenes" / "Doubles.scene.json") << R"({ "name": "Doubles", "roots": [
        { "name": "MoreTimers", "components": [ { "type": "TimerManager" } ] },
        { "name": "MoreSound", "components": [ { "type": "AudioManager" } ] },
        { "name": "MoreSupervision", "components": [ { "type": "SocketCheck" } ] } ] })";
    game::Client::NetMessageDispather().Clear();
    {
        game::testing::ShippedWorld world(copy.Options());
        ASSERT_TRUE(world.booted());
        engine::Ref<game::TimerManager> timers = game::TimerManager::Instance();
        game::AudioManager* sound = game::AudioManager::Instance();
        game::SocketCheck* supervisor = game::SocketCheck::instance();
        ASSERT_TRUE(timers && sound && supervisor);
        testsupport::LogCapture log;
        ASSERT_TRUE(engine::SceneManager::LoadScene("Doubles"));
        world.Step();
        EXPECT_EQ(game::TimerManager::Instance().get(), timers.get());
        EXPECT_EQ(game::AudioManager::Instance(), sound);
        EXPECT_EQ(game::SocketCheck::instance(), supervisor);
        EXPECT_TRUE(static_cast<bool>(game::ReconnectingPanel::reportGameSocketError)) << "the stand-down keeps the first's give-up";
        EXPECT_TRUE(log.Contains("TimerManager: a second manager on \"MoreTimers\" stands down; the one on \"TimerManager\" stays"));
        EXPECT_TRUE(log.Contains("AudioManager: a second manager on \"MoreSound\" goes; the one on \"AudioManager\" stays"));
        EXPECT_TRUE(log.Contains(
            "SocketCheck: a second supervisor on \"MoreSupervision\" stands down; the one on \"MessageReceiver\" stays"));
        EXPECT_EQ(world.FindAny("MoreTimers")->GetComponent<game::TimerManager>(), nullptr);
        EXPECT_EQ(world.FindAny("MoreSupervision")->GetComponent<game::SocketCheck>(), nullptr);
    }
    game::Client::NetMessageDispather().Clear();
}

}  // namespace

}  // namespace shipped_scenes_test
