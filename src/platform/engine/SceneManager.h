#pragma once
// Scenes by name: Scenes/<Name>.scene.json under the resources root.
#include <string>

namespace engine {

// The loaded scene as game code sees it.
struct Scene {
    std::string name;  // "" before the first load
    int buildIndex = -1;
    bool isLoaded = false;
};

class SceneManager {
public:
    // The scene loaded last.
    static Scene GetActiveScene();
};

}  // namespace engine
