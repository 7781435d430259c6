// How the story advances, and with that how fast its text streams. A value: a change counts once it is handed back to
// the `StoryHandler`.
#pragma once

namespace ScriptEngine {

// A manual member keeps the rank of the auto speed that the reader comes back to.
enum class TextSpeed { MANUAL_LOW, MANUAL_NORMAL, MANUAL_HIGH, AUTO_LOW, AUTO_NORMAL, AUTO_HIGH, SKIP, AUTO_BACK };

struct TextProgress {
    TextSpeed CurrentSpeed = TextSpeed::MANUAL_LOW;

    float CurrentSpeedValue() const;  // characters a second
    float CurrentWaitValue() const;   // the pause after a text, counted in characters

    bool IsManual() const { return CurrentSpeed <= TextSpeed::MANUAL_HIGH; }
    bool IsAutoForward() const { return !IsManual() && CurrentSpeed <= TextSpeed::AUTO_HIGH; }
    bool IsSkip() const { return CurrentSpeed == TextSpeed::SKIP; }
    bool IsAutoBackward() const { return CurrentSpeed == TextSpeed::AUTO_BACK; }

    void ChangeManual2Auto();
    void ChangeAuto2Manual();  // skipping and rewinding end in MANUAL_LOW
    void ChangeNextAuto();     // low, normal, high, low ...
    void Change2Back() { CurrentSpeed = TextSpeed::AUTO_BACK; }

    TextProgress Clone() const { return *this; }
};

}  // namespace ScriptEngine
