// What the end of a chat's script leaves for what follows.
#include <gtest/gtest.h>

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/data/UserDao.h"
#include "app/story/StoryKeys.h"
#include "app/story/chat/ChatController.h"
#include "app/story/chat/ChatDialog.h"
#include "app/story/chat/ChatItems.h"
#include "app/story/chat/ScriptEngineChatController.h"
#include "app/story/list/ReaderMenu.h"
#include "app/story/list/UrgeButton.h"
#include "engine/player/StoryHandler.h"
#include "engine/player/audio/AudioEffectPlayer.h"
#include "engine/player/audio/AudioPlayer.h"
#include "engine/player/stage/HierarchyBuilder.h"
#include "framework/TXAppConfig.h"
#include "framework/store/TXPermanentData.h"
#include "platform/io/Files.h"
#include "platform/io/Settings.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "tests/engine/Script.h"
#include "tests/support/SceneTest.h"

using namespace SessionDataKey;

namespace {

// Makes two members of the controller public, so that a test can end a story by hand and give the
// bridge an engine of its own.
struct Bridge : ScriptEngineChatController {
    using ScriptEngineChatController::_Handler;
    using ScriptEngineChatController::OnStoryEnded;
};
// The layout in the fixture names Bridge as a component, so the name has to be known before that
// layout is instantiated.
REGISTER_COMPONENT(Bridge);

// Builds a small chat out of real components. ChatController and ChatSelectController are given
// the same ChatDialog, so lines and rows of options are stacked in one list and share its running
// position.
class ChatBridgeTest : public SceneTest {
protected:
    ChatBridgeTest() {
        Node& root = Node::Create("Root");
        root.Add<Root>();
        bridge = &Layout::Parse(R"(
            <Node component="Bridge,ChatController,ChatSelectController" view="@." menu="@Menu"
                  ChatController.list="@List" ChatSelectController.list="@List" tapHint="@Hint"
                  nextPrompt="Prefabs/Scene/ChatPlay/ChatUrgeNext">
              <Node name="List" component="ChatDialog" scrollView="@Talk/ScrollPanel" childRoot="@Talk/ScrollPanel/Items"
                    title="@Title" background="@Picture" defaultBackground="@Plain">
                <ScrollArea name="Talk" size="480,600"><Node name="Items"/></ScrollArea>
                <Label name="Title"/><Picture name="Picture"/><Node name="Plain"/>
              </Node>
              <ReaderMenu name="Menu" class="ChatMenuDialog"/>
              <Node name="Hint"/>
            </Node>)",
                                "Chat")
                      .Instantiate(root)
                      .Get<Bridge>();
        // One frame passes before a test touches the tree, so that the new components have had
        // their first update.
        RunFrames();
    }

    // Not owned: the component belongs to the node under Root and lives as long as that does.
    Bridge* bridge;
};

}  // namespace

TEST_F(ChatBridgeTest, TheNextScriptNamedByTheReplyIsTheOneInPlayEvenWhenThereIsNone) {
    SessionData::Set(SCENARIO_ID, 50111);
    // The cases run on one session, in this order. The first names the next script as text and it
    // is stored as a number; the second names none and has to leave 50112 standing; the third
    // names 0, which counts as an answer and replaces it.
    const std::pair<const char*, int> cases[] = {
        {R"({"next_scenario_id": "50112"})", 50112}, {R"({})", 50112}, {R"({"next_scenario_id": 0})", 0}};
    for (const auto& [text, scenarioId] : cases) {
        const Json reply = Json::Parse(text);
        PersonalConfig config;
        config.Parse(reply);
        bridge->OnStoryEnded(reply, config);
        EXPECT_EQ(SessionData::Get(SCENARIO_ID), scenarioId) << text;
    }
}

