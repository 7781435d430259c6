// The two-faced mini-game: a card turns, and a tap on the heart picks the face that shows at that moment.
#pragma once

#include "platform/animation/Animator.h"
#include "platform/ui/Sprite.h"

namespace ScriptEngine::Theater {

class SelectorDoubleSidesController : public Component {
public:
    static constexpr auto STATE_FALL = "Fall";
    static constexpr auto STATE_QUICK_ROTATION = "QuickRotation";
    static constexpr auto STATE_ROTATION = "Rotation";
    static constexpr auto STATE_DESTROY = "Destroy";
    static constexpr auto STATE_CHOICE1 = "Choice1";
    static constexpr auto STATE_CHOICE2 = "Choice2";
    static constexpr auto TRIGGER_PRESS_1 = "OnPress1";
    static constexpr auto TRIGGER_PRESS_2 = "OnPress2";

    // Sprites.
    static constexpr auto OBJ_START = "obj_start_en";
    static constexpr auto OBJ_OSU = "obj_osu_en";
    static constexpr auto OBJ_HIKU = "obj_hiku_en";
    static constexpr auto OBJ_TAP = "obj_tap_en";

    // Nodes of the template.
    static constexpr auto NAME_CHOICE_1 = "choice1";
    static constexpr auto NAME_CHOICE_2 = "choice2";
    static constexpr auto NAME_WHITE = "white_out";
    static constexpr auto NAME_TAP = "tap";
    static constexpr auto NAME_TAP_SHADOW = "tap_shadow";

    static void Describe(Binder<SelectorDoubleSidesController>& bind);

    void OnPressHeart();

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void ShowFaces(const char* first, const char* second);

    Ref<Sprite> _SpriteChoice1, _SpriteChoice2, _SpriteWhite;
    int _SelectIndex = 2;  // no face yet
    float _Passed = 0;     // seconds since the pick
};

}  // namespace ScriptEngine::Theater
