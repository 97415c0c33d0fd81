/*
 * Turns a chapter's star records and prize record into the look of the box strip and the answer to
 * a tap. The progress step counts the stars and leaves the star total and the number of boxes
 * reached in members. The prize step then takes out the claimed boxes and fills the flags that the
 * effects read, so it has to run second. It also stores the chapter's type and number, from which
 * a later tap builds its request or preview. The prompt check works from tables and records and
 * leaves the strip alone.
 */
#include "features/stages/ChapterBoxManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/stages/PanelChildren.h"
#include "model/NewPveData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "protocol/pve/PVEMsgSender.h"
#include "tables/XmlFile.h"
#include "ui/PackagePanels.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

using panel::Child;
using panel::ChildComponent;
using panel::SetActive;

// The claimed boxes of a prize record: only the entries "1", "2" and "3" count.
std::vector<int32_t> ClaimedBoxes(const NewPveData::ChapterRecord& record) {
    // A reserve of "1,3" gives {1, 3}; a null record gives an empty list, so all boxes then count
    // as unclaimed.
    std::vector<int32_t> claimed;
    if (!record) return claimed;
    for (std::string_view part : SplitText(record->getReserve(), ',')) {
        if (part == "1" || part == "2" || part == "3") claimed.push_back(part[0] - '0');
    }
    return claimed;
}

// Null records are skipped and add no stars.
int32_t Stars(const std::vector<std::shared_ptr<BattleDetailRe>>& records) {
    int32_t sum = 0;
    for (const auto& r : records)
        if (r) sum += r->getStarNum();
    return sum;
}

// Box sprites, box by box: claimed, not claimed.
constexpr const char* kBoxSprites[ChapterBoxManager::kBoxCount][2] = {
    {"guanka_31", "guanka_37"}, {"guanka_33", "guanka_43"}, {"guanka_42", "guanka_40"}};

}  // namespace

// One empty entry is enough: {"a", "", "c"} gives true. A list without entries gives false,
// because the loop never runs.
bool ChapterBoxManager::HasNoBoxes(const NewChapterInfo& chapter) {
    for (const std::string& bag : chapter.boxList)
        if (bag.empty()) return true;
    return false;
}

// The target is a fixed position with x and z at 0, so calling it again while the strip is already
// there does not move it further. A null strip is ignored.
void ChapterBoxManager::Slide(engine::Transform* box, float y) {
    if (!box) return;
    widgets::TweenPosition::Begin(box->gameObject(), kSlideSeconds, engine::Vector3(0, y, 0));
}

// Keeps the strip in mBox even when the chapter turns out to have no boxes; in that case the
// chapter number and flags of the previous one stay as they were.
void ChapterBoxManager::MoveBoxPanel(engine::Transform* box, uint8_t type, int32_t chapterNo, bool show) {
    mBox = box;
    const NewChapterInfo* chapter = XmlFile::Instance().GetChapterInfo(type, chapterNo);
    if (!chapter) {
        Logger::LogError("ChapterBoxManager: no chapter row of type " + std::to_string(type) + ", chapter " +
                         std::to_string(chapterNo));
        CloseBoxPanel(box);
        return;
    }
    if (HasNoBoxes(*chapter)) {
        CloseBoxPanel(box);
        return;
    }
    Slide(box, show ? kShownY : kHiddenY);
    // Must be set before UpdateBoxPrizeList, which lights the effects only while mBoxShow is true.
    mBoxShow = show;
    // Sets totalStarNum and mCanGetBoxNum, which UpdateBoxPrizeList needs for its labels and
    // flags.
    CalcCurrProgress(box, chapter->passInfoList, NewPveData::Instance().GetBattleDetail(type, chapterNo));
    UpdateBoxPrizeList(type, chapterNo);
}

void ChapterBoxManager::CloseBoxPanel(engine::Transform* box) {
    Slide(box, kHiddenY);
    mBoxShow = false;
}

