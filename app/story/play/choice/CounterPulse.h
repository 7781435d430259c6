// How a counter of the paid choices takes a new value.
#pragma once

#include "platform/core/Task.h"
#include "platform/ui/Label.h"

/// The label's parent swells, and the text changes before it shrinks again. It ends as the shrinking begins.
Task PulseCounter(Ref<Label> label, std::string text);
