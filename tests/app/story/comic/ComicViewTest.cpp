// The comic's strip: a page for every line that has text, hung one below the other from the header down.
#include <gtest/gtest.h>

#include "app/core/SessionData.h"
#include "app/story/chat/ChatDialog.h"
#include "app/story/comic/ComicController.h"
#include "framework/TXAppConfig.h"
#include "platform/io/Resources.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Root.h"
#include "tests/app/core/CoreTest.h"

using namespace ScriptEngine;

namespace {

struct Comic : ComicController {
    using ComicController::_LINE_INDEX;
    using ComicController::_Status;
    using ComicController::_StreamSpeed;
    using ComicController::_StreamWait;
    using ComicController::_Y;
    using ComicController::isAllPage;
};
REGISTER_COMPONENT(Comic);

class ComicViewTest : public CoreTest {
protected:
    ComicViewTest() {
        SessionData::Set(SessionDataKey::TITLE_ID, 77);
        // A page template of 720 x 1000, so that the strip's width is the pictures' own.
        const Files::Path assets = dataDir.path / "assets";
        Files::Write(assets / "Prefabs/Scene/ComicPlay/ComicPage.xml", R"(
            <Picture size="720,1000" pivot="top" component="ComicPage"><Node name="PageBase"/></Picture>)");
        Resources::AddRoot(assets);
        const std::string folder = Tarnix::TXAppConfig::TARNIX_DOWNLOAD_API_DLC_SAVE_ROOT() + "77/";
        for (const auto& [page, width, height] : {std::tuple{"1", 720, 1280}, {"3", 640, 900}, {"4", 1080, 1920}}) {
            Files::Write(folder + page + "_page.png", Texture::Create(width, height, Color::White())->EncodePng());
        }
        Node& root = Node::Create("Strip");
        root.Add<Root>();
        stage = &Node::Create("ScriptEngineGraphicsRoot");
        comic = &Layout::Parse(R"(
            <Node component="Comic" list="@List" header="@Header" guide="@Guide" camera="@Camera"
                  pageRoot="@List/Strip/ScrollPanel/Pages" scrollBar="@List/Strip/ScrollBar">
              <Node name="List" component="ChatDialog" scrollView="@Strip/ScrollPanel" childRoot="@Strip/ScrollPanel/Pages"
                    title="@Title" background="@Picture" defaultBackground="@Plain">
                <ScrollArea name="Strip" size="720,1000"><Node name="Pages"/></ScrollArea>
                <Label name="Title"/><Picture name="Picture"/><Node name="Plain"/>
              </Node>
              <Node name="Header"/><Node name="Guide" hidden="true"/><Camera name="Camera" viewport="0,0.1,1,0.8"/>
            </Node>)",
                               "Comic")
                     .Instantiate(root)
                     .Get<Comic>();
        RunFrames();
    }

    static ChatBlockData Block(std::initializer_list<const char*> pages) {
        const Player player;
        ChatBlockData block;
        for (const char* page : pages) {
            Line& line = block.Lines.emplace_back(player);
            if (page) {
                line.articleText = std::make_shared<ArticleText>();
                line.articleText->Speaker = page;
            }
        }
        return block;
    }

    std::vector<Node*> Pages() const { return comic->GetNode().Find("List/Strip/ScrollPanel/Pages").Children(); }

    Node* stage;
    Comic* comic;
};

}  // namespace

// A line without text adds no page; a missing picture leaves the template's size and its placeholder; a wider picture
// is brought to the strip's width.
TEST_F(ComicViewTest, PagesHangWithoutGapsAtTheirPicturesSizes) {
    const ChatBlockData block = Block({"1", nullptr, "2", "3", "4"});
    comic->OnShowComicPage(&block);
    const std::vector<Node*> pages = Pages();
    ASSERT_EQ(pages.size(), 4u);
    const struct {
        float y;
        int width, height;
        bool placeholder;
    } expected[] = {
        {-85, 720, 1280, false}, {-1365, 720, 1000, true}, {-2365, 640, 900, false}, {-3265, 720, 1280, false}};
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pages[i]->position, Vec2(0, expected[i].y));
        EXPECT_EQ(pages[i]->scale, Vec2(1, 1));
        EXPECT_EQ(pages[i]->Get<Picture>().Width(), expected[i].width);
        EXPECT_EQ(pages[i]->Get<Picture>().Height(), expected[i].height);
        EXPECT_EQ(pages[i]->Find("PageBase").IsActiveSelf(), expected[i].placeholder);
    }
    EXPECT_EQ(comic->_Y, -3265 - 1280);
    EXPECT_EQ(comic->_LINE_INDEX, 5);
    EXPECT_TRUE(comic->isAllPage);
    EXPECT_FALSE(stage->IsActiveSelf());
    EXPECT_EQ(comic->GetNode().Find<Camera>("Camera").viewport, (Rect{0, 0, 1, 1}));
}

// Pages of a later block follow from the top again; those of the earlier one stay until the list is cleared.
TEST_F(ComicViewTest, EveryBlockBeginsUnderTheHeader) {
    const ChatBlockData first = Block({"3"}), second = Block({"1"});
    comic->OnShowComicPage(&first);
    comic->OnShowComicPage(&second);
    const std::vector<Node*> pages = Pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1]->position.y, -85);
}

// A null block lays out nothing, but sets the strip to begin under the header again, as it is.
TEST_F(ComicViewTest, ANullBlockOnlyBeginsTheStripAgain) {
    comic->_Y = -900;
    comic->_Status = BlockView::E_STATUS::loading_api;
    comic->GetNode().Find("Header").SetActive(false);
    comic->OnShowComicPage(nullptr);
    EXPECT_EQ(comic->_Y, -85);
    EXPECT_EQ(comic->_Status, BlockView::E_STATUS::playing);
    EXPECT_TRUE(comic->GetNode().Find("Header").IsActiveSelf());
    EXPECT_FALSE(comic->isAllPage);
    EXPECT_TRUE(Pages().empty());
    EXPECT_TRUE(stage->IsActiveSelf());
}

