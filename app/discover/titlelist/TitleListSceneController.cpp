/*
 * Makes one item per title at the start and afterwards filters by switching items on and off,
 * without building them again. The filter joins a stored search word with the tags chosen in a
 * panel below the list; changes to either end in SearchTitle, which also lays out the grid and
 * moves the panel. Items are found by node name, the title id as text. Chips depend on the search
 * tags, which may arrive later than the items, so SetChips can be run again for an existing item.
 */
#include "app/discover/titlelist/TitleListSceneController.h"

#include <algorithm>

#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/language/LanguageManager.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/FavoriteUpdateDao.h"
#include "app/data/MTranslateDao.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/discover/DiscoverPaths.h"
#include "app/discover/search/SearchMessage.h"
#include "app/discover/search/SearchTagDao.h"
#include "app/discover/search/SearchTopSceneController.h"
#include "app/discover/search/UIController.h"
#include "app/discover/titlelist/TitleItem.h"
#include "app/discover/titlelist/TitleTagListContainer.h"
#include "app/story/StoryOpeners.h"
#include "framework/Debug.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scope.h"
#include "platform/data/Text.h"
#include "platform/layout/Theme.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextInput.h"

using namespace Tarnix;

REGISTER_COMPONENT(TitleListSceneController);

namespace {

// An item's two heights, without and with its caption. The closed one also gives the row height of
// 115 + 8 = 123 that PlaceTagPanel counts with.
constexpr int kClosedHeight = 115, kOpenHeight = 275;
constexpr float kGap = 8;
/// The grid's row: a closed title and the gap below it.
constexpr float kRowHeight = kClosedHeight + kGap;

// Cuts a long tag name by code points and not by bytes, so that a character of several bytes is
// not split. TagRows measures this same shortened text.
std::string TagText(const MTagDto& tag) {
    return Text::FromCodePoints(Text::CodePoints(tag.Name()).substr(0, TitleListSceneController::TAG_MAX_CHARA_CNT));
}

}  // namespace

void TitleListSceneController::Describe(Binder<TitleListSceneController>& bind) {
    bind.Field("scrollPanel", &TitleListSceneController::mScrollPanel);
    bind.Handler("OnTitleSearchButton", &TitleListSceneController::OnTitleSearchButton);
    bind.Handler("OnTagListShowButton", &TitleListSceneController::OnTagListShowButton);
    bind.Handler("OnTagClearButton", &TitleListSceneController::OnTagClearButton);
}

void TitleListSceneController::OnCreate() {
    mSelectedTagList.clear();
    mGrid = mScrollPanel->Find("Grid");
    mTitleBase = mScrollPanel->Find("TitleBase");
    mComingSoon = mGrid->Find("ComingSoon");
    mTagPanel = mScrollPanel->Find("TagPanel");
    mTagBase = mTagPanel->Find("TagBase");
    mTagListGrid = mTagBase->Find("TagListGrid");
    mTagTable = mTagBase->Find("TagTable");
    mSearchBox = mTagPanel->Find<TextInput>("SearchBoxLabel");
    mSearchBox->SetHint(Message::SearchByName);
    // Puts back the word of the last search, without a notification. The first SearchTitle reads
    // the same stored word, so the box and the list agree.
    mSearchBox->SetValue(TXPermanentData::GetData(PrefsDataKey::TITLE_SEARCH_WORD), Notify::No);
    mTagPanel->Find<Label>("TagClearButton/Label").SetText(Message::ClearTagLabel);
}

