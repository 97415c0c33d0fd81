// Received payloads and frames of every encryption type: deciphering must give a payload,
// nothing, or a frame error, never a crash; what we encrypt must decrypt to itself.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "net/Crypto.h"
#include "net/CryptoConstant.h"
#include "net/CryptoUtil.h"
#include "platform/engine/Debug.h"

namespace {

const int kTypes[] = {0, 1, 3, 4, 99, 2, -1};

bool Setup() {
    engine::Debug::SetEcho(false);
    // Fuzzing keys of our own; they protect nothing.
    game::CryptoConstant::Configure({"fuzzKey1", "fuzzIv01", "fuzz-aes-key-016", "fuzz-aes-iv--016",
                                     "fuzz-triple-des-key-0024", "fuzzIv03"});
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = Setup();
    (void)ready;
    if (size == 0) return 0;
    const int type = kTypes[data[0] % std::size(kTypes)];
    const std::span<const uint8_t> rest(data + 1, size - 1);
    try {
        (void)game::Crypto::DecryptCutLenMessage(type, rest);
    } catch (const game::CryptoFrameError&) {
    }
    try {
        (void)game::Crypto::DecryptMessage(type, rest);
    } catch (const game::CryptoFrameError&) {
    }
    // Our own frames of the same bytes go back and forth unchanged.
    std::vector<uint8_t> frame;
    const auto length = game::CryptoUtil::int2bytes(int32_t(rest.size()));
    frame.insert(frame.end(), length.begin(), length.end());
    frame.insert(frame.end(), rest.begin(), rest.end());
    const auto wire = game::Crypto::EncryptMessage(type, frame);
    if (type == 2 || type == -1) {
        if (type == 2 && wire) std::abort();
        return 0;
    }
    if (!wire) std::abort();
    if (type > 0 && game::Crypto::DecryptMessage(type, *wire) != frame) std::abort();
    return 0;
}
