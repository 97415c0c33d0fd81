/*
 * Keeps the tutorial marks in two forms, the comma-separated text that is stored and the parsed
 * numbers that are queried, and moves them between memory and the server or the device
 * preferences. SendQueryUserGuideProgressReq clears the valid flag, and a server reply or a
 * simulated one then ends in ApplyQueryReply, which parses the text, sets the flag and runs the
 * waiting callback. While the flag is false, NeedShowOut answers false for every step. A change
 * must bring m_Progress up to date before StoreProgress, which writes that text whole.
 */
#include "features/stages/UserGuide.h"

#include <charconv>
#include <string>

#include "core/Logger.h"
#include "net/Client.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/PlayerPrefs.h"
#include "protocol/connection/ClientErrors.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UserGuide);

#ifdef NDEBUG
bool UserGuide::s_SwitchesAllowed = false;
#else
bool UserGuide::s_SwitchesAllowed = true;
#endif

namespace {
UserGuide* gInstance = nullptr;

// Inverse of the parsing in set_Progress: {1, 0, 1} gives "1,0,1" and no marks give an empty text.
std::string Join(const std::vector<int32_t>& marks) {
    std::string out;
    for (size_t i = 0; i < marks.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(marks[i]);
    }
    return out;
}

// Ones(3) gives "1,1,1"; a count of 0 or less gives an empty text, that is, no marks.
std::string Ones(int32_t count) {
    std::string out;
    for (int32_t i = 0; i < count; ++i) out += i ? ",1" : "1";
    return out;
}

std::string Zeros(int32_t count) {
    std::string out;
    for (int32_t i = 0; i < count; ++i) out += i ? ",0" : "0";
    return out;
}

// StepName indexes this table by the step's number, so the order must match the STEP enumeration
// entry for entry; index 44, for example, is SSS_UserGuideEnd in both.
constexpr const char* kStepNames[] = {
    "S00_SAMPLE", "S01_CreateRole", "S02_FirstFightFirstWar", "S03_FirstFightSecondWar", "Finish_FirstFightWin",
    "S04_FirstEquip", "S05_FirstMissionComplete", "S06_SecondMissionConfirm", "Finish_SecondFightWin",
    "S07_FirstLearnSkill", "S08_SecondMissionComplete", "S09_ThirdMissionConfirm", "Finish_ThirdFightWin",
    "S10_NewChestGuide", "S11_GuideHeroLevelUp", "S12_FirstHeroEquipGuide", "S13_SecondHeroEquipGuide",
    "S14_ThirdHeroEquipGuide", "S15_GuideHeroSkillTwoUpgrade", "S16_FirstGuideEnterWar", "S17_ThirdMissionComplete",
    "S18_ForthMissionConfirm", "Finish_ForthFightWin", "S19_GiftGuide", "S20_SecondEquip", "S21_FirstEquipMax",
    "S22_SecondLearnSkill", "S23_ForthMissionComplete", "S24_FifthMissionConfirm", "Finish_FifthFightWin",
    "S25_GuideEquipUpgrade", "S26_FifthMissionComplete", "S27_SixthMissionConfirm", "Finish_SixthFightWin",
    "S28_GuideWarGift", "S29_ForthHeroEquipGuide", "S30_FifthHeroEquipGuide", "S31_SixthHeroEquipGuide",
    "S32_GuideHeroUpgrade", "S33_GuideHeroSkillThreeUpgrade", "S34_NewGoldChestGuide", "S35_SecondGuideEnterWar",
    "S36_FirstGuideRelationship", "S37_FinishUserGuideTask", "SSS_UserGuideEnd", "S40_ArenaGuide",
};
}  // namespace

std::string UserGuide::StepName(int32_t step) {
    constexpr int32_t n = static_cast<int32_t>(std::size(kStepNames));
    return step >= 0 && step < n ? kStepNames[step] : std::string();
}

UserGuide* UserGuide::get_Instance() {
    return gInstance;
}

void UserGuide::Awake() {
    Init();
    gInstance = this;
}

