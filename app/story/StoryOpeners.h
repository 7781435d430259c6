// The ways into a story's screens from the rest of the app: a story's page, a title's, a bundle's, the early release
// of a waiting chapter, the touch voices of an album picture, the reviews panel of a scene's frame and the reader's own
// reviewer page. Other features include this header only; its source includes the popups.
//
//     OpenStoryDetail(gstoryId, Bind(&Shelf::Refresh));
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/io/Files.h"
#include "platform/media/AudioClip.h"

class Node;
class TapArea;

/// Where a story's page was opened from: the bookshelf and the campaign panel come back to the story shown last.
enum class StoryDetailFrom { List, Bookshelf, Campaign };

/// Fetches the story and shows its page; `close` runs when the reader leaves it.
void OpenStoryDetail(int gstoryId, Action close = {}, StoryDetailFrom from = StoryDetailFrom::List);
/// Whether a story's page is open in this scene.
bool IsStoryDetailShown();
/// Reads and plans the story page's layout, for a quiet frame of a screen that opens it, so that its first opening
/// only builds it.
void PlanStoryDetail();

/// A title's detail, over the present screen.
void OpenTitleDetail(int titleId);
/// A set of stories sold together; `close` runs when the reader leaves it.
void OpenBundleDetail(int bundleId, Action close = {});

/// Adds to the button's taps the offer to open that waiting chapter now for coins.
void OfferEarlyRelease(TapArea& button, int nextChapterId);

/// Drops the popups still due after a chapter, but for hearts, a serial's offer and a wait.
void ClearStoryEndPopups();
/// Gives the story being read up, for the scene that the reader came from.
Task LeaveStory();

/// The rules of a profile's texts, as a plain page.
void ShowProfilePolicy();
/// Checks the profile and registers it: the names and birthday that `UserDao` holds, with the open editor's picture,
/// introduction and privacy. `done` hears true once it went through; `close` runs when the check's popup goes.
void CheckProfile(std::function<void(bool)> done, Action close);

/// Shows the reader's own page in `page`, a part of the scene made from the reviewer's page.
void ShowOwnReviewerPage(Node& page);

/// Adds the reviews panel, which slides up over a story's page, to a scene's frame.
void AttachStoryReviewPanel(Node& frame);

/// A touch voice of an album picture: where it is kept (nothing for a name that would leave the voices' folder),
/// fetching it once (null when it cannot be had), and playing it on `voice`, a node that outlives the scene.
std::optional<Files::Path> TouchVoicePath(const std::string& voiceFileName);
TaskOf<AudioClipPtr> LoadTouchVoice(std::string voiceFileName);
void PlayTouchVoice(Ref<Node>& voice, const AudioClipPtr& clip, float defaultVolume);
