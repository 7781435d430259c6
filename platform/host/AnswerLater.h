// Outside services never answer within the call, and their stand-ins keep to that.
#pragma once

#include "platform/core/Task.h"

/// Calls `callback` in the next frame, unless it is empty.
template <class Callback, class... Values>
void AnswerLater(Callback callback, Values... values) {
    StartResidentTask([](Callback answer, Values... arguments) -> Task {
        co_await NextFrame();
        if (answer) answer(arguments...);
    }(std::move(callback), std::move(values)...));
}
