#pragma once
// Small records for the codec tests, declared the way every protocol record is.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"

namespace codectest {

using game::MessageBody;
using game::ProtocolSequence;
using game::RecordList;

// Two ints, one per byte order.
class MixedEndianPair final : public MessageBody {
    GAME_RECORD(MixedEndianPair)
    GAME_FIELD(int32_t, a, A)
    GAME_FIELD(int32_t, b, B)
public:
    void setSequnce(ProtocolSequence& ps) const override {
        ps.add("a");
        ps.add("b", 1);
    }
};

// One field of every plain wire type, big-endian.
class AllTypesBig final : public MessageBody {
    GAME_RECORD(AllTypesBig)
    GAME_FIELD(uint8_t, flag, Flag)
    GAME_FIELD(int16_t, level, Level)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(int64_t, time, Time)
    GAME_FIELD(float, rate, Rate)
    GAME_FIELD(double, score, Score)
    GAME_FIELD(std::string, name, Name)
public:
    void setSequnce(ProtocolSequence& ps) const override {
        ps.add("flag");
        ps.add("level");
        ps.add("roleId");
        ps.add("time");
        ps.add("rate");
        ps.add("score");
        ps.addString("name", "flashCode");
    }
};

// The same fields, little-endian (as the state server's records are declared).
class AllTypesLittle final : public MessageBody {
    GAME_RECORD(AllTypesLittle)
    GAME_FIELD(uint8_t, flag, Flag)
    GAME_FIELD(int16_t, level, Level)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(int64_t, time, Time)
    GAME_FIELD(float, rate, Rate)
    GAME_FIELD(double, score, Score)
    GAME_FIELD(std::string, name, Name)
public:
    void setSequnce(ProtocolSequence& ps) const override {
        ps.add("flag", 1);
        ps.add("level", 1);
        ps.add("roleId", 1);
        ps.add("time", 1);
        ps.add("rate", 1);
        ps.add("score", 1);
        ps.addString("name", "flashCode", 1);
    }
};

// A list element.
class TestRoleRe final : public MessageBody {
    GAME_RECORD(TestRoleRe)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(std::string, roleName, RoleName)
public:
    void setSequnce(ProtocolSequence& ps) const override {
        ps.add("roleId");
        ps.addString("roleName", "flashCode");
    }
};

// A reply with a result, a count and a typed list; the count's accessors are spelled in
// another case than its declaration, as some records do.
class TestRoleListResp final : public MessageBody {
    GAME_RECORD(TestRoleListResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, COUNT, COUNT)
    GAME_FIELD(RecordList<TestRoleRe>, list, List)
    GAME_FIELD(std::string, tail, Tail)
public:
    void setSequnce(ProtocolSequence& ps) const override {
        ps.add("result");
        ps.add("count");
        ps.addObjectArray("list", "TestRoleRe", "count");
        ps.addString("tail", "flashCode");
    }
};

// An untyped list (elements are plain MessageBody references) and a nested record.
class TestHolder final : public MessageBody {
    GAME_RECORD(TestHolder)
    GAME_FIELD(uint8_t, num, Num)
    GAME_FIELD(RecordList<MessageBody>, items, Items)
    GAME_FIELD(std::shared_ptr<TestRoleRe>, owner, Owner)
public:
    void setSequnce(ProtocolSequence& ps) const override {
        ps.add("num");
        ps.addObjectArray("items", "TestRoleRe", "num");
        ps.addObject("owner", "TestRoleRe");
    }
};

// Records with declaration mistakes: defined but never registered.
class BrokenMissingAccessor final : public MessageBody {
    GAME_RECORD(BrokenMissingAccessor)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override {
        ps.add("result");
        ps.add("missing");
    }
};

class BrokenCountAfterList final : public MessageBody {
    GAME_RECORD(BrokenCountAfterList)
    GAME_FIELD(RecordList<TestRoleRe>, list, List)
    GAME_FIELD(int32_t, count, Count)
public:
    void setSequnce(ProtocolSequence& ps) const override {
        ps.addObjectArray("list", "TestRoleRe", "count");
        ps.add("count");
    }
};

class BrokenElementClass final : public MessageBody {
    GAME_RECORD(BrokenElementClass)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<TestRoleRe>, list, List)
    GAME_FIELD(int32_t, after, After)
public:
    void setSequnce(ProtocolSequence& ps) const override {
        ps.add("count");
        ps.addObjectArray("list", "NoSuchRecord", "count");
        ps.add("after");
    }
};

}  // namespace codectest