void UserGuide::Init() {
    Client::NetMessageRegist(SERVER_GETUSERGUIDE_RESP,
                             EventDispatcher::EventHandler(this, &UserGuide::QueryUserGuideProgressResp));
    Client::NetMessageRegist(SERVER_SETUSERGUIDE_RESP,
                             EventDispatcher::EventHandler(this, &UserGuide::SetUserGuideProgressResp));
}

// At application exit nothing is touched. Otherwise the pointer is cleared only if it is still
// this object, so a newer instance that has run Awake stays reachable.
void UserGuide::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    if (gInstance == this) gInstance = nullptr;
}

// ---- progress ------------------------------------------------------------------------------

void UserGuide::set_Progress(const std::string& text) {
    m_Progress = text;
    m_CurProgress.clear();
    // Without this test an empty text would be read as one empty field, which logs an error and
    // adds a mark of 0.
    if (!text.empty()) {
        size_t start = 0;
        while (true) {
            size_t comma = text.find(',', start);
            const std::string field =
                text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            int32_t mark = 0;
            auto [p, ec] = std::from_chars(field.data(), field.data() + field.size(), mark);
            // The number must fill the whole field: "12x" stops at the x and reads 0, and so does
            // the empty field after the last comma of "1,". A mark is pushed even then, so the
            // later marks keep their step numbers.
            if (field.empty() || ec != std::errc() || p != field.data() + field.size()) {
                Logger::LogError("tutorial progress field '" + field + "' is not a number; read as 0");
                mark = 0;
            }
            m_CurProgress.push_back(mark);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    if (s_SwitchesAllowed && m_bLoggerProgerss) {
        std::string listing = "============== User Guide Progress ===============\n";
        for (size_t i = 0; i < m_CurProgress.size(); ++i)
            listing += std::string(m_CurProgress[i] != 0 ? "Finished" : "NotDone!") + "  =>  " +
                       StepName(static_cast<int32_t>(i)) + "\n";
        listing += "==================================================";
        Logger::LogError(listing);
    }
}

// A lastStep of 4 with steps 1 and 3 done gives "0,1,0,1,0"; a done step above lastStep is
// dropped. The marks count as valid at once, but nothing is stored and no callback runs.
void UserGuide::SetProgress(int32_t lastStep, std::set<int32_t> doneSteps) {
    std::vector<int32_t> marks;
    for (int32_t i = 0; i <= lastStep; ++i) marks.push_back(doneSteps.count(i) ? 1 : 0);
    set_Progress(Join(marks));
    m_bHasVaildProgress = true;
}

bool UserGuide::NeedShowOut(int32_t step) const {
    if (Ignoring() || !m_bHasVaildProgress) return false;
    if (step < 0) return false;
    // A step the stored text does not reach has never been marked, so progress saved with fewer
    // steps still lets the later ones show.
    if (static_cast<size_t>(step) >= m_CurProgress.size()) return true;
    return m_CurProgress[static_cast<size_t>(step)] == 0;
}

void UserGuide::MarkAndUpdateStep(int32_t step, int32_t markValue) {
    if (step < 0) {
        Logger::LogError("tutorial step " + std::to_string(step) + " cannot be marked");
        return;
    }
    const auto at = static_cast<size_t>(step);
    if (at < m_CurProgress.size()) {
        m_CurProgress[at] = markValue;
    } else {
        // With marks "1,0,1" and step 5, the list grows to five entries and the mark is pushed as
        // the sixth, giving "1,0,1,0,0,1".
        m_CurProgress.resize(at, 0);
        m_CurProgress.push_back(markValue);
    }
    m_Progress = Join(m_CurProgress);
    StoreProgress();
}

void UserGuide::StoreProgress() {
    if (UsingLocal()) {
        engine::PlayerPrefs::SetString(m_LocalDataKey, m_Progress);
        return;
    }
    auto req = std::make_shared<UpdateStepReq>();
    req->setRate(m_Progress);
    Client::SendMessage(SERVER_SETUSERGUIDE_REQ, req, Client::ServerName::GameServer);
}

// Only a failure has a visible effect, the error text; the marks in memory stay as they were set
// before sending.
void UserGuide::SetUserGuideProgressResp(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = dynamic_cast<UpdateStepResp*>(body.get());
    if (!resp) return;
    if (resp->getResult() != 1) ClientErrors::ResultError(resp->getResult());
}

// The key joins the server preference and the role, so that roles on one device keep separate
// progress. With "3" stored as the server, role 7 gets "[UserGuideProgress]3->7".
void UserGuide::GenerateUserGuideLocalDataKey(int32_t roleId) {
    m_LocalDataKey = "[UserGuideProgress]" + engine::PlayerPrefs::GetString("LastSetverID") + "->" +
                     std::to_string(roleId);
}

void UserGuide::ResetUserGuide() {
    set_Progress("");
    m_bHasVaildProgress = false;
    needOpenOtherPanelWhileSceneMainInit = true;
    needCheckBackFlankAttackInFight = false;
    needCheckFunctionGuide = false;
}

bool UserGuide::CheckIfThisButtonCanEnable() {
    // NeedShowOut is also false before progress is loaded and while the tutorial is skipped, so
    // the buttons are enabled then too.
    if (!NeedShowOut(STEP::SSS_UserGuideEnd)) return true;
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(XmlFile::Instance().GetFixedText("UserGuideTips_1"));
    return false;
}

void UserGuide::IgnoreAllUserGuide() {
    set_Progress(Ones(200));
    StoreProgress();
}

// The key is a count of finished steps from step 0: 44 finishes steps 0 to 43 and leaves
// SSS_UserGuideEnd open. The text replaces all earlier marks and is stored.
void UserGuide::CustomSetMethod(int32_t key) {
    set_Progress(Ones(key));
    StoreProgress();
}

// ---- loading -------------------------------------------------------------------------------

void UserGuide::SendQueryUserGuideProgressReq(int32_t roleId, QueryUserGuideCallback callback) {
    m_bHasVaildProgress = false;
    // The key must be set before the reply is applied, because ApplyQueryReply reads the local
    // preference under it.
    GenerateUserGuideLocalDataKey(roleId);
    // One callback is held at a time, so a second query before the reply replaces the first one's
    // callback.
    UserGuideUpdated = std::move(callback);
    if (Ignoring()) {
        Invoke(&UserGuide::SimulateUserGuideQueryResp, 0.1f);
    } else if (UsingLocal()) {
        Invoke(&UserGuide::SimulateEmptyUserGuideQueryResp, 0.1f);
    } else {
        Client::SendMessage(SERVER_GETUSERGUIDE_REQ, nullptr, Client::ServerName::GameServer);
    }
}

// 1024 marks reach well past the named steps, so each of those counts as finished.
void UserGuide::SimulateUserGuideQueryResp() {
    ApplyQueryReply(1, Ones(1024));
}

void UserGuide::SimulateEmptyUserGuideQueryResp() {
    ApplyQueryReply(1, Zeros(1024));
}

void UserGuide::QueryUserGuideProgressResp(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = dynamic_cast<QueryGuideInfoResp*>(body.get());
    if (!resp) return;
    ApplyQueryReply(resp->getResult(), resp->getRate());
}

void UserGuide::ApplyQueryReply(int32_t result, const std::string& rate) {
    if (result != 1) {
        ClientErrors::ResultError(result);
        return;
    }
    set_Progress(rate);
    m_bHasVaildProgress = true;
    // In local mode the reply's marks only stand in until here; the preference replaces them. If
    // the preference is empty, there are no marks and each step counts as not done.
    if (UsingLocal()) set_Progress(engine::PlayerPrefs::GetString(m_LocalDataKey));
    // The callback is taken out of the member before it runs, so it may start a new query without
    // its own callback being wiped afterwards.
    QueryUserGuideCallback callback = std::move(UserGuideUpdated);
    UserGuideUpdated = {};
    if (callback) callback();
}

}  // namespace game
