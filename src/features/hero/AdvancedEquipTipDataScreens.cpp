// The return to the awakening compose panel that the awakening material errand stored.
#include "features/hero/AdvancedEquipTipDataScreens.h"

#include <charconv>

#include "core/Logger.h"
#include "features/hero/AwakenComposeUIPanel.h"
#include "features/hero/HeroSoulPanel.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "model/AdvancedEquipTipData.h"
#include "model/HeroData.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/GameObject.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

// A decimal number, or nothing when the text is not one (the server writes only numbers).
std::optional<int32_t> ParseNumber(std::string_view text) {
    // The whole text must be a number that fits 32 bits: "305" gives 305, while "", " 305", "305a"
    // and an overflowing number give nothing.
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Null covers a missing manager, a panel that did not open and a panel without component T, so
// callers need a single check.
template <class T>
T* OpenPanel(UIMgr* mgr, std::string_view name) {
    if (!mgr) return nullptr;
    engine::Transform* panel = mgr->OpenUI(name);
    return panel ? panel->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void AdvancedEquipTipDataScreens::BackToAwakenComposeUIPanel() {
    using Tip = AdvancedEquipTipData;
    // The errand is set only from an owned hero's screens; a hero that is not (or no longer)
    // the role's would open empty hero screens, so the errand just ends.
    std::shared_ptr<HeroInfoRe> hero = HeroData::Instance().GetHeroByHeroNo(Tip::get_OtherHeroNo());
    if (!hero) {
        Logger::LogWarning("Awakening return for a hero the role does not own: " +
                           std::to_string(Tip::get_OtherHeroNo()));
        // The errand is ended here as well, so it cannot be picked up again on a later return.
        Tip::ResetGetAwakenMaterial();
        return;
    }
    UIMgr* mgr = UIMgr::Instance();
    if (auto* list = OpenPanel<NewHerosUIPanel>(mgr, "NewHerosUIPanel")) list->Init();
    if (auto* detail = OpenPanel<NewHeroDetailUIlPanel>(mgr, "NewHeroDetailUIlPanel"))
        detail->Init(Tip::get_OtherHeroNo(), "");
    if (NewHerosUIPanel* list = NewHerosUIPanel::Instance()) list->HideOrShowFetterEffect(false);

    // The text is copied into a local string because the parts cut out below are views into it and
    // must not outlive it.
    const std::string sequence = Tip::get_MaterialSequence().value_or("");
    if (Tip::get_FromType() == 1) {
        if (auto* soul = OpenPanel<HeroSoulPanel>(mgr, "HeroSoulPanel")) {
            // For this errand type the sequence is one number; text that is not a number becomes
            // 0.
            soul->SetParam(ParseNumber(sequence).value_or(0), hero->getHeroId(), HeroSoulPanel::GetType::SOUL);
            soul->Init();
        }
    } else if (Tip::get_FromType() == 2) {
        if (mgr && mgr->OpenUI("AwakenComposeUIPanel")) {
            AwakenComposeUIPanel* screen = AwakenComposeUIPanel::Instance();
            if (!screen) screen = &AwakenComposeUIPanel::Open();
            // The hero has to be set before Init, which reads the slot's material from it and
            // stops when there is none.
            screen->SetHeroInfoRe(hero);
            screen->Init(Tip::get_EquipType(), 0);
            // Opens the right half with the slot's own material as its first entry. That is why
            // the first number of the sequence is passed over in the loop below.
            screen->BackRightPanel();
            size_t start = 0;
            bool first = true;
            // Cuts the sequence at its commas. For "101,205,307" start is 0, 4, 8 and then 12,
            // which is past the length 11 and ends the loop; 101 is skipped, and 205 and 307 are
            // added in that order. Empty parts are passed over and parts that are not numbers are
            // logged.
            while (start <= sequence.size()) {
                size_t comma = sequence.find(',', start);
                if (comma == std::string::npos) comma = sequence.size();
                std::string_view part(sequence.data() + start, comma - start);
                if (!first && !part.empty()) {
                    if (auto no = ParseNumber(part))
                        screen->InitRightPanel(*no, false, false);
                    else
                        Logger::LogWarning("Awakening material is not a number: " + std::string(part));
                }
                first = false;
                start = comma + 1;
            }
        }
    }
    // Done last because the branches above still read the stored errand; an errand type other than
    // 1 or 2 ends here with just the hero list and detail opened.
    Tip::ResetGetAwakenMaterial();
}

}  // namespace game
