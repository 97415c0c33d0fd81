#pragma once
// Replies of the state server and the game server around the log-in, as the peers send them
// (the codec's real records), and the native side's channel sign-in answer.
#include <memory>
#include <string>
#include <vector>

#include "net/records/AccountRecords.h"
#include "net/records/StateServerRecords.h"
#include "tables/ActivityRows.h"
#include "tables/TableMap.h"

namespace peers {

class GamePeer;

// The state server's list of 25 server texts. Every game server listens on `gamePort` of
// 127.0.0.1. In list order:
//   ids 1..10   open, loads 0, 1, 2 in turn (light, medium, heavy); 3 recommended, 5 new
//   id 11       closed (status 0); id 12 closed (status 2) though recommended
//   ids 13..20  open with load 7 (no load reported); 15 new, 17 recommended
//   a short text of seven fields, and a second text for id 4 (both skipped)
//   ids 21..23  open, light
// So 23 servers remain, in three groups: 1-10, 11-20 and 21-23.
std::shared_ptr<game::QueryServerListResp> StateServerList25(int gamePort);
// The same eight-field texts as the map the list above becomes (for screens without a state
// server): ids in list order.
std::vector<std::string> StateServerTexts25(int gamePort);
std::shared_ptr<game::QueryServerListResp> StateServerList(const std::vector<std::string>& texts);

// Verification replies (0xA002).
std::shared_ptr<game::UserVerifyResp> VerifyWithTwoRoles(const std::string& account);  // roles 501, 502
std::shared_ptr<game::UserVerifyResp> VerifyWithNoRole(const std::string& account);
std::shared_ptr<game::UserVerifyResp> VerifyNotActivated();                          // result 51002
std::shared_ptr<game::UserVerifyResp> VerifyRefused();                               // result 20001

// Queue replies (0xA012): result 1 with a position and the flag (not 0: the wait is over), or a
// refusal (result 0).
std::shared_ptr<game::LoginQueueResp> QueueAt(int32_t index, int32_t flag = 0);
std::shared_ptr<game::LoginQueueResp> QueueRefused();

// The notice list the HTTP peer serves ("http/SystemNotice.xml" beside these scripts): types 1
// to 4, both states and one long content. As the notice map it becomes: id -> notice, in
// document order.
std::string NoticeListPath();
game::TableMap<std::string, game::SystemNoticeInfo> NoticesFromFile(const std::string& path);

// Scripts the game peer: 0xA001 answered by 0xA002 with `reply`.
void AnswerVerification(GamePeer& peer, std::shared_ptr<game::UserVerifyResp> reply);

// The channel SDK's sign-in answer as the native side sends it ("OnonLoginFinishedCallback"
// with the pairs "ret", "uin", "sessionId", "loginStr").
std::string LoginAnswer(const std::string& ret, const std::string& uin, const std::string& sessionId,
                        const std::string& loginStr);

}  // namespace peers
