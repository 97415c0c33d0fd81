/*
 * Error and exception lines become text records that are appended to a pre-login file or to a ring
 * of slot files, which are uploaded in two posts and then trimmed. The log callback writes
 * directly on the main thread and queues lines from other threads for DrainInbox. WriteRecord
 * counts the bytes of the current slot and asks for the network state at the limit; the answer in
 * isNetwork either uploads all slots or moves the ring on. Uploads are coroutines that overlap
 * with writing, so indexLead, writeLength, the slot entries and the generation counters have to
 * change together.
 */
#include "bridge/LogCollector.h"

#include <ctime>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>
#include <system_error>

#include "bridge/VeskoPluginsUtils.h"
#include "core/ByteUtils.h"
#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Time.h"
#include "platform/engine/WWW.h"
#include "platform/engine/WWWForm.h"

ENGINE_REGISTER_COMPONENT(game::LogCollector);

namespace game {
namespace fs = std::filesystem;

// The callback holds its own reference to this, so a logging thread never has to touch the
// component. The lock guards lines; mainThread is set in the constructor, before a callback can
// exist, and is read without the lock.
struct LogCollector::Inbox {
    struct Line {
        std::string logString, stackTrace;
        engine::LogType type;
    };
    std::thread::id mainThread;
    std::mutex lock;
    std::deque<Line> lines;
};

namespace {

const char* TypeName(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error: return "Error";
        case engine::LogType::Exception: return "Exception";
        case engine::LogType::Assert: return "Assert";
        case engine::LogType::Warning: return "Warning";
        default: return "Log";
    }
}

// Warnings and plain logs are refused, which also keeps this class's own Log and LogWarning calls
// from coming back as new records.
bool Recorded(engine::LogType type) {
    return type == engine::LogType::Error || type == engine::LogType::Exception;
}

// The device's local date and time, "yyyy-MM-dd HH:mm:ss".
std::string LocalNowText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// Append mode creates a missing file but not a missing folder, hence the create_directories. Its
// error is ignored because a folder that could not be made shows up as a failed open.
bool AppendToFile(const std::string& path, const std::string& bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

// slotGeneration_ and uploading_ are sized once, by kSlotCount, while the loops run to maxCount.
// Raising maxCount above kSlotCount would index past their ends.
LogCollector::LogCollector()
    : mfileInfo(static_cast<size_t>(kSlotCount)),
      inbox_(std::make_shared<Inbox>()),
      slotGeneration_(static_cast<size_t>(kSlotCount), 0),
      uploading_(static_cast<size_t>(kSlotCount), false) {
    // Components are made on the main thread.
    inbox_->mainThread = std::this_thread::get_id();
}

std::string LogCollector::LogFolder() {
    return engine::Application::persistentDataPath() + "/UnityLog";
}

std::string LogCollector::SlotPath(int32_t slot) const {
    return LogFolder() + "/" + prefix + std::to_string(slot) + ".txt";
}

bool LogCollector::IsUploading(int32_t slot) const {
    return slot >= 0 && slot < maxCount && uploading_[static_cast<size_t>(slot)];
}

void LogCollector::SetURL(const std::string& surl, const std::string& surlId) {
    if (!surl.empty()) url = surl;
    if (!surlId.empty()) urlId = surlId;
}

// ---- start ----

void LogCollector::AwakeInit(const std::string& version_, const std::string& projectName_,
                             const std::string& roleName_, const std::string& guid_,
                             const std::string& devicever_, const std::string& osver_,
                             const std::string& ptime_, const std::string& fmemory_,
                             const std::string& gameId_) {
    loginBefore = false;
    engine::Debug::Log("LogCollector AwakeInit loginBefore = False");
    version = version_;
    projectName = projectName_;
    roleName = roleName_;
    guid = guid_;
    devicever = devicever_;
    osver = osver_;
    ptime = ptime_;
    fmemory = fmemory_;
    gameId = gameId_;
    type = "Unity";
    // SetMoblieInfo only appends, so without this a second start would write the device header
    // twice.
    moblieInfo.clear();
    BuildDeviceHeader();
    mfileInfo.assign(static_cast<size_t>(maxCount), std::string());
    ScanSlots();
    // A length above zero means the scan found a leftover. With leftovers in slots 0 and 3, both
    // are offered for upload and writing restarts at slot 0. The zero length makes the next record
    // bring a header, even when it is appended to a slot 0 file still being uploaded.
    if (writeLength > 0) {
        SendAllFiles();
        writeLength = 0;
        indexLead = 0;
    }
    RegisterLogCallback();
}

// The result is one line of "key:value;" entries. RemoveSentBytes later compares the start of a
// kept file with this exact text, so it must not change once slot files carry it. The odd key
// spellings, with their trailing blanks and the literal "/n", are part of the written text.
void LogCollector::BuildDeviceHeader() {
    using engine::SystemInfo;
    SetMoblieInfo("OperatingSystem ", SystemInfo::operatingSystem());
    SetMoblieInfo("processorType", SystemInfo::processorType());
    SetMoblieInfo("processorCount", std::to_string(SystemInfo::processorCount()));
    SetMoblieInfo("systemMemorySize", std::to_string(SystemInfo::systemMemorySize()));
    SetMoblieInfo("graphicsMemorySize", std::to_string(SystemInfo::graphicsMemorySize()));
    SetMoblieInfo("graphicsDeviceName", SystemInfo::graphicsDeviceName());
    SetMoblieInfo("graphicsDeviceVendor", SystemInfo::graphicsDeviceVendor());
    SetMoblieInfo("graphicsDeviceID", std::to_string(SystemInfo::graphicsDeviceID()));
    SetMoblieInfo("graphicsDeviceVendorID", std::to_string(SystemInfo::graphicsDeviceVendorID()));
    SetMoblieInfo("graphicsDeviceVersion", SystemInfo::graphicsDeviceVersion());
    SetMoblieInfo("graphicsShaderLevel", std::to_string(SystemInfo::graphicsShaderLevel()));
    SetMoblieInfo("graphicsPixelFillrate", std::to_string(SystemInfo::graphicsPixelFillrate()));
    SetMoblieInfo("supportsShadows", TrueFalse(SystemInfo::supportsShadows()));
    SetMoblieInfo("supportsRenderTextures ", TrueFalse(SystemInfo::supportsRenderTextures()));
    SetMoblieInfo("supportsImageEffects", TrueFalse(SystemInfo::supportsImageEffects()));
    SetMoblieInfo("/n modlieType", modlieType);
}

void LogCollector::ScanSlots() {
    // Minus one stands for "no leftover yet" during the loop and becomes slot 0 at the end.
    indexLead = -1;
    writeLength = 0;
    // Each scan looks for the newest file afresh: a second start (a role change) must find its
    // leftovers even when they are older than what the first scan saw.
    lastWrite = fs::file_time_type::min();
    std::error_code error;
    fs::create_directories(LogFolder(), error);
    for (int32_t n = 0; n < maxCount; ++n) {
        std::string path = SlotPath(n);
        if (!fs::is_regular_file(path, error)) continue;
        auto length = fs::file_size(path, error);
        if (error) continue;
        if (length == 0 || length > static_cast<uintmax_t>(kMaxLeftoverBytes)) {
            DeleteSlotFile(n);
            continue;
        }
        mfileInfo[static_cast<size_t>(n)] = path;
        auto written = fs::last_write_time(path, error);
        // Only the newest file sets the current slot and its length. If slot 2 was written at
        // 10:00 and slot 5 at 10:05, indexLead ends as 5 and writeLength as the size of slot 5.
        // Equal times keep the lower slot.
        if (!error && written > lastWrite) {
            lastWrite = written;
            indexLead = n;
            writeLength = static_cast<int64_t>(length);
        }
    }
    if (indexLead == -1) indexLead = 0;
}

void LogCollector::LoginBefore() {
    loginBefore = true;
    RegisterLogCallback();
}

// ---- the log callback ----

void LogCollector::RegisterLogCallback() {
    std::shared_ptr<Inbox> inbox = inbox_;
    engine::Ref<LogCollector> self(this);
    engine::Application::RegisterLogCallback(
        [inbox, self](const std::string& condition, const std::string& stackTrace, engine::LogType logType) {
            // Filtering first spares the frequent plain log lines the lock and the queue.
            if (!Recorded(logType)) return;
            if (std::this_thread::get_id() == inbox->mainThread) {
                // self is tested only after the thread check, so the component is looked at on the
                // main thread alone. A destroyed component drops the line.
                if (self) self->HandleLog(condition, stackTrace, logType);
                return;
            }
            std::lock_guard<std::mutex> guard(inbox->lock);
            inbox->lines.push_back({condition, stackTrace, logType});
        });
}

void LogCollector::OnDisable() {
    // Lines already queued stay in the inbox until the next DrainInbox.
    engine::Application::RegisterLogCallback({});
}

void LogCollector::DrainInbox() {
    std::deque<Inbox::Line> lines;
    {
        std::lock_guard<std::mutex> guard(inbox_->lock);
        // The swap keeps the lock short, so other threads do not wait for file writes. It also
        // avoids a deadlock: an error logged on the main thread while a record is written would
        // come back through HandleLog to this same non-recursive mutex.
        lines.swap(inbox_->lines);
    }
    for (const auto& line : lines) WriteRecord(line.logString, line.stackTrace, line.type);
}

void LogCollector::Update() {
    DrainInbox();
    // A query asked at 100 s lapses in the first frame at or after 130 s. An answer arriving later
    // is ignored by isNetwork, unless a new query is outstanding by then; it is then taken as the
    // answer to that one.
    if (iswifi && engine::Time::realtimeSinceStartup() - queryAskedAt_ >= kQueryTimeOutSeconds) {
        iswifi = false;
        engine::Debug::LogWarning("LogCollector: the network query was not answered within 30 s; the next "
                                  "record past the limit asks again");
    }
}

void LogCollector::HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType logType) {
    // Lines queued by other threads came first.
    DrainInbox();
    WriteRecord(logString, stackTrace, logType);
}

// Each key gets its own pass over the text. "transactionData=abcdef&x=1" becomes
// "transactionData=6&x=1", and a quoted value keeps its quotes, so "abc" turns into "3". An empty
// value becomes 0.
std::string LogCollector::MaskReceipts(std::string text) {
    static const std::string kKeys[] = {"transactionIdentifier", "transactionData"};
    for (const std::string& key : kKeys) {
        size_t from = 0;
        while ((from = text.find(key, from)) != std::string::npos) {
            size_t at = from + key.size();
            // Optional closing quote of a quoted key, blanks, then "=" or ":".
            if (at < text.size() && (text[at] == '"' || text[at] == '\'')) ++at;
            while (at < text.size() && text[at] == ' ') ++at;
            if (at >= text.size() || (text[at] != '=' && text[at] != ':')) {
                // A key without a separator is only a mention. Moving past it is what ends the
                // loop, since find would otherwise return the same position again.
                from += key.size();
                continue;
            }
            ++at;
            while (at < text.size() && text[at] == ' ') ++at;
            size_t valueStart = at, valueEnd = at;
            if (at < text.size() && (text[at] == '"' || text[at] == '\'')) {
                char quote = text[at];
                valueStart = at + 1;
                valueEnd = text.find(quote, valueStart);
                // With no closing quote, as in a line cut short, everything up to the end of the
                // text is masked.
                if (valueEnd == std::string::npos) valueEnd = text.size();
            } else {
                while (valueEnd < text.size() && text[valueEnd] != '&' && text[valueEnd] != ',' &&
                       text[valueEnd] != ';' && text[valueEnd] != '}' && text[valueEnd] != ' ' &&
                       text[valueEnd] != '\n' && text[valueEnd] != '\r' && text[valueEnd] != '\t')
                    ++valueEnd;
            }
            std::string length = std::to_string(valueEnd - valueStart);
            text.replace(valueStart, valueEnd - valueStart, length);
            // The search goes on behind the inserted digits, because the replacement has shifted
            // all later positions.
            from = valueStart + length.size();
        }
    }
    return text;
}

// builder is reused for each record, which starts with a line break and the type name. Masking is
// applied to both the message and the stack trace before either is appended, so no later step
// handles the raw text.
void LogCollector::WriteRecord(const std::string& logString, const std::string& stackTrace,
                               engine::LogType logType) {
    builder.clear();
    if (!Recorded(logType)) return;
    builder += "\n";
    builder += TypeName(logType);
    builder += LogStringDef::LOG_RECORD_BEGIN_FLAG;
    builder += LocalNowText();
    builder += ",\n";
    builder += modlieType;
    builder += ",\n";
    builder += LogStringDef::LOG_RECORD_LOG_STR_FLAG;
    builder += MaskReceipts(logString);
    builder += ",\n";
    builder += LogStringDef::LOG_RECORD_STACK_TRACE_FLAG;
    builder += MaskReceipts(stackTrace);

    // Pre-login records return before the slot accounting, so they never trigger a network query.
    if (loginBefore) {
        AppendToFile(LoginLogPath(), builder);
        return;
    }
    // ScanSlots holds indexLead at -1 while it runs, and the field is public, so the range is
    // checked before it is used as an index.
    if (indexLead < 0 || indexLead >= maxCount) indexLead = 0;
    // A length of zero is the mark for a new start in this slot, and such a record carries the
    // device header. Code that resets writeLength therefore also decides where headers appear.
    std::string bytes = writeLength == 0 ? moblieInfo + "\n" + builder : builder;
    writeLength += static_cast<int64_t>(bytes.size());
    auto& entry = mfileInfo[static_cast<size_t>(indexLead)];
    if (entry.empty()) entry = SlotPath(indexLead);
    // A failed write cannot be logged from here (it would come back to this callback).
    AppendToFile(SlotPath(indexLead), bytes);
    // The limit is in bytes and is tested after the write, so a record is never split: at 29,900
    // bytes a record of 150 is still written whole and brings the count to 30,050. While a query
    // is outstanding the file simply keeps growing.
    if (!iswifi && writeLength >= maxkb) AskNetwork();
}

// ---- network query ----

void LogCollector::AskNetwork() {
    engine::Debug::Log(" ===========================>>>");
    // The flag and the time are set before the call, because an answer given during the call would
    // be ignored by isNetwork if iswifi were still false.
    iswifi = true;
    queryAskedAt_ = engine::Time::realtimeSinceStartup();
    VeskoPluginsUtils::get_getInstance().U3DCallIsNetworkAvailable(
        VeskoPluginsUtils::GetNetworkAvailableHandler(this, &LogCollector::isNetwork));
}

void LogCollector::isNetwork(bool isBool) {
    if (!iswifi) {
        engine::Debug::Log("LogCollector: a network answer without an outstanding query is ignored");
        return;
    }
    iswifi = false;
    if (isBool) {
        // Every slot with a file is offered for upload and writing goes back to slot 0, whatever
        // slot was full. Records written there during its upload are kept by RemoveSentBytes.
        SendAllFiles();
        writeLength = 0;
        indexLead = 0;
        return;
    }
    // The entry can be empty here if a finished upload deleted the file while the query was
    // running. SendAllFiles checks that the file exists, so a path without a file does no harm.
    mfileInfo[static_cast<size_t>(indexLead)] = SlotPath(indexLead);
    // The slots form a ring, so 9 is followed by 0. Without a network the oldest records are
    // overwritten this way, which bounds the number of files on the device.
    indexLead = (indexLead + 1) % maxCount;
    writeLength = 0;
    if (!mfileInfo[static_cast<size_t>(indexLead)].empty()) DeleteSlotFile(indexLead);
}

// File, entry and generation change together, and the generation is raised even when there was no
// file to remove. writeLength is left to the callers, since it describes only the current slot.
void LogCollector::DeleteSlotFile(int32_t slot) {
    std::error_code error;
    fs::remove(SlotPath(slot), error);
    mfileInfo[static_cast<size_t>(slot)].clear();
    ++slotGeneration_[static_cast<size_t>(slot)];
}

// ---- uploads ----

void LogCollector::SendAllFiles() {
    // Without an address nothing is sent, and the files and their entries stay for a later
    // attempt.
    if (url.empty()) return;
    std::error_code error;
    for (int32_t n = 0; n < maxCount; ++n) {
        const std::string& path = mfileInfo[static_cast<size_t>(n)];
        if (path.empty() || !fs::is_regular_file(path, error)) continue;
        // One upload per slot at a time: a second one would send the same bytes twice.
        if (uploading_[static_cast<size_t>(n)]) continue;
        StartCoroutine(UploadSlot(n));
    }
}

engine::Coroutine LogCollector::UploadSlot(int32_t slot) {
    const size_t index = static_cast<size_t>(slot);
    // Each way out of this coroutine has to clear the flag again, or SendAllFiles would skip the
    // slot from then on.
    uploading_[index] = true;
    // Path and generation are copied before the first co_await, because the slot can be deleted or
    // reused while a post is running.
    const std::string path = mfileInfo[index];
    const uint64_t generation = slotGeneration_[index];

    engine::WWWForm info;
    info.AddField("version", version);
    info.AddField("projectName", projectName);
    info.AddField("roleName", roleName);
    info.AddField("guid", guid);
    info.AddField("devicever", devicever);
    info.AddField("osver", osver);
    info.AddField("ptime", ptime);
    info.AddField("fmemory", fmemory);
    info.AddField("gameId", gameId);
    info.AddField("type", type);
    engine::WWW first(url, info);
    co_await first;
    if (!first.error().empty()) {
        engine::Debug::Log("Reprot Event:  Submit Exception Reprot Failed! " + first.error() + "," +
                           TrueFalse(first.isDone()));
        uploading_[index] = false;
        co_return;
    }

    std::string readError;
    // Reading only after post 1 lets records written during that post go along in this upload.
    auto content = engine::AtomicFile::Read(path, &readError);
    if (!content || slotGeneration_[index] != generation) {
        // The file went away (or was replaced) while post 1 ran: nothing of it to send.
        uploading_[index] = false;
        co_return;
    }
    // This is the uncompressed size, as it later marks a position in the file on disk.
    const size_t sent = content->size();
    engine::WWWForm file;
    file.AddField("id", first.text());
    file.AddBinaryData("file", ByteUtils::compressString(*content), "Log.zip", "UTF-8");
    engine::WWW second(urlId, file);
    co_await second;
    if (!second.error().empty()) {
        // The records were not delivered: the file stays for the next sending.
        engine::Debug::Log("Reprot Event:  Submit Exception Reprot Failed! " + second.error() + "," +
                           TrueFalse(second.isDone()));
        uploading_[index] = false;
        co_return;
    }
    RemoveSentBytes(slot, path, sent, generation);
    uploading_[index] = false;
}

void LogCollector::RemoveSentBytes(int32_t slot, const std::string& path, size_t sent, uint64_t generation) {
    const size_t index = static_cast<size_t>(slot);
    // The slot moved on and its file was deleted meanwhile: a newer file is not ours to trim.
    if (slotGeneration_[index] != generation) return;
    std::string error;
    auto now = engine::AtomicFile::Read(path, &error);
    // Nothing was added since the read, so the whole file can go.
    if (!now || now->size() <= sent) {
        DeleteSlotFile(slot);
        // The next record of this slot starts a new file, so it gets the header again.
        if (slot == indexLead) writeLength = 0;
        return;
    }
    // Records appended during the upload stay, rewritten whole so a crash keeps old or new. The
    // header may have gone with the sent part: the kept file starts with it again.
    std::string rest = now->substr(sent);
    // Suppose 30,000 bytes were sent and the file now has 30,450, so 450 remain. If they do not
    // start with the header, it is put in front; with an 800-byte header the file becomes 800 + 1
    // + 450 = 1,251 bytes. If writing had restarted in this slot during the upload, the remainder
    // already starts with a header and gets no second one.
    if (rest.compare(0, moblieInfo.size(), moblieInfo) != 0) rest = moblieInfo + "\n" + rest;
    if (!engine::AtomicFile::Write(path, rest, &error)) {
        engine::Debug::LogWarning("LogCollector: cannot keep the records written during the upload of " + path +
                                  ": " + error);
        // The file on disk still holds the sent part too, so writeLength stays as it was and the
        // next upload sends those records again.
        return;
    }
    // The sent bytes no longer count towards maxkb. For another slot writeLength must not be
    // touched, as it belongs to indexLead.
    if (slot == indexLead) writeLength = static_cast<int64_t>(rest.size());
}

// ---- pre-login file and header ----

bool LogCollector::isShowLoginLog() {
    std::string path = LoginLogPath();
    engine::Debug::Log("isShowLoginLog = " + path);
    std::error_code error;
    fs::create_directories(LogFolder(), error);
    return fs::exists(path, error);
}

void LogCollector::DeleteLoginLog() {
    std::error_code error;
    // The overload with an error code does not throw, and removing a file that does not exist is
    // not an error, so this can be called at any time.
    fs::remove(LoginLogPath(), error);
}

void LogCollector::SetMoblieInfo(const std::string& type_, const std::string& info) {
    moblieInfo += type_ + ":" + info + ";";
}

}  // namespace game
