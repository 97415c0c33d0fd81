#pragma once
// ClassMapping: fresh head and body objects for the decoder, of the classes the message
// configuration names. Classes come only from the compiled-in record registry, so neither
// the configuration nor the wire can name anything else. Called by the receiving threads of
// all three connections at once.
#include <memory>
#include <string_view>

#include "net/MessageBody.h"
#include "net/MessageHead.h"

namespace game {

class ClassMapping {
public:
    // A new head of the server's configured class, or nullptr (no configuration, or a class
    // name that names no head class: logged as "MessageHead init error , serverName：...").
    static std::shared_ptr<MessageHead> buildHead(std::string_view serverName);
    // A new record of the class configured for the id (decimal text), or nullptr (no mapping,
    // an empty class name, or a name that names no record class: logged as
    // "MessageBody init error , ProtocolId：...").
    static std::shared_ptr<MessageBody> buildBody(std::string_view key);
    // Forgets the classes resolved so far (tests, a reloaded configuration).
    static void Reset();
};

}  // namespace game
