// The transport end to end over loopback against a plain Asio echo of the same bytes (the floor).
//
//   BM_ClientRoundTrip   a small request through the whole path: encode, frame, encipher (type
//                        99), send, the echo peer's reply, receive, decipher, decode, queue, and
//                        the handler run by the main thread's dispatcher pump
//   BM_EchoRoundTrip     the same enciphered frame written and read back by a blocking socket
//   BM_ClientStream      a stream of 64 KiB replies received, deciphered, decoded and handled
//                        on the main thread (bytes per second of wire), enciphered and plain
//   BM_EchoStream        the same stream read by a blocking socket
//   BM_BareCipher        OpenSSL alone deciphering the same number of 64 KiB bodies through EVP
//                        with one context and preallocated buffers: the most any enciphered
//                        stream can reach on this machine, whatever the transport does
// Goals: the client's round-trip rate at least half the floor's; each enciphered stream at least
// 0.85 of the bytes of what bounds it: its bare cipher (OpenSSL's DES alone reaches a few
// hundredths of the echo's bytes), or the echo for a cipher faster than the wire (AES). The stream runs with type 99 (the algorithm drawn
// once per run, named in the label) and with each fixed type (1 DES, 3 triple-DES, 4 AES), each
// beside its cipher.
#include <benchmark/benchmark.h>

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "net/BaseMessageHandle.h"
#include "net/ClassMapping.h"
#include "net/Client.h"
#include "net/ArithmeticStore.h"
#include "net/Crypto.h"
#include "net/CryptoConstant.h"
#include "net/GameMessageHead.h"
#include "net/MessageCode.h"
#include "net/NetMessageConfig.h"
#include "platform/engine/Debug.h"
#include "tables/TbXmlSerializer.h"

namespace {

using namespace game;
using asio::ip::tcp;

class BenchTransportReq final : public MessageBody {
    GAME_RECORD(BenchTransportReq)
    GAME_FIELD(int32_t, seq, Seq)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(std::string, account, Account)
    GAME_FIELD(int64_t, time, Time)
public:
    void setSequnce(ProtocolSequence& ps) const override {
        ps.add("seq");
        ps.add("roleId");
        ps.addString("account", "flashCode");
        ps.add("time");
    }
};

// Two strings as long as a big-endian string may be: a reply of about 64 KiB.
class BenchTransportBlob final : public MessageBody {
    GAME_RECORD(BenchTransportBlob)
    GAME_FIELD(int32_t, seq, Seq)
    GAME_FIELD(std::string, first, First)
    GAME_FIELD(std::string, second, Second)
public:
    void setSequnce(ProtocolSequence& ps) const override {
        ps.add("seq");
        ps.addString("first", "flashCode");
        ps.addString("second", "flashCode");
    }
};

}  // namespace

GAME_REGISTER_RECORD(BenchTransportReq)
GAME_REGISTER_RECORD(BenchTransportBlob)

