// The client executable. Boots the engine on a resources root and a data folder, loads the
// first scene "Initialization" and runs frames headless until it is told to quit.
//
//   client [--resources DIR] [--data DIR] [--frames N] [--log-level LEVEL]
//          [--net-setting NAME=VALUE]... [--config-server URL]... [--addresses FILE]
//          [--screenshot-dir DIR] [--screen-exceptions FILE]
//          [--play FILE [--keep-running]] [--dump-widgets] [--help]
//          (also --option=value)
//
// Without --frames the loop is paced to Application::targetFrameRate and runs until the game
// quits (Application::Quit) or the process gets Ctrl-C / SIGTERM / SIGHUP, which ask for the same
// clean quit. With --frames it runs exactly N frames as fast as it can (tests, quick checks).
// With --play the run ends with its script: status 0 when every step passed, 1 when one failed,
// 3 when it stopped before the end (a signal, the game quitting, --frames running out); --keep-running goes on after a script that passed until
// quit (the run command's default road). Exit status otherwise: 0 after a clean quit, 1 when the
// client cannot run (no resources, no first scene, no usable data folder or network settings),
// 2 for a command line it does not accept (a play script it cannot read or parse included).

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/PlayScript.h"
#include "battle/flow/FieldReport.h"
#include "bridge/native/AppController.h"
#include "bridge/native/OrderServiceSettings.h"
#include "net/Client.h"
#include "net/NetSettings.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceHardware.h"
#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/NotificationServices.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SystemInfo.h"
#include "platform/device/ViewDriver.h"
#include "platform/engine/LogText.h"
#include "sdk/LocalStoreSdk.h"
#include "sdk/stats/SdkSettings.h"
#include "platform/widgets/PanelScreenshots.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/WidgetLog.h"
#include "startup/ConfigValues.h"
#include "startup/GameConfigUpdater.h"
#include "startup/GameLayers.h"
#include "uibase/ReconnectingPanel.h"
#include "uibase/UIMgr.h"

