#pragma once
// The components on the object "MessageName" that the native side answers to. Each registers
// the engine messages it receives; the bridge facade adds them where they are first needed.
//   IOS_SDKU3DInterface  the statistics, registration and device plug-in's messages
//   AnySDKUtil           the channel SDK's messages and the channel calls
//   IAPBehaviour         the App Store component's messages
//   IOSKeyBoard          the native keyboard's messages
//   LogCollector         the error-log collector
#include "platform/engine/Behaviour.h"

namespace game {

class IOS_SDKU3DInterface : public engine::Behaviour {
public:
    IOS_SDKU3DInterface();
};

class AnySDKUtil : public engine::Behaviour {
public:
    AnySDKUtil();
};

class IAPBehaviour : public engine::Behaviour {
public:
    IAPBehaviour();
};

class IOSKeyBoard : public engine::Behaviour {
public:
    IOSKeyBoard();
};

class LogCollector : public engine::Behaviour {
public:
    LogCollector();
};

}  // namespace game
