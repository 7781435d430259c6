/*
 * Builds search result items from catalogue records and checks the texts, picture and rating bar
 * they end up with. The fixture picks a title that has both a story and a character and prepares
 * an inactive template; Make turns a hit into an item and returns its widgets. A hit joins two
 * sources, the server's answer in its own fields and the catalogue record in Dto, and the tests
 * give the two different values to show which one is displayed.
 */
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/discover/search/SearchResultItems.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ProgressBar.h"
#include "tests/app/discover/SearchTest.h"

namespace {

// The catalogue must be loaded by the time this constructor runs, since it searches the titles
// there. If no title fits, the three records stay empty and a test that needs them has to assert
// that first.
class SearchResultItemsTest : public SearchTest {
protected:
    SearchResultItemsTest() {
        base = &Layout::Instantiate("Prefabs/Scene/SearchTop/ResultItem", &Node::Create("Template"));
        base->SetActive(false);
        for (const auto& title : MasterDao::mTitleDao.GetDtoList()) {
            const auto stories = MasterDao::mGstoryDao.GetDtoListTitle(title->titleId);
            const auto* charas = MasterDao::mCharaDao.GetDtoListTitle(title->titleId);
            // The two lookups report nothing found in different ways, the stories by an empty list
            // and the characters by a null pointer, so both are checked before the first entries
            // are taken.
            if (stories.empty() || !charas) continue;
            // The loop variable hides the member of the same name, so `this->` is needed to store
            // the title.
            this->title = title;
            story = stories[0];
            chara = (*charas)[0];
            break;
        }
    }

    /// The widgets of an item made from `record`.
    template <class Item, class Record>
    const SearchResultItemContainer& Make(const Record& record) {
        // The running number gives each item of a test its own index in the shared grid.
        Node& item = AddResultItem<Item>(*base, grid, made++, record).GetNode();
        return *item.FindBelow<SearchResultItemContainer>(Node::Search::All);
    }

    // Reads the address that the icon was told to load, so no picture has to arrive. An icon
    // without the loader gives an empty string, which the tests take as no picture.
    static std::string PictureOf(const SearchResultItemContainer& item) {
        const auto* lazy = item._iconTexture->GetNode().TryGet<LazyLoadTexture>();
        return lazy ? lazy->Url() : "";
    }

