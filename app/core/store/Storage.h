// Tells a full or read-only data folder apart from the failures that it causes, and tells the reader of it.
#pragma once

#include "app/core/popup/CommonPopupManager.h"

namespace Message {

inline constexpr char StorageError[] =
    "Your data cannot be saved.\n\nPlease free up some space, or check that the app may write to its folder.";

}  // namespace Message

namespace Storage {

bool IsWritable();
/// Each shows the message. Until the folder takes writes again, settings that fail to save show no more.
Task Tell();
TaskOf<CommonPopupManager::Answer> AskToRetry();
/// Once a frame: tells the reader when the settings cannot be saved and nothing else has.
void Watch();

}  // namespace Storage
