#pragma once
// The pop-up SDK's re-login: logs in again at the passport service with the stored login
// record, keeping the session it issues. Main thread.
#include <functional>

namespace sdk {

class SdkService {
public:
    // Calls back false when there is no login record, no host, no reply, a status other than
    // 200, a "msgcode" other than 1 or an empty "sessionId"; true once the reply's "aid" and
    // "sessionId" are kept.
    static void loginService(std::function<void(bool)> completion);
};

}  // namespace sdk