// The chat is left at once, and whatever is placed after that begins at the top again, with no gap after narration.
// So does the next script once the end of a script has been answered; emptying the list alone moves nothing.
// Every line is shown whole, so the engine never waits for one; the view keeps the text options it is given.
TEST_F(ChatBridgeTest, TheEngineNeverWaitsForTextAndTheViewKeepsItsOptions) {
    // The handler has to exist first, because the chat hangs its functions on the singleton's
    // Engine2Site. The test then calls them there itself, in the engine's place.
    Node::Create("Engine").Add<ScriptEngine::StoryHandler>();
    auto& chat = bridge->Get<ChatController>();
    EXPECT_EQ(std::pair(chat._StreamSpeed, chat._StreamWait), std::pair(25.0f, 5.0f));
    chat.SetStoryDelegates();
    ScriptEngine::DelegateEngine2Site& calls = ScriptEngine::StoryHandler::Singleton()->Engine2Site;
    calls.OnSetTextOption(80, 7, Color::White());
    EXPECT_EQ(std::pair(chat._StreamSpeed, chat._StreamWait), std::pair(80.0f, 7.0f));
    // Both have to answer true, whatever speed and wait were just set: the two options are kept
    // but hold nothing up.
    EXPECT_TRUE(calls.IsFullTextShown());
    EXPECT_TRUE(calls.OnShowFullText());
}

TEST_F(ChatBridgeTest, TheReturnButtonPutsTheNextItemBackAtTheTop) {
    ChatDialog& dialog = bridge->GetNode().Find<ChatDialog>("List");
    // Needed only because a Line is made from a player; it plays nothing here.
    const ScriptEngine::Player player;
    const auto add = [&](std::string message) -> Node& {
        ScriptEngine::Line line(player);
        line.articleText = std::make_shared<ScriptEngine::ArticleText>();
        line.articleText->Speaker = "Jules";
        line.articleText->Message = std::move(message);
        return dialog.AddLine(line);
    };
    const Node& rain = add("The umbrella is green, enormous and not yours.");
    // Where speech after this narration belongs: under the bottom edge of its text, with the gap
    // of 70. Clear removes the nodes but keeps both the running position and the gap still owed,
    // so the next line lands exactly there.
    const float below = rain.position.y - rain.Find<Label>("Text").Height() - 70;
    dialog.Clear();
    EXPECT_FLOAT_EQ(add("\"Is he hurt?\"").position.y, below);

    // Another narration goes in first, so that a gap is owed again. If the end of the story reset
    // the position but not the gap, the next line would stand 70 below COMMENT_INIT_Y.
    add("It rained.");
    const Json reply = Json::Parse("{}");
    PersonalConfig config;
    bridge->OnStoryEnded(reply, config);
    EXPECT_FLOAT_EQ(add("\"Is he hurt?\"").position.y, ChatDialog::COMMENT_INIT_Y);

    add("The umbrella is green, enormous and not yours.");
    // The button is pressed on a bridge that is READY and has an engine with players for music and
    // sound. The narration just above leaves a position and a gap behind, so the check covers both
    // once more.
    bridge->State = PlayBridge::ControllState::READY;
    auto& engine = Node::Create("Engine").Add<ScriptEngine::StoryHandler>();
    engine.AudioPlayerBgm = engine.AudioPlayerSe = engine.GetNode().Add<ScriptEngine::AudioPlayer>();
    bridge->_Handler = engine;
    bridge->onClickReturnButton();
    EXPECT_FLOAT_EQ(add("\"Is he hurt?\"").position.y, ChatDialog::COMMENT_INIT_Y);
}

