/*
 * Builds the top tab once, from the title's page rows and the reader's saved progress, and then
 * answers taps. Build loads the data and clones template nodes into three grids: one to start or
 * continue, one for details and one for credits. Buttons made from rows carry the row's index,
 * which OnTapObject uses to look the row up again in mTitlePageDtoList, so that list must keep its
 * order after Build. Taps that lead to a story or movie first write to SessionData, directly or
 * through StoryHelper, and open the next screen after that. The star runs on its own path, through
 * FavoriteTask to the server and back to ShowStar.
 */
#include "app/discover/title/TitleTopContainer.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/FavoriteUpdateDao.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/discover/DiscoverPaths.h"
#include "app/discover/title/ImgPopup.h"
#include "app/discover/title/TitleMessage.h"
#include "app/discover/title/TitleSceneController.h"
#include "app/personal/PersonalOpeners.h"
#include "app/shell/ShellOpeners.h"
#include "framework/Debug.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(TitleTopContainer);

using namespace SessionDataKey;
using TYPE = MTitleLayoutDto::TYPE;

namespace {

// Key of a stored mark that starts out empty. FavoriteTask sets it to "1" and from then on skips
// the page about push notices.
constexpr char kPushNoticeInfoFlag[] = "PUSH_NOTICE_INFO_FLAG";

}  // namespace

void TitleTopContainer::Describe(Binder<TitleTopContainer>&) {}

void TitleTopContainer::OnEnable() {
    // The exchange sets the flag and returns its old value in one step, so a second showing of the
    // tab leaves here and does not clone the buttons again.
    if (std::exchange(isBuilt_, true)) return;
    Build();
}

// Searched for in the whole scene and not below this node, because the star sits in the tab strip.
// It is looked up anew at each call, so no reference is kept.
Node& TitleTopContainer::FavoriteButton() const {
    return Scene::Find("FavoriteButton");
}

void TitleTopContainer::Build() {
    if (!SessionData::Has(TITLE_SCENE_TITLE_ID)) Debug::LogError("The title page was opened without a title");
    titleId_ = TitleSceneController::TitleId();
    mMTitleDto = MasterDao::mTitleDao.GetDto(titleId_);
    mTitlePageDtoList = MasterDao::mTitlePageDao.GetDtoListTitle(titleId_);
    // Without a title or page rows there is nothing to show, so the error scene takes over and the
    // steps below, which read mMTitleDto, are not reached.
    if (!mMTitleDto || mTitlePageDtoList.empty()) {
        Scene::StartTask(CommonSceneManager::ErrorScene());
        return;
    }
    // Decides between two ways into the title: with saved progress the grid gets the continue
    // button and the prologue rows are skipped, without it the prologue rows get their buttons.
    const bool hasContinue = UserDao::isTitleContinue(titleId_);
    if (hasContinue) {
        mContinueScenarioId = UserDao::GetTitleContinueScenario(titleId_);
        mContinueGstoryId = UserDao::GetTitleContinueGstory(titleId_);
        mContinueStoryTypeId = UserDao::GetTitleContinueStoryTypeId(titleId_);
        mContinueChapterStoryTypeId = UserDao::GetTitleContinueChapterStoryTypeId(titleId_);
        CreateContinueButton();
    }
    // The index counts skipped rows too. With rows prologue, detail, credit and a reader who has
    // progress, the prologue makes no button, yet the detail still gets 1 and the credit 2, which
    // are their places in mTitlePageDtoList.
    for (int index = 0; const Row<MTitleLayoutDto>& row : mTitlePageDtoList) {
        switch (row->type) {
            case TYPE::PROLOGUE:
                if (!hasContinue) CreatePrologueButton(index, *row);
                break;
            case TYPE::TITLE_CREDIT: CreateDetail(Find("CreditGrid"), index, *row, false); break;
            default: CreateDetail(Find("DetailGrid"), index, *row, true); break;
        }
        ++index;
    }
    // The viewer's pictures are saved while the reader looks at the page, so that a tap on a row shows its picture at
    // once rather than after its download.
    int first = 0;
    // No row has index -1, so the position stays 0 and goes unused; what matters here is the list
    // of addresses.
    CommonWebRequest::Prefetch(DetailPictures(-1, first));
    favorite = UserDao::GetFavoriteFlag(titleId_);
    CreateFavoriteButton();
    // Has to come after the loop, since a grid's visibility is read from the number of buttons it
    // received. A title without credit rows, for instance, has its credit grid hidden before the
    // table is laid out.
    for (const char* grid : {"PrologueButtonGrid", "DetailGrid", "CreditGrid"}) {
        Find(grid).SetActive(Find(grid).ChildCount() > 0);
    }
    Get<Table>().Reposition();
}

