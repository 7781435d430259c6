// What the offers' popups show alike, and the steps that the daily free and random free popups take alike around
// what each shows.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Task.h"

class Node;
class Picture;

/// Says that an offer could not be loaded, and closes the popup beneath with the message.
void ShowLoadFailed();
/// Each picture is put in place when it arrives, in whatever order they come; an empty address shows none.
void ShowOfferPicture(Picture& picture, const std::string& url);
/// Fades the popup's panel and its background out (`erase`) or in; the panel's tween tells when it is done.
void FadeOfferPanels(Node& popup, bool erase);

/// The story and the character that a free offer's card shows, from the offer's reply.
struct OfferStory {
    int charaId = 0, titleId = 0, gstoryId = 0;
    std::string storyName, caption, charaComment, charaPicture;
    /// The random free hides his line when he has none; the daily free keeps its place.
    bool hidesEmptyComment = false;
};

/// The daily free and random free popups' card: "PopupPanel" over "PopupBackGround", with the close control
/// "PopupPanel/PopupElements/ClosePanel" and the zone "CloseZoneButton" around it, and the "MeetHimEffect" that
/// introduces a character met for the first time. It belongs to its popup and acts on its popup's node.
class OfferPopupSteps {
public:
    explicit OfferPopupSteps(Component& popup) : popup_(popup) {}

    /// Hides the card and its background while a load runs.
    void BeginLoad();
    /// Decides on a load's answer. A failed call, a reply with nothing left to offer (`checkResult` 0, told with
    /// `nothingLeft`) and one that cannot be laid out (told with `incomplete`, or as a failed load when that is null)
    /// close the popup with word of it and give false; otherwise the card shows again.
    bool TakeAnswer(bool isLoaded, int checkResult, bool isComplete, const char* nothingLeft,
                    const char* incomplete = nullptr);
    /// Names, captions and pictures of his story in the card's information panel.
    void ShowStory(Node& panel, const OfferStory& story);
    /// Logs that the popup was seen, with the scene that opened it.
    void LogView(const char* popupName);
    void ShowCloseControls(bool shown);
    /// The meet-him effect with his picture, the close controls hidden while it plays. `onEnd` runs once the reader
    /// has tapped through it, or at once when his picture cannot be had, as there is nothing to reveal then.
    void Reveal(std::string pictureUrl, int charaId, int titleId, int randomFreeFlag, Action onEnd);
    /// Fades the card out (`erase`) or in; an erase remembers the offer to load once it is gone.
    void Fade(bool erase, int id);
    /// The card's fade has ended: the offer to load when it was an erase, else nothing.
    std::optional<int> Faded();

private:
    Task RevealTask(std::string pictureUrl, int charaId, int titleId, int randomFreeFlag, Action onEnd);

    Component& popup_;
    bool isErase_ = false;
    int moveId_ = 0;
};
