#pragma once
// CampaignData: the campaign of gates on the client. It caches the last campaign query or reset
// reply (the state the campaign screens are drawn from, patched in place by the chest reply and
// the hero states pushed after a fight), the own heroes' campaign records by hero id (kept in
// the order they were added, so a hero taken off the line-up keeps its lost HP), the gate being
// fought and the fight-end mark the city reads. The role-cache clear forgets it all. Main
// thread only.
//
// The gate fight's set-up and report (the controller of fight type 6), the hero swap of the
// line-up (it plays the hero's voice) and the fetter tip's timer need the battle, the audio and
// the hero screen: they are CampaignFight (features/pve/CampaignFight.h).
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "tables/StageRows.h"

namespace game {

class QueryCampaignResp;
class CampaignHeroRe;
class HeroDetailRe;

// Hero id -> campaign record, enumerated in the order the ids were first added (a replaced
// record keeps its place; an erased one leaves the order). Few heroes: a plain vector.
class CampaignHeroDic {
public:
    using Entry = std::pair<int32_t, std::shared_ptr<CampaignHeroRe>>;
    using iterator = std::vector<Entry>::iterator;
    using const_iterator = std::vector<Entry>::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    iterator find(int32_t id);
    const_iterator find(int32_t id) const;
    size_t count(int32_t id) const { return find(id) == end() ? 0 : 1; }
    // The record under the id; throws std::out_of_range when absent.
    const std::shared_ptr<CampaignHeroRe>& at(int32_t id) const;
    // The record under the id, added (null, at the end) when absent.
    std::shared_ptr<CampaignHeroRe>& operator[](int32_t id);
    size_t erase(int32_t id);

private:
    std::vector<Entry> entries_;
};

class CampaignData {
public:
    static CampaignData& Instance();

    const std::shared_ptr<QueryCampaignResp>& get_camQueryResp() const { return camQueryResp; }
    void set_camQueryResp(std::shared_ptr<QueryCampaignResp> value) { camQueryResp = std::move(value); }

    // Forgets the reply, the gate and the heroes, and clears the fight-end mark.
    void Clear();

    // ---- the campaign line-up the hero screens edit ----
    // Takes the hero off the line-up: its record keeps its HP with position 0, and its first
    // entry leaves the list.
    void Remove(int32_t heroId);
    // The line-up record of the own hero whose table number is heroNo; null when none.
    std::shared_ptr<CampaignHeroRe> GetCampaignReByHeroNo(int32_t heroNo) const;
    // The own hero of every campaign record, in record order (null for a hero no longer owned).
    std::vector<std::shared_ptr<HeroDetailRe>> GetFightHeros() const;
    // Copies of the owned heroes with their campaign slot as deploy status (the main hero keeps 1;
    // 0 without a record; a fallen hero shows 1 only when it stands in slot 1), so the real heroes
    // stay untouched.
    std::vector<std::shared_ptr<HeroDetailRe>> GetAllHeros() const;

    CampaignHeroDic campHeroDic;  // hero id -> campaign record
    bool isFightEnd = false;      // set by the gate fight's end reply; the city reopens the map and clears it
    const CampaignXMLInfo::CampaignGateXMLInfo* gateXMLInfo = nullptr;  // the gate being fought

    // The fight's longest time, in seconds.
    static constexpr float kFightTime = 300.0f;

private:
    CampaignData() = default;
    std::shared_ptr<QueryCampaignResp> camQueryResp;
};

}  // namespace game
