#pragma once
// NpcClick: what a city NPC does when the role reaches or touches it. So far the entry other
// code calls with the NPC number and the walk's parameter; it logs the number (the NPC
// functions come with the city's interactions).
#include <any>
#include <cstdint>

namespace game {

class NpcClick {
public:
    static void OpenNpcFunction(int32_t npcNo, std::any param);
};

}  // namespace game