// With 5 stages and 7 stars the total is 15: the labels read "7/15" and "3" (10 - 7), and the bar
// stands at about 0.47. Labels or a bar missing from the strip are passed over, while the members
// are still set.
void ChapterBoxManager::CalcCurrProgress(engine::Transform* box, const std::vector<PassInfo>& stages,
                                         const std::vector<std::shared_ptr<BattleDetailRe>>& records) {
    mBox = box;
    totalStarNum = 3 * static_cast<int32_t>(stages.size());
    const int32_t stars = Stars(records);
    if (auto* got = ChildComponent<widgets::UILabel>(box, "Desc/GetNum"))
        got->set_text(std::to_string(stars) + "/" + std::to_string(totalStarNum));
    const int32_t need = CalcNeedStarNum(stars);
    if (auto* needed = ChildComponent<widgets::UILabel>(box, "Desc/NeedNum")) needed->set_text(std::to_string(need));
    // The casts keep the division from truncating to 0, and the test avoids dividing by 0 for a
    // chapter without stages.
    if (auto* bar = ChildComponent<widgets::UIProgressBar>(box, "ProgressBar"))
        bar->set_value(totalStarNum > 0 ? static_cast<float>(stars) / static_cast<float>(totalStarNum) : 0.0f);
}

// Reads totalStarNum, so that must be set first. With a total of 15, 4 stars give 1 missing and no
// box; 12 stars are past 10 and give 3 missing and two boxes; 15 stars give 0 missing and three
// boxes.
int32_t ChapterBoxManager::CalcNeedStarNum(int32_t stars) {
    const int32_t t = totalStarNum;
    mCanGetBoxNum = 0;
    mCanGetBoxDic.clear();
    if (stars < t / 3) return t / 3 - stars;
    if (stars < 2 * t / 3) {
        mCanGetBoxNum = 1;
        // Marks just the highest box reached; UpdateBoxPrizeList later rewrites keys 1 to 3 from
        // mCanGetBoxNum and the claims.
        mCanGetBoxDic[1] = true;
        return 2 * t / 3 - stars;
    }
    if (stars < t) {
        mCanGetBoxNum = 2;
        mCanGetBoxDic[2] = true;
        return t - stars;
    }
    mCanGetBoxNum = 3;
    mCanGetBoxDic[3] = true;
    return t - stars;
}

// The index counts from 0, unlike the box names and map keys, which count from 1. An index outside
// the sprite table changes nothing.
void ChapterBoxManager::setBoxSpriteName(widgets::UISprite* sprite, int32_t index, bool claimed) {
    if (!sprite || index < 0 || index >= kBoxCount) return;
    sprite->set_spriteName(kBoxSprites[index][claimed ? 0 : 1]);
    sprite->MakePixelPerfect();
}

// Expects mBox, totalStarNum and mCanGetBoxNum from CalcCurrProgress for the same chapter.
void ChapterBoxManager::UpdateBoxPrizeList(uint8_t type, int32_t chapterNo) {
    mCurrChallengeType = type;
    mCurrChapterNo = chapterNo;
    const std::vector<int32_t> claimed = ClaimedBoxes(NewPveData::Instance().GetChapterPrize(type, chapterNo));
    engine::Transform* list = mBox ? mBox->Find("BoxList") : nullptr;
    for (int32_t i = 0; i < kBoxCount; ++i) {
        engine::Transform* box = list ? list->Find(std::to_string(i + 1)) : nullptr;
        const bool taken = std::find(claimed.begin(), claimed.end(), i + 1) != claimed.end();
        const bool claimable = !taken && i < mCanGetBoxNum;
        // Written before the null check, so the flag is right even when the strip lacks that box
        // object. With boxes 1 and 2 reached and 1 claimed, the flags become false, true, false.
        mCanGetBoxDic[i + 1] = claimable;
        if (!box) continue;
        setBoxSpriteName(ChildComponent<widgets::UISprite>(box, "box"), i, taken);
        if (auto* label = ChildComponent<widgets::UILabel>(box, "Label"))
            label->set_text(std::to_string((i + 1) * (totalStarNum / 3)));
        // Assigned rather than added, so redrawing the strip does not make one tap fire several
        // times.
        widgets::UIEventListener::Get(box->gameObject())->onClick =
            widgets::UIEventListener::VoidDelegate::Handler(this, &ChapterBoxManager::OnBoxClick);
    }
    if (mBoxShow) ShowBoxCanGetEffect(false);
}

