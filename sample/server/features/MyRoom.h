// What other room features need of the room itself.
#pragma once

#include "sample/server/core/Call.h"
#include "sample/server/core/Document.h"

// The reply's "myroom_data": the whole room, as every call that changes it answers.
Object MyRoomReply(Call& call);
// The reader may enter the room: a member, or within the trial.
bool MyRoomIsOpen(const Call& call);
// The trial's end, for the home's check of the reader: "myroom_trial_info" of its "home" block.
void AddMyRoomTrial(const Call& call, Field home);
