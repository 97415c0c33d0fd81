#pragma once
// The statistics kit's services on an HttpPeer (the tests' and the local run's): the
// registration service's five posts and the two overseas ones below a base path ("/register/"
// gives "/register/user/CheckAccount" ...), and the collection path "/actionimp.json".
// Registration by name or mobile keeps the account for the peer's life and answers
// {"msgcode": 1, "message": "注册成功"}; a name taken before gets {"msgcode": 2, "message":
// "用户名已存在"}; the account check answers 1 for a free name and 2 for a taken one; one-key
// registration makes an account "vk<n>" with a password; the SMS request answers 1; the
// collection answers {"code": 0}. Thread-safe (the peer's threads).
#include <memory>
#include <string>
#include <string_view>

namespace peers {

class HttpPeer;

class KitServices {
public:
    KitServices();
    ~KitServices();
    KitServices(const KitServices&) = delete;
    KitServices& operator=(const KitServices&) = delete;
    // Routes the services on `http` (kept by the routes: this object must outlive the peer).
    void Serve(HttpPeer& http, std::string registerBase = "/register/");
    bool HasAccount(std::string_view name) const;

    static constexpr const char* kPaths[] = {"user/CheckAccount", "user/RegisterServlet", "user/OneKeyRegisterServlet",
                                             "user/OverseasRegisterServlet", "user/OverseasOnekeyRegisterServlet"};
    static constexpr const char* kCollectionPath = "/actionimp.json";

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace peers
