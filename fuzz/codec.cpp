// Head and body decoding of received bytes: the first byte picks the server (and so the head
// class), the rest is a payload decoded as the head and then a body of a record with plain
// fields of every type, a typed list, an untyped list and a nested record. From first byte 3
// on, the body is instead the account or role record the head's id names (the role detail,
// the verification reply, the server list, the fight replies, the real-time fight and team
// battle replies, the hero list, ...).
#include <cstddef>
#include <cstdint>

#include "net/ByteReader.h"
#include "net/GameMessageHead.h"
#include "net/MessageCode.h"
#include "net/PVPMessageHead.h"
#include "net/StateServerMessageHead.h"
#include "net/RecordClass.h"
#include "platform/engine/Debug.h"

namespace {

using namespace game;

class FuzzItem final : public MessageBody {
    GAME_RECORD(FuzzItem)
    GAME_FIELD(int32_t, id, Id)
    GAME_FIELD(std::string, name, Name)
    GAME_FIELD(uint8_t, subCount, SubCount)
    GAME_FIELD(RecordList<MessageBody>, subs, Subs)
public:
    void setSequnce(ProtocolSequence& ps) const override {
        ps.add("id");
        ps.addString("name", "flashCode");
        ps.add("subCount");
        ps.addObjectArray("subs", "FuzzItem", "subCount");
    }
};

class FuzzReply final : public MessageBody {
    GAME_RECORD(FuzzReply)
    GAME_FIELD(uint8_t, flag, Flag)
    GAME_FIELD(int16_t, level, Level)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<FuzzItem>, items, Items)
    GAME_FIELD(int64_t, time, Time)
    GAME_FIELD(float, rate, Rate)
    GAME_FIELD(double, score, Score)
    GAME_FIELD(std::string, big, Big)
    GAME_FIELD(std::string, little, Little)
    GAME_FIELD(std::shared_ptr<FuzzItem>, owner, Owner)
public:
    void setSequnce(ProtocolSequence& ps) const override {
        ps.add("flag");
        ps.add("level");
        ps.add("count");
        ps.addObjectArray("items", "FuzzItem", "count");
        ps.add("time", 1);
        ps.add("rate");
        ps.add("score", 1);
        ps.addString("big", "flashCode");
        ps.addString("little", "flashCode", 1);
        ps.addObject("owner", "FuzzItem");
    }
};

// The replies of the account and role records, as the bundled configuration maps them.
std::shared_ptr<MessageBody> RoleRecordFor(int64_t id) {
    static const std::pair<int64_t, const char*> kRecords[] = {
        {0xA002, "UserVerifyResp"},  {0xA004, "CheckNameResp"},     {0xA006, "UserLoginResp"},
        {0xA010, "DisconnectReq"},   {0xA012, "LoginQueueResp"},    {0xA016, "UserLogoutResp"},
        {0xA018, "RoleDetailResp"},  {0xA020, "QueryRoleInfoResp"}, {0xA022, "WatchRoleResp"},
        {0xA028, "UpdateStepResp"},  {0xA02B, "ChangeNameResp"},    {0xA02C, "NotifyRefSpResp"},
        {0xA02F, "ActiveCodeResp"},  {0xA032, "PopRedPointResp"},   {0xA038, "NotifyRefEgResp"},
        {0xA572, "UpdateStepResp"},  {0xA574, "QueryGuideInfoResp"}, {0xB302, "QueryPushInfoResp"},
        {0xD109, "GoldBuyResp"},     {0xD111, "QueryGoldBuyResp"},
        {0xAA02, "StartFightResp"},  {0xAA07, "IntoFightResp"},     {0xAA06, "FightEndResp"},
        {0xD117, "FightTimeResp"},   {0xD119, "FightOutResp"},      {0xA512, "SweepResp"},
        {0xA506, "GetPrizeResp"},    {0xD121, "FightNumResp"},      {0xA517, "RefreshBattlesResp"},
        {0xAA04, "QueryFightSideResp"},
        {0xC006, "FightReadyResp"},  {0xC008, "EndFightResp"},      {0xC010, "QueryInfoResp"},
        {0xC012, "QueryRankResp"},   {0xC014, "FightHistoryResp"},  {0xC038, "MutualJoinTeamResp"},
        {0xC046, "MutualRefershResp"}, {0xC048, "MutualLeftRefreshResp"}, {0xC056, "MutualPrizeResp"},
        {0xFC02, "LoginFightServerResp"}, {0xFC12, "CreateBattleDataResp"}, {0xFC30, "GameOverResp"},
        {0xFC16, "NetworkObjectTransformChangeResp"}, {0xFC37, "SummonCopyWarriorResp"},
        {0xFC48, "ShowActResp"},     {0xFC49, "AttackDamageResp"},  {0xFC50, "BuffResp"},
        {0xFC51, "RefreshSceneItemResp"}, {0xFC61, "PlayerHPHighChangeResp"}, {0xFC63, "RefreshSceneNpcResp"},
        {0xFC14, "TimeSyncResp"},    {0xFF01, "GmResp"},            {0xFF03, "SysTimeResp"},
        {0xA402, "QueryHeroResp"},
        {0x0002, "QueryServerListResp"},
    };
    for (const auto& [value, name] : kRecords) {
        if (value == id) return RecordRegistry::CreateBody(name);
    }
    return nullptr;
}

}  // namespace

GAME_REGISTER_RECORD(FuzzItem)
GAME_REGISTER_RECORD(FuzzReply)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Debug::SetEcho(false);
        return true;
    }();
    (void)quiet;
    static MessageCode codes[3] = {MessageCode("GameServer"), MessageCode("PVPServer"), MessageCode("StateServer")};
    if (size == 0) return 0;
    int server = data[0] % 3;
    ByteReader in(std::span<const uint8_t>(data + 1, size - 1));
    std::shared_ptr<MessageHead> head;
    if (server == 0) head = std::make_shared<GameMessageHead>();
    if (server == 1) head = std::make_shared<PVPMessageHead>();
    if (server == 2) head = std::make_shared<StateServerMessageHead>();
    try {
        codes[server].getMessageHead(in, *head);
    } catch (const CodecError&) {
        return 0;
    }
    if (data[0] / 3 % 2 == 1) {
        std::shared_ptr<MessageBody> record = RoleRecordFor(head->getProtocolId());
        if (!record) return 0;
        std::string key = std::to_string(head->getProtocolId());
        codes[server].getMessageBody(in, key, *record);
        std::vector<uint8_t> out;
        try {
            codes[server].setMessageBody(out, key, *record);
        } catch (const CodecError&) {
        }
        return 0;
    }
    FuzzReply reply;
    codes[server].getMessageBody(in, std::to_string(head->getProtocolId() & 0xF), reply);
    // Whatever was decoded must encode again (lists may hold fewer elements than counted).
    std::vector<uint8_t> out;
    try {
        codes[server].setMessageBody(out, "1", reply);
    } catch (const CodecError&) {
        // Only a string longer than its length form can fail here.
    }
    return 0;
}