void TitleListSceneController::OnStart() {
    for (const Row<MTitleDto>& title : MasterDao::mTitleDao.GetDtoList()) CreateTitleButton(*title);
    mComingSoon->Find<Label>("MessageLabel").SetText(Message::CommingSoonLabel);
    // Placed last once the titles exist, so that it follows them in the layout.
    mComingSoon->SetSiblingIndex(mGrid->ChildCount() - 1);
    mTitleBase->SetActive(false);
    // Runs before hasBuilt_ is set, so this first filtering does not scroll to the end; later ones
    // do.
    SearchTitle();
    hasBuilt_ = true;
    // On a first visit the search tags, and so the chips, come after the list is built.
    if (!SearchTagDao::isDone) {
        if (const Ref<SearchTopSceneController> scene = SearchTopSceneController::Singleton()) {
            scene->OnTagsLoaded.Add(Bind([this] {
                // SetChips returned early for these items while the tags were missing, so it is
                // run once more for each title now that they are there.
                for (const Row<MTitleDto>& title : MasterDao::mTitleDao.GetDtoList())
                    SetChips(Item(title->titleId), title->titleId);
                PlaceTagPanel();
            }));
        }
    }
}

// For titles whose item is known to exist. SearchTitle uses TryFind instead, and passes over a
// title without one.
Node& TitleListSceneController::Item(int titleId) const {
    return mGrid->Find(std::to_string(titleId));
}

void TitleListSceneController::CreateTitleButton(const MTitleDto& title) {
    const int id = title.titleId;
    Node& item = mTitleBase->Clone(*mGrid);
    item.name = std::to_string(id);
    item.scale = {1, 1};
    item.SetActive(true);
    TitleItem::ShowPictures(item, title);
    item.Find<Label>("TitleLabel").SetText("[0e1438]" + title.name.value_or(""));
    TitleItem::ShowLabel(item, id);
    const std::string caption = TitleItem::CaptionOf(title);
    item.Find<Label>("CaptionBg/CaptionLabel").SetText("[0e1438]" + caption);
    item.Find<Label>("CaptionBg/CaptionTitleLabel").SetText(Message::IntroductionLabel);
    item.Find<Label>("MiniCaption").SetText(caption);
    item.Find<Label>("PrologueButton/Label").SetText(Message::PrologueLabel);
    SetChips(item, id);

    // The flag is kept per title because OnTapFavoriteButton sends the stored value and does not
    // read the user data again.
    favoriteList[id] = UserDao::GetFavoriteFlag(id);
    item.Find<Sprite>("TitleFavoriteButton/Icon")
        .SetSprite(favoriteList[id] == FAVORITE_ON ? "icon_star_on" : "icon_star_off");

    item.Find<Button>("PrologueButton").onTap.Set(Bind(&TitleListSceneController::OnTapPrologue, id));
    item.Find<Button>("Button").onTap.Set(Bind(&TitleListSceneController::OnTapTitle, id));
    // This handler needs the node itself and not the id, so it holds a Ref to the item and checks
    // it along with the owner when tapped.
    item.Find<Button>("CaptionButton")
        .onTap.Set([owner = Ref<TitleListSceneController>(this), title = Ref<Node>(item)] {
            if (owner && title) owner->OnTapCaptionButton(*title);
        });
    item.Find<Button>("TitleFavoriteButton").onTap.Set([owner = Ref<TitleListSceneController>(this), id] {
        if (owner) owner->StartTask(owner->OnTapFavoriteButton(id));
    });
    // Gives the clone its closed look and height, whatever state the template was in.
    SetCaption(item, false);
}

void TitleListSceneController::SetChips(Node& item, int titleId) {
    // Before the search tags are loaded there is nothing to line up; OnStart arranges a second
    // call for that case.
    if (!SearchTagDao::isDone) return;
    auto& chips = item.Find<TitleTagListContainer>("CaptionBg/TitleTagContainer");
    chips.LineUp(SearchTagDao::GetTitleTagList(titleId, SearchTagDao::TitleAndTagList()).value_or(std::vector<int>{}),
                 Bind(&TitleListSceneController::OnTapTagButton));
}

namespace {

bool HasCharacterNamed(int titleId, const std::string& word) {
    // The table answers with a null pointer for a title without characters, which counts as no
    // match.
    const Rows<MCharaDto>* characters = MasterDao::mCharaDao.GetDtoListTitle(titleId);
    return characters && std::ranges::any_of(*characters, [&](const Row<MCharaDto>& chara) {
               return Text::Contains(chara->name.value_or(""), word);
           });
}

}  // namespace