namespace {

constexpr const char* kFirstScene = "Initialization";
constexpr const char* kAppName = "client";
constexpr const char* kLoadingPanel = "LoadingPanel";  // UIMgr's loading screen
constexpr const char* kReceivers = "MessageReceiver";  // the first scene's kept object of reply receivers

std::atomic<bool> gSignalled{false};

extern "C" void OnSignal(int) { gSignalled.store(true); }

struct Options {
    std::filesystem::path resources;
    std::filesystem::path data;
    std::optional<long long> frames;
    std::filesystem::path screenshots;
    std::filesystem::path screenExceptions;
    std::filesystem::path play;
    bool keepRunning = false;  // after a script that passed, run on until quit
    bool dumpWidgets = false;
    engine::LogType logLevel = engine::LogType::Log;
    std::vector<std::string> netSettings;  // "--net-setting=NAME=VALUE", for NetSettings::Load
    std::vector<std::string> sdkSettings;  // "--sdk-setting=NAME=VALUE", for sdk::SdkSettings::Load
    std::vector<std::string> orderSettings;  // "--order-setting=ENV.NAME=VALUE"
    std::vector<std::string> configServers;  // the configuration roots, in order
    std::string bundleId;  // the device's bundle identifier, which names the channel ("" the default)
    bool help = false;
};

void PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 "usage: client [options]\n"
                 "  --resources DIR    resources root (default: <executable folder>/resources)\n"
                 "  --data DIR         data folder for preferences and saved files\n"
                 "                     (default: $XDG_DATA_HOME/client or ~/.local/share/client)\n"
                 "  --frames N         run N frames unpaced, then quit (default: run until quit)\n"
                 "  --log-level LEVEL  info, warning or error (default: info)\n"
                 "  --net-setting NAME=VALUE\n"
                 "                     a network key (DES_KEY_LEN8, DES_IV_LEN8, AES_KEY_LEN16,\n"
                 "                     AES_IV_LEN16, DES3_KEY_LEN24, DES3_IV_LEN8); overrides the\n"
                 "                     bundled file and <data folder>/NetSettings.json\n"
                 "  --sdk-setting NAME=VALUE\n"
                 "                     override one setting of the SDKs' files (Config/StatisticsKit,\n"
                 "                     Config/StoreSdk), after the data folder's files of those names\n"
                 "  --order-setting ENV.NAME=VALUE\n"
                 "                     override one order service setting (production or debug)\n"
                 "  --config-server URL\n"
                 "                     the configuration server root (scheme and host, no path);\n"
                 "                     once for both roots, twice for the numeric one and then the\n"
                 "                     named one (default: none; scripts/run-client.sh passes\n"
                 "                     --addresses of the local servers it starts)\n"
                 "  --addresses FILE   the configuration root from the \"config\" address of a\n"
                 "                     local-servers addresses file (as --config-server); the\n"
                 "                     statistics kit posts its events, version checks and ad\n"
                 "                     beacons to the same host, and its\n"
                 "                     \"order\" address (when given) becomes the order service's\n"
                 "                     hosts under any --order-setting\n"
                 "  --bundle-id ID     the application's bundle identifier on this device, which\n"
                 "                     names the channel (\"com.example.zor.appstore\": the App\n"
                 "                     Store channel; default com.example.client)\n"
                 "  --screenshot-dir DIR\n"
                 "                     write NNN-frameF-PanelName.png there when a panel opens and\n"
                 "                     has settled (NNN-frameF-Controller.png when a device screen\n"
                 "                     appears), and index.html listing them in order; each\n"
                 "                     picture is checked and its findings logged (\"screen check:\")\n"
                 "  --screen-exceptions FILE\n"
                 "                     the reviewed screen-check findings (KIND PATH [PICTURE]: REASON)\n"
                 "  --play FILE        play the input script FILE, then quit: status 0 when every\n"
                 "                     step passed, 1 when one did not match in time (it is logged\n"
                 "                     with the open panels and pictured), 3 when it stopped\n"
                 "                     before its last step (a signal, the game quitting, --frames)\n"
                 "  --keep-running     with --play: after a script that passed, run on until quit\n"
                 "  --dump-widgets     log every object a step can name in each panel that opens\n"
                 "                     (full path, \"tap\" when a press reaches it), each device\n"
                 "                     view that comes on screen (\"view:#TAG KIND \"TEXT\"\"), each\n"
                 "                     picture of missing art, and the view tree of each device screen\n"
                 "  --help             this text\n"
                 "Play script steps, one a line:\n"
                 "%s"
                 "Every option with a value also takes the form --option=value.\n"
                 "Without --frames the client runs paced to its target frame rate until the game\n"
                 "quits or it receives Ctrl-C (SIGINT), SIGTERM or SIGHUP, then saves and exits\n"
                 "cleanly.\n",
                 app::PlayScript::kGrammar);
}

// nullopt (with a message on stderr) when the command line is not understood.
// The "config" address of an addresses file that local-servers wrote.
std::optional<std::string> ConfigRootOf(const std::string& file, std::string* error) {
    std::string readError;
    std::optional<std::string> text = engine::AtomicFile::Read(file, &readError);
    if (!text) {
        *error = "cannot be read (" + readError + ")";
        return std::nullopt;
    }
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    const auto config = doc.is_object() ? doc.find("config") : doc.end();
    if (doc.is_discarded() || !doc.is_object() || config == doc.end() || !config->is_string()) {
        *error = "has no \"config\" address";
        return std::nullopt;
    }
    std::string root = config->get<std::string>();
    while (!root.empty() && root.back() == '/') root.pop_back();
    if (!game::ConfigValues::IsWebAddress(root)) {
        *error = "its \"config\" is not an http(s) address";
        return std::nullopt;
    }
    return root;
}

