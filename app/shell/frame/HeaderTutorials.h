// What the home screen shows a newcomer: the introduction at the first visit, and later one pointer at a time at the
// header or the footer. Tapping a pointer away also brings the server's start-up pages.
#pragma once

#include "platform/core/Binder.h"
#include "platform/core/Geometry.h"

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

    /// The messages of the overlay, by their names.
    static constexpr const char* kMessages[] = {"MessageLabel1",           "MessageLabel2", "MessageLabel3",
                                                "MessageLabel4",           "MessageLabel5", "MessageLabel6",
                                                "BeginnerItemMessageLabel"};

private:
    void ShowTutorialTitleList();
    /// Shows the overlay with that message alone, and that mask at its place.
    void ShowPointer(const char* message, const char* text, Node& mask, Vec2 place);
    void OntapTutorialBackground();
    /// The tap on the free banner that its mask lights: the overlay's background takes taps again.
    void OntapTutorialFreeBanner();

    Ref<Node> tutorialPanel_;
    /// The room's, the campaign's, the shelf's and the free banner's, and a fifth that goes with the others.
    Ref<Node> mask_, maskBeginnerItem_, mask6_, mask2_, mask5_;
    Action pointerGone_;
    /// The next start-up page.
    std::size_t num_ = 0;
};