// The heroine speaks on the right: her icon, her bubble and her name above it move across, the bubble 64 further in
// where she has no picture; the others keep the left.
TEST_F(ChatBridgeTest, TheHeroinesNameStandsOverHerBubbleOnTheRight) {
    ChatDialog& dialog = bridge->GetNode().Find<ChatDialog>("List");
    // A line counts as the heroine's when its speaker is this name. The title's number picks the
    // folder in which her picture is looked for.
    UserDao::firstName = "Robin";
    SessionData::Set(TITLE_ID, 7);
    const ScriptEngine::Player player;
    const auto say = [&](std::string speaker) -> Node& {
        ScriptEngine::Line line(player);
        line.articleText = std::make_shared<ScriptEngine::ArticleText>();
        line.articleText->Speaker = std::move(speaker);
        line.articleText->Message = "\"Is he hurt?\"";
        return dialog.AddLine(line);
    };
    // With a picture her name and bubble stand at 116, and without one at 116 + 64 = 180. The name
    // is 40 above the bubble's zero line on either side, while on the left the bubble itself sits
    // 25 higher than hers.
    const struct {
        const char* speaker;
        bool hasPicture;
        Vec2 name, bubble;
        bool isHeroine;
    } cases[] = {
        {"Robin", true, {116, 40}, {116, 0}, true},
        {"Robin", false, {180, 40}, {180, 0}, true},
        {"Jules", false, {-116, 40}, {-116, 25}, false},
    };
    const std::string heroine = Tarnix::TXAppConfig::TARNIX_DOWNLOAD_API_DLC_SAVE_ROOT() + "7/icon_heroine.png";
    for (const auto& c : cases) {
        // The picture is written or deleted before the line is added, because the bubble takes its
        // place as it is made. The file's presence is the only thing that differs between the
        // first two cases.
        if (c.hasPicture) {
            Files::Write(heroine, Texture::White()->EncodePng());
        } else {
            Files::Delete(heroine);
        }
        const Node& bubble = say(c.speaker);
        EXPECT_EQ(bubble.Find("Name").position, c.name) << c.speaker << c.hasPicture;
        if (c.isHeroine) EXPECT_EQ(bubble.Find<Label>("Name").pivot, Pivot::Right) << c.hasPicture;
        EXPECT_EQ(bubble.Find("Bubble").position, c.bubble) << c.speaker << c.hasPicture;
    }

    // The icon is mirrored with its turn: one turned a little one way on the left is turned as much the other way on
    // the right.
    for (const bool isHeroine : {true, false}) {
        Node& item = Layout::Instantiate("Prefabs/Scene/ChatPlay/ChatSerifu", bridge->GetNode());
        Node& icon = item.Find("Icon");
        icon.SetRotation(12);
        item.Get<ChatFukidashi>().Set(isHeroine ? "Robin" : "Jules", "\"Is he hurt?\"", isHeroine);
        // The turn of 12 was set before Set is called. On the left it stays 12; mirrored it is
        // -12, which the node reports as 360 - 12 = 348. The icon's x changes its sign in the same
        // way, from -176 to 176.
        EXPECT_FLOAT_EQ(icon.Rotation(), isHeroine ? 360 - 12 : 12) << isHeroine;
        // The message is outlined in navy.
        const Label& message = item.Find<Label>("Bubble/Inset/Text");
        EXPECT_EQ(message.effect, TextEffect::Outline);
        EXPECT_EQ(message.effectColor, KestleConfig::COLOR_NAVY);
        EXPECT_FLOAT_EQ(icon.position.x, isHeroine ? 176 : -176) << isHeroine;
        item.Destroy();
    }
}

