// A message with one button or two. Show it through `CommonPopupManager`.
#pragma once

#include <string>

#include "platform/core/Binder.h"

class MessagePopup : public Component {
public:
    static constexpr int DEFAULT_FONT_SIZE = 20;

    /// The buttons: `{label, click}` for one, `{left, click, right, click}` for two, and with two a third, lesser
    /// choice under them. A click closes the popup only if it calls `ClosePopup`. Without any there is one "Yes" that
    /// does.
    struct Format {
        std::string buttonLabel1;
        Action buttonClick1;
        std::string buttonLabel2;
        Action buttonClick2;
        std::string buttonLabel3;
        Action buttonClick3;

        /// One button; the second pair is cleared.
        void SetButton(std::string label, Action click);
        /// Two buttons, left and right.
        void SetButton(std::string labelLeft, Action clickLeft, std::string labelRight, Action clickRight);
    };

    static void Describe(Binder<MessagePopup>& bind);

    void SetData(const std::string& message, int fontsize = DEFAULT_FONT_SIZE, Format format = {},
                 bool closeButton = false, bool balloonFlag = false);

    void OnCenterButton();
    void OnLeftButton() { ActOnSide(format_.buttonClick1, "left"); }
    void OnRightButton() { ActOnSide(format_.buttonClick2, "right"); }
    void OnThirdButton() { Act(format_.buttonClick3); }
    void OnCloseButton();

private:
    void Act(const Action& click);
    /// A side without an action does nothing, which the log notes.
    void ActOnSide(const Action& click, const char* side);

    Format format_;
    bool isActionDone_ = false;
    bool isClose_ = false;
};
