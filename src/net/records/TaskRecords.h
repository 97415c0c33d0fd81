#pragma once
// Task records: the task query and its reply, the hand-in and its reply. Fields in wire order.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"

namespace game {

// 0xA551, client -> game server; the client always sends an empty noStr.
class QueryQuestReq final : public MessageBody {
    GAME_RECORD(QueryQuestReq)
    GAME_FIELD(std::string, noStr, NoStr)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA555: the talk step reached in a task's NPC conversation.
class NpcTalkOrderReq final : public MessageBody {
    GAME_RECORD(NpcTalkOrderReq)
    GAME_FIELD(int32_t, questProtoNo, QuestProtoNo)
    GAME_FIELD(uint8_t, talkOrder, TalkOrder)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One quest: questProtoNo its task-table row, status 1 running, 2 reward claimable, 3 finished
// and kept; value the progress counter.
class QuestInfoRe final : public MessageBody {
    GAME_RECORD(QuestInfoRe)
    GAME_FIELD(int32_t, questProtoNo, QuestProtoNo)
    GAME_FIELD(uint8_t, status, Status)
    GAME_FIELD(int32_t, value, Value)
    GAME_FIELD(uint8_t, npcTalkOrder, NpcTalkOrder)
    GAME_FIELD(uint8_t, isEffect, IsEffect)
    GAME_FIELD(int32_t, curRunQuestSeq, CurRunQuestSeq)
    GAME_FIELD(int32_t, dailyMaxRunNum, DailyMaxRunNum)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA552: noStr the finished quests' numbers joined by ","; list the quests to merge.
class QueryQuestResp final : public MessageBody {
    GAME_RECORD(QueryQuestResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::string, noStr, NoStr)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<QuestInfoRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA553, client -> game server: the reward of a completed task claimed (the task handed in).
class FinishQuestReq final : public MessageBody {
    GAME_RECORD(FinishQuestReq)
    GAME_FIELD(int32_t, questProtoNo, QuestProtoNo)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA554, game server -> client: the hand-in's result, repeating the task.
class FinishQuestResp final : public MessageBody {
    GAME_RECORD(FinishQuestResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, questProtoNo, QuestProtoNo)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
