// What the office and the ranking share: the reader's choices kept per event, the division buttons, the two tab
// pictures, and the links to the top and back to the election that come up once the list has stood still.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/core/scene/SceneName.h"
#include "platform/core/Binder.h"
#include "platform/core/Color.h"
#include "platform/core/Task.h"
#include "platform/data/Json.h"

class ScrollBar;

namespace VoteListParts {

inline constexpr Color colorWhite = Color::Rgb(0xFFFFFF), colorBlue = Color::Rgb(0x0E143A),
                       colorPurple = Color::Rgb(0x8346E2);
inline constexpr int GroupButtonBgDefaultHeight = 70, GroupButtonBgAddHeight = 50;

/// The office's and the ranking's stored choices belong to one event: for another they are dropped, and the store
/// then names this one.
void DropChoicesOfOtherEvent(int voteId);
int StoredInt(const std::string& key, int fallback);
void StoreInt(const std::string& key, int value);

struct Group {
    int id = 0;
    std::string name, details, description;
};

/// A button for each group, named by its id, in the block's "GroupGrid". While `chosen` is 0 it takes the first
/// group's id. The block's background grows by a row of buttons.
void BuildGroupButtons(Node& block, const std::vector<Group>& groups, int& chosen,
                       const std::function<Action(const Group&)>& onTap);
/// Colours the chosen button and shows its group's texts; no button is chosen for an id that no group has.
void ShowChosenGroup(Node& block, const std::vector<Group>& groups, int chosen);

/// For a list that could not be loaded: only the notice with its way back to the election stays, and the screen is
/// uncovered.
void ShowNotLoaded(Node& screen);
/// A small message whose button and close lead to `next`.
void ShowMessagePopup(const std::string& message, SceneName next);
/// How the vote home and its comment popup open a vote: the popup at `popupPath` is pushed before the answer and
/// filled whatever it says; `goHome` is raised over it when the event is over or voting has closed, and an answer
/// that could not be read closes it again. The callbacks are made with `Bind`.
struct PushedFirst {
    std::string popupPath;
    Action goHome;
    Action useTicket;
};

/// Asks what a vote for the character offers, then opens the vote popup while voting is open, or says that the event
/// or its voting has ended. `request` names the event, the character and the group. Nothing without an answer.
/// With `pushedFirst` the popup is there from the tap, as that describes.
Task OpenVote(Json request, int charaId, int eventId, int ambassadorFlag,
              std::optional<PushedFirst> pushedFirst = std::nullopt);

/// Puts the panel's sort row, grid and empty notice below its group block, which grows with its buttons.
void LayOutGroupPanel(Node& panel);

/// Shows the tab picture of the tab on show. Without groups the general one is the only tab.
void SetTabs(Node& multiTab, Node& groupTab, bool isGroup, bool hasGroups, const std::string& multiSprite,
             const std::string& groupSprite, const std::string& onlyMultiSprite);

}  // namespace VoteListParts

/// The top and back links over a long list, hidden while it moves and faded in once it has stood still.
class VoteLinkButtons : public Component {
public:
    static void Describe(Binder<VoteLinkButtons>& bind);

    /// Hides the links, and brings them back after a still moment.
    void ShowScrollBar();
    /// Glides to the top in half a second; with `always` for the whole time, else only while below the top.
    void ScrollToTop(bool always);
    bool AreShown() const;
    /// Fades them in, if no fade is under way.
    void FadeIn();

    Ref<ScrollBar> scrollBar;
    Ref<Node> topLink, backLink, handle;
    float scrollBarValueBase = 0;
    bool isShowScrollButton = true;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Task CheckStill();
    Task Fade();
    Task Glide(bool always);

    float scrollBarValue_ = 0;
    bool isScroll_ = false;
    int checks_ = 0;
};
