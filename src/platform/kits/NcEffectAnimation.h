#pragma once
// The effect kit's animation components: sprite-sheet, curve and texture-coordinate animations
// on effect prefabs, all on the shared base NcEffectAniBehaviour.
#include "platform/kits/NcCurveAnimation.h"
#include "platform/kits/NcEffectAniBehaviour.h"
#include "platform/kits/NcSpriteAnimation.h"
#include "platform/kits/NcUvAnimation.h"
