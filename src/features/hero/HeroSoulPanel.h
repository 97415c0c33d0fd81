#pragma once
// HeroSoulPanel: the hero soul screen ("HeroSoulPanel"). For now it records what it was set to
// show (item number, hero id, kind) and how often it was filled and asked for its sources.
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace game {

class HeroSoulPanel : public engine::Behaviour {
public:
    enum class GetType : int32_t { EQUIP = 0, SOUL = 1, MATERIAL = 2 };

    void SetParam(int32_t itemNo, int32_t heroId, GetType type) {
        itemNo_ = itemNo;
        heroId_ = heroId;
        type_ = type;
    }
    void Init() { ++initCount_; }
    // The list of places the item comes from: counted until the item source screen is drawn.
    void RefreshFbData() { ++refreshFbDataCount_; }
    int refreshFbDataCount() const { return refreshFbDataCount_; }

    int32_t itemNo() const { return itemNo_; }
    int32_t heroId() const { return heroId_; }
    GetType type() const { return type_; }
    int initCount() const { return initCount_; }

private:
    int32_t itemNo_ = 0;
    int32_t heroId_ = 0;
    GetType type_ = GetType::EQUIP;
    int initCount_ = 0;
    int refreshFbDataCount_ = 0;
};

}  // namespace game