// An http(s) address of an addresses file ("order": the local order service, "passport": the
// pop-up SDK's passport service, "store": the store SDK's services), when it names one.
std::optional<std::string> HostOf(const std::string& file, const char* key) {
    std::optional<std::string> text = engine::AtomicFile::Read(file, nullptr);
    if (!text) return std::nullopt;
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    const auto order = doc.is_object() ? doc.find(key) : doc.end();
    if (doc.is_discarded() || !doc.is_object() || order == doc.end() || !order->is_string()) return std::nullopt;
    std::string host = order->get<std::string>();
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (!game::ConfigValues::IsWebAddress(host)) return std::nullopt;
    return host;
}

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // "--name=value" is "--name value".
        std::optional<std::string_view> inlineValue;
        if (arg.rfind("--", 0) == 0) {
            if (size_t eq = arg.find('='); eq != std::string_view::npos) {
                inlineValue = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
            }
        }
        auto value = [&](std::string_view name) -> std::optional<std::string_view> {
            if (inlineValue) return inlineValue;
            if (i + 1 >= argc) {
                std::fprintf(stderr, "client: %.*s needs a value\n", static_cast<int>(name.size()), name.data());
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if ((arg == "--help" || arg == "-h") && !inlineValue) {
            o.help = true;
        } else if (arg == "--dump-widgets" && !inlineValue) {
            o.dumpWidgets = true;
        } else if (arg == "--keep-running" && !inlineValue) {
            o.keepRunning = true;
        } else if (arg == "--net-setting") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            o.netSettings.push_back("--net-setting=" + std::string(*v));
        } else if (arg == "--sdk-setting" || arg == "--order-setting") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            (arg == "--sdk-setting" ? o.sdkSettings : o.orderSettings).push_back(std::string(arg) + "=" + std::string(*v));
        } else if (arg == "--config-server") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            std::string root(*v);
            while (!root.empty() && root.back() == '/') root.pop_back();
            if (!game::ConfigValues::IsWebAddress(root) || o.configServers.size() == 2) {
                std::fprintf(stderr, "client: --config-server needs an http(s) address, at most twice, not \"%.*s\"\n",
                             static_cast<int>(v->size()), v->data());
                return std::nullopt;
            }
            o.configServers.push_back(std::move(root));
        } else if (arg == "--addresses") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            std::string error;
            std::optional<std::string> root = ConfigRootOf(std::string(*v), &error);
            if (!root || o.configServers.size() == 2) {
                std::fprintf(stderr, "client: --addresses %.*s: %s\n", static_cast<int>(v->size()), v->data(),
                             root ? "at most two configuration roots" : error.c_str());
                return std::nullopt;
            }
            // The statistics kit's collection service answers on the same local host; a setting
            // given on the command line still wins.
            for (const char* name : {"collectionProductionAddress", "collectionDebugAddress"})
                o.sdkSettings.insert(o.sdkSettings.begin(), "--sdk-setting=" + std::string(name) + "=" + *root + "/actionimp.json");
            for (const char* name : {"statisticToolProductionBase", "statisticToolDebugBase"})
                o.sdkSettings.insert(o.sdkSettings.begin(), "--sdk-setting=" + std::string(name) + "=" + *root + "/VeskoStatisticTool");
            o.sdkSettings.insert(o.sdkSettings.begin(),
                                 "--sdk-setting=crashLogCustomerInfoAddress=" + *root + "/crashlog/api/customer/info");
            // Its version service and ad-tracking beacons as well.
            o.sdkSettings.insert(o.sdkSettings.begin(), "--sdk-setting=versionServiceAddress=" + *root +
                                                            "/VeskoStatisticTool/user/QueryAppVersionServlet");
            o.sdkSettings.insert(o.sdkSettings.begin(), "--sdk-setting=adTrackingHost=" + *root + "/adcollect");
            // The pop-up SDK's passport service of the local servers.
            if (std::optional<std::string> passport = HostOf(std::string(*v), "passport"))
                for (const char* name : {"popupProduction.passportHost", "popupSandbox.passportHost"})
                    o.sdkSettings.insert(o.sdkSettings.begin(), "--sdk-setting=" + std::string(name) + "=" + *passport);
            // The order service of the local servers, under any "--order-setting" given.
            if (std::optional<std::string> order = HostOf(std::string(*v), "order")) {
                for (const char* env : {"production", "debug"})
                    for (const char* name : {"paymentHost", "passportHost"})
                        o.orderSettings.insert(o.orderSettings.begin(), "--order-setting=" + std::string(env) + "." +
                                                                            name + "=" + *order);
            }
            // The store SDK's store, passport and top-up services and its web host (the pay-platform
            // script), when the local servers run them.
            if (std::optional<std::string> store = HostOf(std::string(*v), "store")) {
                for (const char* name : {"storeServiceAddress", "passportServiceAddress", "webHost", "topUpServiceAddress",
                                         "topUpServiceAddressGame36", "prepaidCardServiceAddress"})
                    o.sdkSettings.insert(o.sdkSettings.begin(), "--sdk-setting=" + std::string(name) + "=" + *store);
            }
            o.configServers.push_back(std::move(*root));
        } else if (arg == "--resources") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            o.resources = std::string(*v);
        } else if (arg == "--data") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            o.data = std::string(*v);
        } else if (arg == "--frames") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            long long n = -1;
            auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
            if (ec != std::errc() || end != v->data() + v->size() || n < 0) {
                std::fprintf(stderr, "client: --frames needs a whole number >= 0, not \"%.*s\"\n",
                             static_cast<int>(v->size()), v->data());
                return std::nullopt;
            }
            o.frames = n;
        } else if (arg == "--screenshot-dir") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            o.screenshots = std::string(*v);
        } else if (arg == "--screen-exceptions") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            o.screenExceptions = std::string(*v);
        } else if (arg == "--bundle-id") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            if (v->empty()) {
                std::fprintf(stderr, "client: --bundle-id needs an identifier\n");
                return std::nullopt;
            }
            o.bundleId = std::string(*v);
        } else if (arg == "--play") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            o.play = std::string(*v);
        } else if (arg == "--log-level") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            if (*v == "info" || *v == "log" || *v == "debug") {
                o.logLevel = engine::LogType::Log;
            } else if (*v == "warning") {
                o.logLevel = engine::LogType::Warning;
            } else if (*v == "error") {
                o.logLevel = engine::LogType::Error;
            } else {
                std::fprintf(stderr, "client: unknown log level \"%.*s\" (info, warning, error)\n",
                             static_cast<int>(v->size()), v->data());
                return std::nullopt;
            }
        } else {
            std::fprintf(stderr, "client: unknown option \"%.*s\"\n", static_cast<int>(arg.size()), arg.data());
            return std::nullopt;
        }
    }
    if (o.keepRunning && o.play.empty()) {
        std::fprintf(stderr, "client: --keep-running goes with --play\n");
        return std::nullopt;
    }
    return o;
}