// The word and the tags must both match, but among the tags one is enough. With tags 3 and 8
// chosen, a title tagged 8 and 9 passes if the word fits too. An empty word or an empty choice
// does not narrow the list.
bool TitleListSceneController::Passes(const MTitleDto& title, const std::string& word, const std::vector<int>& tagIds) {
    // The title's own name is tried first; the characters are searched when that fails.
    const bool wordMatch =
        word.empty() || Text::Contains(title.name.value_or(""), word) || HasCharacterNamed(title.titleId, word);
    const auto relations = MasterDao::rTitleTagDao.GetDtoListTitle(title.titleId);
    const bool tagMatch = tagIds.empty() || std::ranges::any_of(relations, [&](const Row<RTitleTagDto>& relation) {
                              return std::ranges::find(tagIds, relation->tagId) != tagIds.end();
                          });
    return wordMatch && tagMatch;
}

// Open captions stay open: the table stacks each title at its own height, so an open one keeps its room wherever the
// filter puts it.
void TitleListSceneController::SearchTitle() {
    // Reads the stored word and not the box, so text typed but not yet searched has no effect when
    // a tag is tapped.
    const std::string word = TXPermanentData::GetData(PrefsDataKey::TITLE_SEARCH_WORD);
    for (const Row<MTitleDto>& title : MasterDao::mTitleDao.GetDtoList()) {
        if (Node* item = mGrid->TryFind(std::to_string(title->titleId))) {
            item->SetActive(Passes(*title, word, mSelectedTagList));
        }
    }
    // Stays on whatever the filter finds, so it takes a row of its own, which PlaceTagPanel
    // counts.
    mComingSoon->SetActive(true);
    // The layout follows the switching on and off above, since the items' active states have just
    // changed. The panel is placed from the same states.
    mGrid->Get<Arranger>().Reposition();
    PlaceTagPanel();
    // The tag panel, which the reader is using, stays in view at the end of what is left: left where it was, the list
    // would show the panel alone, the titles found lying above the view.
    if (auto* list = mScrollPanel->TryGet<ScrollView>(); list && hasBuilt_) list->SetAmount(1);
}

// Keeps the parts of an item in step: the full caption or the short one, the matching arrow and
// the heights. The grid is not laid out here, so a caller who changes an item on show must do that
// afterwards.
void TitleListSceneController::SetCaption(Node& item, bool open) {
    item.Find("CaptionBg").SetActive(open);
    item.Find("MiniCaption").SetActive(!open);
    item.Find("CaptionButton/OpenArrow").SetActive(!open);
    item.Find("CaptionButton/CloseArrow").SetActive(open);
    const int height = open ? kOpenHeight : kClosedHeight;
    item.Get<Widget>().SetHeight(height);
    // The card stays 8 shorter than its item: 107 of 115 when closed, 267 of 275 when open.
    item.Find<Widget>("Card").SetHeight(height - 8);
}

void TitleListSceneController::OnTapCaptionButton(Node& title) {
    // The arrows hold the state. A visible open arrow means the caption is closed, so its active
    // flag is exactly the new value of open.
    SetCaption(title, title.Find("CaptionButton/OpenArrow").IsActiveSelf());
    mGrid->Get<Arranger>().Reposition();
}

// A row of the grid for each thing it lays out, counted from the grid's top, which stands a little below the top of the
// list. A caption opened makes its title taller, and leaves the panel where it is.
void TitleListSceneController::PlaceTagPanel() {
    // Counts the active children, the coming soon node among them. Three titles shown make 4 rows,
    // so the panel stands 4 * 123 = 492 below the grid's position.
    int laidOut = 0;
    for (Node* child : mGrid->Children()) laidOut += child->IsActiveSelf() ? 1 : 0;
    mTagPanel->position = {mTagPanel->position.x, mGrid->position.y - kRowHeight * static_cast<float>(laidOut)};
}

