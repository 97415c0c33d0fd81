/*
 * Ties closing the connections to the engine's callbacks; quitRequested() divides the work, so
 * during a quit OnDestroy does nothing and OnApplicationQuit handles the fight connection.
 */
#include "net/ApplicationEvent.h"

#include "net/Client.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

void ApplicationEvent::OnDestroy() {
    if (engine::Application::quitRequested()) return;
    Client::Disconnect();
    if (Client::PVPFightSocket()._isConn) Client::DisconnectFightServer();
}

void ApplicationEvent::OnApplicationQuit() {
    if (Client::PVPFightSocket()._isConn) Client::DisconnectFightServer();
}

ENGINE_REGISTER_COMPONENT(ApplicationEvent);

}  // namespace game
