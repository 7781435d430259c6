// The actions of a story. Each sits under an article and says how that is placed, moved, coloured, heard or followed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/model/Unit.h"
#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

namespace ScriptEngine {

// The stage's layers.
enum class FarType {
    TEMPORARY,
    BACKGROUND,
    BACK_FAR,
    BACK,
    BASE_R,
    BASE_L,
    BASE_C,
    FRONT,
    FRONT_NEAR,
    PARTICLES,
    VERTICAL_BASE,
    VERTICAL_FACE
};
enum class TinyFarType { BACK, FRONT };
enum class AnchorType { MORE_RIGHT, RIGHT, LEFT, MORE_LEFT, CENTER, MORE_TOP, TOP, BOTTOM, MORE_BOTTOM };
enum class DirectionType { DEFAULT, HORIZONTAL, VERTICAL };
enum class SwitchType { DEFAULT, END };
enum class CameraEffectType {
    NONE,
    FLASH,
    SHUTTER_IN,
    SHUTTER_OUT,
    FADE_IN,
    FADE_OUT,
    WHITE_IN,
    WHITE_OUT,
    WINK_IN,
    WINK_IN_SLOWLY,
    WINK_OUT,
    TWIRL,
    NOISE,
    SEPIA,
    GRAY
};
enum class DeviceEffectType { NONE, VIBRATION };
enum class SoundSourceType { BGM, SE, VOICE };
enum class SoundEffectType { NONE, FADE_IN, FADE_OUT, FADE_CROSS };
enum class ParticleType { NONE, DROP, SMOKE, RAIN, FIRE, SPARK, FOG };
enum class TextEffectType { NONE, BIG, VIBRATION };
enum class BalloonOrientationType { NONE, LEFT, CENTER, RIGHT, SELF };
enum class PlayerOrderType { NONE, NEXT };

// A key value of a sequence: a position, a scale, a rotation, or a colour with its alpha in t.
struct Point {
    float x = 0, y = 0, z = 0, t = 0;

    float MaxValue() const;  // of x, y and z
    Vec2 ToVec2() const { return {x, y}; }
    Color ToColor() const { return {x, y, z, t}; }
    std::string ToString() const;
    bool operator==(const Point&) const = default;
};

class Act : public Unit {
public:
    Json ToHash() const override { return Written("act"); }
    std::string ToTitle() const override { return "[" + ClassKey() + "]"; }

protected:
    std::string Caption(const std::string& detail) const { return "[" + ClassKey() + "(" + detail + ")]"; }
};

// Places its article: on which layer, at which anchor and how large.
class ActFix : public Act {
public:
    ActFix() = default;
    ActFix(FarType far, AnchorType origin, float heightScale = 0)
        : Far(far), Origin(origin), HeightScale(heightScale) {}

    std::shared_ptr<ActFix> CloneShallow() const;  // a plain ActFix with the same placement
    ActFix& AssignFix(const ActFix& fix);

    FarType Far = FarType::BASE_C;
    AnchorType Origin = AnchorType::CENTER;
    float WidthScale = 0;
    float HeightScale = 0;

protected:
    std::string ClassKey() const override { return "fix"; }
    bool Describe(HashForm& form) override;
};

class ActMove : public ActFix {
public:
    bool Equals(const ActMove* move) const {
        return move && Origin == move->Origin && Destination == move->Destination;
    }

    AnchorType Destination = AnchorType::CENTER;

protected:
    std::string ClassKey() const override { return "move"; }
    bool Describe(HashForm& form) override;
};

class ActShake : public ActFix {
public:
    ActShake() = default;
    explicit ActShake(const ActFix* fix);  // a horizontal shake in that place

    bool Equals(const ActShake* shake) const {
        return shake && Origin == shake->Origin && Direction == shake->Direction;
    }

    DirectionType Direction = DirectionType::DEFAULT;

protected:
    std::string ClassKey() const override { return "shake"; }
    bool Describe(HashForm& form) override;
};

// Shows the article's own picture for MainFrame steps and SubName for SubFrame steps, in turns.
class ActSwap : public ActFix {
public:
    ActSwap() = default;
    ActSwap(const ActFix* fix, std::string subName, int mainFrame, int subFrame);