void TitleListSceneController::OnTitleSearchButton() {
    // Has to be stored before the search, which takes the word from there. It is also what the box
    // shows on the next visit.
    TXPermanentData::SetData(PrefsDataKey::TITLE_SEARCH_WORD, mSearchBox->Value());
    SearchTitle();
}

void TitleListSceneController::OnTagListShowButton() {
    isTagPanelOpen = !isTagPanelOpen;
    // The rows are built when the panel is first opened. This must come before the height is set,
    // because BuildTagRows works out mTagPanelHeight.
    if (isTagPanelOpen && mTagListGrid->ChildCount() == 0) BuildTagRows();
    mTagBase->Get<Widget>().SetHeight(isTagPanelOpen ? mTagPanelHeight : 0);
    mTagBase->SetActive(isTagPanelOpen);
    mTagPanel->Find("FukidashiPanel").SetActive(isTagPanelOpen);
    mTagPanel->Find("TagClearButton").SetActive(isTagPanelOpen);
}

// Deals the tags into rows in table order, starting a new row when the characters or the number of
// buttons would go over the limit. If the limit were 20, names of 8, 7 and 6 characters would
// count 8, 15 and 21, so the third would open a new row and the count would go on from 6.
std::vector<std::vector<int>> TitleListSceneController::TagRows() {
    std::vector<std::vector<int>> rows;
    int characters = 0;
    for (const Row<MTagDto>& tag : MasterDao::mTagDao.GetDtoList()) {
        const int length = static_cast<int>(Text::CodePoints(TagText(*tag)).size());
        // The new tag is added before the test, so the test asks whether the row would still fit
        // with it.
        characters += length;
        // The test for no rows comes first, so that back() is not called on an empty list.
        if (rows.empty() || characters > TAG_MAX_CHARA_CNT || rows.back().size() == kTagsInRow) {
            rows.emplace_back();
            characters = length;
        }
        rows.back().push_back(tag->tagId);
    }
    return rows;
}

void TitleListSceneController::BuildTagRows() {
    const auto rows = TagRows();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        Node& row = mTagTable->Clone(*mTagListGrid);
        row.name = std::to_string(index);
        row.scale = {1, 1};
        row.SetActive(true);
        float x = 0;
        // The row template comes with kTagsInRow numbered buttons. Slots beyond the row's tags are
        // destroyed, so a short row has no empty buttons.
        for (int slot = 0; slot < kTagsInRow; ++slot) {
            Node& button = row.Find("TagButton" + std::to_string(slot));
            if (slot >= static_cast<int>(rows[index].size())) {
                button.Destroy();
                continue;
            }
            const int tagId = rows[index][slot];
            auto& label = button.Find<Label>("Label");
            auto& background = button.Find<Widget>("Background");
            // The text has to be set before its printed size is read, as the width is taken from
            // it.
            label.SetText(TagText(*MasterDao::mTagDao.GetDto(tagId)));
            // A printed width of 50 gives a button 60 wide, and the next one starts 60 + 8 = 68
            // further right. Button, background and frame share the width so that they stay
            // aligned.
            const int width = static_cast<int>(label.Printed().size.x) + 10;
            button.Get<Widget>().SetWidth(width);
            background.SetWidth(width);
            button.Find<Widget>("Frame").SetWidth(width);
            button.position.x = x;
            x += static_cast<float>(width) + 8;
            ShowTagLook(label, background, false);
            // The label and background go along to the handler so that OnTapTag can recolour this
            // button without searching for it.
            button.Get<Button>().onTap.Set([owner = Ref<TitleListSceneController>(this), tagId,
                                            label = Ref<Label>(label), background = Ref<Widget>(background)] {
                if (owner && label && background) owner->OnTapTag(tagId, *label, *background);
            });
        }
    }
    mTagListGrid->Get<Arranger>().Reposition();
    // Kept for later, since closing the panel sets the tag area to height 0 and opening it again
    // needs the full height.
    mTagPanelHeight = static_cast<int>(rows.size()) * kTagRowHeight;
    mTagPanel->Find<Widget>("FukidashiPanel/Sprite2").SetHeight(mTagPanelHeight);
}

