// Links the reader's data to a platform account (sign in) or unlinks it (sign out).
#pragma once

#include <string>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

class AppleSignInDao {
public:
    static constexpr int AppleStatusRegistError = 0, AppleStatusRegistComplete = 1, AppleStatusRegistAlready = 2,
                         AppleStatusRegistOtherError = 3;
    static constexpr int SIGN_IN = 1, SIGN_OUT = 0;

    /// Does nothing while a reply is held. The status goes back to 0 first, so a call that fails leaves a failure.
    static TaskOf<bool> Using(Json sendDic);
    static void Reset() { isDone = false; }

    /// What the last reply said. Read before any reply was taken, they log the mistake and give what they hold.
    static int AppleRegistStatus();
    static const std::string& NewLastName();
    static const std::string& NewFirstName();
    static const std::string& FullName();

    static inline bool isDone = false;
    static inline int appleRegistStatus = AppleStatusRegistError;
    static inline std::string newLastName, newFirstName, fullName;
};
