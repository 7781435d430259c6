// The story tabs of the bookshelf: up to 30 stories, then the rest behind "See More".
#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/EventLogConfig.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/RatingStars.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/personal/PersonalKeys.h"
#include "app/personal/bookshelf/BookshelfDao.h"
#include "app/personal/bookshelf/BookshelfMessage.h"
#include "app/personal/bookshelf/BookshelfSceneController.h"
#include "app/story/StoryOpeners.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"

using namespace SessionDataKey;

namespace {

// The parse result is dereferenced without a check, so the literal has to stay one that
// Color::Parse accepts.
const Color kCaptionColor = *Color::Parse("#9B9B9BFF");

// The keys are the story ids, and their order in the map becomes the order of the grid.
std::vector<int> IdsOf(const BookshelfIdMap& map) {
    return map.Keys();
}

}  // namespace

// Of the story tabs only this one follows currentSort: RELEASE takes one map and any other value
// the other. The choice is made again on the "See More" pass, so the sort must not change between
// the two passes or the second would continue a different order.
void BookshelfSceneController::SetFavoriteList(int seeMoreFlag) {
    CreateStoryGrid(IdsOf(currentSort == RELEASE ? BookshelfDao::FavoriteStoryReleaseDateDic()
                                                 : BookshelfDao::FavoriteStoryGetDateDic()),
                    seeMoreFlag);
}

void BookshelfSceneController::SetReadingList(int seeMoreFlag) {
    CreateStoryGrid(IdsOf(BookshelfDao::ReadingStoryDic()), seeMoreFlag);
}

void BookshelfSceneController::SetNewStoryList(int seeMoreFlag) {
    CreateStoryGrid(IdsOf(BookshelfDao::NewStoryDic()), seeMoreFlag);
}

// Builds one pass of the grid. Flag 0 makes positions 0 to 29, any other value makes those from 30
// on. With 45 stories the first pass makes 0 to 29 and the second 30 to 44. Buttons already in the
// grid are not removed here, so the second pass adds to the first.
void BookshelfSceneController::CreateStoryGrid(const std::vector<int>& ids, int seeMoreFlag) {
    list_storygrid.clear();
    int position = 0;
    for (const int id : ids) {
        const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(id);
        if (!story) continue;
        // In the reading tab, types 1 and 9 are left out before they take a position.
        if (currentTabId == READING_TAB && (story->storyType == 1 || story->storyType == 9)) continue;
        const bool isInPass = seeMoreFlag == 0 ? position < displayLimitCount : position >= displayLimitCount;
        if (isInPass) CreateStoryButton(*story, position);
        // Position advances for stories outside this pass too, but not for skipped ones. Both
        // passes therefore number the stories alike and split at the same place, with none
        // repeated or lost.
        ++position;
    }
    Node& more = moreStory_->Clone(*storyGrid_);
    more.name = "MoreStory";
    more.Find<Label>("Label/Label").SetText(Message::MoreReadLabel);
    // The list holds just this node, not the story buttons; SeeMoreStory relies on finding it at
    // the front.
    list_storygrid.push_back(more);
    more.SetActive(false);
    // Only the first pass can show the node: 31 ids bring it up, exactly 30 leave it hidden.
    if (seeMoreFlag == 0 && std::ssize(ids) > displayLimitCount) {
        more.SetActive(true);
        more.Find<Button>("Label").onTap.Set(Bind(&BookshelfSceneController::SeeMoreStory, 1));
        more.Find("Label").SetActive(true);
    }
    // Laid out once every clone exists and the "See More" node has its final active state.
    storyGrid_->Get<Arranger>().Reposition();
    ShowEmptyState();
    isRoll = isSceneLoadingFlag = false;
}

