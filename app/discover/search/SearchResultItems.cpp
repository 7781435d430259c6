/*
 * Fills a result row's widgets from a search record and opens the matching page when the row is
 * tapped. Init calls Wire first, because that finds the container and picks the label set which
 * the drawing helpers then write to. Names come from the master row held in the record, so without
 * one only the rating is drawn and the labels stay as the cloned row had them. What Init keeps
 * decides later what a tap opens.
 */
#include "app/discover/search/SearchResultItems.h"

#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/story/StoryOpeners.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ProgressBar.h"

using namespace SessionDataKey;

REGISTER_COMPONENT(SearchResultItemContainer);

namespace {

// Gives the name between dashes, as in "- Name -", or an empty text when the title is not in the
// catalogue.
std::string TitleNameOf(int titleId) {
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(titleId);
    return title ? "- " + title->name.value_or("") + " -" : "";
}

void OpenTitle(int titleId) {
    // The id is put in the session before the load starts, so that it is there when the scene
    // comes up.
    SessionData::Set(TITLE_SCENE_TITLE_ID, titleId);
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::TitleScene));
}

void OpenStory(int gstoryId, const char* route) {
    // A story that the catalogue withholds has no detail to show.
    if (!MasterDao::mGstoryDao.GetDto(gstoryId)) return;
    // Set only after the check, so a tap that opens nothing leaves the route as it was.
    EventLogDao::SetStoryDetailRoute(route);
    OpenStoryDetail(gstoryId);
}

}  // namespace

void SearchResultItemContainer::Describe(Binder<SearchResultItemContainer>& bind) {
    bind.Field("icon", &SearchResultItemContainer::_iconTexture);
    bind.Field("rating", &SearchResultItemContainer::_RatingSlider);
    bind.Field("ratingNum", &SearchResultItemContainer::_Label_RatingNum);
    bind.Field("loading", &SearchResultItemContainer::_textureLoadIndicator);
    // These two bind only the root of a label set, a member of a member that a plain field pointer
    // cannot name; OnCreate finds the labels below it.
    bind.Field<Ref<Node>>("storyText",
                          [](SearchResultItemContainer& item, Ref<Node> root) { item._text_StoryOrChara.Root = root; });
    bind.Field<Ref<Node>>("titleText",
                          [](SearchResultItemContainer& item, Ref<Node> root) { item._text_Title.Root = root; });
}

void SearchResultItemContainer::OnCreate() {
    for (Labels* set : {&_text_StoryOrChara, &_text_Title}) {
        set->Title = set->Root->Find<Label>("Title");
        set->SubTitle = set->Root->Find<Label>("SubTitle");
        set->Caption = set->Root->Find<Label>("Caption");
    }
}

void SearchResultItemContainer::SetRatingValue(float rating) const {
    // An average of 4.5 fills 0.9 of the bar; the value is not clamped here.
    _RatingSlider->SetValue(rating / 5);
}

void SearchResultItemContainer::SetRatingNum(int rating) const {
    _Label_RatingNum->SetText("(" + std::to_string(rating) + ")");
}

void SearchResultItemContainer::SetSubtitle(const std::string& subTitle) const {
    _text_StoryOrChara.SubTitle->SetText("- " + subTitle + " -");
}

Label& SearchResultItemBase::_label_name() const {
    // The choice is read from the node's own active flag at each call, so it holds only after
    // Wire, which also sets the _Container used here.
    return _Container->_text_Title.Root->IsActiveSelf() ? *_Container->_text_Title.Title
                                                        : *_Container->_text_StoryOrChara.Title;
}

Label& SearchResultItemBase::_label_caption() const {
    return _Container->_text_Title.Root->IsActiveSelf() ? *_Container->_text_Title.Caption
                                                        : *_Container->_text_StoryOrChara.Caption;
}

Label& SearchResultItemBase::_label_subTitle() const {
    return _Container->_text_Title.Root->IsActiveSelf() ? *_Container->_text_Title.SubTitle
                                                        : *_Container->_text_StoryOrChara.SubTitle;
}

void SearchResultItemBase::Wire(bool isTitle) {
    _Container = GetNode().FindBelow<SearchResultItemContainer>(Node::Search::All);
    // OnTap is virtual, so this one handler reaches the override of the concrete row. Handlers are
    // added, not replaced, so Init is to run once for a row.
    const auto tap = Bind(&SearchResultItemBase::OnTap);
    _Container->_iconTexture->GetNode().GetOrAdd<TapArea>().onTap.Add(tap);
    if (auto* background = TryFind<Button>("Background")) background->onTap.Add(tap);
    // One set is shown and the other hidden, which the label getters depend on.
    isTitle ? (_Container->_text_Title.Activate(), _Container->_text_StoryOrChara.DiActivate())
            : (_Container->_text_StoryOrChara.Activate(), _Container->_text_Title.DiActivate());
}

void SearchResultItemBase::ShowRating(const SearchResultDto::Base& record) const {
    _Container->SetRatingValue(record.rating_avg);
    _Container->SetRatingNum(record.total_rating_count);
}

