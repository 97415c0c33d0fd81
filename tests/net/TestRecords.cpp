/*
 * Registers the well-formed codec test records; the three with faulty field sequences get only
 * their definitions here, staying unregistered.
 */
#include "net/TestRecords.h"

namespace codectest {

GAME_REGISTER_RECORD(MixedEndianPair)
GAME_REGISTER_RECORD(AllTypesBig)
GAME_REGISTER_RECORD(AllTypesLittle)
GAME_REGISTER_RECORD(TestRoleRe)
GAME_REGISTER_RECORD(TestRoleListResp)
GAME_REGISTER_RECORD(TestHolder)

GAME_DEFINE_RECORD(BrokenMissingAccessor)
GAME_DEFINE_RECORD(BrokenCountAfterList)
GAME_DEFINE_RECORD(BrokenElementClass)

}  // namespace codectest
