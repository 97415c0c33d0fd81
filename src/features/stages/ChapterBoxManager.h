#pragma once
// ChapterBoxManager: the strip of three star boxes under the stage selection. A chapter of n
// stages holds T = 3n stars; boxes 1, 2 and 3 open at T/3, 2T/3 and T (integer division). The
// strip shows the stars earned, the stars still missing for the next box, the box sprites
// (claimed or not), and a claim effect (and in chapters 1 and 2 a pointer) on every box that
// is reached and not claimed. Tapping a reached box asks the game server for it (the server
// decides, also for a box already claimed); tapping one below its threshold previews its
// contents. A chapter whose box list has an empty entry has no boxes. Owned by the stage
// selection panel; main thread only.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/Object.h"
#include "tables/ItemRows.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UISprite;
}

namespace game {

struct NewChapterInfo;
struct PassInfo;
class BattleDetailRe;

enum class ChapterBoxGetState : int32_t { HAS_GET = 0, CAN_GET = 1, CANNOT_GET = 2 };

// The state of one box; kept for the screens that list boxes one by one.
struct ChapterBoxInfo {
    ChapterBoxGetState passBoxGetState = ChapterBoxGetState::CANNOT_GET;
};

class ChapterBoxManager {
public:
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kShownY = -30.0f;
    static constexpr float kHiddenY = -200.0f;
    static constexpr int32_t kBoxCount = 3;

    // Slides the strip up (show) or away for that chapter and redraws it; a chapter without
    // boxes (or without a row, logged) slides it away.
    void MoveBoxPanel(engine::Transform* box, uint8_t type, int32_t chapterNo, bool show);
    void CloseBoxPanel(engine::Transform* box);
    // Box sprites, labels, claimable flags and click handlers from the chapter's prize record.
    void UpdateBoxPrizeList(uint8_t type, int32_t chapterNo);
    // A box is due but not claimed (false for a chapter without boxes or without a row).
    bool IsShowPrompt(uint8_t type, int32_t chapterNo);
    // Hides every effect and pointer, then (unless hide) shows those of the claimable boxes.
    void ShowBoxCanGetEffect(bool hide);
    void SetEffectActive(bool hide, engine::Transform* box);
    // "Desc/GetNum" S/T, "Desc/NeedNum" the stars missing, the progress bar S/T.
    void CalcCurrProgress(engine::Transform* box, const std::vector<PassInfo>& stages,
                          const std::vector<std::shared_ptr<BattleDetailRe>>& records);
    // Stars still missing for the next box; sets mCanGetBoxNum and resets mCanGetBoxDic.
    int32_t CalcNeedStarNum(int32_t stars);
    // The contents of the box object (its name is its number); empty when unknown.
    std::vector<PropBagInfo::Item> GetBoxPrizeList(engine::GameObject* box) const;
    static void setBoxSpriteName(widgets::UISprite* sprite, int32_t index, bool claimed);
    void InitBox(engine::Transform* box, uint8_t type, int32_t chapterNo, const std::vector<PassInfo>& stages,
                 const std::vector<std::shared_ptr<BattleDetailRe>>& records);
    void Release();
    void OnBoxClick(engine::GameObject* box);

    // The chapter row has an empty entry in its box list: no boxes.
    static bool HasNoBoxes(const NewChapterInfo& chapter);

    std::map<int32_t, bool> mCanGetBoxDic;
    int32_t mCanGetBoxNum = 0;
    bool mBoxShow = false;
    engine::Ref<engine::Transform> mBoxButton;
    engine::Ref<engine::Transform> mBox;
    uint8_t mCurrChallengeType = 0;
    int32_t mCurrChapterNo = 0;
    int32_t totalStarNum = 0;
    bool isShowPrompt = false;

private:
    void Slide(engine::Transform* box, float y);
};

}  // namespace game
