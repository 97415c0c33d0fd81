/*
 * Runs the tutorial as a table-driven state machine. CheckTriggerState picks the first entry whose
 * checks pass, StateStart runs that state's start operations, and StateEnd runs the end
 * operations, which may start the next state. The operations of one list share a current object:
 * some select it, later ones highlight it, put a pointer on it or move it. Clicks, stories and
 * voice clips come back through StateEnd with the id they were given. The highlight list decides
 * when CheckHighlightObjects switches the guide camera on or off, and curState labels new
 * pointers.
 */
#include "features/stages/UG_Base.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/FightMain.h"
#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/stages/FloatStoryPanel.h"
#include "features/stages/StoryPanel.h"
#include "features/stages/UserGuide.h"
#include "model/HeroData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Tween.h"
#include "platform/kits/TweenArgs.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIDragDropItem.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISprite.h"
#include "net/records/HeroRecords.h"
#include "ui/QLXJoystick.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// The whole trimmed text must be one number: " 12 " gives 12, while "12x" stops before the end and
// an out-of-range value sets ec, so both give nullopt. from_chars takes no leading plus sign, so
// "+5" fails too.
std::optional<int32_t> ToInt(const std::string& raw) {
    const std::string s = Trim(raw);
    int32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<float> ToFloat(const std::string& raw) {
    const std::string s = Trim(raw);
    if (s.empty()) return std::nullopt;
    try {
        size_t used = 0;
        // stof stops quietly at the first character it can't use, so used is compared with the
        // length: "1.5s" reads 1.5 with used 3 of 4 and is refused. Text without a number, or out
        // of range, throws and ends in the catch below.
        float v = std::stof(s, &used);
        if (used != s.size()) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Every field as a float; nullopt (logged) when one does not parse.
std::optional<std::vector<float>> ToFloats(const std::vector<std::string>& fields, size_t count, int32_t code) {
    std::vector<float> out;
    // Stops at whichever is shorter, count or the fields, so the result can hold fewer than count
    // values. Callers index it directly and must check the number of fields first. A count below
    // the field total leaves trailing text or flags unparsed.
    for (size_t i = 0; i < count && i < fields.size(); ++i) {
        auto v = ToFloat(fields[i]);
        if (!v) {
            Logger::LogError("operation " + std::to_string(code) + ": '" + fields[i] + "' is not a number; skipped");
            return std::nullopt;
        }
        out.push_back(*v);
    }
    return out;
}

// The live pointer item of go, or a new one: an item that is going (its click was just handled)
// is not reused, so a pointer that the click's own state makes on the same target stays.
UGNotifyClickItem* PointerOn(engine::GameObject* go) {
    for (UGNotifyClickItem* item : go->GetComponents<UGNotifyClickItem>())
        if (!item->IsPendingDestroy()) return item;
    return go->AddComponent<UGNotifyClickItem>();
}

void LogBadNumber(int32_t code, const std::string& text) {
    Logger::LogError("operation " + std::to_string(code) + ": '" + text + "' is not a number; skipped");
}

}  // namespace

void UG_Base::Awake() {}

UG_Base::STATEEND UG_Base::StateEndEvent() {
    return STATEEND(this, &UG_Base::StateEnd);
}

// ---- data ----------------------------------------------------------------------------------

void UG_Base::InitData() {
    // The engine's own (empty) tables; a concrete engine points these at its tables.
    m_OperationDataDict = ownOperations_.get();
    m_CheckPointsDict = ownCheckPoints_.get();
}

// Leaves the current state without running its end operations. curState is cleared first, so the
// camera log written through UnHighlightAll already shows state 0.
void UG_Base::ResetAll() {
    curState = 0;
    curStateOperationData = nullptr;
    UnHighlightAll();
}

const UGStateOperationData* UG_Base::GetUGStateOperationDataByNo(int32_t no) const {
    return m_OperationDataDict ? m_OperationDataDict->Find(no) : nullptr;
}

const UGCheckPointsData* UG_Base::GetUGCheckPointsDataByNo(int32_t no) const {
    return m_CheckPointsDict ? m_CheckPointsDict->Find(no) : nullptr;
}

// ---- the state machine ---------------------------------------------------------------------

bool UG_Base::CheckTriggerState(const UGCheckPointsData* checkData) {
    // Entries are tried in list order and the first that passes wins, so order is priority. Within
    // an entry all checks must hold; an empty checkList passes at once. With curState 3, an entry
    // with check type 1, value 2 fails, and a following one with type 2, value 2 passes and is
    // started.
    if (!checkData) return false;
    for (const UGEnterStateData& entry : checkData->stateList) {
        bool pass = true;
        for (const UGCheckItemData& item : entry.checkList) {
            const int32_t v = item.checkValue;
            UserGuide* guide = UserGuide::get_Instance();
            bool ok = false;
            switch (item.checkType) {
                case 0: ok = true; break;
                case 1: ok = curState == v; break;
                case 2: ok = curState != v; break;
                // Without a guide instance this check passes, and so does its opposite, type 5.
                // Type 4 likewise passes when there is no fight, so these conditions only hold a
                // state back while their source exists.
                case 3: ok = !guide || guide->NeedShowOut(v); break;
                case 4: {
                    FightMain* fight = FightMain::s_instance();
                    ok = !fight || fight->getBattleWarriors().getSelfWarriorCount(true) >= v;
                    break;
                }
                case 5: ok = !guide || !guide->NeedShowOut(v); break;
                case 6: ok = HeroData::Instance().GetMainHeroLevel() >= v; break;
                case 7: ok = HeroData::Instance().GetMainHeroLevel() < v; break;
                case 8: {
                    // A hero the player does not own fails the check.
                    auto hero = HeroData::Instance().GetHeroByHeroNo(v);
                    // Here the check value names the hero, not a level. The level is compared for
                    // equality with 2, so a hero at level 3 fails as well.
                    ok = hero && hero->getHeroLevel() == 2;
                    break;
                }
                // Types not listed go to the overridable hook. The base version answers false, so
                // an unknown type blocks its entry instead of letting it through.
                default: ok = CallCustomCheckItems(item); break;
            }
            if (!ok) {
                Logger::Log("[State:" + std::to_string(entry.state) + "][Type:" + std::to_string(item.checkType) +
                            "][Value:" + std::to_string(v) + "]");
                pass = false;
                // Leaves only the checks of this entry; the outer loop goes on with the next one.
                break;
            }
        }
        if (pass) {
            // The state's start operations run to their end inside this call. The true returned
            // next means an entry matched, even if StateStart then refused it or found no row.
            StateStart(entry.state);
            return true;
        }
    }
    return false;
}

void UG_Base::StateStart(int32_t stateId) {
    // A state entering itself (directly or round a loop) would never come back.
    if (stateDepth_ >= kMaxStateDepth) {
        Logger::LogError("state " + std::to_string(stateId) + " refused: states nested deeper than " +
                         std::to_string(kMaxStateDepth));
        return;
    }
    // Set before anything else because the operations below read it: pointers store curState as
    // the state their click will end. It keeps the new id even when the row turns out to be
    // missing, and the old highlights are gone by then too.
    curState = stateId;
    Logger::Log("ENTER STATE-" + std::to_string(stateId));
    UnHighlightAll();
    curStateOperationData = GetUGStateOperationDataByNo(stateId);
    if (!curStateOperationData) {
        Logger::LogError("can not find StateOperation.No: " + std::to_string(stateId));
        return;
    }
    // A copy: the list stays whole whatever the operations do to the tables.
    const std::optional<std::vector<UGOperationData>> ops = curStateOperationData->mStartOps;
    // Each run of a list starts with no current object, so a nested state can't see or change the
    // selection of the list that started it.
    engine::GameObject* temp = nullptr;
    // Counts states whose start operations are still running. If state 5 starts state 6 by
    // operation 8, the depth is 2 until 6 returns. Then the rest of 5's list goes on with stateId
    // 5 but curState 6.
    ++stateDepth_;
    HandleStateOperations(stateId, ops ? &*ops : nullptr, temp);
    --stateDepth_;
}

void UG_Base::StateEnd(int32_t stateId) {
    // The voice stops before the end operations run, so a clip started by one of them isn't cut
    // off by this call.
    if (AudioManager* audio = AudioManager::Instance()) audio->StopCurrentUserGuideAudio();
    // The row is looked up by the id passed in, not by curState, so a late report can still end a
    // state that has been left. curState itself isn't changed here; only a following StateStart or
    // ResetAll moves it.
    const UGStateOperationData* row = GetUGStateOperationDataByNo(stateId);
    Logger::Log("EXIT STATE-" + std::to_string(stateId));
    if (!row) {
        Logger::LogError("tStateOperationData is null when stateId == " + std::to_string(stateId));
        return;
    }
    const std::optional<std::vector<UGOperationData>> ops = row->mEndOps;
    engine::GameObject* temp = nullptr;
    HandleStateOperations(stateId, ops ? &*ops : nullptr, temp);
}

// Extension points for a concrete engine. The base versions refuse custom checks, ignore custom
// operations and find no object, so operations 4 and 15 leave the current object null unless
// overridden.
bool UG_Base::CallCustomCheckItems(const UGCheckItemData&) {
    return false;
}

void UG_Base::CallCustomMethodWithParameter(int32_t, const std::string&, engine::GameObject*) {}

engine::GameObject* UG_Base::CommonOp_GetGameObjectWithParameter(const std::string&) {
    return nullptr;
}

engine::GameObject* UG_Base::GetCustomGameObjectById(int32_t) {
    return nullptr;
}

namespace {
// The point numbered pointNo of the story, null when the story or the point is missing.
const StoryPointInfo* FindStoryPoint(const StoryInfo* story, int32_t pointNo) {
    // Accepts a null story so that callers can pass the result of GetStoryInfo straight in and
    // test only the point.
    if (!story) return nullptr;
    for (const StoryPointInfo& p : story->storyPointList)
        if (p.No == pointNo) return &p;
    return nullptr;
}
}  // namespace

void UG_Base::CommonOp_ShowStory(int32_t stateId, const std::string& text) {
    // "story_point_type": the state ends with the story.
    if (text.empty()) return;
    UIMgr* mgr = UIMgr::Instance();
    engine::Transform* panel = mgr ? mgr->OpenUI("StoryPanel", false, "", false, 0) : nullptr;
    StoryPanel* story = panel ? panel->gameObject()->GetComponent<StoryPanel>() : nullptr;
    if (!story) {
        Logger::LogError("story operation at state " + std::to_string(stateId) + ": no \"StoryPanel\"");
        return;
    }
    auto fields = SplitStrings(text, '_');
    if (fields.size() != 3) return;
    auto storyNo = ToInt(fields[0]), pointNo = ToInt(fields[1]), type = ToInt(fields[2]);
    // The type is narrowed to uint8_t below, where 256 would become 0, so values outside 0 to 255
    // are refused here first.
    if (!storyNo || !pointNo || !type || *type < 0 || *type > 255) return LogBadNumber(1, text);
    const StoryInfo* info = XmlFile::Instance().GetStoryInfo(*storyNo);
    const StoryPointInfo* point = FindStoryPoint(info, *pointNo);
    if (!point) {
        Logger::LogError("story operation at state " + std::to_string(stateId) + ": no point " + text);
        return;
    }
    // The story gets StateEnd as its end callback together with the state id, so the end
    // operations belong to the state that opened it, whatever curState is by then.
    story->Init(point, info, static_cast<uint8_t>(*type), StoryPanel::StoryEndEvent(this, &UG_Base::StateEnd), stateId);
}

void UG_Base::CommonOp_ShowFloatStory(const std::string& text) {
    // "story_point": a floating dialogue that does not end the state.
    if (text.empty()) return;
    UIMgr* mgr = UIMgr::Instance();
    engine::Transform* panel = mgr ? mgr->OpenUI("FloatStoryPanel") : nullptr;
    FloatStoryPanel* story = panel ? panel->gameObject()->GetComponent<FloatStoryPanel>() : nullptr;
    if (!story) {
        Logger::LogError("float story operation: no \"FloatStoryPanel\"");
        return;
    }
    auto fields = SplitStrings(text, '_');
    if (fields.size() != 2) return;
    auto storyNo = ToInt(fields[0]), pointNo = ToInt(fields[1]);
    if (!storyNo || !pointNo) return LogBadNumber(7, text);
    const StoryInfo* info = XmlFile::Instance().GetStoryInfo(*storyNo);
    const StoryPointInfo* point = FindStoryPoint(info, *pointNo);
    if (!point) return;
    story->Init(*point, false, nullptr, std::any{}, true, false, false, 0);
}

void UG_Base::HandleStateOperations(int32_t stateId, const std::vector<UGOperationData>* opList,
                                    engine::GameObject*& tempGameObject) {
    if (!opList) return;
    // The operations run one after another without waiting; tempGameObject carries the selection
    // between them. A list might select an object with operation 3, lift it with 5 and add a
    // pointer with 6. An operation that fails just returns, and the next still runs.
    for (size_t i = 0; i < opList->size(); ++i) RunOperation(stateId, (*opList)[i], tempGameObject);
}

void UG_Base::RunOperation(int32_t stateId, const UGOperationData& op, engine::GameObject*& temp) {
    const std::string& text = op.parameters;
    switch (op.type) {
        case 1: return CommonOp_ShowStory(stateId, text);
        case 3:
            temp = text.empty() ? nullptr : engine::GameObject::Find(text);
            return;
        case 4: {
            // An empty parameter deliberately clears the selection, while a bad number leaves the
            // previous object selected.
            if (text.empty()) {
                temp = nullptr;
                return;
            }
            auto n = ToInt(text);
            if (!n) return LogBadNumber(op.type, text);
            temp = GetCustomGameObjectById(*n);
            return;
        }
        case 5: {
            if (!temp) {
                Logger::Log("GameObject is null while Highlight Object, curState is " + std::to_string(curState));
                return;
            }
            if (text.empty()) {
                Logger::Log("strParameter is null while Highlight Object, curState is " + std::to_string(curState));
                return;
            }
            auto fields = SplitStrings(text, ',');
            auto refresh = ToInt(fields[0]);
            // The depth is optional in the text but not allowed to be malformed: "1" refreshes at
            // depth 1, "0,5" uses depth 5 without a refresh, and "1,x" turns depth into nullopt
            // and is logged and skipped.
            std::optional<int32_t> depth = 1;
            if (fields.size() > 1) depth = ToInt(fields[1]);
            if (!refresh || !depth) return LogBadNumber(op.type, text);
            HighlightClickGameObject(temp, *refresh == 1, *depth);
            return;
        }
        case 6: return AddNotifyArrow(text, temp);
        case 7: return CommonOp_ShowFloatStory(text);
        case 8: {
            if (text.empty()) return;
            auto n = ToInt(text);
            if (!n) return LogBadNumber(op.type, text);
            StateStart(*n);
            return;
        }
        case 9: JustActiveMarsk(); return;
        case 10: JustHideMarsk(); return;
        case 11:
        case 28: {
            if (text.empty()) return;
            auto n = ToInt(text);
            if (!n) return LogBadNumber(op.type, text);
            // The two operations differ only in the last argument: type 11 passes 1 and type 28
            // passes 0 for the same step number.
            if (UserGuide* guide = UserGuide::get_Instance()) guide->MarkAndUpdateStep(*n, op.type == 11 ? 1 : 0);
            return;
        }
        case 14: return AddNotifyArrowWithText(text, temp);
        case 15: temp = CommonOp_GetGameObjectWithParameter(text); return;
        case 16: return AddNotifyArrowToCustom(text, temp);
        case 17: {
            if (text.empty()) return;
            auto a = ToFloat(text);
            if (!a) return LogBadNumber(op.type, text);
            if (m_MaskSprite) m_MaskSprite->set_alpha(*a);
            return;
        }
        case 20: {
            if (text.empty()) return;
            // This clip ends the state when it is over. Operation 50 plays a clip without an end
            // event, so there something else has to end the state.
            PlayClipWithEnd(stateId, text);
            return;
        }
        case 21: {
            if (!temp || text.empty()) return;
            auto fields = SplitStrings(text, ';');
            // Needs a time and at least two points: "2;0,0,0;0,50,0" loops over the local path
            // from the origin to 50 up in 2 seconds. A point that doesn't parse becomes the zero
            // vector instead of stopping the operation.
            if (fields.size() < 3) return;
            auto time = ToFloat(fields[0]);
            if (!time) return LogBadNumber(op.type, text);
            std::vector<engine::Vector3> points;
            for (size_t i = 1; i < fields.size(); ++i) points.push_back(ConvertString2Vector3(fields[i]));
            kits::Tween::MoveTo(temp, kits::Hash("islocal", true, "path", points, "movetopath", false, "time", *time,
                                                 "looptype", "loop", "easetype", "linear", "ignoretimescale", true));
            return;
        }
        case 23: {
            if (!temp || text.empty()) return;
            // "1" shows the object and other whole numbers hide it; text that is no number leaves
            // it as it was.
            if (text == "1") {
                temp->SetActive(true);
            } else if (ToInt(text)) {
                temp->SetActive(false);
            } else {
                LogBadNumber(op.type, text);
            }
            return;
        }
        case 25: {
            if (text.empty()) {
                temp = nullptr;
                return;
            }
            // Searches below the engine's own transform, so it reaches the tutorial's own parts,
            // whereas operation 3 looks an object up by name through GameObject::Find. No match
            // clears the selection.
            engine::Transform* child = transform()->Find(text);
            temp = child ? child->gameObject() : nullptr;
            return;
        }
        case 29: {
            if (text.empty()) return;
            if (UserGuide* guide = UserGuide::get_Instance()) guide->needCheckFunctionGuide = (text == "1");
            return;
        }
        case 30: {
            if (text.empty()) return;
            if (QLXJoystick* stick = QLXJoystick::instance()) stick->SetEnabled(text == "1");
            return;
        }
        case 40: {
            if (!temp) return;
            if (auto* l = temp->GetComponent<widgets::UIEventListener>()) l->onClick = nullptr;
            return;
        }
        case 41: {
            engine::GameObject* special = m_ClickNotEndNotifyObject.get();
            // The reference is emptied before the object is destroyed, so nothing called from here
            // on finds the pointer through it. Running the operation again with no such pointer
            // does nothing.
            m_ClickNotEndNotifyObject = nullptr;
            if (special) engine::Destroy(special);
            return;
        }
        case 42: {
            if (!temp || text.empty()) return;
            const bool on = text == "1";
            if (auto* drag = temp->GetComponent<widgets::UIDragDropItem>()) drag->set_enabled(on);
            // Switching drag off also drops the press handler. Switching it on again with "1"
            // doesn't bring that handler back; it has to be assigned anew.
            if (!on) {
                if (auto* l = temp->GetComponent<widgets::UIEventListener>()) l->onPress = nullptr;
            }
            return;
        }
        case 50: {
            if (text.empty()) return;
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayUserGuideAudioClipByNo(text);
            return;
        }
        case 52: UnHighlightAll(); return;
        case 53: {
            if (!temp) return;
            if (auto* item = temp->GetComponent<UGNotifyClickItem>()) item->ClearAll();
            return;
        }
        default:
            // The type is put in front of the text: type 77 with "3,4" arrives as "77,3,4". An
            // override should split off only the first field, since the rest may hold commas of
            // its own.
            CallCustomMethodWithParameter(stateId, std::to_string(op.type) + "," + text, temp);
            return;
    }
}

void UG_Base::PlayClipWithEnd(int32_t stateId, const std::string& text) {
    AudioManager* audio = AudioManager::Instance();
    if (audio == nullptr || !audio->PlayUserGuideAudioClipByNo(stateId, text, StateEndEvent())) {
        // Nothing would ever report the end: the state ends now instead of waiting for ever.
        Logger::LogError("voice clip " + text + " does not play at state " + std::to_string(stateId) +
                         "; the state ends at once");
        // This runs in the middle of the operation list. The state's end operations, and any state
        // they start, are finished before the remaining start operations go on.
        StateEnd(stateId);
    }
}

// ---- pointers ------------------------------------------------------------------------------

void UG_Base::AddNotifyArrow(const std::string& text, engine::GameObject* temp) {
    if (!temp) {
        Logger::Log("GameObject is null while AddNotifyArrow, curState is " + std::to_string(curState));
        return;
    }
    if (text.empty()) return;
    auto fields = SplitStrings(text, ',');
    if (fields.size() != 8 && fields.size() != 9) {
        Logger::Log("strParameter' Length is not valid while AddNotifyArrow, curState is " + std::to_string(curState));
        return;
    }
    // Fields 0-2 are the position, 3-5 the angles, 6 one scale for all axes and 7 the delay in
    // seconds. "0,50,0,0,0,90,1.5,0.3" puts the arrow 50 up, turned 90 about z, at scale 1.5,
    // after 0.3 seconds. The 6 passed here only labels the log.
    auto f = ToFloats(fields, 8, 6);
    if (!f) return;
    const std::vector<float>& v = *f;
    // A ninth field that is absent or empty counts as needing the click; anything else but "1"
    // turns it off.
    const bool needClick = fields.size() < 9 || fields[8].empty() || fields[8] == "1";
    UGNotifyClickItem* item = PointerOn(temp);
    engine::GameObject* arrow = item->Init(this, curState, HighlightArrow.get(), temp->transform(),
                                           engine::Vector3(v[0], v[1], v[2]), engine::Vector3(v[3], v[4], v[5]),
                                           engine::Vector3(1, 1, 1) * v[6], v[7], needClick);
    // A pointer that doesn't wait for a click is remembered here, so operation 41, or the next
    // pointer of this kind, can remove it.
    if (!needClick) set_SpecialNotifyGameObject(arrow);
}

void UG_Base::AddNotifyArrowWithText(const std::string& text, engine::GameObject* temp) {
    if (!temp || text.empty()) return;
    auto fields = SplitStrings(text, ',');
    if (fields.size() != 16 && fields.size() != 17) {
        Logger::Log("strParameter' Length is not valid while AddNotifyArrowWithText, curState is " +
                    std::to_string(curState));
        return;
    }
    // Fields 0-6 pose the hand, 7-13 the bubble in the same order, and 14 is the delay. Field 15
    // is the text and stays out of the parsing, and 16 is the click flag. The text can't hold a
    // comma: it would split into an extra field, and its second part would be read as the flag.
    auto f = ToFloats(fields, 15, 14);
    if (!f) return;
    const std::vector<float>& v = *f;
    const bool needClick = fields.size() < 17 || fields[16].empty() || fields[16] == "1";
    UGNotifyClickItem* item = PointerOn(temp);
    engine::GameObject* arrow = item->Init(
        this, curState, HighlightArrowWithText.get(), temp->transform(), engine::Vector3(v[0], v[1], v[2]),
        engine::Vector3(v[3], v[4], v[5]), engine::Vector3(1, 1, 1) * v[6], engine::Vector3(v[7], v[8], v[9]),
        engine::Vector3(v[10], v[11], v[12]), engine::Vector3(1, 1, 1) * v[13], v[14], fields[15], needClick);
    if (!needClick) set_SpecialNotifyGameObject(arrow);
}

void UG_Base::AddNotifyArrowToCustom(const std::string& text, engine::GameObject* temp) {
    if (!temp) {
        Logger::Log("GameObject is null while AddNotifyArrow, curState is " + std::to_string(curState));
        return;
    }
    if (text.empty()) return;
    auto fields = SplitStrings(text, ',');
    if (fields.size() != 8) {
        Logger::Log("strParameter' Length is not valid while AddNotifyArrow, curState is " + std::to_string(curState));
        return;
    }
    auto f = ToFloats(fields, 8, 16);
    if (!f) return;
    const std::vector<float>& v = *f;
    // The click arrives at the object that holds the collider, which may be a child of temp, so
    // the pointer item must sit there. The arrow itself still hangs below temp, and its pose is
    // relative to temp. Only when no collider is found does temp get one, 100 units on each side.
    engine::BoxCollider* box = temp->GetComponentInChildren<engine::BoxCollider>(true);
    if (!box) {
        box = temp->AddComponent<engine::BoxCollider>();
        box->size = engine::Vector3(100, 100, 100);
    }
    engine::GameObject* host = box->gameObject();
    UGNotifyClickItem* item = PointerOn(host);
    item->Init(this, curState, HighlightArrow.get(), temp->transform(), engine::Vector3(v[0], v[1], v[2]),
               engine::Vector3(v[3], v[4], v[5]), engine::Vector3(1, 1, 1) * v[6], v[7], true);
}

engine::GameObject* UG_Base::AddUGArrowNotify(engine::GameObject* host, const engine::Vector3& pos,
                                              const engine::Vector3& eula, const engine::Vector3& scale,
                                              float delaySec) {
    if (!host) return nullptr;
    UGNotifyClickItem* item = PointerOn(host);
    // The click will end the state that is current at this call, so it has to be made after that
    // state was entered. The pointer always needs a click and is never kept as the special one.
    return item->Init(this, curState, HighlightArrow.get(), host->transform(), pos, eula, scale, delaySec, true);
}

void UG_Base::set_SpecialNotifyGameObject(engine::GameObject* go) {
    // At most one such pointer is kept. Setting the same object again must not destroy it, hence
    // the comparison; passing null destroys the old one and leaves none.
    if (engine::GameObject* old = m_ClickNotEndNotifyObject.get(); old && old != go) engine::Destroy(old);
    m_ClickNotEndNotifyObject = go;
}

void UG_Base::NotifyOnClick(engine::GameObject* sender, int32_t type) {
    if (sender) {
        if (auto* item = sender->GetComponent<UGHighlightItem>()) {
            item->DoRevertLayerToNormal();
            // Highlighting an object twice adds two entries for one item, so every entry that
            // refers to it is removed. One left over would keep the guide camera on.
            std::erase_if(m_HighLightObjects, [&](const engine::Ref<UGHighlightItem>& r) { return r.get() == item; });
            CheckHighlightObjects();
        }
    }
    // A pointer may outlive its state. If one made in state 4 is clicked while curState is 6, only
    // the clicked object's own highlight goes and those of state 6 stay. The end operations of
    // state 4 run in either case.
    if (curState == type) UnHighlightAll();
    StateEnd(type);
}

// ---- mask, guide camera and highlights -----------------------------------------------------

engine::Camera* UG_Base::SceneCamera() {
    // Looked up on first use and kept, both components together. If the "Camera" child isn't there
    // yet, the next call searches again.
    if (!m_Scene_Camera) {
        if (engine::Transform* cam = transform()->Find("Camera")) {
            m_Scene_Camera = cam->gameObject()->GetComponent<engine::Camera>();
            m_Scene_UICamera = cam->gameObject()->GetComponent<widgets::UICamera>();
        }
    }
    return m_Scene_Camera.get();
}

widgets::UICamera* UG_Base::SceneUICamera() {
    if (!m_Scene_UICamera) {
        if (engine::Transform* cam = transform()->Find("Camera")) {
            m_Scene_Camera = cam->gameObject()->GetComponent<engine::Camera>();
            m_Scene_UICamera = cam->gameObject()->GetComponent<widgets::UICamera>();
        }
    }
    return m_Scene_UICamera.get();
}

void UG_Base::SetSceneEventMaskForGuide() {
    // The lookup of the layer "Nothing" taken as the mask: no layer has that name, so the
    // scene's event camera goes on answering every layer.
    if (widgets::UICamera* ui = SceneUICamera()) ui->eventReceiverMask = engine::LayerMask::NameToLayer("Nothing");
}

void UG_Base::RestoreSceneEventMask() {
    widgets::UICamera* ui = SceneUICamera();
    engine::Camera* cam = SceneCamera();
    // The scene's events are limited to the layers its camera draws, read afresh from cullingMask
    // instead of from a saved value, so repeated calls do no harm.
    if (ui && cam) ui->eventReceiverMask = cam->cullingMask;
}

void UG_Base::RevertSystemInfoPanelWhileDisableCameraObject() {
    UIMgr* mgr = UIMgr::Instance();
    if (!mgr) return;
    if (engine::Transform* panel = mgr->GetOpenUI("SystemInfoPanel"))
        UGHighlightItem::SetLayer(panel, engine::LayerMask::NameToLayer("NGUI"));
}

// Shows the mask without a highlighted object. This isn't recorded in the highlight list, so the
// next CheckHighlightObjects with an empty list switches the camera object off again. As
// StateStart does that through UnHighlightAll, each state that wants a bare mask must ask for it
// itself.
void UG_Base::JustActiveMarsk() {
    if (!m_CameraObject) return;
    m_CameraObject->SetActive(true);
    SetSceneEventMaskForGuide();
    if (m_MaskSprite) {
        if (engine::Transform* p = m_MaskSprite->transform()->parent()) p->gameObject()->SetActive(true);
    }
}

void UG_Base::JustHideMarsk() {
    if (!m_CameraObject) return;
    m_CameraObject->SetActive(false);
    RevertSystemInfoPanelWhileDisableCameraObject();
    RestoreSceneEventMask();
    if (m_MaskSprite) {
        // The mask's parent is switched only here and in JustActiveMarsk. A later highlight turns
        // the camera object on again but leaves this parent off until operation 9 runs.
        if (engine::Transform* p = m_MaskSprite->transform()->parent()) p->gameObject()->SetActive(false);
    }
}

void UG_Base::HighlightClickGameObject(engine::GameObject* go, bool needRefresh, int32_t depth) {
    if (!go) return;
    UGHighlightItem* item = go->GetComponent<UGHighlightItem>();
    if (!item) item = go->AddComponent<UGHighlightItem>();
    item->DoSetLayer(engine::LayerMask::NameToLayer("UserGuide"), depth);
    m_HighLightObjects.emplace_back(item);
    CheckHighlightObjects();
    // Going off and on makes the object's components run their disable and enable steps after the
    // layer change. It also leaves the object active, even if it was inactive before.
    if (needRefresh) {
        go->SetActive(false);
        go->SetActive(true);
    }
}

void UG_Base::CheckHighlightObjects() {
    if (!m_CameraObject) return;
    // The guide camera follows the list: on while it has entries, off when it is empty. Call this
    // after each change to the list, or the camera and the scene's event mask no longer match the
    // highlights.
    if (!m_HighLightObjects.empty()) {
        m_CameraObject->SetActive(true);
        Logger::Log("Show user guide camera at state->" + std::to_string(curState));
        SetSceneEventMaskForGuide();
    } else {
        m_CameraObject->SetActive(false);
        Logger::Log("Hide user guide camera at state->" + std::to_string(curState));
        RevertSystemInfoPanelWhileDisableCameraObject();
        RestoreSceneEventMask();
    }
}

void UG_Base::UnHighlightAll() {
    for (auto& ref : m_HighLightObjects) {
        // A highlighted object may have gone in the meantime; its reference then gives null and
        // there is no layer to put back. The entry is dropped with the others.
        if (UGHighlightItem* item = ref.get()) item->DoRevertLayerToNormal();
    }
    m_HighLightObjects.clear();
    CheckHighlightObjects();
}

void UG_Base::SetUserGuideClickable(bool clickable) {
    // Acts on m_UICamera, which is separate from the scene's camera found under "Camera"; the
    // event masks and highlights stay as they are.
    if (m_UICamera) m_UICamera->set_enabled(clickable);
}

engine::Vector3 UG_Base::ConvertString2Vector3(const std::string& strVector3) {
    auto fields = SplitStrings(strVector3, ',');
    // Gives the zero vector for anything but three numbers, silently for a wrong count and with a
    // log for a bad number. Blanks around a number are fine: "10, 20,5" gives (10, 20, 5), while
    // "10,20" gives (0, 0, 0). Callers can't tell such a failure from a real zero.
    if (fields.size() != 3) return engine::Vector3(0, 0, 0);
    float v[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        auto f = ToFloat(fields[i]);
        if (!f) {
            Logger::LogError("ConvertString2Vector3: '" + strVector3 + "' is not three numbers");
            return engine::Vector3(0, 0, 0);
        }
        v[i] = *f;
    }
    return engine::Vector3(v[0], v[1], v[2]);
}

}  // namespace game
