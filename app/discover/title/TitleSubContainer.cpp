/*
 * Lists the special stories of a title and narrows them by name and tag. Two stages decide what is
 * seen: the refine tab and the availability filter choose which rows ShowGstory creates, while
 * SearchTagStory moves finished rows in and out of the grid without building anything. The tag
 * buttons come from the tags met while the first rows are built, so FirstList awaits ShowGstory
 * before CreateTag. Both maps, of rows and of tags, are keyed by the story's index in
 * mMGstoryDtoList.
 */
#include "app/discover/title/TitleSubContainer.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/widgets/TitleTint.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/master/TagTables.h"
#include "app/data/tutorial/TutorialUpdateDao.h"
#include "app/discover/DiscoverPaths.h"
#include "app/discover/search/SearchMessage.h"
#include "app/discover/title/TitleMessage.h"
#include "framework/Debug.h"
#include "platform/core/Scene.h"
#include "platform/data/Text.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(TitleSubContainer);

using namespace SessionDataKey;

namespace {

// Written between words in Japanese text. It becomes a plain space in both the search text and the
// story names, so either kind of space finds the other.
constexpr char kIdeographicSpace[] = "\u3000";
// Used both between neighbouring tags and between lines of tags.
constexpr float kTagGap = 25;
// The pill around a tag's label.
constexpr Vec2 kTagPadding{12, 10};
// How far below its place a row goes when the search leaves it out.
constexpr float kOutOfListY = 854;

}  // namespace

void TitleSubContainer::Describe(Binder<TitleSubContainer>& bind) {
    bind.Base<TitleStoryTab>();
    bind.Handler("OnTextSearch", &TitleSubContainer::OnTextSearch);
    bind.Handler("OnStoryFilterButton", &TitleSubContainer::OnStoryFilterButton);
}

void TitleSubContainer::OnEnable() {
    // The page is built the first time it is enabled. Later times leave the rows, the search text
    // and the chosen tags as they were.
    if (std::exchange(isBuilt_, true)) return;
    Build();
}

void TitleSubContainer::Build() {
    titleId_ = SessionData::Get(TITLE_SCENE_TITLE_ID);
    isSortAscending = ReadSortAscending(titleId_, "SUB");
    if (titleId_ == 0) {
        Debug::LogError("SessionDataKey.TITLE_SCENE_TITLE_IDにID設定して遷移して下さい");
        Debug::LogError("今はとりあえずID1として動かします");
        titleId_ = 1;
    }
    Find("StoryBase").SetActive(false);
    mMTitleDto = MasterDao::mTitleDao.GetDto(titleId_);
    mMGstoryDtoList = MGstoryDao::Singleton().GetDtoListTitleGenre(titleId_, MGstoryDao::GENRE_SUB);
    // Nothing is listed without a title row, since CreateStory and PaintTag dereference mMTitleDto
    // unchecked.
    if (!mMTitleDto || mMGstoryDtoList.empty()) return Debug::LogError("GSTORY IS EMPTY");

    Find<Label>("SearchContainer/Label").SetText(Message::StorySearch);
    Find<TextInput>("SearchContainer/Input").SetHint(Message::SearchByName);
    Find<Label>("StoryHeader/StoryFilterLabel").SetText(Message::HideUnavailableLabel);
    ShowFilterSwitch();
    // Blank until ShowGstory knows whether there is anything to list.
    Find<Label>("Empty").SetText("");
    PaintHeader();
    TitleTint::Paint(GetNode(), *mMTitleDto);
    listing_ = StartTask(FirstList());
}

// Runs once, while later listings go through Rebuild and ShowGstory alone: CreateTag destroys its
// own template and could not run again.
Task TitleSubContainer::FirstList() {
    co_await ShowGstory();
    CreateTag();
    ShowSpinOffTutorial();
}

void TitleSubContainer::Rebuild() {
    // An earlier listing may still be waiting in ClearRows. Left running, it would go on to add
    // its own rows beside the new ones.
    listing_.Stop();
    listing_ = StartTask(ShowGstory());
}

