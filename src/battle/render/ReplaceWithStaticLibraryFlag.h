#pragma once
// ReplaceWithStaticLibraryFlag: an authoring marker naming the class that replaces `refMono`
// when the content is built into the client. Data only.
//
// Prefab property: "className".
#include <string>

#include "platform/engine/Behaviour.h"

namespace game {

class ReplaceWithStaticLibraryFlag : public engine::Behaviour {
public:
    std::string className;
    engine::Ref<engine::Behaviour> refMono;

    void Deserialize(const engine::Properties& properties) override;
};

}  // namespace game