#include "app/story/chat/ScriptEngineChatController.h"
#include "app/story/play/PersonalConfig.h"
#include "engine/player/StoryHandler.h"
#include "engine/player/audio/AudioPlayer.h"
#include "platform/ui/ScrollView.h"

namespace {

struct ComicEndingBridge : ScriptEngineChatController {
    TaskOf<bool> OnEndScript(Record) override {
        ++ends;
        co_return true;
    }
    static inline int ends = 0;
};
REGISTER_COMPONENT(ComicEndingBridge);

// Pulling past the end of a block's pages asks whether to go on: "No" lets the question come at the next pull, "Yes"
// shows the stage again, stops the strip and ends the script, and the strip begins under the header once more.
TEST_F(ComicViewTest, APullPastTheEndAsksWhetherToGoOnAndYesEndsTheScript) {
    auto& engine = Node::Create("Engine").Add<ScriptEngine::StoryHandler>();
    engine.AudioPlayerBgm = engine.AudioPlayerSe = engine.AudioPlayerVoice =
        engine.GetNode().Add<ScriptEngine::AudioPlayer>();
    engine.UseConfig(std::make_shared<PersonalConfig>());
    comic->GetNode().SetActive(false);
    Comic& bridged = Layout::Parse(R"(
        <Node component="Comic" list="@List" header="@Header" guide="@Guide"
              pageRoot="@List/Strip/ScrollPanel/Pages" scrollBar="@List/Strip/ScrollBar">
          <Node name="List" component="ChatDialog" scrollView="@Strip/ScrollPanel" childRoot="@Strip/ScrollPanel/Pages"
                title="@Title" background="@Picture" defaultBackground="@Plain">
            <ScrollArea name="Strip" size="720,1000"><Node name="Pages"/></ScrollArea>
            <Label name="Title"/><Picture name="Picture"/><Node name="Plain"/>
          </Node>
          <Node name="Header"/><Node name="Guide" hidden="true"/>
          <Node name="Bridge" component="ComicEndingBridge" view="@.."/>
        </Node>)",
                                   "Bridged")
                         .Instantiate(Scene::Find("Strip"))
                         .Get<Comic>();
    RunFrames(2);
    const ChatBlockData block = Block({"1", "3"});
    bridged.OnShowComicPage(&block);
    RunFrames(2);
    auto& view = bridged.GetNode().Find<ScrollView>("List/Strip/ScrollPanel");
    view.SetAmount(1);
    RunFrames(2);
    EXPECT_EQ(ShownMessage(), "") << "at the end, not past it";
    const auto pull = [&] {
        view.BeginDrag();
        for (int i = 0; i < 5; ++i) {
            view.Drag({0, 60});
            RunFrames(1);
        }
        view.EndDrag();
        RunFrames(1);
    };
    pull();
    EXPECT_EQ(ShownMarkup(), "[0e1438]Continue?\n(Story will close after final episode.)");
    EXPECT_EQ(Scene::Find("MessagePopup(Clone)").FindBelow<Label>()->fontSize, 20);
    EXPECT_THAT(Buttons(), testing::ElementsAre("Yes", "No"));
    Press("No");
    RunSeconds(1);
    EXPECT_EQ(ShownMessage(), "");
    pull();
    ASSERT_THAT(Buttons(), testing::ElementsAre("Yes", "No"));
    Press("Yes");
    RunFrames(2);
    EXPECT_EQ(ComicEndingBridge::ends, 1);
    EXPECT_EQ(bridged._Status, BlockView::E_STATUS::loading_api);
    EXPECT_EQ(bridged._Y, -85);
    EXPECT_FALSE(bridged.isAllPage);
    EXPECT_TRUE(stage->IsActiveSelf());
    EXPECT_FALSE(view.IsEnabled());
}

// The pages carry no text, so the engine never waits for one; the view keeps the text options it is given.
TEST_F(ComicViewTest, TheEngineNeverWaitsForTextAndTheViewKeepsItsOptions) {
    Node::Create("Engine").Add<ScriptEngine::StoryHandler>();
    EXPECT_EQ(std::pair(comic->_StreamSpeed, comic->_StreamWait), std::pair(25.0f, 5.0f));
    comic->SetStoryDelegates();
    DelegateEngine2Site& calls = ScriptEngine::StoryHandler::Singleton()->Engine2Site;
    calls.OnSetTextOption(80, 7, Color::White());
    EXPECT_EQ(std::pair(comic->_StreamSpeed, comic->_StreamWait), std::pair(80.0f, 7.0f));
    EXPECT_TRUE(calls.IsFullTextShown());
    EXPECT_TRUE(calls.OnShowFullText());
}

// A drag hides the header and clears its flag; a new block shows the header but leaves the flag, so the next tap
// leaves the header shown and sets the flag, and the one after hides it.
TEST_F(ComicViewTest, TheHeaderFollowsItsFlagOnATapAndEveryBlockShowsIt) {
    Node& header = comic->GetNode().Find("Header");
    comic->onDragScroll();
    EXPECT_FALSE(header.IsActiveSelf());
    comic->OnShowComicPage(nullptr);
    EXPECT_TRUE(header.IsActiveSelf());
    comic->onTap();
    EXPECT_TRUE(header.IsActiveSelf());
    comic->onTap();
    EXPECT_FALSE(header.IsActiveSelf());
}

}  // namespace
