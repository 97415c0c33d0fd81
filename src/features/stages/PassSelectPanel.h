#pragma once
// PassSelectPanel: the stage selection. A horizontal strip of chapter cards of one challenge
// type (normal or elite) on a clipped scroll view; touching a chapter folds its row of stage
// cards out to its right (the later chapters slide aside) and slides the chapter's star-box
// strip up; touching a stage opens the stage detail panel. Stages just unlocked carry a mark
// and an effect; the effects hide while another panel covers this one or the main tutorial is
// unfinished.
//
// Sections: opening (Awake, SetData before the first frame, Start), building the strip,
// folding, the automatic scroll and the re-clamp (Update), mode switch, marks, back.
//
// Layout: chapter card b rests at ((b - 1) x 151, 0, 0); with a row of n stages folded out
// after chapter o the cards after it rest at ((b - 1) x 151 + n x 128, 0, 0); stage card k
// folds out to (k x 128 + 11.5, 0, 0). Every fold and slide lasts 0.2 s; chapter touches are
// ignored from a touch until 0.2 s after its fold began. Main thread only.
#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "features/stages/ChapterBoxManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIScrollView;
class UISprite;
}  // namespace widgets

namespace game {

struct NewChapterInfo;
struct PassInfo;

enum class ChallengeType : uint8_t { Common_Challenge = 1, Elite_Challenge = 2 };

class PassSelectPanel : public engine::Behaviour {
public:
    static constexpr float chapterClipWidth = 151.0f;
    static constexpr float passClipWidth = 128.0f;
    static constexpr float durationTime = 0.2f;
    static constexpr const char* kPanelName = "PassSelectPanel";

    // The open panel, or null.
    static PassSelectPanel* Instance();

    // ---- opening ----
    // Before the first frame: the chapter to open, the stage to bring into view (a stage
    // number of that chapter; anything else leaves the view at the chapter) and whether its
    // detail panel opens.
    void SetData(int32_t chapterNo, int32_t passNo, bool openDetail);
    // Opens a chapter as its card's touch would (the tutorial's way in).
    void SetChapter(int32_t chapterNo);

    // ---- outside events ----
    // Marks stages the server just unlocked (entries of newUnlocked not in the model's list).
    void Refresh(const std::string& newUnlocked);
    // After a box was claimed: the boxes, then the open chapter's prompt.
    void UpdateBoxPrizeList(int32_t chapterNo);
    void OnBack(engine::GameObject* sender);
    void ChangeFbMode(int32_t type);
    void Clear();
    void SetNewEffectActive(bool on);

    // ---- handlers ----
    void OnChangeFbMode(engine::GameObject* button);
    void OnClickChapterButton(engine::GameObject* card);
    void OnPressChapterButton(engine::GameObject* card, bool pressed);
    void OnClickPassButton(engine::GameObject* card);
    void OnPressPassButton(engine::GameObject* card, bool pressed);
    void okHandler(std::any param);
    void cancelHandler(std::any param);
    void OnUIDepthChangedEvent();
    void ChapterPassOver() { correctPosCount = 0; }
    void AutoCorrectPos() { correctPosCount = 0; }

    // ---- fields ----
    uint8_t mCurSelectChallengeType = static_cast<uint8_t>(ChallengeType::Common_Challenge);
    int32_t curChapterNo = 0;
    int32_t showDetailPassNo = 0;
    int32_t curPassNo = 0;
    int32_t maxChapterNo = 0;
    int32_t curOpenChapterNo = 0;
    bool isOpenPassDetail = false;
    bool disableChapterBtn = false;
    engine::Vector3 scrollMoveDir, scrollMovedDis, scrollMoveTarget;
    float scrollMoveSpeed = 0;
    int32_t correctPosCount = -1;
    std::map<int32_t, engine::Ref<engine::GameObject>> allChapters;
    std::vector<const NewChapterInfo*> allChapterInfoList;
    std::vector<int32_t> battleNoList;
    std::vector<engine::Ref<engine::GameObject>> currentOpenNewEffectList;
    engine::Ref<engine::GameObject> curOpenChapter;
    engine::Ref<engine::GameObject> curChapterObj;
    engine::Ref<engine::Transform> curOpenPassParent, curClosePassParent;
    ChapterBoxManager mChapterBoxManager;
    engine::Ref<engine::Transform> mBox;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Building.
    engine::GameObject* InitChapterClip();
    engine::GameObject* InitChapter(int32_t index);
    void InitPass(const NewChapterInfo& chapter, engine::Transform* parent);
    // Folding.
    void CloseChapterClip(int32_t chapterNo, engine::GameObject* card, bool flag);
    void OpenChapterClip();
    void OpenChapterPass(engine::Transform* parent, int32_t chapterNo, bool flag);
    void CloseChapterPass(engine::Transform* parent, int32_t chapterNo, bool flag);
    void MoveRightChapterClip(int32_t chapterNo);
    void MoveLeftChapterClip(int32_t chapterNo);
    engine::Coroutine EnableChapterBtn();
    engine::Coroutine HidePassCards();
    // Helpers.
    void Slide(engine::GameObject* go, const engine::Vector3& to, bool reportEnd);
    void MoveScroll(const engine::Vector3& by);
    void FitBackdrop();
    void ApplyLook();
    bool NewEffectsAllowed() const;
    const NewChapterInfo* ChapterByNo(int32_t chapterNo) const;
    void SetPassAtlas(widgets::UISprite* sprite, const char* atlas) const;

    engine::Ref<engine::GameObject> chapterPrefab, passPrefab;
    engine::Ref<engine::Transform> chapterParent;
    engine::Ref<widgets::UIScrollView> scrollView;
    engine::Ref<engine::GameObject> commonButton, eliteButton;
    bool subscribed = false;
};

}  // namespace game