std::filesystem::path ExecutableFolder(const char* argv0) {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv0, ec);
    return self.parent_path();
}

// Checks that files can be created in the data folder; the reason when they cannot.
std::optional<std::string> WriteProblem(const std::filesystem::path& folder) {
    std::filesystem::path probe = folder / (".write-check-" + std::to_string(::getpid()));
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return std::string(std::strerror(errno));
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

// The panels that ask the player something or tell them something: the modal dialog and the tips.
bool IsDialog(const std::string& name) {
    return name == "SystemInfoPanel" || name == "SystemInfoTipsPanel" || name == "SystemInfoWordTipsPanel";
}

// What a dialog shows: its visible texts in order, a button's in brackets.
std::string DialogText(const engine::GameObject* panel) {
    std::string out;
    for (widgets::UILabel* label : panel->GetComponentsInChildren<widgets::UILabel>()) {
        if (!label->isVisible() || label->text().empty()) continue;
        bool button = false;
        for (const engine::Transform* t = label->transform(); t && !button && t != panel->transform(); t = t->parent())
            if (auto* c = t->gameObject()->GetComponent<engine::BoxCollider>()) button = c->enabled();
        if (!out.empty()) out += ' ';
        out += button ? '[' : '"';
        for (char c : label->text()) out += c == '\n' ? std::string("\\n") : std::string(1, c);  // one line
        out += button ? ']' : '"';
    }
    return out;
}

// Logs each panel the panel manager opens or closes, by name, once per change (a frame's
// opens after its closes), what a dialog shows each time it changes, and on request every object
// a play step can name in each panel that opened.
class PanelWatch {
public:
    explicit PanelWatch(bool dump) : dump_(dump) {}
    void AfterFrame() {
        std::vector<std::pair<std::string, engine::GameObject*>> now;
        if (game::UIMgr* ui = game::UIMgr::Instance()) {
            for (const auto& entry : ui->allOpendUIList)
                if (engine::Transform* t = entry.get()) now.emplace_back(t->gameObject()->name(), t->gameObject());
        }
        for (const auto& was : open_)
            if (std::find(now.begin(), now.end(), was) == now.end())
                engine::Debug::Log("client: panel \"" + was.first + "\" closed");
        for (const auto& is : now) {
            if (std::find(open_.begin(), open_.end(), is) != open_.end()) continue;
            engine::Debug::Log("client: panel \"" + is.first + "\" opened");
            if (dump_)
                for (const std::string& line : app::PlayScript::Targets(is.second))
                    engine::Debug::Log("client:   " + line);
        }
        open_ = std::move(now);
        if (dump_) {
            // The device views that came on screen (an input bar over the keyboard, an SDK's
            // screen): named as a step names them, with their kind and text.
            std::vector<const device::UIView*> shown;
            for (const auto& listed : device::ViewDriver::Listing()) {
                shown.push_back(listed.view);
                if (std::find(views_.begin(), views_.end(), listed.view) == views_.end())
                    engine::Debug::Log("client: device view shown: " + engine::PrintableLogText(listed.line));
            }
            views_ = std::move(shown);
        }
        std::string dialogs;
        for (const auto& is : open_)
            if (IsDialog(is.first))
                if (std::string text = DialogText(is.second); !text.empty())
                    dialogs += "client: dialog \"" + is.first + "\": " + text + "\n";
        if (dialogs != dialogs_) {
            std::istringstream lines(dialogs);
            for (std::string line; std::getline(lines, line);)
                if (dialogs_.find(line + "\n") == std::string::npos) engine::Debug::Log(line);
            dialogs_ = std::move(dialogs);
        }
    }

private:
    bool dump_;
    std::vector<std::pair<std::string, engine::GameObject*>> open_;
    std::vector<const device::UIView*> views_;  // the device views listed after the last frame
    std::string dialogs_;  // the dialog lines logged for what is shown now
};

bool QuitRequested() { return gSignalled.load() || engine::Application::quitRequested(); }

// The phone of the local run keeps the device layer's defaults (no update required, no chat
// application, generation Unknown), except that its push service answers a registration after
// a second with a 32-byte token, stable per host, so the start-up's token step ends, and its
// channel SDK is signed into an account named after the host's identifier, so the log-in
// screen's sign-in is answered as a signed-in phone answers it (the default store SDK answers
// from that account). Its SIM is China Telecom's (carrier code 3), which the store SDK's SMS
// top-up offers; its message composer sends.
void SetUpLocalPhone() {
    sdk::LinkDefaultSdks();
    std::string seed = engine::SystemInfo::deviceUniqueIdentifier();
    std::vector<uint8_t> token(32);
    uint32_t h = 2166136261u;  // FNV-1a over the host's identifier, one byte per round
    for (size_t i = 0; i < token.size(); ++i) {
        for (char c : seed) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
        h = (h ^ static_cast<uint32_t>(i)) * 16777619u;
        token[i] = static_cast<uint8_t>(h >> 24);
    }
    std::string session;
    for (uint8_t b : token) {
        static constexpr char kHex[] = "0123456789abcdef";
        session += kHex[b >> 4];
        session += kHex[b & 15];
    }
    engine::NotificationServices::SetDeviceTokenAnswer(std::move(token), 1.0);
    device::DeviceFacts::set_channelAccount("local-" + session.substr(0, 8), session);
    device::DeviceHardware::set_carrierName("中国电信");
}

}  // namespace

