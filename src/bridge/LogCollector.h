#pragma once
// LogCollector: the client's error and exception log lines, collected on the device and sent to
// the error-log service. A behaviour on "MessageName", added by the bridge facade.
//
// Phases (loginBefore is static: it outlives the component, as the pre-login phase does):
//   pre-login   LoginBefore: records go to <data>/UnityLog/LogBefore.txt, no header, no limit
//   collecting  AwakeInit: records go to the current of ten slot files log_0.txt .. log_9.txt,
//               each new file starting with the device header; leftovers are uploaded at once
//   querying    iswifi: the current file reached maxkb bytes and the native side was asked
//               whether the network is available; records keep going to the current slot. An
//               answer sends every file (available) or moves on to the next slot (not available,
//               that slot's old file deleted). Unanswered for kQueryTimeOutSeconds of real
//               time, the query lapses and the next record past the limit asks again.
//
// Upload of one slot: post 1 to `url` with the ten information fields, its reply text is an id;
// post 2 to `urlId` with "id" and the gzip-compressed file as "Log.zip". Only after post 2
// succeeded are the bytes that were read removed; records appended meanwhile are rewritten
// atomically and wait for the next upload. A failed post keeps the file and its slot entry.
//
// Threads: the engine calls the log callback on the thread that logged. Lines from other
// threads are queued and written by the main thread (next frame, or before the main thread's
// next line), so records are written whole and in arrival order. Everything else: main thread.
//
// Receipts: a "transactionData" or "transactionIdentifier" value in a line is replaced by its
// length before the record is written, so no purchase receipt reaches the device's files or
// the error-log service.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Debug.h"

namespace game {

// Texts of every record.
struct LogStringDef {
    static inline const std::string LOG_RECORD_BEGIN_FLAG = ":  Time";
    static inline const std::string LOG_RECORD_LOG_STR_FLAG = ":  logString = ";
    static inline const std::string LOG_RECORD_STACK_TRACE_FLAG = ":  stackTrace = ";
};

class LogCollector : public engine::Behaviour {
public:
    static constexpr int32_t kSlotCount = 10;               // maxCount's value
    static constexpr int64_t kMaxLeftoverBytes = 5242880;  // leftovers larger than 5 MiB are dropped
    static constexpr float kQueryTimeOutSeconds = 30.0f;   // an unanswered network query lapses

    LogCollector();

    // ---- operations ----
    // Upload addresses; an empty text leaves the stored one.
    void SetURL(const std::string& surl, const std::string& surlId);
    // Ends the pre-login phase, keeps the upload's information fields, builds the device header,
    // scans the slots (keeping files of 1 byte to 5 MiB, the newest written as the current one,
    // deleting the others), uploads the leftovers and registers the log callback.
    void AwakeInit(const std::string& version, const std::string& projectName, const std::string& roleName,
                   const std::string& guid, const std::string& devicever, const std::string& osver,
                   const std::string& ptime, const std::string& fmemory, const std::string& gameId);
    // Records go to the pre-login file from now on; registers the log callback.
    void LoginBefore();
    // The engine's log callback (main thread): records Error and Exception lines only.
    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);
    // The answer to the network query. Ignored (logged) when no query is outstanding.
    void isNetwork(bool isBool);
    // Whether the pre-login file exists (the log folder is made when missing).
    bool isShowLoginLog();
    void DeleteLoginLog();
    // Appends one device-header entry: type ":" info ";".
    void SetMoblieInfo(const std::string& type, const std::string& info);

    // ---- engine hooks ----
    void Update() override;     // writes lines queued by other threads; lapses a stale query
    void OnDisable() override;  // removes the log callback

    // ---- paths ----
    // The log folder (persistent data path + "/UnityLog") and the files in it.
    static std::string LogFolder();
    std::string LoginLogPath() const { return LogFolder() + pathBefore; }
    std::string SlotPath(int32_t slot) const;
    // Whether an upload of the slot is in flight (tests).
    bool IsUploading(int32_t slot) const;

    // A "transactionData" or "transactionIdentifier" value in `text` replaced by its length.
    static std::string MaskReceipts(std::string text);

    // ---- fields ----
    std::string moblieInfo;         // device header written at the top of each new slot file
    std::vector<std::string> mfileInfo;  // per slot: its file's path while it holds unsent records
    int32_t maxCount = kSlotCount;
    int32_t maxkb = 30000;          // bytes of the current slot that trigger a network query
    std::string modlieType = "Unity : Iphone";
    std::string prefix = "log_";
    std::string url, urlId;
    std::string version, projectName, roleName, guid, devicever, osver, ptime, fmemory, gameId, type;
    std::string builder;            // the record being built
    int32_t indexLead = 0;          // the current slot
    std::filesystem::file_time_type lastWrite = std::filesystem::file_time_type::min();
    int64_t writeLength = 0;        // bytes written to the current slot
    bool iswifi = false;            // a network query is outstanding (set when asked, cleared by the
                                    // answer or the time-out)
    std::string pathBefore = "/LogBefore.txt";
    static inline bool loginBefore = true;

private:
    // Lines logged on other threads, shared with the registered callback (which may outlive
    // the component for a moment). Defined in the source file.
    struct Inbox;

    void RegisterLogCallback();
    void DrainInbox();
    void WriteRecord(const std::string& logString, const std::string& stackTrace, engine::LogType type);
    void BuildDeviceHeader();
    void ScanSlots();
    void SendAllFiles();
    engine::Coroutine UploadSlot(int32_t slot);
    // After a successful upload: drop the `sent` leading bytes of the slot file.
    void RemoveSentBytes(int32_t slot, const std::string& path, size_t sent, uint64_t generation);
    void DeleteSlotFile(int32_t slot);
    void AskNetwork();

    std::shared_ptr<Inbox> inbox_;
    float queryAskedAt_ = 0.0f;
    // Per slot: bumped whenever the collector deletes the slot's file, so that an upload in
    // flight does not trim a newer file of the same name.
    std::vector<uint64_t> slotGeneration_;
    std::vector<bool> uploading_;
};

}  // namespace game
