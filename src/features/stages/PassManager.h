#pragma once
// PassManager: the mode controller of stage fights. So far only the calls the battle root and
// the battle states make: Init keeps the end-of-set-up callback (InitEnd, which the stage's
// set-up calls when it has finished), each call logs itself ("PassManager.<operation>"), the
// stage result stays PR_NONE (undecided) and the stage row (passInfo) is none until the stage
// set-up names it. The stage's rules join it with the stage battle. Main thread only.
#include <cstdint>
#include <functional>

namespace game {

struct PassInfo;

class PassManager {
public:
    enum class PassResult : int32_t { PR_NONE = 0, PR_FIGHTING = 1, PR_SUCCESS = 2, PR_FAILED = 3 };
    using InitEnd = std::function<void()>;

    static PassManager& Instance();

    void Init(InitEnd initEnd);
    PassResult GetPassResult();
    // The closing story, then the end request.
    void BattleEnd();
    static void Release();

    // The callback Init was given (the stage set-up's end); none before Init and after Release.
    InitEnd initEnd;
    const PassInfo* passInfo = nullptr;  // the stage row of the fight (table store)
    PassResult passResult = PassResult::PR_NONE;
    // Running number of the monsters made in this run ("NPC_" + n ids).
    int32_t monsterCount = 0;
    // The monster wave being loaded; -1 while none.
    int32_t CurrentLoadMonsterWaveNum = -1;

    static void Reset();
};

}  // namespace game