// The music of a chapter's first line is asked for once its bubble is in and the list has scrolled to it, a frame
// after the scroll.
TEST_F(ChatBridgeTest, TheFirstLinesMusicFollowsItsBubbleAndTheScroll) {
    Settings::Set("DEFAULT_AES_KEY", "5ae6ee9814328c380034effef1a18bcc");
    Settings::Set("PERMANENT_DATA_DEFAULT_IV", "AmberwickSample1");
    Node::Create(ScriptEngine::HierarchyBuilder::GRAPHICS_ROOT);
    SessionData::Set(CHAT_STORY_RESTART_FLAG, false);
    auto& engine = Node::Create("Engine").Add<ScriptEngine::StoryHandler>();
    auto& music = engine.GetNode().AddChild("Music").Add<ScriptEngine::AudioPlayer>();
    auto config = std::make_shared<ScriptEngine::Config>();
    // With music switched off in the configuration, the request this test waits for might never be
    // made.
    config->EnableBgm = ScriptEngine::Config::Tribool::TRUE;
    music.SetConfig(config);
    engine.AudioPlayerBgm = music;
    // Sound and voice share a second player on a node of their own, so whatever appears under
    // Music was asked for as music.
    engine.AudioPlayerSe = engine.AudioPlayerVoice =
        engine.GetNode().AddChild("Quiet").Add<ScriptEngine::AudioPlayer>();
    RunFrames();

    const ScriptEngine::Player player;
    ScriptEngine::ChatBlockData block;
    block.Lines.emplace_back(player);
    block.Lines.back().articleText = std::make_shared<ScriptEngine::ArticleText>();
    block.Lines.back().articleText->Speaker = "Ren";
    block.Lines.back().articleText->Message = "\"Hi\"";
    block.Lines.back().articleBgm = std::make_shared<ScriptEngine::ArticleSound>();
    block.Lines.back().articleBgm->Name = "rainy_day.mp3";
    // A request shows as a child of the player's node, named after the file without its ending:
    // "rainy_day.mp3" becomes "rainy_day".
    const auto asked = [&] { return music.GetNode().TryFind("rainy_day") != nullptr; };
    bridge->Get<ChatController>().OnShowChatBlock(block);
    // The bubble is in the list as soon as the block is handed over. The first frame is then the
    // scroll's and the second the music's, so the frames are run one at a time with a look after
    // each.
    ASSERT_TRUE(bridge->GetNode().Find<ChatDialog>("List").GetEndOfChild());
    EXPECT_FALSE(asked()) << "as the bubble is placed";
    RunFrames(1);
    EXPECT_FALSE(asked()) << "as the list scrolls";
    RunFrames(1);
    EXPECT_TRUE(asked());
}

// A tap keeps the reading position whatever the chapter's state, and reveals what is left; only a chapter that is
// playing is closed by it, so a tap on the prompt for the next chapter closes nothing.
TEST_F(ChatBridgeTest, ATapKeepsThePlaceAndClosesOnlyAPlayingChapter) {
    using PrefsDataKey::CHAT_STORY_SCENARIO_ID;
    Settings::Set("DEFAULT_AES_KEY", "5ae6ee9814328c380034effef1a18bcc");
    Settings::Set("PERMANENT_DATA_DEFAULT_IV", "AmberwickSample1");
    Node::Create(ScriptEngine::HierarchyBuilder::GRAPHICS_ROOT);
    SessionData::Set(SCENARIO_ID, 50111);
    SessionData::Set(CHAT_STORY_RESTART_FLAG, false);
    // Removed first, so that the value found at the end can have come only from this chat.
    Tarnix::TXPermanentData::Delete(CHAT_STORY_SCENARIO_ID);
    auto& chat = bridge->Get<ChatController>();
    const ScriptEngine::Player player;
    ScriptEngine::ChatBlockData block;
    block.Lines.emplace_back(player);
    block.Lines.back().articleText = std::make_shared<ScriptEngine::ArticleText>();
    block.Lines.back().articleText->Message = "The umbrella is green, enormous and not yours.";
    chat.OnShowChatBlock(block);
    RunFrames(2);
    // With the prompt up the chapter is no longer playing, so the tap that follows must store the
    // place without closing anything. The number in the session is stored as text, hence "50111".
    chat.UrgeReadNextChapter({});
    chat.OnTapAnyWhere();
    RunFrames(2);
    EXPECT_EQ(Tarnix::TXPermanentData::GetData(CHAT_STORY_SCENARIO_ID), "50111");
    EXPECT_TRUE(bridge->GetNode().Find("List").FindBelow<ChatUrgeButton>()) << "the prompt stays";
}