    Node* base = nullptr;
    Node& grid = Node::Create("Grid");
    int made = 0;
    Row<MTitleDto> title;
    Row<MGstoryDto> story;
    Row<MCharaDto> chara;
};

// A title shows its own caption from the catalogue, whatever the answer's; a story the answer's caption and its title
// between dashes; a character no caption, and the picture and title of the story the answer names. The bar is the
// rating's share of five, kept within the bar.
TEST_F(SearchResultItemsTest, EachKindTakesItsNameCaptionSubtitleAndPictureFromItsOwnPlace) {
    // Also guards the records below: the fixture sets title, story and chara together, so a title
    // means that the other two were set as well.
    ASSERT_TRUE(title) << "the sample needs a title with a story and a character";
    const std::string titleLine = "- " + title->name.value_or("") + " -";

    SearchResultDto::Title titleHit;
    titleHit.m_title_id = title->titleId;
    titleHit.Dto = title;
    // Differs from the catalogue's caption on purpose, so the check below fails if the item takes
    // the answer's text. The rating of 3.5 out of 5 gives the bar 0.7.
    titleHit.caption = "the answer's text";
    titleHit.rating_avg = 3.5f;
    titleHit.total_rating_count = 12;
    const auto& shownTitle = Make<SearchTopResultTitle>(titleHit);
    EXPECT_TRUE(shownTitle._text_Title.Root->IsActiveSelf());
    EXPECT_FALSE(shownTitle._text_StoryOrChara.Root->IsActiveSelf());
    EXPECT_EQ(shownTitle._text_Title.Title->Text(), title->name.value_or(""));
    EXPECT_EQ(shownTitle._text_Title.Caption->Text(), title->caption.value_or(""));
    EXPECT_EQ(PictureOf(shownTitle), title->IntroImgUrl());
    EXPECT_FLOAT_EQ(shownTitle._RatingSlider->Value(), 0.7f);
    EXPECT_EQ(shownTitle._Label_RatingNum->Text(), "(12)");

    SearchResultDto::Gstory storyHit;
    storyHit.m_gstory_id = story->gstoryId;
    storyHit.Dto = story;
    storyHit.caption = "the kiss in the rain";
    // Beyond the scale on purpose: 7 out of 5 would be 1.4, and the bar must stop at 1. The number
    // of ratings is left unset and shows as "(0)".
    storyHit.rating_avg = 7;
    const auto& shownStory = Make<SearchResultGstory>(storyHit);
    EXPECT_TRUE(shownStory._text_StoryOrChara.Root->IsActiveSelf());
    EXPECT_FALSE(shownStory._text_Title.Root->IsActiveSelf());
    EXPECT_EQ(shownStory._text_StoryOrChara.Title->Text(), story->name.value_or(""));
    EXPECT_EQ(shownStory._text_StoryOrChara.Caption->Text(), "the kiss in the rain");
    EXPECT_EQ(shownStory._text_StoryOrChara.SubTitle->Text(), titleLine);
    EXPECT_EQ(PictureOf(shownStory), story->ImgUrl());
    EXPECT_FLOAT_EQ(shownStory._RatingSlider->Value(), 1);
    EXPECT_EQ(shownStory._Label_RatingNum->Text(), "(0)");

    // The second id is in no catalogue entry. The character keeps its name, which comes from its
    // own record, but loses subtitle and picture, which are looked up through the story's id.
    for (const int gstoryId : {story->gstoryId, 999999}) {
        SCOPED_TRACE(gstoryId);
        const bool isKnown = gstoryId == story->gstoryId;
        SearchResultDto::Chara charaHit;
        charaHit.m_chara_id = chara->charaId;
        charaHit.m_gstory_id = gstoryId;
        charaHit.Dto = chara;
        charaHit.caption = "the answer's text";
        const auto& shownChara = Make<SearchTopResultChara>(charaHit);
        EXPECT_EQ(shownChara._text_StoryOrChara.Title->Text(), chara->name.value_or(""));
        EXPECT_EQ(shownChara._text_StoryOrChara.Caption->Text(), "");
        EXPECT_EQ(shownChara._text_StoryOrChara.SubTitle->Text(), isKnown ? titleLine : "");
        EXPECT_EQ(PictureOf(shownChara), isKnown ? story->ImgUrl() : "");
        EXPECT_FLOAT_EQ(shownChara._RatingSlider->Value(), 0);
    }
}

// A story that the catalogue withholds keeps the template's texts and has no picture, but its rating shows.
TEST_F(SearchResultItemsTest, AStoryMissingFromTheCatalogueStillShowsItsRating) {
    // Read from the template itself, so the check does not depend on the wording in the prefab.
    const std::string templateName =
        base->FindBelow<SearchResultItemContainer>(Node::Search::All)->_text_StoryOrChara.Title->Text();
    SearchResultDto::Gstory hit;
    // Dto is left empty along with the unknown id, so the texts cannot be filled, while the rating
    // comes from the answer alone: 2.5 out of 5 gives 0.5.
    hit.m_gstory_id = 999999;
    hit.rating_avg = 2.5f;
    hit.total_rating_count = 3;
    const auto& shown = Make<SearchResultGstory>(hit);
    EXPECT_EQ(shown._text_StoryOrChara.Title->Text(), templateName);
    EXPECT_EQ(PictureOf(shown), "");
    EXPECT_FLOAT_EQ(shown._RatingSlider->Value(), 0.5f);
    EXPECT_EQ(shown._Label_RatingNum->Text(), "(3)");
}

}  // namespace
