/*
 * Fills className from the stored properties; refMono is not read here, so it keeps its value.
 */
#include "battle/render/ReplaceWithStaticLibraryFlag.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ReplaceWithStaticLibraryFlag);

void ReplaceWithStaticLibraryFlag::Deserialize(const engine::Properties& p) { className = p.GetString("className"); }

}  // namespace game