namespace {

constexpr int32_t kSmallId = 0x7001;  // echoed back as its own reply
constexpr int32_t kBlobId = 0x7002;
constexpr int32_t kTriggerId = 0x7003;  // asks the streaming peer for a batch
constexpr int kBlobsPerBatch = 16;

void LoadConfig() {
    static bool loaded = [] {
        engine::Debug::SetMinimumLevel(engine::LogType::Warning);  // no connect chatter
        // Keys of the fixed types 1, 3 and 4 (made up for the benchmark).
        CryptoConstant::Configure(CryptoKeys{"k8bytes!", "iv8bytes", "aes-key-16bytes!", "aes-iv-16-bytes!",
                                             "triple-des-key-24-bytes!", "3des-iv!"});
        TbXmlSerializer writer;
        auto bytes = writer.SerializeXmlString(R"(<config><protocols>
  <head class="GameMessageHead" name="GameServer" length-endian="0"/>
  <protocol-processors>
    <processor-mapping><protocolId>0x7001</protocolId><message-body>BenchTransportReq</message-body></processor-mapping>
    <processor-mapping><protocolId>0x7002</protocolId><message-body>BenchTransportBlob</message-body></processor-mapping>
  </protocol-processors></protocols></config>)");
        return bytes && NetMessageConfig::getInstance().ReadConfig1(*bytes);
    }();
    if (!loaded) throw std::runtime_error("bench configuration did not load");
}

std::shared_ptr<BenchTransportReq> SmallRequest() {
    auto r = std::make_shared<BenchTransportReq>();
    r->setSeq(1);
    r->setRoleId(1234567);
    r->setAccount("player@example");
    r->setTime(1'700'000'000'000);
    return r;
}

// A whole frame of the game connection with encryption `cryptoType`, as the client sends it.
std::vector<uint8_t> EncipheredFrame(int32_t id, std::shared_ptr<MessageBody> body, int32_t cryptoType = 99) {
    MessageCode codec("GameServer");
    auto payload = codec.setMessageSteam(Message(BaseMessageHandle::getMessageHead(0, 1, id, 1), std::move(body)));
    auto frame = BaseMessageHandle::getSendInt(static_cast<int32_t>(payload.size()), "0");
    frame.insert(frame.end(), payload.begin(), payload.end());
    auto wire = Crypto::EncryptMessage(cryptoType, frame);
    if (!wire) throw std::runtime_error("frame could not be enciphered");
    return *wire;
}

// One listening peer on 127.0.0.1 with its own thread. Echo mode writes back every byte it
// reads; stream mode answers every whole frame it reads (big-endian length, then payload) with
// `batch`.
class Peer {
public:
    explicit Peer(std::vector<uint8_t> batch = {}) : batch_(std::move(batch)), acceptor_(io_) {
        tcp::endpoint endpoint(asio::ip::address_v4::loopback(), 0);
        acceptor_.open(endpoint.protocol());
        acceptor_.set_option(tcp::acceptor::reuse_address(true));
        acceptor_.bind(endpoint);
        acceptor_.listen();
        port_ = acceptor_.local_endpoint().port();
        Accept();
        thread_ = std::thread([this] { io_.run(); });
    }
    ~Peer() {
        asio::post(io_, [this] {
            asio::error_code ignored;
            acceptor_.close(ignored);
            for (auto& s : sessions_) s->close(ignored);
        });
        thread_.join();
    }
    uint16_t port() const { return port_; }

private:
    void Accept() {
        acceptor_.async_accept([this](asio::error_code e, tcp::socket socket) {
            if (e) return;
            socket.set_option(tcp::no_delay(true));
            auto s = std::make_shared<tcp::socket>(std::move(socket));
            sessions_.push_back(s);
            Read(s, std::make_shared<std::vector<uint8_t>>(256 * 1024));
            Accept();
        });
    }
    void Read(std::shared_ptr<tcp::socket> s, std::shared_ptr<std::vector<uint8_t>> buffer) {
        s->async_read_some(asio::buffer(*buffer), [this, s, buffer](asio::error_code e, size_t n) {
            if (e) return;
            asio::error_code ignored;
            if (batch_.empty()) {
                asio::write(*s, asio::buffer(buffer->data(), n), ignored);
            } else {
                pending_.insert(pending_.end(), buffer->begin(), buffer->begin() + static_cast<ptrdiff_t>(n));
                while (pending_.size() >= 4) {
                    size_t length = (size_t(pending_[0]) << 24) | (size_t(pending_[1]) << 16) |
                                    (size_t(pending_[2]) << 8) | size_t(pending_[3]);
                    if (pending_.size() < 4 + length) break;
                    pending_.erase(pending_.begin(), pending_.begin() + static_cast<ptrdiff_t>(4 + length));
                    asio::write(*s, asio::buffer(batch_), ignored);
                }
            }
            Read(s, buffer);
        });
    }

