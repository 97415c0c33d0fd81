#include "peers/LoginScripts.h"

#include "bridge/native/NativeSide.h"
#include "peers/GamePeer.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "startup/XMLParser.h"

namespace peers {

std::vector<std::string> StateServerTexts25(int gamePort) {
    const std::string at = "/127.0.0.1/" + std::to_string(gamePort) + "/";
    std::vector<std::string> texts;
    for (int id = 1; id <= 10; ++id) {
        const int flag = id == 3 ? 1 : id == 5 ? 2 : 0;
        texts.push_back(std::to_string(id) + "/S" + std::to_string(id) + at + std::to_string(flag) + "/1/" +
                        std::to_string((id - 1) % 3) + "/" + std::to_string(20 - id));
    }
    texts.push_back("11/S11" + at + "0/0/1/1");
    texts.push_back("12/S12" + at + "1/2/0/2");
    for (int id = 13; id <= 20; ++id) {
        const int flag = id == 17 ? 1 : id == 15 ? 2 : 0;
        texts.push_back(std::to_string(id) + "/S" + std::to_string(id) + at + std::to_string(flag) + "/1/7/" +
                        std::to_string(id));
    }
    texts.push_back("24/Short" + at + "0/1/0");        // seven fields
    texts.push_back("4/Again" + at + "0/1/0/0");       // a repeated id
    for (int id = 21; id <= 23; ++id)
        texts.push_back(std::to_string(id) + "/S" + std::to_string(id) + at + "0/1/0/" + std::to_string(id));
    return texts;
}

std::shared_ptr<game::QueryServerListResp> StateServerList(const std::vector<std::string>& texts) {
    auto resp = std::make_shared<game::QueryServerListResp>();
    game::RecordList<game::QueryServerResp> list;
    for (const std::string& t : texts) {
        auto r = std::make_shared<game::QueryServerResp>();
        r->setServer(t);
        list.push_back(r);
    }
    resp->setCount(static_cast<int32_t>(list.size()));
    resp->setServerList(list);
    return resp;
}

std::shared_ptr<game::QueryServerListResp> StateServerList25(int gamePort) {
    return StateServerList(StateServerTexts25(gamePort));
}

namespace {

std::shared_ptr<game::UserVerifyResp> Verify(int32_t result, const std::string& account,
                                             std::vector<std::shared_ptr<game::UserRoleRe>> roles) {
    auto resp = std::make_shared<game::UserVerifyResp>();
    resp->setResult(result);
    resp->setAccount(account);
    resp->setCount(static_cast<int32_t>(roles.size()));
    game::RecordList<game::UserRoleRe> list;
    for (auto& r : roles) list.push_back(r);
    resp->setList(list);
    return resp;
}

std::shared_ptr<game::UserRoleRe> Role(int32_t id, const std::string& name, int32_t level, int32_t hero) {
    auto r = std::make_shared<game::UserRoleRe>();
    r->setRoleId(id);
    r->setRoleName(name);
    r->setRoleLevel(level);
    r->setHeroNo(hero);
    return r;
}

}  // namespace

std::shared_ptr<game::UserVerifyResp> VerifyWithTwoRoles(const std::string& account) {
    return Verify(1, account, {Role(501, "Ardent", 12, 30000002), Role(502, "Bramble", 3, 30000005)});
}

std::shared_ptr<game::UserVerifyResp> VerifyWithNoRole(const std::string& account) {
    return Verify(1, account, {});
}

std::shared_ptr<game::UserVerifyResp> VerifyNotActivated() {
    return Verify(51002, "", {});
}

std::shared_ptr<game::UserVerifyResp> VerifyRefused() {
    return Verify(20001, "", {});
}

std::shared_ptr<game::LoginQueueResp> QueueAt(int32_t index, int32_t flag) {
    auto resp = std::make_shared<game::LoginQueueResp>();
    resp->setResult(1);
    resp->setAccount("u-queue");
    resp->setIndex(index);
    resp->setNum(100);
    resp->setFlag(flag);
    return resp;
}

std::shared_ptr<game::LoginQueueResp> QueueRefused() {
    auto resp = std::make_shared<game::LoginQueueResp>();
    resp->setResult(0);
    return resp;
}

std::string NoticeListPath() {
    return std::string(PEERS_SOURCE_DIR) + "/http/SystemNotice.xml";
}

game::TableMap<std::string, game::SystemNoticeInfo> NoticesFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    game::TableMap<std::string, game::SystemNoticeInfo> map;
    auto root = game::XMLParser().Parse(text.str());
    const game::XMLNodeList* list = root ? root->GetNodeList("SystemNotice>0>Notice") : nullptr;
    for (size_t i = 0; list && i < list->Count(); ++i) {
        const game::XMLNode* node = list->At(i);
        game::SystemNoticeInfo info;
        info.id = node->GetValue("@ID").value_or("");
        info.name = node->GetValue("@Name").value_or("");
        const std::string type = node->GetValue("@Type").value_or("0");
        const std::string state = node->GetValue("@State").value_or("0");
        std::from_chars(type.data(), type.data() + type.size(), info.type);
        std::from_chars(state.data(), state.data() + state.size(), info.state);
        info.content = node->GetValue("@Content").value_or("");
        std::string key = info.id;
        map.TryAdd(std::move(key), std::move(info));
    }
    return map;
}

void AnswerVerification(GamePeer& peer, std::shared_ptr<game::UserVerifyResp> reply) {
    peer.OnMessage(0xA001, 0xA002, std::move(reply));
}

std::string LoginAnswer(const std::string& ret, const std::string& uin, const std::string& sessionId,
                        const std::string& loginStr) {
    return game::native::BuildKeyValuePayload({{"ret", ret}, {"uin", uin}, {"sessionId", sessionId}, {"loginStr", loginStr}});
}

}  // namespace peers
