#pragma once
// One customer-service work form (a player's question) as a plain record, built from one
// object of a list-forms reply. Six fields are filled ("CWFID", "STATE", "EMAIL", "CONTACT",
// "CONTENT", "TIMEBEGIN"); a value that is a number is kept as its text, any other kind as "".
// The other fields are declared for the service's record but nothing fills or reads them.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace sdk {

class WorkFormModel {
public:
    WorkFormModel() = default;
    // From one form object (anything else gives an empty form).
    static WorkFormModel initWorkFormModel(const nlohmann::json& form);

    const std::string& getWorkFormId() const { return cwfid; }
    const std::string& getContent() const { return CONTENT; }
    const std::string& getBeginTime() const { return TIMEBEGIN; }
    const std::string& getState() const { return STATE; }
    const std::string& getContact() const { return CONTACT; }
    const std::string& getEmail() const { return email; }
    // States "6" and "7": the form is finished and takes no follow-up.
    bool isSolved() const { return IsSolvedState(STATE); }
    static bool IsSolvedState(const std::string& state) { return state == "6" || state == "7"; }

    std::string cwfid, formTitle, passportId, passportName, BOOKER, INFOSOURCE, STYPE, GAMEID, GAMESERVERID, STATE,
        STATEID, SSORT, CREATEDATE, email, CONTACT, CONTENT, TIMEBEGIN, GAMENAME, GAMESERVERNAME, VIPLEVELID,
        URGENCY, LASTDEAL, OTHERPASSPORT, GAMEROLE, OTHERROLE, KEY, LASTANSWER, ACCESSORIES, S_VIP_LEVEL_ID,
        N_APPEAL_AMOUNT, TIMEEND, ROWNUM_;
};

}  // namespace sdk
