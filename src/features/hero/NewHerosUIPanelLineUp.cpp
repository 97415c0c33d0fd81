// The line-up members of the hero list screen that the formation and camp replies call, until
// the line-up is drawn: each records its call with its arguments (and the prompt dot is redrawn).
#include <string>

#include "features/hero/NewHerosUIPanel.h"
#include "net/records/HeroRecords.h"

namespace game {

namespace {
std::string HeroIdOf(const std::shared_ptr<HeroInfoRe>& hero) { return hero ? std::to_string(hero->getHeroId()) : "null"; }
}  // namespace

void NewHerosUIPanel::ResetHeroTips(const std::shared_ptr<HeroInfoRe>& heroInfoRe) {
    calls.push_back("ResetHeroTips(" + HeroIdOf(heroInfoRe) + ")");
    ResetHeroTips(heroInfoRe.get());
}

void NewHerosUIPanel::InitFetterDetailData(const std::shared_ptr<HeroInfoRe>& heroInfoRe) {
    calls.push_back("InitFetterDetailData(" + HeroIdOf(heroInfoRe) + ")");
}

}  // namespace game
