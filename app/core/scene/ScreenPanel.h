// The dotted sheet that hides a scene while it is built and while it is left. It begins opaque, and blocks taps.
#pragma once

#include "app/core/scene/SceneName.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"

class ScreenPanel : public Component {
public:
    /// The scene fades in. It takes taps from half-way on.
    Task FadeIn();
    /// The scene fades out. It takes no taps from now on.
    Task FadeOut();
    /// Whether the cover hides the scene wholly, or is coming down over it for the next: the last fade begun was one
    /// out of the scene.
    bool IsCovering() const;
    /// For a switch to a screen that does not share this one's header and footer.
    void CoverAll();
    /// Takes the colour of the screens that lead into a chapter, so that the way there does not flash.
    void Darken();

    /// The scenes that open and show a chapter, whose covers and connecting screen are dark.
    static bool IsReadingScene(SceneName scene);
    static constexpr Color kDarkSheet = Color::FromBytes(0x0E, 0x14, 0x38);
    /// Gives a dotted sheet that colour.
    static void DarkenSheet(Node& sheet);

protected:
    void OnCreate() override;

private:
    /// Counts the fades begun, so that one overtaken by another leaves the taps as the later one set them.
    int fades_ = 0;
    bool isLeaving_ = false;
};
