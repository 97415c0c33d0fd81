#include "model/NewPveData.h"

#include <algorithm>
#include <charconv>

namespace game {
namespace {
// Created with the program, as the battle scene reads it before any screen has asked for it.
NewPveData& g_early = NewPveData::Instance();
}  // namespace

NewPveData& NewPveData::Instance() {
    static NewPveData instance;
    return instance;
}

void NewPveData::AddBattleDetailList(const BattleRecord& battleDetail) {
    if (!battleDetail) return;
    if (std::find(battleDetailList.begin(), battleDetailList.end(), battleDetail) == battleDetailList.end())
        battleDetailList.push_back(battleDetail);
}

std::vector<NewPveData::BattleRecord> NewPveData::GetBattleDetail(int32_t chapterType, int32_t chapterNo) const {
    std::vector<BattleRecord> result;
    for (const BattleRecord& r : battleDetailList)
        if (r && r->getChapterType() == chapterType && r->getChapterNo() == chapterNo &&
            std::find(result.begin(), result.end(), r) == result.end())
            result.push_back(r);
    return result;
}

NewPveData::BattleRecord NewPveData::GetBattleDetail(int32_t chapterType, int32_t chapterNo, int32_t passNo) const {
    for (const BattleRecord& r : battleDetailList)
        if (r && r->getChapterType() == chapterType && r->getChapterNo() == chapterNo && r->getBattleNo() == passNo)
            return r;
    return nullptr;
}

std::vector<int32_t> NewPveData::GetCanChallengeBattleNoList() const {
    std::vector<int32_t> result;
    for (const BattleRecord& r : battleDetailList)
        if (r) result.push_back(r->getBattleNo());
    return result;
}

bool NewPveData::isUnlockHeroFb() const {
    return std::any_of(battleDetailList.begin(), battleDetailList.end(),
                       [](const BattleRecord& r) { return r && r->getChapterType() == CHAPTER_TYPE_HARD; });
}

bool NewPveData::isHeroFbOpen() const {
    std::string_view text = newUnlockedPass;
    size_t start = 0;
    while (start < text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        std::string_view part = text.substr(start, comma - start);
        int32_t value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (ec == std::errc() && end == part.data() + part.size() && value == kHeroFbOpenPass) return true;
        start = comma + 1;
    }
    return false;
}

std::shared_ptr<DropBagInfo> NewPveData::GetDropBagInfo(int32_t npcNo) const {
    if (!fightDetailData) return nullptr;
    const auto& bags = fightDetailData->getDropList();
    const size_t count = std::min(bags.size(), static_cast<size_t>(std::max(fightDetailData->getDropCount(), 0)));
    for (size_t i = 0; i < count; ++i)
        if (bags[i] && bags[i]->getNo() == npcNo) return bags[i];
    return nullptr;
}

void NewPveData::AddChapterPrize(const ChapterRecord& chapterDetail) {
    if (!chapterDetail) return;
    if (std::find(chapterDetailList.begin(), chapterDetailList.end(), chapterDetail) == chapterDetailList.end())
        chapterDetailList.push_back(chapterDetail);
}

NewPveData::ChapterRecord NewPveData::GetChapterPrize(int32_t chapterType, int32_t chapterNo) const {
    for (const ChapterRecord& r : chapterDetailList)
        if (r && r->getChapterType() == chapterType && r->getChapterNo() == chapterNo) return r;
    return nullptr;
}

void NewPveData::Clear() {
    isFightEnd = false;
    battleDetailList.clear();
    chapterDetailList.clear();
    fightDetailData.reset();
    fightEndData.reset();
}

}  // namespace game
