#pragma once
// A private copy of the bundled resources in a fresh temporary folder, removed again at the
// end. Its "Loading" scene has no UI root of its own, so the panels stay on the test's kept
// root (the client keeps one root across loads). A test that needs more changes makes them in
// `root` after construction.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "support/World.h"

namespace game::testing {

struct ResourceCopy {
    explicit ResourceCopy(const std::string& prefix) {
        std::random_device rd;
        root = std::filesystem::temp_directory_path() / (prefix + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root);
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(CLIENT_RUN_RESOURCES))
            std::filesystem::copy(entry.path(), root / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
        std::ofstream(root / "Scenes" / "Loading.scene.json", std::ios::trunc)
            << R"({ "name": "Loading", "roots": [] })";
    }
    ~ResourceCopy() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    ResourceCopy(const ResourceCopy&) = delete;
    ResourceCopy& operator=(const ResourceCopy&) = delete;

    engine::testing::World::Options Options() const {
        engine::testing::World::Options o;
        o.resourcesRoot = root;
        return o;
    }
    std::filesystem::path root;
};

}  // namespace game::testing