// The chosen look swaps the two colours of the plain one: white words on pink instead of pink
// words on white.
void TitleListSceneController::ShowTagLook(Label& label, Widget& background, bool chosen) const {
    label.color = chosen ? Color::White() : Theme::GetColor("#E878C0");
    background.color = chosen ? Theme::GetColor("#E878C0") : Color::White();
}

void TitleListSceneController::OnTapTag(int tagId, Label& label, Widget& background) {
    const auto found = std::ranges::find(mSelectedTagList, tagId);
    // Worked out before the list is changed, because adding or erasing can make the iterator
    // useless.
    const bool chosen = found == mSelectedTagList.end();
    // A tap on a tag not yet chosen adds it, a tap on a chosen one takes it out, so an id stands
    // in the list at most once.
    chosen ? mSelectedTagList.push_back(tagId) : (void)mSelectedTagList.erase(found);
    ShowTagLook(label, background, chosen);
    SearchTitle();
}

// Clears the tags but leaves the stored search word, which goes on filtering. If the panel was not
// opened yet there are no rows, and the loop has nothing to repaint.
void TitleListSceneController::OnTagClearButton() {
    mSelectedTagList.clear();
    for (Node* row : mTagListGrid->Children()) {
        for (Node* button : row->Children())
            ShowTagLook(button->Find<Label>("Label"), button->Find<Widget>("Background"), false);
    }
    SearchTitle();
}

void TitleListSceneController::OnTapTitle(int titleId) {
    OpenTitleDetail(titleId);
}

// Opens the first prologue row that the title has; a title without one does nothing on a tap.
void TitleListSceneController::OnTapPrologue(int titleId) {
    for (const Row<MTitleLayoutDto>& row : MasterDao::mTitlePageDao.GetDtoListTitle(titleId)) {
        if (row->type != MTitleLayoutDto::TYPE::PROLOGUE) continue;
        const std::optional<int> story = Text::TryParseInt(row->File());
        // The file field should hold a story id as text. If it does not, the error is logged and
        // later rows are not tried.
        if (!story) return Debug::LogError("A prologue without a story: " + row->File());
        // As every other way into a story: a prologue told as a chat, a comic or a vertical story is played as one.
        StoryHelper::Open(*story, 0);
        return;
    }
}

// Only the answer moves the star: a call that failed leaves it as the reader last saw it.
Task TitleListSceneController::OnTapFavoriteButton(int titleId) {
    // One flag serves the whole list, so while one title's star is being sent, taps on other stars
    // are dropped as well.
    if (isDone) co_return Debug::Log("WAIT FOR REGISTRAITION");
    const BusyScope busy(isDone);
    // Sends the state from before the tap, as stored for this title, and not the one wanted.
    const Json send{{"favorite_flag", std::to_string(favoriteList[titleId])}, {"title_id", std::to_string(titleId)}};
    if (!co_await FavoriteUpdateDao::Using(KestleConfig::API_TITLE_FAVORITE, send)) co_return;
    // Taken from the shared DAO right after its call has succeeded; the map is updated first and
    // the icon drawn from it.
    favoriteList[titleId] = FavoriteUpdateDao::favoriteFlag;
    Item(titleId)
        .Find<Sprite>("TitleFavoriteButton/Icon")
        .SetSprite(favoriteList[titleId] == FAVORITE_ON ? "icon_star_on" : "icon_star_off");
}

// A chip leads to the search for its tag through UIController. Where no such controller exists,
// the tap does nothing.
void TitleListSceneController::OnTapTagButton(int tagId) {
    if (const Ref<UIController> ui = UIController::Singleton()) ui->Tab_SwithToSearchTitle(tagId);
}