// Replaces the "See More" node with the remaining stories. The old node goes first, or it would
// stay between the thirtieth story and the next. Tabs without a story grid fall through to the
// default and build nothing.
void BookshelfSceneController::SeeMoreStory(int seeMoreFlag) {
    if (!list_storygrid.empty()) {
        if (list_storygrid.front()) list_storygrid.front()->Destroy();
        list_storygrid.erase(list_storygrid.begin());
    }
    switch (currentTabId) {
        case READING_TAB:
            // Each tab has its own key, so expanding one does not mark the others as expanded.
            SessionData::Set(BOOKSHELF_SEE_MORE_READING, 1);
            SetReadingList(seeMoreFlag);
            break;
        case NEW_STORY_TAB:
            SessionData::Set(BOOKSHELF_SEE_MORE_NEW_STORY, 1);
            SetNewStoryList(seeMoreFlag);
            break;
        case FAVORITE_TAB:
            SessionData::Set(BOOKSHELF_SEE_MORE_FAVORITE, 1);
            SetFavoriteList(seeMoreFlag);
            break;
        default: break;
    }
}

// Fills one clone of the button template. A story whose title has no row gets no button, though
// its position stays used, so names can have gaps. The index serves only for the name: 7 gives
// "0007", which OnExchangeStory later uses to find the button again.
void BookshelfSceneController::CreateStoryButton(const MGstoryDto& dto, int index) {
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(dto.titleId);
    if (!title) return;
    const int gstoryId = dto.gstoryId;
    Node& button = storyButtonBase_->Clone(*storyGrid_);
    button.name = Format("{0:0000}", index);
    button.scale = {1, 1};

    button.Find<Label>("Name").SetText(dto.name.value_or(""));
    button.Find("NewBand").SetActive(dto.newStoryFlag);
    auto& caption = button.Find<Label>("CaptionLabel");
    caption.SetText(BookshelfDao::GetStoryCaption(gstoryId).value_or(""));
    caption.color = caption.effectColor = kCaptionColor;
    auto& titleLabel = button.Find<Label>("TitleLabel");
    titleLabel.SetText(title->name.value_or(""));
    titleLabel.color = title->textColor1;
    button.Find<Sprite>("Shadow").color = title->bgColor1;
    button.Get<Button>().onTap.Set(Bind(&BookshelfSceneController::OnTapStory, gstoryId));
    // With an empty detail the label keeps the text of the template.
    if (!dto.detail.value_or("").empty()) button.Find<Label>("Detail").SetText(dto.detail.value_or(""));

    const bool hidesRating = dto.storyType == 1 || dto.storyType == 3 || dto.storyType == 5;
    button.Find("Rating").SetActive(!hidesRating);
    button.Find("RatingCount").SetActive(!hidesRating);
    if (!hidesRating) {
        button.Find<RatingStars>("Rating").SetValue(static_cast<float>(dto.ratingAverage / 5));
        button.Find<Label>("RatingCount").SetText(Format("({0})", dto.ratingCount));
    }

    Node& read = button.Find("ReadButton");
    Node& exchange = button.Find("ExchangeButton");
    // Both buttons start hidden, so the branches below only need to switch on what applies.
    read.SetActive(false);
    exchange.SetActive(false);
    if (dto.storyType != 3 && dto.playLimitStoryFlag != 1) {
        const bool purchased = UserDao::isGstoryPurchase(gstoryId);
        const int resume = UserDao::GetGstoryContinueScenario(gstoryId);
        auto showRead = [&](const char* text, int scenarioId) {
            read.SetActive(true);
            read.Find<Label>("Label").SetText(text);
            read.Get<Button>().onTap.Set(Bind(&BookshelfSceneController::OnReadStory, gstoryId, scenarioId));
        };
        // Tested before the purchase, so in the reading tab a story under way can be resumed even
        // if it isn't bought. In other tabs the resume point is ignored and reading is offered
        // with scenario 0.
        if (resume >= 1 && currentTabId == READING_TAB) {
            showRead(Message::ReadMore, resume);
        } else if (purchased && dto.storyType == 7 && dto.freeChapterId == 0) {
            // Nothing to read from the shelf.
        } else if (purchased) {
            showRead(Message::Read, 0);
        } else {
            // An unbought story can show both buttons. With a free chapter, a price of 0 gives
            // Read; a price of 50 gives AllFreeRead when allStoryFreeFlag is 1 or 2, otherwise
            // TrialRead. The exchange button depends on price and period flag alone.
            if (dto.freeChapterId != 0) {
                const char* text = dto.exchangePoint < 1                                    ? Message::Read
                                   : dto.allStoryFreeFlag == 1 || dto.allStoryFreeFlag == 2 ? Message::AllFreeRead
                                                                                            : Message::TrialRead;
                showRead(text, 0);
            }
            if (dto.exchangePoint >= 1 && dto.exchangeItemPeriodFlag == 1) {
                exchange.SetActive(true);
                exchange.Find<Label>("Label").SetText(Format(Message::ExchangePointText, dto.exchangePoint));
                exchange.Get<Button>().onTap.Set(
                    Bind(&BookshelfSceneController::OnExchangeStory, gstoryId, std::string(button.name)));
            }
        }
    } else if (dto.playLimitStoryFlag == 1 && dto.hwDiscountRate != 0) {
        auto& sale = button.Find<Label>("TextLabel");
        sale.GetNode().SetActive(true);
        sale.SetText(Format(Message::HeartwovenSaleText, dto.hwDiscountRate));
    }

    auto& icon = button.Find<Picture>("Icon");
    Node& loading = button.Find("Loading");
    // The captures refer to the node's own picture and loading child, not to locals of this
    // method, so they still apply when the texture arrives after it returns. The fade is optional.
    LazyLoadTexture::Show(icon, dto.ImgUrl(), [&icon, &loading](const TexturePtr&) {
        loading.SetActive(false);
        if (auto* fade = icon.GetNode().TryGet<TweenAlpha>()) fade->Restart();
    });
    button.SetActive(true);
}