    bool EqualsShallowly(const Unit* unit) const override;

    std::string SubName;
    int MainFrame = 0;
    int SubFrame = 0;

protected:
    std::string ClassKey() const override { return "swap"; }
    bool Describe(HashForm& form) override;
};

// Runs through Passes in Span seconds.
class ActSequence : public ActFix {
public:
    ActSequence& Add(Point pass);
    float Average() const;  // of the passes' largest values

    float Span = 0;
    std::vector<Point> Passes;

protected:
    std::string ClassKey() const override = 0;
    bool Describe(HashForm& form) override;
};

// Its passes are the control points of a curve.
class ActMoveBezier : public ActSequence {
protected:
    std::string ClassKey() const override { return "move_bezier"; }
};

class ActMoveSequence : public ActSequence {
protected:
    std::string ClassKey() const override { return "move_sequence"; }
};

class ActColorSequence : public ActSequence {
protected:
    std::string ClassKey() const override { return "color_sequence"; }
};

class ActScaleSequence : public ActSequence {
protected:
    std::string ClassKey() const override { return "scale_sequence"; }
};

class ActRotationSequence : public ActSequence {
protected:
    std::string ClassKey() const override { return "rotation_sequence"; }
};

class ActJump : public Act {
public:
    void Merge(const ActJump& jump);  // takes the targets that `jump` has

    SwitchType Switch = SwitchType::DEFAULT;  // END: to wherever the current branch leads
    int ToSheet = 0;
    std::string ToLabel;

protected:
    std::string ClassKey() const override { return "jump"; }
    bool Describe(HashForm& form) override;
};

class ActEffect : public Act {
public:
    CameraEffectType Camera = CameraEffectType::NONE;
    DeviceEffectType Device = DeviceEffectType::NONE;

protected:
    std::string ClassKey() const override { return "effect"; }
    bool Describe(HashForm& form) override;
};

class ActFar : public Act {
public:
    TinyFarType Far = TinyFarType::BACK;

protected:
    std::string ClassKey() const override { return "far"; }
    bool Describe(HashForm& form) override;
};

class ActSound : public Act {
public:
    std::string ToTitle() const override;

    SoundSourceType Source = SoundSourceType::BGM;
    SoundEffectType Effect = SoundEffectType::NONE;

protected:
    std::string ClassKey() const override { return "sound"; }
    bool Describe(HashForm& form) override;
};

class ActParticles : public Act {
public:
    ParticleType Type = ParticleType::NONE;
    float Volume = 0;
    float Speed = 0;
    float Size = 0;
    TinyFarType Far = TinyFarType::BACK;

protected:
    std::string ClassKey() const override { return "particles"; }
    bool Describe(HashForm& form) override;
};

// Colours its text from From up to, but not including, To. Positions count UTF-16 units.
class ActTextColor : public Act {
public:
    std::string ToTitle() const override { return Caption(ColorCode); }
    Color GetColor() const;  // black unless the code is "#RRGGBB"

    std::string ColorCode;
    int From = 0;
    int To = 0;

protected:
    std::string ClassKey() const override { return "text_color"; }
    bool Describe(HashForm& form) override;
};

class ActTextMotion : public Act {
public:
    TextEffectType Effect = TextEffectType::NONE;

protected:
    std::string ClassKey() const override { return "text_motion"; }
    bool Describe(HashForm& form) override;
};

class ActTextBalloon : public Act {
public:
    std::string ToTitle() const override;

    BalloonOrientationType Orientation = BalloonOrientationType::NONE;

protected:
    std::string ClassKey() const override { return "balloon"; }
    bool Describe(HashForm& form) override;
};

class ActSleep : public Act {
public:
    std::string ToTitle() const override;

    float Span = 0;

protected:
    std::string ClassKey() const override { return "sleep"; }
    bool Describe(HashForm& form) override;
};

class ActPlayerOrder : public Act {
public:
    PlayerOrderType Order = PlayerOrderType::NONE;

protected:
    std::string ClassKey() const override { return "player_order"; }
    bool Describe(HashForm& form) override;
};

}  // namespace ScriptEngine
