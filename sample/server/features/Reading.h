// What the calls around a script share.
#pragma once

#include "sample/server/features/Script.h"

// The script that the call's "scenario_id" names. It throws when the reader may not read it.
Script RequestedScript(const Call& call);

// The keys of a start reply that price the script's choices; none when all are free.
Object PaidChoices(const Call& call, const Script& script);

// The one album picture of a story, in the form that the app reads everywhere.
Object AlbumEntry(const Call& call, const Story& story);