int main(int argc, char** argv) {
    // Each line as it is printed, also into a pipe: what the run has done so far is readable.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        PrintUsage(stderr);
        return 2;
    }
    if (options->help) {
        PrintUsage(stdout);
        return 0;
    }
    engine::Debug::SetMinimumLevel(options->logLevel);
    // Art the bundle lacks is summed up at the stop; --dump-widgets names each piece as well.
    widgets::SetMissingArtLogged(options->dumpWidgets);

    std::filesystem::path resources =
        options->resources.empty() ? ExecutableFolder(argv[0]) / "resources" : options->resources;
    std::error_code ec;
    if (!std::filesystem::is_directory(resources, ec)) {
        engine::Debug::LogError("client: no resources folder at " + resources.string());
        return 1;
    }
    std::filesystem::path data =
        options->data.empty() ? engine::Application::DefaultDataFolder(kAppName) : options->data;

    std::optional<widgets::PanelScreenshots> screenshots;
    if (!options->screenshots.empty()) {
        std::string error;
        screenshots.emplace(options->screenshots);
        // The network wait indicator stands for a reply on its way: what it covers is shot
        // once it has gone, and it is never shot itself.
        screenshots->SetWaitPanels({game::ReconnectingPanel::kPanelName});
        // So does a reply a request asked for, shown or not by the indicator, and what the
        // receivers draw a moment after it (the kept object of the first scene holds them).
        screenshots->SetRepliesAwaited([] { return game::Client::NetMessageDispather().AwaitedCount() > 0; });
        screenshots->SetFillers({kReceivers});
        // The loading screen stands over a scene coming up: its screens are shot once it has gone.
        screenshots->SetCoverPanels({kLoadingPanel});
        if (!screenshots->Prepare(&error)) {
            engine::Debug::LogError("client: " + error);
            return 1;
        }
    }
    if (!options->screenExceptions.empty()) {
        std::string error;
        std::optional<widgets::ScreenExceptions> list = widgets::ScreenExceptions::Load(options->screenExceptions, &error);
        if (!list) {
            engine::Debug::LogError("client: --screen-exceptions: " + error);
            return 2;
        }
        // A rule may hold only in the run of one script (the world it plays).
        list->SetScript(options->play.filename().string());
        if (screenshots) screenshots->SetExceptions(std::move(*list));
    }

    std::optional<app::PlayScript> play;
    if (!options->play.empty()) {
        std::string error;
        play = app::PlayScript::Load(options->play, &error);
        if (!play) {
            // A script refused is a command line refused, told apart from a step that failed.
            engine::Debug::LogError("client: " + error);
            return 2;
        }
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGHUP, OnSignal);
    // A peer closing its end mid-write must not end the client: the write reports the error.
    std::signal(SIGPIPE, SIG_IGN);

    // The folder is named before anything is said about what is in it.
    engine::Debug::Log("client: resources " + resources.string() + ", data " + data.string());
    // Without a writable data folder every save would be lost: stop before playing.
    std::filesystem::create_directories(data, ec);
    if (ec || !std::filesystem::is_directory(data, ec)) {
        engine::Debug::LogError("client: cannot create the data folder " + data.string() + ": " +
                                (ec ? ec.message() : std::string("not a folder")));
        return 1;
    }

    engine::Resources::SetRoot(resources);
    engine::Application::set_productName(kAppName);
    engine::Application::SetPersistentDataPath(data);
    if (auto problem = WriteProblem(data)) {
        engine::Debug::LogError("client: cannot write to the data folder " + data.string() + ": " + *problem);
        return 1;
    }
    // The saves are the server's to restore, not the device backup's; a file system without
    // extended attributes only prints that it could not say so.
    game::native::ExcludeDocumentsFromBackup(data.string());

    // Network keys: the bundled file, then the data folder's file, then the command line.
    game::NetSettings::LoadReport netReport;
    std::optional<std::string> bundledNet = engine::Resources::LoadText(game::NetSettings::kResourcePath);
    if (!bundledNet) {
        engine::Debug::LogError("client: cannot start without the network settings \"" +
                                std::string(game::NetSettings::kResourcePath) + "\"");
        return 1;
    }
    std::optional<game::NetSettings> net = game::NetSettings::Load(
        *bundledNet, data / game::NetSettings::kDataFileName, options->netSettings, &netReport);
    if (netReport.rejected) {
        engine::Debug::LogError("client: network settings rejected (the reason is above)");
        return 2;
    }
    if (!net) {
        engine::Debug::LogError("client: cannot start without complete network settings");
        return 1;
    }
    net->Install();
    std::string sources;
    for (const auto& source : netReport.sources) sources += (sources.empty() ? "" : ", ") + source;
    engine::Debug::Log("client: network settings from " + sources);

    // The SDKs' settings: the bundled files, the data folder's, then the command line.
    sdk::SdkSettings::LoadReport sdkReport;
    if (!sdk::SdkSettings::Load(data, options->sdkSettings, &sdkReport) || sdkReport.rejected) {
        engine::Debug::LogError("client: SDK settings rejected (the reason is above)");
        return 2;
    }
    std::string sdkSources;
    for (const auto& source : sdkReport.sources) sdkSources += (sdkSources.empty() ? "" : ", ") + source;
    engine::Debug::Log("client: SDK settings from " + sdkSources);
    if (!game::native::OrderServiceSettings::SetCommandLine(options->orderSettings)) {
        engine::Debug::LogError("client: order service settings rejected (the reason is above)");
        return 2;
    }

    if (!options->configServers.empty()) {
        game::GameConfigUpdater::ConfigServerRoots = {options->configServers.front(), options->configServers.back()};
        engine::Debug::Log("client: configuration from " + options->configServers.front() +
                           (options->configServers.size() > 1 ? " and " + options->configServers.back() : ""));
    } else if (game::GameConfigUpdater::ConfigServerRoots[0].empty()) {
        engine::Debug::LogWarning("client: no configuration server given (--config-server URL or --addresses FILE; "
                                  "scripts/run-client.sh starts local ones): the start-up stops at its retry dialog");
    }

    engine::Runtime& runtime = engine::Runtime::Instance();
    runtime.Boot();
    game::GameLayers::Define();  // before the first scene: its prefabs name their layers
    SetUpLocalPhone();
    if (!options->bundleId.empty()) {
        device::DeviceFacts::set_bundleIdentifier(options->bundleId);
        engine::Debug::Log("client: bundle identifier " + options->bundleId);
    }
    game::native::UnityAppController::Instance().didFinishLaunchingWithOptions({});
    engine::Application::set_isPlaying(true);

    int status = 0;
    long long frames = 0;
    if (!engine::SceneManager::LoadScene(kFirstScene)) {
        engine::Debug::LogError(std::string("client: cannot start without the scene \"") + kFirstScene + "\"");
        status = 1;
    } else {
        if (!options->frames && !play) engine::Debug::Log("client: running until quit (Ctrl-C to stop)");
        if (!options->frames && play)
            engine::Debug::Log("client: playing " + play->name() +
                               (options->keepRunning ? ", then running until quit (Ctrl-C to stop)" : " to its end"));
        PanelWatch panels(options->dumpWidgets);
        // A device screen that appears (an SDK's controller) is pictured after its frame and,
        // on request, its view tree logged (secure fields masked).
        std::vector<std::string> appeared;
        device::UIViewController::SetAppearanceObserver([&](device::UIViewController& controller) {
            appeared.push_back(controller.className());
            engine::Debug::Log("client: device screen \"" + controller.className() + "\" appeared");
            if (options->dumpWidgets && controller.view) {
                std::istringstream tree(device::ViewDriver::Dump(*controller.view));
                for (std::string line; std::getline(tree, line);) engine::Debug::Log("client:   " + line);
            }
        });
        // A shot waits for the screen to settle and the replies it asked for, and so does the
        // step after it without pictures.
        if (play)
            play->SetShotReady([&] {
                return screenshots ? screenshots->Calm()
                                   : widgets::PanelScreenshots::Quiet({game::ReconnectingPanel::kPanelName}) &&
                                         game::Client::NetMessageDispather().AwaitedCount() == 0 &&
                                         !widgets::PanelScreenshots::FillersBusy({kReceivers});
            });
        if (play && screenshots) {
            screenshots->SetRunTitle("play script " + play->name());
            play->SetShooter([&](const std::string& name) {
                screenshots->SetContext(play->CurrentLine());
                screenshots->Shoot(frames, name);
            });
            // A press may close what it lands on: a screen still settling is shot as it stands.
            play->SetPressReady([&] { return screenshots->AllShot(); });
            play->SetBeforeInput([&] {
                screenshots->SetContext(play->CurrentLine());
                screenshots->ShootPending(frames);
            });
            // The screen the script ends on, unless a picture of it was taken since its last step.
            play->SetEndShooter([&] {
                const auto& taken = screenshots->entries();
                if (!taken.empty() && taken.back().line == app::PlayScript::kEndLine) return;
                screenshots->SetContext(play->CurrentLine());
                screenshots->Shoot(frames, "end");
            });
        }
        using Clock = std::chrono::steady_clock;
        Clock::time_point next = Clock::now();
        bool played = false;  // the script's end was met (its outcome logged)
        while (!QuitRequested()) {
            if (options->frames && frames >= *options->frames) break;
            const app::PlayScript::State state = play && !played ? play->BeforeFrame() : app::PlayScript::State::Running;
            if (state == app::PlayScript::State::Failed) {
                status = 1;
                played = true;
                // A run that gives up in a fight leaves the armies' states in the log.
                std::istringstream field(game::DescribeTheField());
                for (std::string line; std::getline(field, line);) engine::Debug::Log("client: " + line);
                if (screenshots) screenshots->SetOutcome("failed: " + play->failure());
                break;
            }
            if (state == app::PlayScript::State::Done) {
                played = true;
                if (screenshots) screenshots->SetOutcome("done");
                if (!options->keepRunning) break;
                engine::Debug::Log("client: the script passed; running until quit (Ctrl-C to stop)");
            }
            runtime.Frame();
            ++frames;
            panels.AfterFrame();
            if (screenshots) {
                screenshots->SetContext(play ? play->CurrentLine() : std::string());
                screenshots->AfterFrame(frames);
                for (const std::string& name : appeared) screenshots->Shoot(frames, name);
            }
            appeared.clear();
            if (!options->frames) {
                // Paced: sleep to the next frame start; after a stall start afresh instead of racing.
                auto period = std::chrono::duration_cast<Clock::duration>(
                    std::chrono::duration<double>(1.0 / engine::Application::EffectiveFrameRate()));
                next += period;
                Clock::time_point now = Clock::now();
                if (next < now) next = now;
                else std::this_thread::sleep_until(next);
            }
        }
        if (gSignalled.load()) engine::Debug::Log("client: interrupted, quitting");
        if (play && !played) {
            // Stopped before the script's end (a signal, the game quitting, --frames): not a pass.
            status = 3;
            const bool framesRanOut = options->frames && frames >= *options->frames && !gSignalled.load();
            engine::Debug::LogError("client: " + play->name() + " stopped at " +
                                    (play->CurrentLine().empty() ? std::string("its start") : play->CurrentLine()) +
                                    " before its end" +
                                    (framesRanOut ? " (--frames " + std::to_string(*options->frames) + " ran out)"
                                                  : std::string()));
            if (screenshots) screenshots->SetOutcome("stopped before its end, at " + play->CurrentLine());
        }
        if (screenshots) screenshots->Finish();
    }
    if (std::string art = widgets::MissingArtSummary(); !art.empty()) engine::Debug::Log("client: " + art);

    device::UIViewController::SetAppearanceObserver(nullptr);
    engine::Application::NotifyQuit();  // OnApplicationQuit for every behaviour, preferences saved
    // Every connection closed and its heartbeat joined while the cipher library is still whole.
    game::Client::Shutdown();
    engine::Application::set_isPlaying(false);
    engine::Debug::Log("client: stopped after " + std::to_string(frames) + " frames");
    runtime.Shutdown();
    return status;
}