// Clones the same template as the prologue button, but fills the second line with the name of the
// scenario to go on with. Build calls it once the four continue ids are set, because the scenario
// id decides between a live and a grey button.
void TitleTopContainer::CreateContinueButton() {
    Node& button = Find("PrologueBase").Clone(Find("PrologueButtonGrid"));
    // Prologue buttons in the same grid are named from 100 upwards, so this name does not clash
    // with theirs.
    button.name = "0";
    button.SetActive(true);
    button.Find<Label>("Label").SetText(Message::StoryContinue);
    Node& name = button.Find("ContinueTitleLabel");
    if (mContinueScenarioId == 0) {
        // Nothing to go on with: a grey button with white words, which takes no tap.
        button.Get<Button>().SetEnabled(false);
        button.Get<Button>().SetColors(Color::Gray());
        name.SetActive(false);
        button.Find<Widget>("Label").color = Color::White();
        button.Find<Widget>("Frame").color = Color::White();
        return;
    }
    button.Get<Button>().onTap.Set(Bind(&TitleTopContainer::OnTapContinue));
    const std::string scenarioName = UserDao::GetContinueScenarioName(titleId_);
    // An empty scenario name hides the second line, so the text set just below, which would hold
    // the bare pattern, is not seen.
    name.SetActive(!scenarioName.empty());
    name.Get<Label>().SetText(mMTitleDto->textColor1Str + Format(Message::ContinueSenarioNameLabel, scenarioName));
}

void TitleTopContainer::CreatePrologueButton(int index, const MTitleLayoutDto& row) {
    Node& button = Find("PrologueBase").Clone(Find("PrologueButtonGrid"));
    // Row 2 becomes "102". The offset is in the node name alone; the tap handler below gets the
    // plain index.
    button.name = std::to_string(index + 100);
    button.SetActive(true);
    button.Find("ContinueTitleLabel").SetActive(false);
    button.Get<Button>().onTap.Set(Bind(&TitleTopContainer::OnTapObject, index));
    button.Find<Label>("Label").SetText(row.name);
    // With the second line hidden, the caption moves to height 0 instead of leaving room for it.
    button.Find("Label").position.y = 0;
    TitleSceneController::BindSwipe(button);
}

// Makes the button of a page row in the given grid, shows its name at once and lets the picture
// follow when it is loaded. Credits are passed with isSwipeable false, so they get no swipe
// binding.
void TitleTopContainer::CreateDetail(Node& grid, int index, const MTitleLayoutDto& row, bool isSwipeable) {
    Node& item = Find("DetailBase").Clone(grid);
    item.name = std::to_string(index);
    item.SetActive(true);
    item.Get<Button>().onTap.Set(Bind(&TitleTopContainer::OnTapObject, index));
    item.Find<Label>("Label").SetText(row.name);
    // The picture may come after the page is gone, so the callback holds a Ref and checks it
    // before touching the item. The fade starts there too, otherwise it could run out before there
    // is a picture to see.
    LazyLoadTexture::Show(item.Find<Picture>("Texture"), row.ImgUrl(), [item = Ref(item)](const TexturePtr&) {
        if (!item) return;
        item->Find("Loading").SetActive(false);
        item->Find<TweenAlpha>("Texture").Restart();
    });
    if (isSwipeable) TitleSceneController::BindSwipe(item);
}

void TitleTopContainer::CreateFavoriteButton() {
    FavoriteButton().Get<Button>().onTap.Set(Bind(&TitleTopContainer::OnTapFavoriteButton));
    ShowStar();
}

// Shows exactly one of the two star pictures. A flag with a value other than FAVORITE_ON counts as
// off.
void TitleTopContainer::ShowStar() {
    Node& star = FavoriteButton();
    star.Find("On").SetActive(favorite == FAVORITE_ON);
    star.Find("Off").SetActive(favorite != FAVORITE_ON);
}

