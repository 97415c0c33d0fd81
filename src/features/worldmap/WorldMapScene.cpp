/*
 * Ties the world map's controller to the life of the scene. Deserialize has to run before Awake,
 * which copies the four loaded prefabs into the controller it opens; Start then runs the
 * controller under this object, and OnDestroy undoes both the painter and the controller.
 */
#include "features/worldmap/WorldMapScene.h"

#include <string>

#include "core/Logger.h"
#include "features/worldmap/WorldMapMain.h"
#include "features/worldmap/WorldMapPicture.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIRenderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WorldMapScene);

namespace {

engine::GameObject* LoadPrefab(const engine::Properties& properties, std::string_view key) {
    const std::string path = properties.GetString(key);
    // An empty path gives null without a message; a path that loads nothing is logged and also
    // gives null.
    if (path.empty()) return nullptr;
    engine::GameObject* prefab = engine::Resources::Load(path);
    if (!prefab) Logger::LogError("WorldMapScene: no prefab \"" + path + "\" for " + std::string(key));
    return prefab;
}

}  // namespace

void WorldMapScene::Deserialize(const engine::Properties& properties) {
    selfPrefab = LoadPrefab(properties, "selfPrefab");
    otherPrefab = LoadPrefab(properties, "otherPrefab");
    modelCamera = LoadPrefab(properties, "modelCamera");
    npcModelCamera = LoadPrefab(properties, "npcModelCamera");
}

void WorldMapScene::Awake() {
    WorldMapMain& map = WorldMapMain::Open();
    map.selfPrefab = selfPrefab;
    map.otherPrefab = otherPrefab;
    map.modelCamera = modelCamera;
    map.npcModelCamera = npcModelCamera;
    // Pictures of the map's screens show the map beneath them.
    widgets::UIRenderer::SetScenePainter([](engine::PixelImage& image) { WorldMapPicture::Paint(image); });
}

void WorldMapScene::Start() {
    if (WorldMapMain* map = WorldMapMain::Instance()) map->Start(transform());
}

void WorldMapScene::OnDestroy() {
    // The painter goes first, so no picture is painted from a map that is being taken down.
    widgets::UIRenderer::SetScenePainter(nullptr);
    WorldMapMain::OnDestroy();
}

}  // namespace game