void SearchResultItemBase::ShowPicture(const std::string& url) const {
    // The callback may run well after this call, so it holds the loading mark itself and tests it
    // before use.
    LazyLoadTexture::Show(*_Container->_iconTexture, url, [loading = _Container->_textureLoadIndicator](auto&) {
        if (loading) loading->SetActive(false);
    });
}

void SearchTopResultItem::OnTap() {
    CommonPopupManager::ClosePopup();
}

// The two families draw alike.
namespace {

template <class Item>
void DrawTitle(Item& item, const MTitleDto& title) {
    item._label_name().SetText(title.name.value_or(""));
    item._label_caption().SetText(title.caption.value_or(""));
}

template <class Item>
void DrawStory(Item& item, const MGstoryDto& story, const SearchResultDto::Gstory& record) {
    item._label_name().SetText(story.name.value_or(""));
    item._label_caption().SetText(record.caption);
    item._label_subTitle().SetText(TitleNameOf(story.titleId));
}

/// Gives the picture of the record's story, if the catalogue has it.
template <class Item>
std::string DrawChara(Item& item, const MCharaDto& chara, const SearchResultDto::Chara& record) {
    // The id in the record leads to the character's story, and the story to the title. Without the
    // story both the subtitle and the returned text are empty, and the caller then loads no
    // picture.
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(record.m_gstory_id);
    item._label_name().SetText(chara.name.value_or(""));
    item._label_caption().SetText("");
    item._label_subTitle().SetText(story ? TitleNameOf(story->titleId) : "");
    return story ? story->ImgUrl() : "";
}

}  // namespace

void SearchTopResultTitle::Init(const SearchResultDto::Title& data) {
    Wire(true);
    _Dto = data.Dto;
    // The record's own id stands in when the catalogue has no row, so the tap still has a title to
    // open.
    titleId_ = data.Dto ? data.Dto->titleId : data.m_title_id;
    if (_Dto) {
        DrawTitle(*this, *_Dto);
        ShowPicture(_Dto->IntroImgUrl());
    }
    ShowRating(data);
}

void SearchTopResultTitle::OnTap() {
    OpenTitle(titleId_);
}

void SearchTopResultGStory::Init(const SearchResultDto::Gstory& data) {
    Wire(false);
    _Gstory = data;
    _Dto = data.Dto;
    if (_Dto) {
        DrawStory(*this, *_Dto, data);
        ShowPicture(_Dto->ImgUrl());
    }
    ShowRating(data);
}

void SearchTopResultGStory::OnTap() {
    // The popup closes before OpenStory looks the story up, so it closes even when no detail
    // follows.
    CommonPopupManager::ClosePopup();
    OpenStory(_Dto ? _Dto->gstoryId : _Gstory.m_gstory_id, EventLogDao::ROUTE_SEARCH_TOP_RESULT_GSTORY);
}

void SearchTopResultChara::Init(const SearchResultDto::Chara& data) {
    Wire(false);
    _Chara = data;
    _Dto = data.Dto;
    if (_Dto) {
        if (const std::string picture = DrawChara(*this, *_Dto, data); !picture.empty()) ShowPicture(picture);
    }
    ShowRating(data);
}

void SearchTopResultChara::OnTap() {
    CommonPopupManager::ClosePopup();
    // A character opens its story, by the id from the reply, whether or not a character row was
    // found.
    OpenStory(_Chara.m_gstory_id, EventLogDao::ROUTE_SEARCH_TOP_RESULT_CHARA);
}

void SearchResultTitle::Init(const SearchResultDto::Title& data) {
    Wire(true);
    _Data = data;
    if (data.Dto) {
        DrawTitle(*this, *data.Dto);
        ShowPicture(data.Dto->IntroImgUrl());
    }
    ShowRating(data);
}

void SearchResultTitle::OnTap() {
    OpenTitle(_Data.m_title_id);
}

void SearchResultGstory::Init(const SearchResultDto::Gstory& data) {
    Wire(false);
    _Data = data;
    if (data.Dto) {
        DrawStory(*this, *data.Dto, data);
        ShowPicture(data.Dto->ImgUrl());
    }
    ShowRating(data);
}

void SearchResultGstory::OnTap() {
    // Opens without closing a popup, unlike the row in the keyword tab, yet records the same
    // route, so the route does not tell the two apart.
    OpenStory(_Data.Dto ? _Data.Dto->gstoryId : _Data.m_gstory_id, EventLogDao::ROUTE_SEARCH_TOP_RESULT_GSTORY);
}

void SearchResultChara::Init(const SearchResultDto::Chara& data) {
    Wire(false);
    _Chara = data;
    if (data.Dto) {
        if (const std::string picture = DrawChara(*this, *data.Dto, data); !picture.empty()) ShowPicture(picture);
    }
    ShowRating(data);
}

void SearchResultChara::OnTap() {
    OpenStory(_Chara.m_gstory_id, EventLogDao::ROUTE_SEARCH_TOP_RESULT_CHARA);
}
