#include "app/story/comic/ComicController.h"

#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/story/StoryPaths.h"
#include "app/story/TitlePicture.h"
#include "app/story/list/ReaderMessage.h"
#include "framework/store/TXPermanentData.h"
#include "platform/data/Format.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Placement.h"
#include "platform/ui/ScrollBar.h"

using namespace ScriptEngine;
using namespace Tarnix;

REGISTER_COMPONENT(ComicPage);
REGISTER_COMPONENT(ComicController);

namespace {

constexpr float kFirstPageY = -85;
constexpr char kGuideSeen[] = "checked";
/// In view lengths beyond the view: a page farther away lets go of its picture, and one that comes nearer reads it
/// again. Apart, so that a page on the edge does not read and let go by turns.
constexpr float kPagesLetGoBeyond = 1.5f;
constexpr float kPagesReadWithin = 1;

}  // namespace

int ComicPage::Set(const std::string& pageNumber) {
    Picture& page = Get<Picture>();
    fileName_ = Format(KestleConfig::COMIC_PAGE_IMG_FILE_NAME, pageNumber);
    // The strip's width in pixels; the height follows from the picture's proportions.
    cover_ = {LazyLoadTexture::CoverOf(page).x, 1};
    // The strip is laid out from the pictures' own sizes, read from their headers, whatever the screen's pixels; those
    // near the view are decoded on the workers.
    const std::optional<Vec2> size = TitlePictureSize(fileName_, {});
    isMissing_ = !size;
    Find("PageBase").SetActive(isMissing_);
    if (size) {
        // A page takes its picture's size. One wider than the strip would lose its sides off the screen, a plainly
        // wrong page: it is brought down to the strip's width in its own proportions.
        const int width = std::min(int(size->x), page.Width());
        page.SetSize(width, int(size->y) * width / int(size->x));
    }
    OnUpdate();
    return page.Height();
}

void ComicPage::OnUpdate() {
    Picture& page = Get<Picture>();
    const Placement placement = Placement::Of(GetNode());
    const Rect& view = placement.clip;
    if (isMissing_ || view.height <= 0) return;
    // How far the page lies beyond the view, in view lengths.
    const float beyond =
        std::max(placement.rect.Bottom() - view.Top(), view.Bottom() - placement.rect.Top()) / view.height;
    if (beyond > kPagesLetGoBeyond && page.texture) {
        reading_.Stop();
        page.texture = nullptr;
    } else if (beyond < kPagesReadWithin && !page.texture && !reading_.IsRunning()) {
        reading_ = StartTask(ReadAgain());
    }
}

Task ComicPage::ReadAgain() {
    TexturePtr texture = co_await ReadTitlePicture(fileName_, cover_);
    if (texture) {
        Get<Picture>().texture = std::move(texture);
    } else {
        // Its header read, but not the picture: the page shows as missing rather than being read again each frame.
        isMissing_ = true;
        Find("PageBase").SetActive(true);
    }
}

void ComicController::Describe(Binder<ComicController>& bind) {
    bind.Base<BlockView>();
    bind.Field("pageRoot", &ComicController::_ChildRoot);
    bind.Field("scrollBar", &ComicController::_ScrollBar);
    bind.Field("guide", &ComicController::_Guide);
    bind.Field("header", &ComicController::_Header);
    bind.Field("camera", &ComicController::_Camera);
    bind.Handler("onTap", &ComicController::onTap);
    bind.Handler("onDragScroll", &ComicController::onDragScroll);
}

void ComicController::OnStart() {
    BlockView::OnStart();
    if (TXPermanentData::GetData(PrefsDataKey::COMIC_STORY_TUTORIAL) != kGuideSeen) {
        _Guide->SetActive(true);
        TXPermanentData::SetData(PrefsDataKey::COMIC_STORY_TUTORIAL, kGuideSeen);
    }
    const int scenarioId = SessionData::Get(SessionDataKey::SCENARIO_ID);
    List().SetBackgroundImg(Format(KestleConfig::CHAT_HEADER_IMG_FILE_NAME, scenarioId));
}

void ComicController::ServeBlocks(DelegateEngine2Site& calls) {
    const Ref<ComicController> view(this);
    calls.OnShowFullText.Set([view] { return !view || view->ShowFullText(); });
    calls.IsFullTextShown.Set([view] { return !view || view->IsFullTextShown(); });
    calls.OnSetTextOption.Set(Bind([this](float speed, float wait, Color) {
        _StreamWait = wait;
        _StreamSpeed = speed;
    }));
    calls.OnShowChatBlock.Set([this](const ChatBlockData& block) { OnShowComicPage(&block); });
}

bool ComicController::IsFullTextShown() const {
    const auto length = float(Text::Utf16Length(_FullText));
    return _FullText.empty() || _StreamCount >= _StreamWait + length;
}

bool ComicController::ShowFullText() {
    const bool isShown = IsFullTextShown();
    _StreamCount = std::max(_StreamCount, float(Text::Utf16Length(_FullText)));
    return isShown;
}

void ComicController::OnShowComicPage(const ChatBlockData* block) {
    _Y = kFirstPageY;
    OnAfterLoadScript();
    _Header->SetActive(true);
    if (!block) return;
    _CurrentBlock = *block;
    for (_LINE_INDEX = 0; _LINE_INDEX < int(block->Lines.size()); ++_LINE_INDEX) {
        const ScriptEngine::Line& line = block->Lines[_LINE_INDEX];
        if (line.articleText) AddPage(line);
    }
    isAllPage = true;
    isPossiblePopup = true;
    barSize = 0;  // the longer strip shrinks the bar too, and that is no pull
    HideGraphicsRoot();
    if (_Camera) _Camera->viewport = {0, 0, 1, 1};
}

void ComicController::AddPage(const ScriptEngine::Line& line) {
    Node& page = Layout::Instantiate(KestleConfig::COMIC_PAGE, *_ChildRoot);
    page.position = {0, _Y};
    page.scale = {1, 1};
    _Y -= float(page.Get<ComicPage>().Set(line.articleText->Speaker.value_or("")));
}

void ComicController::OnUpdate() {
    if (isAllPage && isPossiblePopup && _ScrollBar->Value() >= 1 && barSize > _ScrollBar->Size()) {
        StartTask(nextPopup());
    } else {
        barSize = _ScrollBar->Size();
    }
}

Task ComicController::nextPopup() {
    using namespace CommonPopupManager;
    isPossiblePopup = false;
    if (co_await Ask(Message::ComicStoryPopup, Message::Yes, Message::No) == Answer::Left) {
        _Y = kFirstPageY;
        isAllPage = false;
        LoadNext();
    } else {
        isPossiblePopup = true;
    }
}

void ComicController::onTap() {
    _Guide->SetActive(false);
    isActiveHeader = !isActiveHeader;
    _Header->SetActive(isActiveHeader);
}

void ComicController::onDragScroll() {
    _Guide->SetActive(false);
    isActiveHeader = false;
    _Header->SetActive(false);
}
