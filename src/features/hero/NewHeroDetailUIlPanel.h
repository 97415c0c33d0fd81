#pragma once
// NewHeroDetailUIlPanel: the hero detail screen ("NewHeroDetailUIlPanel"). For now it records
// the hero number and panel name it was filled for.
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"

namespace game {

class NewHeroDetailUIlPanel : public engine::Behaviour {
public:
    void Init(int32_t heroNo, std::string panelName) {
        heroNo_ = heroNo;
        panelName_ = std::move(panelName);
        ++initCount_;
    }
    int32_t heroNo() const { return heroNo_; }
    const std::string& panelName() const { return panelName_; }
    int initCount() const { return initCount_; }

private:
    int32_t heroNo_ = 0;
    std::string panelName_;
    int initCount_ = 0;
};

}  // namespace game
