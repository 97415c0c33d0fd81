#pragma once
// The publisher's customer-service question service as the pop-up SDK's question screens meet
// it, on an HttpPeer: a small store of work forms and their records behind the four
// "/problem/..." posts. Every request's "sVerifyStr" (upper-case digits) is checked against the
// seed; a bad one is refused with msgcode 0. List forms answers the forms whose state is in
// the "extparams" filter, in store order (the latest first); open a form adds one on top (state
// "a", the next id, a number in the reply); follow up appends the player's record to the form.
// `refuseFollowUps` answers follow-ups with msgcode 0. List forms honours a numeric "start" and
// "limit" and counts every form of the filter in "total" (a form in state "0", not yet taken
// in, is listed and counted under every filter); delete removes a form; the question
// types answer `typesJson` as "data". Thread-safe (the peer's threads).
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace peers {

class HttpPeer;

namespace question {

struct Record {
    std::string type, content, operateDate;
};

struct Form {
    std::string id, state, content, beginTime, contact, email;
    std::vector<Record> records;
};

struct State {
    std::string seed = "localpopupseed16";
    std::vector<Form> forms;  // the latest first
    int nextId = 9001;
    bool refuseFollowUps = false;
    std::vector<std::string> openedJson;  // each "workformJson" as posted
    std::string typesJson = "[]";          // the question types' "data" list
    std::vector<std::string> deleted;      // the ids deleted
    std::mutex lock;
    Form* Find(const std::string& id);
};

void Serve(HttpPeer& http, std::shared_ptr<State> state, const std::string& prefix = "");

}  // namespace question
}  // namespace peers
