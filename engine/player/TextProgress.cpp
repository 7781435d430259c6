/*
 * Turns the chosen mode into a streaming speed and a pause, and moves between manual and automatic
 * modes. Manual and auto speeds share a rank from 0 to 2, which a change between them keeps. The
 * arithmetic relies on the order of the members of TextSpeed, so reordering them breaks it.
 */
#include "engine/player/TextProgress.h"

#include "engine/SiteConfig.h"

namespace ScriptEngine {
namespace {

constexpr int kRanks = 3;

// AUTO_HIGH is 5 and gives 2, as MANUAL_HIGH does. SKIP and AUTO_BACK have no rank of their own,
// so ChangeAuto2Manual handles them before it asks.
int RankOf(TextSpeed speed) {
    return static_cast<int>(speed) % kRanks;
}

TextSpeed AutoSpeed(int rank) {
    return static_cast<TextSpeed>(static_cast<int>(TextSpeed::AUTO_LOW) + rank % kRanks);
}

}  // namespace

float TextProgress::CurrentSpeedValue() const {
    return IsSkip() || IsAutoBackward() ? 100 : 75;
}

float TextProgress::CurrentWaitValue() const {
    const auto& config = Site::TextBoxConfig::Instance();
    switch (CurrentSpeed) {
        case TextSpeed::AUTO_LOW: return config.WaitAutoLow();
        case TextSpeed::AUTO_NORMAL: return config.WaitAutoNormal();
        case TextSpeed::AUTO_HIGH: return config.WaitAutoHigh();
        case TextSpeed::SKIP: return config.WaitSkip();
        case TextSpeed::AUTO_BACK: return config.WaitBack();
        default: return 5;
    }
}

void TextProgress::ChangeManual2Auto() {
    if (IsManual()) CurrentSpeed = AutoSpeed(RankOf(CurrentSpeed));
}

void TextProgress::ChangeAuto2Manual() {
    CurrentSpeed = IsSkip() || IsAutoBackward() ? TextSpeed::MANUAL_LOW : static_cast<TextSpeed>(RankOf(CurrentSpeed));
}

void TextProgress::ChangeNextAuto() {
    // From AUTO_HIGH, 2 + 1 wraps to rank 0, which is AUTO_LOW.
    if (IsAutoForward()) CurrentSpeed = AutoSpeed(RankOf(CurrentSpeed) + 1);
}

}  // namespace ScriptEngine