// A line among the options takes no row, and a tap on an option's row makes the story go on with that option.
TEST_F(ChatBridgeTest, ATapOnAnOptionPlaysThatOptionWhateverStandsBetweenTheOptions) {
    ScriptEngine::Script script;
    // The text goes in at unit 1, between the first two options. From there on units and options
    // are numbered differently: "Go right" is unit 2 but option 1. A row that passed on its unit's
    // number would pick the wrong option.
    script.Ask({{"Go left", "left"}, {"Go right", "right"}, {"Stay", "stay"}})
        .UnitsInsert(1, std::make_shared<ScriptEngine::ArticleText>());
    script.Say({"left", "right", "stay"});
    auto& rows = bridge->Get<ChatSelectController>();
    // Each round loads a new player but uses the same rows. Finding exactly three again shows that
    // a tap frees the list at once, as no frame runs between the rounds. The options are taken
    // from last to first, so no round could pass by always taking the first.
    for (const auto& [option, message] : {std::pair{"Stay", "stay"}, {"Go right", "right"}, {"Go left", "left"}}) {
        auto config = std::make_shared<ScriptEngine::Config>();
        ScriptEngine::Player player;
        player.SetConfig(config);
        player.Load(script.story, *config);
        rows.ShowSelector(*player.CurrentSelector, [&](int index) { player.SelectChoice(index); });
        std::vector<std::string> shown;
        ChatSelectItem* tapped = nullptr;
        for (ChatSelectItem* item : bridge->GetNode().Find("List").AllBelow<ChatSelectItem>()) {
            shown.push_back(item->GetNode().FindBelow<Label>()->Text());
            if (shown.back() == option) tapped = item;
        }
        EXPECT_THAT(shown, testing::ElementsAre("Go left", "Go right", "Stay"));
        ASSERT_TRUE(tapped);
        tapped->Button_Selected();
        EXPECT_EQ(player.Status, ScriptEngine::Player::StatusType::Playing) << option;
        // Without a current text the comparison is made with an empty string, so a wrong choice
        // shows as a failed check and not as a crash.
        EXPECT_EQ(player.CurrentText ? player.CurrentText->Message : "", message) << option;
    }
}

