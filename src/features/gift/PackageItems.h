#pragma once
// The cells of the gift package panels. PackageGainItem shows one gained reward, PackageDetailItem
// one item of a package's contents: the item's name (child label "Name") and its count (child
// label "Num"). `needDragScroll` says whether the cell drags the scroll view around it.
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace game {

class PackageItemCell : public engine::Behaviour {
public:
    int32_t itemNo = 0;
    int32_t itemNum = 0;
    bool needDragScroll = false;

    void Init(int32_t no, int32_t num, bool dragScroll);
};

class PackageGainItem : public PackageItemCell {};
class PackageDetailItem : public PackageItemCell {};

}  // namespace game
