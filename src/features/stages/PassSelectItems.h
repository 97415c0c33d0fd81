#pragma once
// The two marker components of the stage selection's cards: ChapterMonoItem on a chapter card
// (IsOpen while its stage row is folded out) and PassMonoItem on a stage card (its stage row).
#include "platform/engine/Behaviour.h"

namespace game {

struct PassInfo;

class ChapterMonoItem : public engine::Behaviour {
public:
    bool IsOpen = false;
    void InitChapterData() {}
};

class PassMonoItem : public engine::Behaviour {
public:
    const PassInfo* passInfo = nullptr;  // the table store's row
};

}  // namespace game