Task TitleSubContainer::ShowGstory() {
    const LoadingScope loading;
    // The rows that the search took out of the list go with the others.
    for (const auto& [index, row] : mGstoryObjectList) {
        // ClearRows only sees children of the grid, so a row left outside would stay behind for
        // good.
        if (row && row->Parent() != &StoryGrid()) row->SetParent(&StoryGrid(), Node::Keep::World);
    }
    co_await ClearRows();
    mGstoryTagList.clear();
    mGstoryObjectList.clear();
    bool any = false;
    // Skipped stories leave gaps in the indexes: with the second of three left out, the rows are
    // "000" and "002". The grid closes the gap, and the handlers still find the right story.
    for (int index = 0; index < std::ssize(mMGstoryDtoList); ++index) {
        const MGstoryDto& story = *mMGstoryDtoList[index];
        if (IsCheckStoryFilter && (story.exchangeFlag == 0 || story.exchangeItemPeriodFlag == 0)) continue;
        if (!IsRefinedIn(story)) continue;
        mGstoryObjectList[index] = Ref<Node>(CreateStory(index, story, 0, false));
        any = true;
        // Makes an entry even for a story without tags. SearchTagStory walks this map, and a story
        // missing from it would never be searched.
        std::vector<int>& tags = mGstoryTagList[index];
        for (const auto& relation : MasterDao::rGstoryTagDao.GetDtoListGstory(story.gstoryId)) {
            const Row<MTagDto> tag = MasterDao::mTagDao.GetDto(relation->tagId);
            // Unknown tags are dropped here, which is why CreateTag can use the tag's row without
            // a check. A tag related twice to one story counts once.
            if (!tag || std::ranges::count(tags, tag->tagId)) continue;
            tags.push_back(tag->tagId);
            // The insertion succeeds only the first time a tag is met, so the order list holds
            // each id once.
            if (mGstorysTagIdList.emplace(tag->tagId, tag->sort).second) mGstorysTagIdOrder.push_back(tag->tagId);
        }
    }
    Find<Label>("Empty").SetText(any ? "" : Message::NotExistStory);
    ShowRows(false);
    // CreateStory switches its rows on, so a search text or tags already chosen must be applied
    // again to the new ones.
    SearchTagStory(false);
}

// Fills lines from left to right, with y going down below 0. With a width of 300 and three labels
// of 100 by 30, the first two go to x 0 and 125; the third would end at 350, so it goes to x 0, y
// -55. The growth is then 55, and it leaves out the first line, which the table's height already
// has.
TitleSubContainer::TagLayout TitleSubContainer::PlaceTags(float width, const std::vector<Vec2>& labels) {
    TagLayout layout;
    float x = 0, y = 0;
    for (const Vec2& label : labels) {
        if (width < x + label.x) {
            layout.grows += label.y + kTagGap;
            y -= label.y + kTagGap;
            x = 0;
        }
        layout.places.push_back({x, y});
        x += label.x + kTagGap;
    }
    return layout;
}

// Turns a label's top left corner, measured from the table's left edge, into its centre, measured
// from the table's middle. In a table 300 wide, a label of 100 by 30 at 125, 0 comes to 25, -15.
Vec2 TitleSubContainer::InTagTable(Vec2 designed, Vec2 label, float tableWidth) {
    return {designed.x - tableWidth / 2 + label.x / 2, designed.y - label.y / 2};
}

void TitleSubContainer::CreateTag() {
    Node& table = Find("TagContainer/TagTable");
    Node& base = table.Find("TagBase");
    Widget& tableWidget = table.Get<Widget>();
    const float width = tableWidget.Size().x;
    std::vector<int> order = mGstorysTagIdOrder;
    // Tags of equal sort keep the order in which the stories brought them.
    std::ranges::stable_sort(order, {}, [&](int tagId) { return mGstorysTagIdList.at(tagId); });
    std::vector<Node*> tags;
    std::vector<Vec2> labels;
    for (int tagId : order) {
        Node& tag = base.Clone(table);
        // PaintTag finds the tag by this name, so it must be set before that call.
        tag.name = std::to_string(tagId);
        tag.SetActive(true);
        tag.Find<Button>("Background").onTap.Set(Bind(&TitleSubContainer::OnTapTag, tagId));
        auto& label = tag.Find<Label>("Label");
        label.SetText(MasterDao::mTagDao.GetDto(tagId)->Name());
        PaintTag(tagId);
        tags.push_back(&tag);
        // Measured after the text is set, since the layout depends on the real size of each label.
        labels.push_back(label.Size());
    }
    const TagLayout layout = PlaceTags(width, labels);
    tableWidget.SetHeight(tableWidget.Size().y + layout.grows);
    for (std::size_t index = 0; index < tags.size(); ++index) {
        // The pill lies around the label.
        tags[index]->Get<Widget>().SetSize(labels[index].x + kTagPadding.x, labels[index].y + kTagPadding.y);
        tags[index]->position = InTagTable(layout.places[index], labels[index], width);
    }
    // Only now, as every tag above is a clone of it.
    base.Destroy();
    if (auto* stack = GetNode().TryGet<Table>()) stack->RepositionLater();
}

