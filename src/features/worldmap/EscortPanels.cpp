#include "features/worldmap/EscortPanels.h"

#include "net/records/EscortRecords.h"
#include "tables/XmlFile.h"

namespace game {

namespace {
std::unique_ptr<EscortPanel>& EscortSlot() {
    static std::unique_ptr<EscortPanel> open;
    return open;
}
std::unique_ptr<WorldMapEscortInfoPanel>& InfoSlot() {
    static std::unique_ptr<WorldMapEscortInfoPanel> open;
    return open;
}
}  // namespace

EscortPanel* EscortPanel::Instance() { return EscortSlot().get(); }

EscortPanel& EscortPanel::Open() {
    EscortSlot() = std::make_unique<EscortPanel>();
    return *EscortSlot();
}

void EscortPanel::Close() { EscortSlot().reset(); }

void EscortPanel::Init(const BiaocheQueryResp& state) {
    cartType = state.getBiaocheType();
    escortsLeft = state.getLeftYabiaoNum();
    robberiesLeft = state.getLeftJiebiaoNum();
    freeRefreshes = state.getBiaocheFreeRefNum();
    refreshes = state.getBiaocheRefNum();
    inited = true;
}

void EscortPanel::RefreshEscortSuccess(uint8_t biaocheType, uint8_t freeRefs, uint8_t refs, bool) {
    cartType = biaocheType;
    freeRefreshes = freeRefs;
    refreshes = refs;
}

void EscortPanel::StartEscortSuccess() { Close(); }

void EscortPanel::BuyOrangeEscortSuccess() { cartType = 5; }

WorldMapEscortInfoPanel* WorldMapEscortInfoPanel::Instance() { return InfoSlot().get(); }

WorldMapEscortInfoPanel& WorldMapEscortInfoPanel::Open() {
    if (!InfoSlot()) InfoSlot() = std::make_unique<WorldMapEscortInfoPanel>();
    return *InfoSlot();
}

void WorldMapEscortInfoPanel::Close() { InfoSlot().reset(); }

void WorldMapEscortInfoPanel::Init(std::shared_ptr<BiaocheQueryOtherResp> cart) { cart_ = std::move(cart); }

bool WorldMapEscortInfoPanel::CanRob() const { return cart_ && cart_->getOtherRoleLeftJiebiaoNum() > 0; }

std::string WorldMapEscortInfoPanel::FriendName() const {
    if (!cart_ || cart_->getHelpRoleId() == 0) return XmlFile::Instance().GetText("none");
    return cart_->getHelpRoleName();
}

}  // namespace game