    std::vector<uint8_t> batch_;
    std::vector<uint8_t> pending_;  // stream mode: bytes of a request frame not yet whole
    asio::io_context io_;
    tcp::acceptor acceptor_;
    std::vector<std::shared_ptr<tcp::socket>> sessions_;
    uint16_t port_ = 0;
    std::thread thread_;
};

// The game connection of the client, connected to `port`; closed at the end of the scope.
struct Connection {
    explicit Connection(uint16_t port, int32_t cryptoType = 99) {
        UnitySocket& s = Client::GameSocket();
        s.setCryptoType(cryptoType);
        s.SocketInit("127.0.0.1", port, nullptr);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!s.get_IsConnected()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("no connection");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~Connection() {
        Client::GameSocket().DisconnectNow();
        Client::GameSocket().WaitForCompletions();
        Client::NetMessageDispather().Clear();
        Client::GameSocket().setCryptoType(99);
    }
};

// The main thread's pump: delivers queued messages until `done` holds, sleeping on the
// dispatcher between deliveries (a yield loop hands the processor to whatever else runs).
template <class Done>
void PumpUntil(Done done) {
    while (!done()) {
        Client::NetMessageDispather().OnUpdate();
        if (!done()) Client::NetMessageDispather().WaitForMessages(std::chrono::milliseconds(1));
    }
}

void BM_ClientRoundTrip(benchmark::State& state) {
    LoadConfig();
    Peer peer;
    Connection connection(peer.port());
    int64_t handled = 0;
    Client::NetMessageRegist(kSmallId, EventDispatcher::EventHandler(
                                           &handled, [&handled](int32_t, const void*, std::shared_ptr<MessageBody>) {
                                               ++handled;
                                           }));
    auto request = SmallRequest();
    for (auto _ : state) {
        int64_t want = handled + 1;
        if (!Client::SendMessage(kSmallId, request, Client::ServerName::GameServer)) {
            state.SkipWithError("send failed");
            break;
        }
        PumpUntil([&] { return handled >= want; });
    }
    state.counters["round_trips_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                             benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ClientRoundTrip)->UseRealTime();

void BM_EchoRoundTrip(benchmark::State& state) {
    Peer peer;
    asio::io_context io;
    tcp::socket socket(io);
    socket.connect(tcp::endpoint(asio::ip::address_v4::loopback(), peer.port()));
    socket.set_option(tcp::no_delay(true));
    const auto frame = EncipheredFrame(kSmallId, SmallRequest());
    std::vector<uint8_t> back(frame.size());
    for (auto _ : state) {
        asio::write(socket, asio::buffer(frame));
        asio::read(socket, asio::buffer(back));
        benchmark::DoNotOptimize(back.data());
    }
    state.counters["round_trips_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                             benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EchoRoundTrip)->UseRealTime();

const char* AlgorithmName(int algorithm) {
    switch (algorithm) {
        case ArithmeticStore::DES: return "DES-CBC";
        case ArithmeticStore::DES3: return "DES-EDE3-CBC";
        case ArithmeticStore::AES: return "AES-128-CBC";
        default: return "plain";
    }
}

std::vector<uint8_t> BlobBatch(int32_t cryptoType) {
    auto blob = std::make_shared<BenchTransportBlob>();
    blob->setSeq(7);
    blob->setFirst(std::string(32760, 'a'));
    blob->setSecond(std::string(32760, 'b'));
    auto one = EncipheredFrame(kBlobId, blob, cryptoType);
    std::vector<uint8_t> batch;
    for (int i = 0; i < kBlobsPerBatch; ++i) batch.insert(batch.end(), one.begin(), one.end());
    return batch;
}

// Argument: the encryption type of the stream (99: each reply deciphered by the algorithm its
// sender chose, which dominates; 0: plain frames, the transport alone).
void BM_ClientStream(benchmark::State& state) {
    LoadConfig();
    const auto cryptoType = static_cast<int32_t>(state.range(0));
    const auto batch = BlobBatch(cryptoType);
    // Type 99 names its algorithm in the byte after the frame's length.
    state.SetLabel(AlgorithmName(cryptoType == ArithmeticStore::RANDOM ? batch[4] : cryptoType));
    Peer peer(batch);
    Connection connection(peer.port(), cryptoType);
    int64_t handled = 0;
    size_t blobBytes = 0;
    Client::NetMessageRegist(
        kBlobId, EventDispatcher::EventHandler(&handled, [&](int32_t, const void*, std::shared_ptr<MessageBody> args) {
            auto blob = RecordCast<BenchTransportBlob>(args);
            blobBytes += blob ? blob->getFirst().size() + blob->getSecond().size() : 0;
            ++handled;
        }));
    for (auto _ : state) {
        int64_t want = handled + kBlobsPerBatch;
        if (!Client::SendMessage(kTriggerId, nullptr, Client::ServerName::GameServer)) {
            state.SkipWithError("send failed");
            break;
        }
        PumpUntil([&] { return handled >= want; });
    }
    benchmark::DoNotOptimize(blobBytes);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(batch.size()));
}
BENCHMARK(BM_ClientStream)->Arg(99)->Arg(0)->Arg(1)->Arg(3)->Arg(4)->UseRealTime();

void BM_EchoStream(benchmark::State& state) {
    const auto batch = BlobBatch(99);
    Peer peer(batch);
    asio::io_context io;
    tcp::socket socket(io);
    socket.connect(tcp::endpoint(asio::ip::address_v4::loopback(), peer.port()));
    socket.set_option(tcp::no_delay(true));
    const auto trigger = EncipheredFrame(kTriggerId, nullptr);
    std::vector<uint8_t> back(batch.size());
    for (auto _ : state) {
        asio::write(socket, asio::buffer(trigger));
        asio::read(socket, asio::buffer(back));
        benchmark::DoNotOptimize(back.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(batch.size()));
}
BENCHMARK(BM_EchoStream)->UseRealTime();

// OpenSSL alone (argument: the type whose cipher it runs): the batch's 16 bodies of one blob's
// size deciphered through one EVP context given the key and IV each time, into a buffer made
// once. The ciphers come from a library context of the benchmark's own with the legacy provider
// (single DES lives there), made once and kept for the life of the process.
const EVP_CIPHER* BareCipher(int type) {
    struct Ciphers {
        OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
        OSSL_PROVIDER* base = OSSL_PROVIDER_load(context, "default");
        OSSL_PROVIDER* legacy = OSSL_PROVIDER_load(context, "legacy");
        EVP_CIPHER* des = EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
        EVP_CIPHER* des3 = EVP_CIPHER_fetch(context, "DES-EDE3-CBC", nullptr);
        EVP_CIPHER* aes = EVP_CIPHER_fetch(context, "AES-128-CBC", nullptr);
    };
    static const Ciphers ciphers;
    switch (type) {
        case ArithmeticStore::DES: return ciphers.des;
        case ArithmeticStore::DES3: return ciphers.des3;
        case ArithmeticStore::AES: return ciphers.aes;
        default: return nullptr;
    }
}

void BM_BareCipher(benchmark::State& state) {
    const auto type = static_cast<int>(state.range(0));
    state.SetLabel(AlgorithmName(type));
    const EVP_CIPHER* cipher = BareCipher(type);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!cipher || !ctx) {
        state.SkipWithError("cipher unavailable");
    } else {
        const std::vector<uint8_t> key(static_cast<size_t>(EVP_CIPHER_get_key_length(cipher)), 0x5a);
        const std::vector<uint8_t> iv(static_cast<size_t>(EVP_CIPHER_get_iv_length(cipher)), 0xa5);
        const std::vector<uint8_t> plain(2 * 32760 + 64, 'a');
        std::vector<uint8_t> body(plain.size() + 32);
        int n = 0;
        int last = 0;
        EVP_CipherInit_ex2(ctx, cipher, key.data(), iv.data(), 1, nullptr);
        EVP_CipherUpdate(ctx, body.data(), &n, plain.data(), static_cast<int>(plain.size()));
        EVP_CipherFinal_ex(ctx, body.data() + n, &last);
        body.resize(static_cast<size_t>(n + last));
        std::vector<uint8_t> out(body.size() + 32);
        for (auto _ : state)
            for (int b = 0; b < kBlobsPerBatch; ++b) {
                if (EVP_CipherInit_ex2(ctx, nullptr, key.data(), iv.data(), 0, nullptr) != 1 ||
                    EVP_CipherUpdate(ctx, out.data(), &n, body.data(), static_cast<int>(body.size())) != 1 ||
                    EVP_CipherFinal_ex(ctx, out.data() + n, &last) != 1) {
                    state.SkipWithError("decipher failed");
                    break;
                }
                benchmark::DoNotOptimize(out.data());
            }
        state.SetBytesProcessed(state.iterations() * kBlobsPerBatch * static_cast<int64_t>(body.size()));
    }
    EVP_CIPHER_CTX_free(ctx);
}
BENCHMARK(BM_BareCipher)->Arg(1)->Arg(3)->Arg(4)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