// Lines are told by the first pattern that matches; a narration leaves a gap of 70 before what is said next, each item
// takes its own height down the list, and the reading place is kept only once the chapter is the one being read.
TEST_F(ChatBridgeTest, EachKindOfLineTakesItsPlaceAndThePlaceIsKept) {
    using PrefsDataKey::CHAT_STORY_COMMENT_COUNT;
    using PrefsDataKey::CHAT_STORY_SCENARIO_ID;
    Settings::Set("DEFAULT_AES_KEY", "5ae6ee9814328c380034effef1a18bcc");
    Settings::Set("PERMANENT_DATA_DEFAULT_IV", "AmberwickSample1");
    Node::Create(ScriptEngine::HierarchyBuilder::GRAPHICS_ROOT);
    UserDao::firstName = "Mia";
    SessionData::Set(SCENARIO_ID, 77);
    SessionData::Set(CHAPTER_NO, 3);
    SessionData::Set(CHAPTER_NAME, std::string());
    SessionData::Set(CHAT_STORY_RESTART_FLAG, false);
    // Both keys are removed, so that the checks can tell "nothing stored yet" from a value stored
    // by this chapter.
    Tarnix::TXPermanentData::Delete(CHAT_STORY_SCENARIO_ID);
    Tarnix::TXPermanentData::Delete(CHAT_STORY_COMMENT_COUNT);
    auto& chat = bridge->Get<ChatController>();
    ChatDialog& dialog = bridge->GetNode().Find<ChatDialog>("List");
    const ScriptEngine::Player player;
    ScriptEngine::ChatBlockData block;
    // One line for each case: narration, quoted speech, a line without text, a thought in brackets
    // and a picture. The speech holds brackets as well and still has to become a bubble, because
    // the quotation marks are tried first.
    for (const auto& [speaker, message] : {std::pair{"", "The café was quiet."},
                                           {"Ren", "\"Hi (there)\""},
                                           {"", ""},
                                           {"", "(I wonder)"},
                                           {"Mia", "<cake_stamp.png>"}}) {
        block.Lines.emplace_back(player);
        // This line stays in the block without an article text. It gets no item, but it still
        // counts when the reading place is stored.
        if (*message == '\0') continue;
        block.Lines.back().articleText = std::make_shared<ScriptEngine::ArticleText>();
        block.Lines.back().articleText->Speaker = speaker;
        block.Lines.back().articleText->Message = message;
    }
    const auto last = [&] { return dialog.GetEndOfChild(); };
    chat.OnShowChatBlock(block);
    RunFrames(2);
    // The chapter's name was set to an empty string, so the title is made from its number.
    EXPECT_EQ(bridge->GetNode().Find<Label>("List/Title").Text(), "Episode 3");
    Node* narration = last();
    EXPECT_EQ(narration->position.y, -60);
    EXPECT_EQ(narration->Find<Label>("Text").Text(), "The café was quiet.");
    // The running position after the narration, worked out by hand: its top at -60 less the height
    // of its text. The figures after it carry on from here, so a wrong height shows in each later
    // item.
    const float afterNarration = -60 - narration->Find<Label>("Text").Height();
    // Merely showing the first line stores no place; that begins with the first tap.
    EXPECT_FALSE(Tarnix::TXPermanentData::HasKey(CHAT_STORY_COMMENT_COUNT));

    chat.OnTapAnyWhere();
    RunFrames(2);
    EXPECT_EQ(Tarnix::TXPermanentData::GetData(CHAT_STORY_SCENARIO_ID), "77");
    EXPECT_EQ(Tarnix::TXPermanentData::GetData(CHAT_STORY_COMMENT_COUNT), "1");
    Node* bubble = last();
    ASSERT_TRUE(bubble->TryGet<ChatFukidashi>());
    // The owed gap of 70 is taken here. It is taken once: the cloud after the bubble follows
    // without one.
    EXPECT_EQ(bubble->position.y, afterNarration - 70);
    const Label& said = bubble->Find<Label>("Bubble/Inset/Text");
    // Marks are dropped from the text shown, both the quotation marks around it and the brackets
    // within it.
    EXPECT_EQ(said.Text(), "Hi there");
    // The label is laid out at twice its size and scaled by 0.5, so 34 appears as 17 and the limit
    // of 500 as 250. That is why the body around it is half the text's size plus 30.
    EXPECT_EQ(said.fontSize, 34);
    EXPECT_EQ(said.maxWidth, 500);
    EXPECT_EQ(said.GetNode().scale, Vec2(0.5f, 0.5f));
    const Widget& body = bubble->Find<Widget>("Bubble/Body");
    EXPECT_EQ(body.Width(), said.Width() / 2 + 30);
    EXPECT_EQ(body.Height(), said.Height() / 2 + 30);
    const int least = bubble->Get<Widget>().Height();
    // How far the bubble moves the list on. If body and name together exceed the item's own
    // height, it is the body's height plus 50, so a body of 120 would take 170; otherwise it is
    // the item's own height.
    const int height = body.Height() + bubble->Find<Label>("Name").Height() > least ? body.Height() + 50 : least;

    const float afterBubble = afterNarration - 70 - height;
    chat.OnTapAnyWhere();
    RunFrames(2);
    Node* cloud = last();
    ASSERT_TRUE(cloud->TryGet<ChatCloud>());
    EXPECT_EQ(cloud->position.y, afterBubble);
    EXPECT_EQ(cloud->Find<Label>("Body/Text").Text(), "I wonder");
    EXPECT_EQ(cloud->Find<Widget>("Body").Height(), cloud->Find<Label>("Body/Text").Height() / 2 + 50);
    // The cloud's body already holds 50 on top of half its text's height, and the list then moves
    // on by a further 50 beneath it.
    const float afterCloud = afterBubble - cloud->Find<Widget>("Body").Height() - 50;
    // The stored number is the line's index from 0: 1 for the bubble, and now 3 for the cloud,
    // because the line without text at index 2 was passed over by the same tap.
    EXPECT_EQ(Tarnix::TXPermanentData::GetData(CHAT_STORY_COMMENT_COUNT), "3");

    chat.OnTapAnyWhere();
    RunFrames(2);
    // The speaker is the reader's first name, so the stamp stands on the right, at 220, and hangs
    // from its top right corner.
    Node* stamp = last();
    ASSERT_TRUE(stamp->TryGet<ChatStamp>());
    EXPECT_EQ(stamp->position.y, afterCloud);
    EXPECT_EQ(stamp->Find("Stamp").position, Vec2(220, 50));
    EXPECT_EQ(stamp->Find<Widget>("Stamp").pivot, Pivot::TopRight);
    EXPECT_FALSE(stamp->Find("Frame").IsActiveSelf());
    EXPECT_EQ(stamp->TryGet<ChatScrollItem>(), nullptr);
}

