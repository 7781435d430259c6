// Runs the started tasks. Only the object tree and the frame loop use it; everything else goes through Task.h.
#pragma once

#include <vector>

#include "platform/core/Task.h"

class Node;

namespace Scheduler {

/// Runs `task` up to its first wait. Its handle is entered in each of `owners` beforehand, so that a task that hides
/// its own node straight away is stopped too. `node` names the task in failure reports.
TaskHandle Start(AnyTask task, std::initializer_list<std::vector<TaskHandle>*> owners, const Node* node = nullptr);
void Stop(std::vector<TaskHandle>& tasks);
void StopAll();

/// Resumes the tasks that wait for one of `kinds`, if their time has come.
void Resume(std::initializer_list<Wait::Kind> kinds);
/// Forgets ended tasks, and abandons those that are methods of a destroyed object. Must precede freeing such objects.
void Sweep();

/// True while a subtree is being copied.
inline bool isCloning = false;

}  // namespace Scheduler
