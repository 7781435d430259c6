// What the home screen shows a newcomer: the introduction at the first visit, and later one pointer at a time at the
// header or the footer. Tapping a pointer away also brings the server's start-up pages.
#pragma once

#include "platform/core/Binder.h"

class Spotlight;
struct MStartupPopupDto;

class HeaderTutorials : public Component {
public:
    static void Describe(Binder<HeaderTutorials>& bind);

    /// The introduction, or else the next pointer that is due. `pointerGone` runs each time the reader taps a pointer
    /// away, for the screen below to show itself again.
    void ShowTutorialInfo(Action pointerGone = {});
    /// The next pointer that is due, or none: the overlay goes.
    void ShowTutorial();
    /// Opens the start-up pages one after another, but for those shown too lately.
    void OpenPopup();
    /// Whether a start-up page is due, by the hours since it was shown. If so, it counts as shown from now on.
    static bool TakeStartupPageIfDue(const MStartupPopupDto& page);

private:
    void ShowTutorialTitleList();
    void PointAt(std::string_view path, const char* text);
    void OntapTutorialBackground();

    Ref<Spotlight> tutorialPanel_;
    Action pointerGone_;
    /// The next start-up page.
    std::size_t num_ = 0;
};