// Works from the flags as they stand and does not recompute them. Clearing both objects first
// removes an effect left from another chapter or from a box claimed since.
void ChapterBoxManager::ShowBoxCanGetEffect(bool hide) {
    if (!mBox) return;
    for (int32_t k = 1; k <= kBoxCount; ++k) {
        const std::string path = "BoxList/" + std::to_string(k) + "/";
        SetActive(mBox.get(), path + "effect_ui_baoxiang", false);
        SetActive(mBox.get(), path + "arrowTips", false);
        auto it = mCanGetBoxDic.find(k);
        if (it != mCanGetBoxDic.end() && it->second && !hide) {
            SetActive(mBox.get(), path + "effect_ui_baoxiang", true);
            // The pointer guides new players: only in the first two chapters.
            if (mCurrChapterNo <= 2) SetActive(mBox.get(), path + "arrowTips", true);
        }
    }
}

void ChapterBoxManager::SetEffectActive(bool hide, engine::Transform* box) {
    mBox = box;
    ShowBoxCanGetEffect(hide);
}

bool ChapterBoxManager::IsShowPrompt(uint8_t type, int32_t chapterNo) {
    const NewChapterInfo* chapter = XmlFile::Instance().GetChapterInfo(type, chapterNo);
    if (!chapter || HasNoBoxes(*chapter)) {
        isShowPrompt = false;
        return false;
    }
    const int32_t n = static_cast<int32_t>(chapter->passInfoList.size());
    const int32_t stars = Stars(NewPveData::Instance().GetBattleDetail(type, chapterNo));
    // The value 2 stands for the band from 2n up to 3n - 1. With n = 5 stages the thresholds are
    // 5, 10 and 15, as in CalcNeedStarNum: 11 stars reach two boxes, so one claimed box gives true
    // and two give false.
    int32_t reached = 2;
    if (stars < n) reached = 0;
    else if (stars < 2 * n) reached = 1;
    else if (stars >= 3 * n) reached = 3;
    const auto claimed = static_cast<int32_t>(ClaimedBoxes(NewPveData::Instance().GetChapterPrize(type, chapterNo)).size());
    isShowPrompt = claimed < reached;
    return isShowPrompt;
}

// Looks in the chapter last passed to UpdateBoxPrizeList. A box named "2" reads boxList[1]; the
// range check comes before the index, so "0" or a number past the list gives an empty result.
std::vector<PropBagInfo::Item> ChapterBoxManager::GetBoxPrizeList(engine::GameObject* box) const {
    const std::optional<int32_t> k = box ? ParseInt32(box->name()) : std::nullopt;
    const NewChapterInfo* chapter = XmlFile::Instance().GetChapterInfo(mCurrChallengeType, mCurrChapterNo);
    if (!k || !chapter || *k < 1 || *k > static_cast<int32_t>(chapter->boxList.size())) return {};
    const std::vector<PropBagInfo::Item>* items = XmlFile::Instance().GetPropBagItemList(chapter->boxList[*k - 1]);
    return items ? *items : std::vector<PropBagInfo::Item>{};
}

// Redraws without sliding and leaves mBoxShow alone, so effects light up here only if the strip
// was already marked as shown.
void ChapterBoxManager::InitBox(engine::Transform* box, uint8_t type, int32_t chapterNo,
                                const std::vector<PassInfo>& stages,
                                const std::vector<std::shared_ptr<BattleDetailRe>>& records) {
    CalcCurrProgress(box, stages, records);
    UpdateBoxPrizeList(type, chapterNo);
}

// With mBox null, ShowBoxCanGetEffect does nothing until a later call sets a strip again.
void ChapterBoxManager::Release() {
    mCanGetBoxDic.clear();
    mBoxButton = nullptr;
    mBox = nullptr;
}

void ChapterBoxManager::OnBoxClick(engine::GameObject* box) {
    const std::optional<int32_t> k = box ? ParseInt32(box->name()) : std::nullopt;
    if (!k) {
        Logger::LogError("ChapterBoxManager: a box named without its number");
        return;
    }
    // Nothing local changes on a request: sprites and flags stay until the next UpdateBoxPrizeList
    // reads the prize record.
    if (*k <= mCanGetBoxNum) {
        PVEMsgSender::ReqGetPrize(mCurrChallengeType, mCurrChapterNo, static_cast<uint8_t>(*k));
        return;
    }
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI("PackageGainPanel") : nullptr;
    if (auto* gain = opened ? opened->gameObject()->GetComponent<PackageGainPanel>() : nullptr) {
        const XmlFile& xml = XmlFile::Instance();
        gain->Init(0, GetBoxPrizeList(box), xml.GetFixedText("FbUI_16"), xml.GetFixedText("Pass_18"), false, {});
    }
}

}  // namespace game
