// The home's word on the room's trial: once it has ended for a reader without the pass, the home says so.
#include "sample/server/core/Text.h"
#include "sample/server/features/MyRoom.h"
#include "sample/server/features/Passes.h"

void AddMyRoomTrial(const Call& call, Field home) {
    const Field trialEnd = call.reader["myroom"]["trialEnd"];
    // Asked only once the trial has begun, which the first visit of the room does.
    const bool hasEnded = trialEnd.Exists() && !MyRoomIsOpen(call);
    const View trial = call.catalogue.File("myroom")["trial"];
    // A member has the room itself and no trial, which the footer's trial badge would offer her; nor has a former
    // member, whose room waits for her pass.
    const bool hasTrial = !IsPassMember(call) && !call.reader["pass"]["endedAt"].Exists();
    home["myroom_trial_info"] = Object{{"trial_id", hasTrial ? trial["id"].Int() : 0},
                                       {"trial_end_date", trialEnd.Exists() ? DateText(trialEnd.Long()) : ""},
                                       {"trial_cp_name", trial["name"].Text()},
                                       {"trial_end_home_popup_flag", hasEnded}};
}