// Each option takes a gap of 50 and a row of 50 below what came before; another choice point is passed over while
// these show; a tap takes the option by its place among the options alone, and the gaps and rows stay empty.
TEST_F(ChatBridgeTest, OptionsTakeAGapAndARowEachAndLeaveThemEmptyWhenOneIsTaken) {
    ScriptEngine::Script script;
    // The inserted text makes "Leave" unit 2 but option 1, which is the number expected further
    // down.
    script.Ask({{"Stay", "stay"}, {"Leave", "leave"}, {"Call him", "call"}})
        .UnitsInsert(1, std::make_shared<ScriptEngine::ArticleText>());
    auto& rows = bridge->Get<ChatSelectController>();
    auto config = std::make_shared<ScriptEngine::Config>();
    ScriptEngine::Player player;
    player.SetConfig(config);
    player.Load(script.story, *config);
    std::vector<int> taken;
    EXPECT_EQ(rows.Status(), ChoiceRows::status::none);
    rows.ShowSelector(*player.CurrentSelector, [&](int index) { taken.push_back(index); });
    EXPECT_EQ(rows.Status(), ChoiceRows::status::showing);
    std::vector<std::string> choices;
    for (const auto& choice : rows.Choices()) choices.push_back(choice->Text.value_or(""));
    EXPECT_THAT(choices, testing::ElementsAre("Stay", "Leave", "Call him"));
    std::vector<std::pair<std::string, float>> shown;
    ChatSelectItem* leave = nullptr;
    for (ChatSelectItem* item : bridge->GetNode().Find("List").AllBelow<ChatSelectItem>()) {
        shown.emplace_back(item->GetNode().FindBelow<Label>()->Text(), item->GetNode().position.y);
        if (shown.back().first == "Leave") leave = item;
    }
    using Row = std::pair<std::string, float>;
    // The list starts at -60. Gap and row take 50 each, so the first row stands at -60 - 50 = -110
    // and the next ones 100 further down each time, at -210 and -310.
    EXPECT_THAT(shown, testing::ElementsAre(Row{"Stay", -110}, Row{"Leave", -210}, Row{"Call him", -310}));

    ScriptEngine::Script other;
    other.Ask({{"Later", "later"}});
    ScriptEngine::Player second;
    second.SetConfig(config);
    second.Load(other.story, *config);
    // This second choice point would report -1. Since the final list holds 1 alone, its callback
    // was never kept or called.
    rows.ShowSelector(*second.CurrentSelector, [&](int) { taken.push_back(-1); });
    EXPECT_EQ(bridge->GetNode().Find("List").AllBelow<ChatSelectItem>().size(), 3u);

    // Both flags are set to the opposite of what a taken option leaves, so the checks below see a
    // change and not a value that was there before.
    SessionData::Set(CHAT_STORY_RESTART_FLAG, true);
    SessionData::Set(CHAT_STORY_SELECTED_FLAG, false);
    ASSERT_TRUE(leave);
    leave->Button_Selected();
    RunFrames(1);
    EXPECT_THAT(taken, testing::ElementsAre(1));
    EXPECT_FALSE(SessionData::Get(CHAT_STORY_RESTART_FLAG));
    EXPECT_TRUE(SessionData::Get(CHAT_STORY_SELECTED_FLAG));
    EXPECT_EQ(rows.Status(), ChoiceRows::status::none);
    // Back at -1, so that the next choice point does not begin with an option already taken.
    EXPECT_EQ(rows._SelectedIndex, -1);
    EXPECT_TRUE(bridge->GetNode().Find("List").AllBelow<ChatSelectItem>().empty());
    // The last row stood at -310 and was 50 high. A new row lands at -360, straight below it,
    // although the three rows are gone: removing them gives no room back.
    EXPECT_EQ(bridge->GetNode().Find<ChatDialog>("List").AddRow("Prefabs/Scene/ChatPlay/ChatSelectItem").position.y,
              -360);
}

