#pragma once
// CampaignFight: what the campaign (CampaignData, model/) does with the battle, the audio and the
// hero screen: the gate fight's set-up and fight-end report, the hero swap of the line-up with
// its voice line, and the fetter tip's timer. Main thread only.
#include <cstdint>

#include "platform/engine/Coroutine.h"

namespace game {

class CampaignData;

class CampaignFight {
public:
    // ---- fight type 6 ----
    // Builds the gate fight from the into-fight reply: 300 s, both sides at the gate row's
    // origins. Without a cached state or gate row no army is built (logged): the battle's
    // generic check then ends the fight as lost.
    static void InitFightData(CampaignData& data);
    // Sends the fight-end report (0xAA09): every army but empty, scryed and "NPC_" ones with its
    // HP; winSide 0 when the blue side won, else 1.
    static void RequestServerFightEnd();
    // Waits 2.5 s, then ends the hero screen's fetter tip when the screen is open.
    static engine::Coroutine CancelFetterTipInvoke();

    // ---- the campaign line-up the hero screens edit ----
    // Puts oriHeroId at oriExchangePosition and targetHeroId at targetExchangePosition; a fallen
    // target leaves the line-up (position 0). With isUpHero a hero not in the list gets a fresh
    // record (status 1, its old cutHp) and its voice line plays.
    static void ExchangeHero(CampaignData& data, int32_t oriHeroId, int32_t targetHeroId,
                             uint8_t oriExchangePosition, uint8_t targetExchangePosition, bool isUpHero);
};

}  // namespace game