void TitleTopContainer::OnTapObject(int index) {
    // Handlers carry an index and not the row itself, so the range is checked before the list is
    // read.
    if (index < 0 || index >= std::ssize(mTitlePageDtoList)) return;
    const MTitleLayoutDto& row = *mTitlePageDtoList[index];
    switch (row.type) {
        // Credits differ from web pages in their grid and swiping, but a tap opens both the same
        // way.
        case TYPE::TITLE_WEBVIEW:
        case TYPE::TITLE_CREDIT: OpenWebPage(row.File()); return;
        case TYPE::TITLE_MOVIE: {
            // The first movie row is the title's movie, whichever was tapped.
            const auto first = std::ranges::find(mTitlePageDtoList, TYPE::TITLE_MOVIE,
                                                 [](const Row<MTitleLayoutDto>& each) { return each->type; });
            // Reading through the iterator is valid because the tapped row is itself a movie, so
            // the search finds at least that one.
            const std::string url = MasterDao::SetPathUrl((*first)->File());
            if (url.empty()) return;
            // Played from the title's folder, or fetched into it first under the download panel.
            SessionData::Set(MOVIE_RETURN_SCENE, SceneName::TitleScene);
            OpenMovie(url, std::to_string(titleId_));
            return;
        }
        case TYPE::PROLOGUE: {
            // For a prologue the file field holds a story id as text. Text that is no number
            // becomes 0, and 0 leaves without opening anything.
            const int gstoryId = Text::TryParseInt(row.File()).value_or(0);
            if (gstoryId == 0) return;
            SessionData::Set(STORY_GSTORY_ID, gstoryId);
            const Row<MGstoryDto> story = MGstoryDao::Singleton().GetDto(gstoryId);
            // The story may be unknown to the table, so the row is tested before its type is read.
            // The two JSON types set the vertical flag before the story scene is loaded.
            if (story &&
                (story->storyType == MGstoryDao::TYPE_JSON || story->storyType == MGstoryDao::TYPE_JSON_PROLOGUE)) {
                SessionData::Set(VERTICAL_STORY_FLAG, true);
            }
            Scene::StartTask(CommonSceneManager::LoadScene(SceneName::StoryScene));
            return;
        }
        case TYPE::TITLE_DETAIL: {
            int position = 0;
            const std::vector<std::string> urls = DetailPictures(index, position);
            ImgPopup::Show(urls, position);
            return;
        }
    }
}

// Collects the picture addresses in row order and turns a row index into a place among them. With
// rows web page, detail, prologue, detail and index 3, the result has two addresses and position
// 1. If the index is not that of a detail row, position keeps the caller's value.
std::vector<std::string> TitleTopContainer::DetailPictures(int index, int& position) const {
    std::vector<std::string> urls;
    for (int each = 0; each < std::ssize(mTitlePageDtoList); ++each) {
        if (mTitlePageDtoList[each]->type != TYPE::TITLE_DETAIL) continue;
        // Must run before the push: the size at this moment is the place the address is about to
        // take.
        if (each == index) position = urls.size();
        urls.push_back(MasterDao::SetPathUrl(mTitlePageDtoList[each]->File()));
    }
    return urls;
}

void TitleTopContainer::OnTapContinue() {
    if (mContinueScenarioId == 0) return;
    // Both session calls come before the scene is loaded, and use the ids read in Build, not fresh
    // ones.
    StoryHelper::SetContinueSession(mContinueGstoryId, mContinueScenarioId);
    StoryHelper::SetSpecialStorySession(mContinueStoryTypeId, mContinueChapterStoryTypeId);
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::StoryScene));
}

void TitleTopContainer::OnTapFavoriteButton() {
    // Despite its name, isDone is true while a favourite request is under way, so a second tap in
    // that time is dropped and the same state is not sent twice.
    if (isDone) return Debug::Log("WAIT FOR REGISTRAITION");
    StartTask(FavoriteTask());
}

Task TitleTopContainer::FavoriteTask() {
    // Holds the flag for the whole coroutine, including the wait for the server, and gives it back
    // on success and failure alike.
    const BusyScope sending(isDone);
    // The mark is stored before the page opens, so later taps go straight to the request. The
    // request is sent in either case.
    if (Tarnix::TXPermanentData::GetData(kPushNoticeInfoFlag).empty()) {
        Tarnix::TXPermanentData::SetData(kPushNoticeInfoFlag, "1");
        OpenWebPage(KestleConfig::WEBVIEW_PUSH_NOTICE_INFO());
    }
    // The server turns the state that it is sent.
    const std::optional<int> answer = co_await FavoriteUpdateDao::Using(
        KestleConfig::API_TITLE_FAVORITE,
        {{"favorite_flag", std::to_string(favorite)}, {"title_id", std::to_string(titleId_)}});
    // After a failure the star keeps what it showed, whatever another call answered before.
    if (answer) favorite = *answer;
    ShowStar();
}
