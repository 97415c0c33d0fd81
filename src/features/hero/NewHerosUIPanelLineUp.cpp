// The line-up members of the hero list screen that the formation and camp replies call, until
// the line-up is drawn: each records its call with its arguments.
#include <string>

#include "features/hero/NewHerosUIPanel.h"
#include "net/records/HeroRecords.h"

namespace game {

namespace {
std::string Flag(bool value) { return value ? "true" : "false"; }
std::string HeroIdOf(const std::shared_ptr<HeroInfoRe>& hero) { return hero ? std::to_string(hero->getHeroId()) : "null"; }
}  // namespace

void NewHerosUIPanel::ResetHeroTips(const std::shared_ptr<HeroInfoRe>& heroInfoRe) {
    calls.push_back("ResetHeroTips(" + HeroIdOf(heroInfoRe) + ")");
}

void NewHerosUIPanel::InitHeroStatus(int32_t heroId, bool isShowCampFlag, bool isRefreshUI) {
    calls.push_back("InitHeroStatus(" + std::to_string(heroId) + ", " + Flag(isShowCampFlag) + ", " + Flag(isRefreshUI) + ")");
}

void NewHerosUIPanel::InitFetterDetailData(const std::shared_ptr<HeroInfoRe>& heroInfoRe) {
    calls.push_back("InitFetterDetailData(" + HeroIdOf(heroInfoRe) + ")");
}

}  // namespace game
