#pragma once
// ConfigMgr: the start-up table load. LoadAll gives a routine that, one step per frame, reads the
// message configuration and then every game-rule table into the store, moving the loading bar
// (LoadingMgr::UpdateLoadingInfosProgress with n / 109) as it goes, and at its end unloads unused
// assets, collects, and builds the panel function locks (UIMgr::InitFuncLimitDic).
//
// A table that fails (missing, or raising while read: LoadDataFormXML::Run logs the reason) logs
// its step's message and the load goes on; the store then simply lacks it. Those of steps 56 to
// 62 go to the engine's error log, the others through ReportBadInput (the logger's line in a
// debug build, an engine error line in others), so every build reports them. A second load (the
// start-up's retry) first empties the tables the first one filled. Without a loading panel or a panel manager the reports and the locks do nothing and
// the routine still runs to its end, so the start-up never hangs on the loading screen.
// Main thread.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/Enumerator.h"
#include "tables/LoadDataFormXML.h"

namespace game {

class ConfigMgr {
public:
    static constexpr float kProgressTotal = 109.0f;  // the bar is full at 109 reports' worth
    static constexpr int32_t kLastStep = 112;

    // One loader of a step with the message logged when it fails (empty: never fails).
    struct StepLoader {
        LoadDataFormXML::Loader load;
        std::string_view failureMessage;
    };
    // A table step: its reports (each n / 109), its loaders, in order. As many reports as
    // loaders: each loader follows its own report; otherwise all reports come first.
    struct Step {
        int32_t no;
        std::vector<int32_t> reports;
        std::vector<StepLoader> loaders;
        bool collectFirst;   // QlxGC::GcHeap before the loaders
        bool engineLog;      // failures to the engine's error log (every build)
    };

    class LoadAllRoutine : public engine::IEnumerator {
    public:
        explicit LoadAllRoutine(ConfigMgr& owner) : owner_(owner) {}
        bool MoveNext() override;
        const void* Current() const override { return nullptr; }
        void Reset() override;  // throws std::logic_error: the load cannot start over
        void Dispose() override { state_ = -1; }
        // The next step to run; -1 once ended or disposed.
        int32_t state() const { return state_; }
        // The result of the last loader run.
        bool success() const { return success_; }

    private:
        ConfigMgr& owner_;
        int32_t state_ = 0;
        bool success_ = false;
    };

    static ConfigMgr& Instance();
    // A new routine; nothing runs until it is first advanced.
    std::unique_ptr<LoadAllRoutine> LoadAll();

    // The table steps 1 to 111 in order (step 0 reads the message configuration, step 112 ends).
    static std::span<const Step> TableSteps();
    // Step 0's message.
    static constexpr std::string_view kFunctionConfigFailure = "加载Function.xml 出错";
    // Step 112's report.
    static constexpr int32_t kFinalReport = 114;

private:
    ConfigMgr() = default;
    void UpdateLoadrogress(int32_t curLoadingNum);
    bool RunTableStep(const Step& step);
    void Finish();
    // Whether a load has read tables into the store since the process started: a retry of the
    // start-up runs the load again, and reads into an emptied store.
    bool tablesRead_ = false;
};

}  // namespace game