void TitleSubContainer::PaintTag(int tagId) {
    Node& tag = Find("TagContainer/TagTable").Find(std::to_string(tagId));
    // A chosen tag swaps the two roles, so label and background trade colours.
    const bool isOn = std::ranges::count(mOnTagIdList, tagId) > 0;
    tag.Find<TitleTint>("Label").tint = isOn ? TitleTint::Role::Bg3 : TitleTint::Role::Text1;
    tag.Find<TitleTint>("Background").tint = isOn ? TitleTint::Role::Text1 : TitleTint::Role::Bg3;
    TitleTint::Paint(tag, *mMTitleDto);
}

void TitleSubContainer::OnTapTag(int tagId) {
    // Erasing nothing means the tag was not chosen, so it is added; otherwise the tap has just
    // removed it.
    if (std::erase(mOnTagIdList, tagId) == 0) mOnTagIdList.push_back(tagId);
    PaintTag(tagId);
    SearchTagStory(true);
}

// Expects the text with its spaces already made plain, as SearchTagStory does. An empty text
// matches every story; otherwise the name or one of the tags must contain it.
bool TitleSubContainer::MatchesText(const std::string& text, const MGstoryDto& story, const std::vector<int>& tagIds) {
    if (text.empty() || Text::Contains(Text::Replace(story.name.value_or(""), kIdeographicSpace, " "), text))
        return true;
    return std::ranges::any_of(tagIds, [&](int tagId) {
        const Row<MTagDto> tag = MasterDao::mTagDao.GetDto(tagId);
        return tag && Text::Contains(tag->Name(), text);
    });
}

void TitleSubContainer::SearchTagStory(bool animateSmoothly) {
    std::string text = Find<TextInput>("SearchContainer/Input").Value();
    if (!text.empty()) text = Text::Replace(text, kIdeographicSpace, " ");
    bool any = false;
    for (const auto& [index, tags] : mGstoryTagList) {
        const auto found = mGstoryObjectList.find(index);
        if (found == mGstoryObjectList.end() || !found->second) continue;
        Node& row = *found->second;
        const bool carries =
            std::ranges::all_of(mOnTagIdList, [&](int tagId) { return std::ranges::count(tags, tagId); });
        const bool shown = carries && MatchesText(text, *mMGstoryDtoList[index], tags);
        if (shown && row.Parent() != &StoryGrid()) row.SetParent(&StoryGrid(), Node::Keep::World);
        // The test of the parent keeps a row that is already out from being lowered again with
        // each search.
        if (!shown && row.Parent() == &StoryGrid()) {
            // Out of the list and below it, so that shown again it slides up into its place.
            row.position.y -= kOutOfListY;
            row.SetParent(&GetNode(), Node::Keep::World);
        }
        row.SetActive(shown);
        any = any || shown;
    }
    Find<Label>("Empty").SetText(any ? "" : Message::NotExistStory);
    // The rows are already visible, so they are only moved and not faded in.
    ShowRows(animateSmoothly, false);
}

void TitleSubContainer::ShowFilterSwitch() {
    Find<Sprite>("StoryHeader/StoryFilterButton").SetSprite(IsCheckStoryFilter ? "btn_check_on" : "btn_check_off");
}

void TitleSubContainer::OnStoryFilterButton() {
    IsCheckStoryFilter = !IsCheckStoryFilter;
    ShowFilterSwitch();
    // The filter is applied when rows are created, so a search over the existing ones would not be
    // enough.
    Rebuild();
}

void TitleSubContainer::ShowSpinOffTutorial() {
    if (!UserDao::GetDtoTutoriaDisplay(TutorialType::TitleSceneSpinOff, 0)) return;
    Find("TagContainer/TutorialMask").SetActive(true);
    Node& camera = Scene::Find("MainCamera");
    Node& panel = Layout::Instantiate(KestleConfig::PANEL_TUTORIAL_SPINOFF, &camera);
    // The panel hangs under the camera and not under this node, so OnTutorialSpinOffClose looks it
    // up by this name.
    panel.name = TUTORIAL_PREFAB_NAME;
    panel.Find<TapArea>("BackGround").onTap.Set(Bind(&TitleSubContainer::OnTutorialSpinOffClose));
    panel.Find<Label>("CaptionSprite/Label").SetText(Message::TutorialMessage7);
    // Started as the panel opens, without waiting for it to be closed.
    StartTask(TutorialUpdateDao::Using(TutorialType::TitleSceneSpinOff, true, 0));
}

void TitleSubContainer::OnTutorialSpinOffClose() {
    Find("TagContainer/TutorialMask").SetActive(false);
    if (Node* panel = Scene::Find("MainCamera").TryFind(TUTORIAL_PREFAB_NAME)) panel->Destroy();
}
