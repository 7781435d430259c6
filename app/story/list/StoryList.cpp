/*
 * Turns the scroll view's stops into OnCenterChanged, and looks after the title, the background
 * and the emptying of the list. Derived lists supply the rows, the title's text and the centred
 * item, while BlockView listens to the event to start music or end the script.
 */
#include "app/story/list/StoryList.h"

#include "app/core/SessionData.h"
#include "app/story/StoryKeys.h"
#include "app/story/TitlePicture.h"
#include "app/story/list/ReaderMessage.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"

void StoryList::Describe(Binder<StoryList>& bind) {
    bind.Field("scrollView", &StoryList::_ScrollView);
    bind.Field("childRoot", &StoryList::_ChildRoot);
    bind.Field("title", &StoryList::_StoryTitle);
    bind.Field("background", &StoryList::_BackGroundImg);
    bind.Field("defaultBackground", &StoryList::_DefaultBackground);
}

void StoryList::OnCreate() {
    _ScrollView->onStopped.Add(Bind(&StoryList::onStoppedMoving));
}

void StoryList::onStoppedMoving() {
    // Without a centred child no event is raised, so listeners can rely on a real node.
    if (Node* child = CenteredChild()) OnCenterChanged(*child);
}

void StoryList::EnableScroll() {
    _ScrollView->SetEnabled(true);
}

void StoryList::DisableScroll() {
    _ScrollView->SetEnabled(false);
}

std::string StoryList::ChapterText() {
    const std::string name = SessionData::Get(SessionDataKey::CHAPTER_NAME);
    // An empty name with the number 3 gives "Episode 3".
    return name.empty() ? Format(Message::EpisodeNumber, SessionData::Get(SessionDataKey::CHAPTER_NO)) : name;
}

void StoryList::ShowTitle() {
    _StoryTitle->SetText(Title());
}

void StoryList::SetBackgroundImg(std::string_view fileName) {
    _BackGroundImg->texture = TitlePicture(fileName);
    // Set on each call, so a later picture hides the default again.
    _DefaultBackground->SetActive(!_BackGroundImg->texture);
}

Node* StoryList::GetEndOfChild() const {
    const int count = _ChildRoot->ChildCount();
    // The count is checked first, since an empty list would otherwise ask for child -1.
    return count > 0 ? &_ChildRoot->Child(count - 1) : nullptr;
}

void StoryList::Clear() {
    _ChildRoot->DestroyChildren();
    // Movement stops before the jump to the top, or what is left of a swipe could carry the list
    // away again.
    _ScrollView->StopMoving();
    _ScrollView->MoveTo({});
    _ScrollView->UpdateBar();
}