// The scroll place is stored before the detail opens, because the callback runs StartBookshelf
// again.
void BookshelfSceneController::OnTapStory(int storyId) {
    SetStoryDetailRouteEvent();
    SessionData::Set(BOOKSHELF_SELECT_STORY_SORT, 0);
    SessionData::Set(BOOKSHELFPOPUP_OPEN_FLAG, false);
    KeepScrollPlace();
    OpenStoryDetail(storyId, Bind([this] { StartTask(StartBookshelf()); }));
}

// Scenario 0 comes from the plain read buttons, a resume point from ReadMore. A story without a
// row counts as type 0. The session values are written before the scene load starts.
void BookshelfSceneController::OnReadStory(int gstoryId, int continueScenarioId) {
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId);
    const int storyType = story ? story->storyType : 0;
    const int chapterStoryType = UserDao::GetGstoryContinueChapterStoryType(gstoryId);
    StoryHelper::SetContinueSession(gstoryId, continueScenarioId);
    StoryHelper::SetSpecialStorySession(storyType, chapterStoryType);
    KeepScrollPlace();
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::StoryScene));
}

// The route is set from the current tab before the exchange opens; other tabs leave it as it was.
void BookshelfSceneController::OnExchangeStory(int gstoryId, std::string index) {
    switch (currentTabId) {
        case FAVORITE_TAB: EventLogDao::SetExchageRoute(EventLogDao::ROUTE_BOOKSHELF_FAVORITE_TAB); break;
        case READING_TAB: EventLogDao::SetExchageRoute(EventLogDao::ROUTE_BOOKSHELF_READING_TAB); break;
        case NEW_STORY_TAB: EventLogDao::SetExchageRoute(EventLogDao::ROUTE_BOOKSHELF_NEW_STORY_TAB); break;
        default: break;
    }
    // The callback checks the purchase itself and changes nothing without one. It looks the button
    // up by its copied name rather than holding a pointer, so a button no longer in the grid just
    // ends the callback.
    OpenStoryExchange(gstoryId, Bind([this, gstoryId, index] {
                          if (!UserDao::isGstoryPurchase(gstoryId)) return;
                          Node* button = storyGrid_->TryFind(index);
                          if (!button) return;
                          button->Find("ExchangeButton").SetActive(false);
                          const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId);
                          // For type 7 only the exchange button is hidden; the read button stays
                          // as CreateStoryButton left it.
                          if (story && story->storyType == 7) return;
                          Node& read = button->Find("ReadButton");
                          read.SetActive(true);
                          read.Find<Label>("Label").SetText(Message::Read);
                          read.Get<Button>().onTap.Set(Bind(&BookshelfSceneController::OnReadStory, gstoryId, 0));
                      }));
}
