#pragma once
// FormationUIPanel: the formation screen (panel "FormationUIPanel"). So far what the formation
// replies hand it: the server's line-up (kept, with the number of calls) and a position-switch
// reply (kept); the slots and the hero grid are not drawn yet.
#include <memory>

#include "net/RecordClass.h"
#include "platform/engine/Behaviour.h"

namespace game {

class FightDeployRe;
class DeployPositionResp;

class FormationUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "FormationUIPanel";

    // The open screen, or nullptr.
    static FormationUIPanel* Instance();

    void InitFormationDataFromServer(const RecordList<FightDeployRe>& list);
    RecordList<FightDeployRe> serverFormation;
    int serverFormationCalls = 0;

    void OnRespChangeDeployPosition(std::shared_ptr<DeployPositionResp> resp);
    std::shared_ptr<DeployPositionResp> positionReply;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
