#pragma once
// The battle panel's boss warning lives with the other effect components.
#include "battle/render/BossWarningEffect.h"