// The menu takes no tap while it slides. Its music switch tells the story at once, shows the new state and puts the
// menu away, which stores the setting; hidden, the switch does nothing. Put away in the middle of its slide, the menu
// opens again at the next tap.
TEST_F(ChatBridgeTest, TheMenusMusicSwitchIsStoredAsItClosesAndAMenuPutAwayOpensAgain) {
    auto& engine = Node::Create("Engine").Add<ScriptEngine::StoryHandler>();
    // One player stands in for music, sound and voice, because only the setting is looked at here
    // and not what is heard.
    engine.AudioPlayerBgm = engine.AudioPlayerSe = engine.AudioPlayerVoice =
        engine.GetNode().Add<ScriptEngine::AudioPlayer>();
    Node::Create("Effects").Add<ScriptEngine::AudioEffectPlayer>();
    auto& menu = bridge->GetNode().Find<ReaderMenu>("Menu");
    const Node& sheet = menu.Find("Sheet");
    // Out means shown and slid far enough in. Its position alone is not enough, since a sheet that
    // has been switched off may keep the place it had.
    const auto isOut = [&] { return sheet.IsActiveSelf() && sheet.position.x < 100; };
    EXPECT_EQ(menu.Find<Label>("Sheet/FinishButton/Label").PlainText(), "Quit");

    menu.Toggle();
    RunFrames(1);
    // This tap comes one frame into the slide and has to be dropped. Were it taken, the menu would
    // be closed again a second later and the assertion would fail.
    menu.Toggle();
    RunSeconds(1);
    ASSERT_TRUE(isOut());
    EXPECT_EQ(menu.Find<Sprite>("Sheet/MusicButton/Switch").SpriteName(), "switch_on");
    menu.Toggle_BGM();
    // The engine's own setting, the switch's picture and the stored setting are checked without a
    // frame in between: all three have changed by the time Toggle_BGM returns. Only the slide out
    // takes time.
    EXPECT_FALSE(engine.Setting().BgmOnOFf);
    EXPECT_EQ(menu.Find<Sprite>("Sheet/MusicButton/Switch").SpriteName(), "switch_off");
    EXPECT_FALSE(ScriptEngine::PlaySetting::Load().BgmOnOFf);
    RunSeconds(1);
    EXPECT_FALSE(isOut());
    // The menu has finished closing by now. If the hidden switch still worked, this would turn the
    // music on again.
    menu.Toggle_BGM();
    EXPECT_FALSE(engine.Setting().BgmOnOFf);

    menu.Toggle();
    RunFrames(1);
    // Here the menu is put away one frame into its opening slide and has to be gone at once. The
    // second that follows gives the broken-off slide time to bring the sheet back, if it were
    // still running.
    menu.HideSoon();
    EXPECT_FALSE(isOut());
    RunSeconds(1);
    // If the menu still took itself for sliding, this tap would be dropped; if it took itself for
    // open, the tap would close it. Either would leave the sheet hidden.
    menu.Toggle();
    RunSeconds(1);
    EXPECT_TRUE(isOut());
}
