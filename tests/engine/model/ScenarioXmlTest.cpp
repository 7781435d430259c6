/*
 * Follows stories between their XML and the tree of sheets, blocks and units, in both directions.
 * The reading tests load the Glasshouse sample or build a single step from a few elements, then
 * compare titles, placements or hashes of the units that come out. The writing tests save a tree
 * and either read it back, which shows what a round trip keeps and drops, or compare the XML
 * letter by letter. The expected lists are ordered, so the order in which units and elements come
 * out is checked along with their content.
 */
#include "engine/SiteConfig.h"
#include "engine/model/Adapter.h"
#include "platform/data/Format.h"
#include "tests/engine/model/StoryTest.h"

namespace ScriptEngine {
namespace {

// Gives null when the adapter refuses the XML, so a caller that goes on without a check needs a
// script that loads.
std::shared_ptr<StoryBody> Read(const std::string& xml, Config::Language language = Config::Language::JAPANESE) {
    Adapter adapter(language);
    return adapter.LoadXml(xml) ? adapter.Story : nullptr;
}

std::shared_ptr<StoryBody> Glasshouse() {
    return Read(Files::Read(SourceFile("tests/fuzz/corpus/xml/glasshouse.xml")));
}

// The block of one step, whose elements are named without "TEXT_". Speaker 0 is shown by a.png.
UnitPtr Step(std::vector<std::pair<std::string, std::string>> elements, Config::Language language = {}) {
    std::string xml;
    // Added last on purpose: of two TEXT_TEXT elements the first one counts, so a text given by
    // the test wins over this default line of speaker 0.
    elements.emplace_back("TEXT", "[0]Hi");
    // Values go in as they are, without escaping, so they must be valid inside XML.
    for (const auto& [name, value] : elements) xml += Format("<TEXT_{0}>{1}</TEXT_{0}>", name, value);
    // The scenario and the text carry no numbers, which makes the labels of such a step begin with
    // s0.t0.
    return BlockOf(*Read("<GAME><NAMES><NAME><IMAGE_LIST><IMAGE>a.png</IMAGE></IMAGE_LIST></NAME></NAMES>"
                         "<SCENARIO><TEXTS><TEXT>" +
                             xml + "</TEXT></TEXTS></SCENARIO></GAME>",
                         language),
                   0);
}

TEST(ScenarioXml, BuildsBlocksInStageOrder) {
    auto story = Glasshouse();
    EXPECT_EQ(story->Title + story->Id + story->Speakers.at(1).Name, "The Glasshouse101Rowan");
    // The sheets are keyed 1 and 2, while their labels below say s7 and s8. The next number, 8, is
    // of the labels' kind and not a key.
    EXPECT_THAT(story->Sheets.Keys(), ElementsAre(1, 2));
    EXPECT_EQ(story->Sheets.at(1)->NextNumber, 8);

    UnitPtr block = BlockOf(*story, 0);
    EXPECT_THAT(
        Titles(*block),
        ElementsAre("[image] garden.jpg", "[image] rowan.png", "[animation] moth.swf", "[live2d] model",
                    "[sound] theme.mp3", "[sound] door.mp3", "[sound] voice.mp3", "[movie] storm.mp4",
                    "[piece] s7.t1.before", "[camera]", "[image] rain.png", "[prefab] Lantern", "[piece] s7.t1.l0",
                    "[piece] s7.t1.l1", "[piece] s7.t1.full", "[piece] s7.t1.selector", "[piece] s7.t1.end"));
    // The indexes used from here on are places in the list above: 4 is theme.mp3, 6 voice.mp3, 9
    // the camera and 13 the second line. An element added to the sample may shift them.
    EXPECT_EQ(block->Units[4]->Units[0]->ToHash().Dump(), R"({"act":"sound","source":"BGM","effect":"FADE_IN"})");
    EXPECT_THAT(Titles(*block->Units[6]), ElementsAre("[sound(VOICE)]"));
    EXPECT_THAT(Titles(*block->Search<ArticlePlayer>()), ElementsAre("[sleep(1.5)]", "[player_order]"));
    EXPECT_EQ(
        block->Units[9]->ToHash()["units"].Dump(),
        R"([{"act":"effect","camera":"FLASH"},{"act":"effect","device":"VIBRATION"},{"act":"effect","camera":"GRAY"}])");
    EXPECT_EQ(block->Search<ActParticles>()->ToHash().Dump(),
              R"({"act":"particles","type":"RAIN","volume":"90","speed":"0.5","size":"0.3","far":"FRONT"})");
    EXPECT_THAT(Titles(*block->Units[13]), ElementsAre("[text] A promise.", "[alarm] ping"));
    auto alarm = As<ArticleAlarm>(block->Units[13]->Units[1]);
    ASSERT_TRUE(alarm);
    EXPECT_EQ(alarm->Uri, std::nullopt) << "no TEXT_EFFECT_26";
    EXPECT_THAT(Titles(*block->Units[13]->Units[0]), ElementsAre("[text_color(#ce5296)]", "[balloon(SELF)]"));

    EXPECT_EQ(Titles(*BlockOf(*story, 1)).back(), "[piece] s7.t12.after");
    EXPECT_FLOAT_EQ(BlockOf(*story, 1)->Search<ActSleep>()->Span, 1.1f);
    EXPECT_THAT(Titles(*BlockOf(*story, 0, 2)), ElementsAre("[piece] s8.t1.full"));
}

TEST(ScenarioXml, ReadsTheMenu) {
    auto selector = Glasshouse()->Sheets.at(1)->Search<ArticleSelector>();
    EXPECT_EQ(selector->Style, SelectorStyleType::IMAGE);
    EXPECT_EQ(
        selector->ToHash()["units"].Dump(),
        R"([{"article":"choice","text":"Stay","image":"stay.png","particle":"heart.png","point":10,"to_sheet":0,"to_label":"s7.t12"},)"
        R"({"article":"choice","text":"Go","image":null,"particle":null,"point":0,"to_sheet":2,"to_label":"start"}])");
    // The first choice stays in its sheet for now: its to_sheet is 0 and its label is that of text
    // 12. The sheet to follow is kept apart in ToNextSheet, which the hash does not show.
    EXPECT_EQ(selector->GetChoice(0)->ToNextSheet, 2);
    // An index past the end or below zero gives null and does not throw.
    EXPECT_FALSE(selector->GetChoice(2) || selector->GetChoice(-1));
}

// Expected strings read speaker|message|colour from-to, the end not included. Places count UTF-16
// units of the message without its tags: the emoji takes two, so "red" is 2-5, B is 5 and é is
// 6-7. A colour needs six characters after the #, but they need not be hex digits. An opening tag
// without its own closing one stays in the text and is counted: 15 characters, an "a" and a line
// break put b at 17.
TEST(ScenarioXml, SplitsSpeakerAndColoursFromALine) {
    const std::pair<std::string, std::string> cases[] = {
        {" [2]  Hi\n", "[2]|  Hi"},
        {"[]x", "none|[]x"},
        {"[12", "none|[12"},
        {"😀[color #FF0000]red[/Color]B[COLOR #00zz00]é[/COLOR]", "none|😀redBé|#FF0000 2-5|#00zz00 6-7"},
        {"[COLOR #ff0000][/COLOR][COLOR #00ff00]b[/COLOR]", "none|b|#ff0000 0-0|#00ff00 0-1"},
        {"[COLOR #ff0000]a\n[COLOR #00ff00]b[/COLOR]", "none|[COLOR #ff0000]a\nb|#00ff00 17-18"},
        {"[COLOR #ff00]a[/COLOR][COLOR #ff0000]b", "none|[COLOR #ff00]a[/COLOR][COLOR #ff0000]b"},
    };
    for (const auto& [line, expected] : cases) {
        auto text = Step({{"TEXT", line}})->Search<ArticleText>();
        std::string found = text->Speaker.value_or("none") + "|" + text->Message;
        for (const auto& color : text->Children<ActTextColor>())
            found += Format("|{0} {1}-{2}", color->ColorCode, color->From, color->To);
        EXPECT_EQ(found, expected);
    }
    const std::string tagged = "[COLOR #ff0000]red[/COLOR]";
    // In English the tags are not taken out, so the message keeps them as written.
    EXPECT_EQ(Step({{"TEXT", tagged}}, Config::Language::ENGLISH)->Search<ArticleText>()->Message, tagged);
}

TEST(ScenarioXml, PointsTheBalloonAtTheSpeaker) {
    const std::array<std::string, 4> cases[] = {
        {"a.png", "b.png", "", "LEFT"},        {"a.png", "a.png", "", "RIGHT"}, {"", "a.png", "", "CENTER"},
        {"a.png", "b.png", "a.png", "CENTER"}, {"b.png", "", "", "none"},
    };
    // The speaker is 0, shown by a.png. On both sides at once, the right one counts; with the left
    // side empty, the right picture counts as CENTER; in front, it is CENTER whatever the sides
    // show. A speaker in none of the pictures gets no balloon.
    for (const auto& [left, right, front, expected] : cases) {
        auto balloon =
            Step({{"CHARIMGL", left}, {"CHARIMGR", right}, {"ACCESSORY_2", front}})->Search<ActTextBalloon>();
        EXPECT_EQ(balloon ? EnumName(balloon->Orientation) : "none", expected);
    }
}

TEST(ScenarioXml, FindsTheFirstSpeakerThatAPictureShows) {
    Adapter adapter(Config::Language::ENGLISH);
    ASSERT_TRUE(adapter.LoadXml(R"(<GAME><VIEW_NAME>Nobody</VIEW_NAME><NAMES>
        <NAME><VIEW_INDEX>7</VIEW_INDEX><IMAGE_LIST><IMAGE>twins.png</IMAGE></IMAGE_LIST></NAME>
        <NAME><VIEW_INDEX>3</VIEW_INDEX><IMAGE_LIST><IMAGE>twins.png</IMAGE></IMAGE_LIST></NAME></NAMES></GAME>)"));
    // Both speakers have the picture, and the first in the document is taken, not the one with the
    // lowest index. The result has the brackets that a line's speaker has; an unknown picture
    // gives an empty string.
    EXPECT_EQ(adapter.SpeakerImage2Index("twins.png"), "[7]");
    EXPECT_EQ(adapter.SpeakerImage2Index("garden.png"), "");
}

TEST(ScenarioXml, PlacesPictures) {
    // The left picture comes first whatever the order of the elements in the XML.
    EXPECT_THAT(Placements(*Step({{"CHARIMGR", "b.png"}, {"CHARIMGL", "a.png"}})),
                ElementsAre("a.png BASE_L LEFT", "b.png BASE_R RIGHT"));
    // A right picture with scale L goes to the front of the list and takes BASE_L, and the left
    // one moves to BASE_R. The anchors keep their sides.
    EXPECT_THAT(Placements(*Step({{"CHARIMGL", "a.png"}, {"CHARIMGR", "b.png"}, {"CHARIMGR_SCALE", "L"}})),
                ElementsAre("b.png BASE_L RIGHT", "a.png BASE_R LEFT"));
    EXPECT_THAT(Placements(*Step({{"CHARIMGR", "b.png"}, {"CHARIMGR_MOTION", "RC_IN"}})),
                ElementsAre("b.png BASE_C CENTER"));
    // Extensions count in either case: the .SWF accessory makes no image, and the .PNG one does.
    EXPECT_THAT(Titles(*Step({{"ACCESSORY_1", "x.SWF"}, {"ACCESSORY_2", "y.PNG"}})),
                ElementsAre("[image] y.PNG", "[piece] s0.t0.l0"));

    // A name that ends in a or b stands for two halves of a scrolling picture. The halves are
    // joined with + for a vertical scroll and with - for a horizontal one, and the folder is
    // dropped. A name without such a letter stays whole, folder included. The anchor is where the
    // scroll begins, so L-R begins at MORE_RIGHT.
    const std::array<std::string, 3> scrolls[] = {{"dir/bg01a.jpg", "T-B", "bg01+a+b.jpg BACKGROUND MORE_BOTTOM"},
                                                  {"bg01b.jpg", "L-R", "bg01-b-a.jpg BACKGROUND MORE_RIGHT"},
                                                  {"dir/bg01.jpg", "R-L", "dir/bg01.jpg BACKGROUND MORE_LEFT"}};
    for (const auto& [name, scroll, expected] : scrolls) {
        EXPECT_THAT(Placements(*Step({{"BACKIMG", name}, {"SCROLL", scroll}})), ElementsAre(expected));
    }
}

TEST(ScenarioXml, AttachesMotions) {
    auto door = Step({{"ACCESSORY_1", "door.png"},
                      {"ACCESSORY_1_VISIBILITY", "VISIBLE_SOON"},
                      {"ACCESSORY_1_WARMUP", "0.25"},
                      {"ACCESSORY_1_MOTION", "BT_NEAR"},
                      {"ACCESSORY_1_TIME", "2"}})
                    ->Units[0];
    EXPECT_THAT(Titles(*door), ElementsAre("[sleep(0.25)]", "[color_sequence]", "[scale_sequence]", "[move_sequence]"));
    // The group joins the visibility word and the picture's name, so it differs between pictures.
    EXPECT_EQ(door->Units[1]->Group, "VISIBLE_SOON.door.png");
    EXPECT_EQ(door->Search<ActScaleSequence>()->Span, 0);
    auto move = door->Search<ActMoveSequence>();
    EXPECT_EQ(std::tuple(move->Far, move->HeightScale, move->Span), std::tuple(FarType::BACK, 1.0f, 2.0f));
    // The picture goes up a quarter and comes back to where it began.
    EXPECT_THAT(move->Passes, ElementsAre(Point{}, Point{0, 0.25}, Point{}));

    // The letters count in either case. The picture is shifted against the side that is named: l
    // gives x 0.5, R gives -0.5, and t gives y -0.5. A scale word that is not known leaves the
    // sequence without passes.
    auto pan = Step(
        {{"BACKIMG", "bg.jpg"}, {"BACKIMG_POS_START", "lt"}, {"BACKIMG_POS_END", "R"}, {"BACKIMG_SCALE_START", "x"}});
    EXPECT_THAT(pan->Search<ActMoveSequence>()->Passes, ElementsAre(Point{0.5, -0.5}, Point{-0.5, 0}));
    EXPECT_THAT(pan->Search<ActScaleSequence>()->Passes, IsEmpty());
}

TEST(ScenarioXml, ASwapOrShakeReplacesTheMotions) {
    auto shaken = Step({{"CHARIMGL", "a.png"}, {"CHARIMGL_MOTION", "LC_IN"}, {"CHAR_VIVE", "YES"}});
    // The motion LC_IN is gone altogether, and not put beside the shake.
    EXPECT_THAT(Titles(*shaken->Units[0]), ElementsAre("[shake]"));

    auto swapped = Step({{"CHARIMGL", "a.png"},
                         {"CHARIMGR", "b.png"},
                         {"CHAR_VIVE", "YES"},
                         {"CHANGE_CLASS", "CHARA_LEFT"},
                         {"CHANGE_IMG", "c.png"},
                         {"CHANGE_SPEED", "FLASH_MIDDLE"}});
    // With a swap in the step, the other picture gets no shake either, although CHAR_VIVE asks for
    // one, and keeps just its place.
    EXPECT_THAT(Titles(*swapped->Units[1]), ElementsAre("[fix]"));
    auto swap = swapped->Units[0]->Search<ActSwap>();
    ActSwap same(swap.get(), "c.png", 75, 22);
    EXPECT_TRUE(swap->NeedShallow && swap->EqualsShallowly(&same));
}

TEST(ScenarioXml, WrittenBranchesKeepTheirTextNumbers) {
    auto glasshouse = Glasshouse();
    // What stands before the choices is no choice, and keeps none of them from being written.
    BlockOf(*glasshouse, 0)->Search<ArticleSelector>()->UnitsInsert(0, std::make_shared<ArticleText>());
    // The tree is written and read again, so what follows shows what the written form can carry.
    auto story = Read(Adapter::SaveXml(*glasshouse).ToString());
    ASSERT_TRUE(story);
    // The labels began with s7 in the sample. The writer gives the sheet its own number, 1, and
    // the reader builds the labels anew from that, keeping the text numbers 1 and 12.
    EXPECT_THAT(Titles(*story->Sheets.at(1)), ElementsAre("[block] s1.t1", "[block] s1.t12"));
    auto selector = BlockOf(*story, 0)->Search<ArticleSelector>();
    ASSERT_TRUE(selector && selector->GetChoice(1));
    EXPECT_EQ(selector->GetChoice(0)->ToLabel, "s1.t12");
    EXPECT_EQ(selector->GetChoice(1)->ToLabel, "start");
    // The menu was of the IMAGE style before it was written; the style is not kept.
    EXPECT_EQ(selector->Style, SelectorStyleType::WITH_CONFIRM);

    // Compared with the list that the sample gives at first, the animation, the live2d model, the
    // prefab and the pieces "before" and "full" do not come back.
    EXPECT_THAT(Titles(*BlockOf(*story, 0)),
                ElementsAre("[image] garden.jpg", "[image] rowan.png", "[sound] theme.mp3", "[sound] door.mp3",
                            "[sound] voice.mp3", "[movie] storm.mp4", "[camera]", "[image] rain.png",
                            "[piece] s1.t1.l0", "[piece] s1.t1.l1", "[piece] s1.t1.selector", "[piece] s1.t1.end"));
    EXPECT_EQ(BlockOf(*story, 0)->Search<ActParticles>()->Volume, 90);
    EXPECT_THAT(Placements(*BlockOf(*story, 1)),
                ElementsAre("sky+a+b.jpg BACKGROUND MORE_BOTTOM", "rowan.png BASE_C CENTER"));
    auto text = BlockOf(*story, 1)->Search<ArticleText>();
    // The writer puts a line break between speaker and text, and the reader leaves it at the head
    // of the message. The & must survive its escaping.
    EXPECT_EQ(text->Speaker.value_or("") + text->Message, "[1]\nLook & listen!");
    EXPECT_EQ(text->Search<ActTextMotion>()->Effect, TextEffectType::BIG);
}

// One sheet written whole: the menu, every choice of it, then one text for each block, each with its stage elements in
// order and its lines after them, spoken by the last line's speaker. Numbers are those of the labels' texts.
TEST(ScenarioXml, WritesASheetsMenuAndBlocksInTheirOrder) {
    StoryBody body;
    body.Speakers.Set(0, Speaker{"Aoi"});
    body.Speakers.Set(1, Speaker{"Ren"});
    auto sheet = std::make_shared<Sheet>();
    body.AddSheet(sheet);
    sheet->Number = 12;
    auto menu = std::make_shared<ArticleSelector>();
    // Of a label just the text number is written: "s12.t9" becomes SELECT_BEGIN_NO 9.
    menu->BeginLabel = "s12.t9";
    const auto choice = [](std::string text, int point, int toSheet, std::string toLabel) {
        auto made = std::make_shared<ArticleChoice>();
        made->Text = std::move(text);
        made->Point = point;
        made->ToSheet = toSheet;
        made->ToLabel = std::move(toLabel);
        return made;
    };
    // The label "start" is written as number 0, the beginning of sheet 13.
    menu->UnitsAdd(choice("Yes", 5, 13, "start"));
    // With sheet 0 and no label the choice leads nowhere, so neither an ID nor a NO is written for
    // it. Its negative points are.
    menu->UnitsAdd(choice("No", -2, 0, ""));
    // A unit that is no choice is passed over and uses up no letter, so the choice after it is C
    // and not D.
    menu->UnitsAdd(std::make_shared<ArticleImage>());
    // The label need not have the usual form, as its number is still found: "x7" gives 7.
    menu->UnitsAdd(choice("Z", 1, 1, "x7"));
    sheet->UnitsAdd(menu);

    auto block = std::make_shared<ArticleBlock>("s12.t3");
    auto sound = std::make_shared<ArticleSound>();
    sound->Name = "bgm01";
    auto music = std::make_shared<ActSound>();
    music->Source = SoundSourceType::BGM;
    sound->UnitsAdd(music);
    block->UnitsAdd(sound);
    auto image = std::make_shared<ArticleImage>();
    image->Name = "chara_a";
    image->UnitsAdd(std::make_shared<ActFix>(FarType::BASE_C, AnchorType::CENTER));
    image->UnitsAdd(std::make_shared<ActShake>());
    block->UnitsAdd(image);
    auto piece = std::make_shared<ArticlePiece>();
    const auto line = [](std::string speaker, std::string message) {
        auto text = std::make_shared<ArticleText>();
        text->Speaker = std::move(speaker);
        text->Message = std::move(message);
        return text;
    };
    piece->UnitsAdd(line("[1]", "Hello"));
    auto bye = line("[2]", "Bye");
    auto big = std::make_shared<ActTextMotion>();
    big->Effect = TextEffectType::BIG;
    bye->UnitsAdd(big);
    piece->UnitsAdd(bye);
    auto end = std::make_shared<ActJump>();
    // The switch is what makes TEXT_END. The jump added to the last block below has no END set and
    // writes nothing.
    end->Switch = SwitchType::END;
    piece->UnitsAdd(end);
    block->UnitsAdd(piece);
    sheet->UnitsAdd(block);
    // A sound that says not what it is writes nothing; each line's first motion marks the block, so one line shaking
    // and the next one big make the block both.
    auto mixed = std::make_shared<ArticleBlock>("s12.t5");
    auto unnamed = std::make_shared<ArticleSound>();
    unnamed->Name = "what01";
    mixed->UnitsAdd(unnamed);
    auto lines = std::make_shared<ArticlePiece>();
    auto shaken = line("", "A");
    auto shake = std::make_shared<ActTextMotion>();
    shake->Effect = TextEffectType::VIBRATION;
    shaken->UnitsAdd(shake);
    lines->UnitsAdd(shaken);
    auto large = line("", "B");
    auto larger = std::make_shared<ActTextMotion>();
    larger->Effect = TextEffectType::BIG;
    large->UnitsAdd(larger);
    lines->UnitsAdd(large);
    mixed->UnitsAdd(lines);
    sheet->UnitsAdd(mixed);
    // Without a label there is no TEXT_NO, and without a line no TEXT_TEXT. A block that has no
    // lines is marked with TEXT_MODE FULL, as are the two blocks further down.
    auto silent = std::make_shared<ArticleBlock>("");
    auto jumpOnly = std::make_shared<ArticlePiece>();
    jumpOnly->UnitsAdd(std::make_shared<ActJump>());
    silent->UnitsAdd(jumpOnly);
    sheet->UnitsAdd(silent);

    // The text is compared whole, so the order of the elements counts. Each line is closed by
    // [NEXT], the last one too, and a line without a speaker still begins with the line break.
    EXPECT_EQ(
        Adapter::SaveXml(body).ToString(),
        "<GAME><VIEW_NAME>Aoi</VIEW_NAME><VIEW_NAME>Ren</VIEW_NAME><SCENARIOS><SCENARIO>"
        "<SCENARIO_ID>12</SCENARIO_ID><SELECT_BEGIN_NO>9</SELECT_BEGIN_NO><SELECT_A>Yes</SELECT_A>"
        "<SELECT_A_POINT>5</SELECT_A_POINT><SELECT_A_ID>13</SELECT_A_ID><SELECT_A_NO>0</SELECT_A_NO>"
        "<SELECT_B>No</SELECT_B><SELECT_B_POINT>-2</SELECT_B_POINT><SELECT_C>Z</SELECT_C><SELECT_C_POINT>1</"
        "SELECT_C_POINT>"
        "<SELECT_C_ID>1</SELECT_C_ID><SELECT_C_NO>7</SELECT_C_NO><TEXTS><TEXT><TEXT_NO>3</TEXT_NO>"
        "<TEXT_VOICE>bgm01</TEXT_VOICE><TEXT_CHARIMGL>chara_a</TEXT_CHARIMGL><TEXT_CHAR_VIVE>YES</TEXT_CHAR_VIVE>"
        "<TEXT_END>YES</TEXT_END><TEXT_TEXT>[2]\nHello[NEXT]Bye[NEXT]</TEXT_TEXT><TEXT_SIZE>BIG</TEXT_SIZE></TEXT>"
        "<TEXT><TEXT_NO>5</TEXT_NO><TEXT_TEXT>\nA[NEXT]B[NEXT]</TEXT_TEXT><TEXT_SIZE>BIG</TEXT_SIZE>"
        "<TEXT_STR_VIVE>YES</TEXT_STR_VIVE></TEXT>"
        "<TEXT><TEXT_MODE>FULL</TEXT_MODE></TEXT></TEXTS></SCENARIO></SCENARIOS></GAME>");

    // A rain at the front, as much as the effect's "much", at a speed that is neither slow nor fast.
    const ParticleEffect* rain = Site::DefaultParticleConfig::ParseParticle(ParticleType::RAIN);
    ASSERT_TRUE(rain);
    auto drops = std::make_shared<ActParticles>();
    drops->Type = ParticleType::RAIN;
    drops->Far = TinyFarType::FRONT;
    // Volume and speed are taken from the configured effect, so MUCH and MIDDLE still hold when
    // its numbers change.
    drops->Volume = rain->VolumeMuch;
    drops->Speed = (rain->SpeedSlow + rain->SpeedFast) / 2 + 0.01f;
    auto storm = std::make_shared<ArticleImage>();
    storm->Name = "rain.png";
    storm->UnitsAdd(drops);
    auto weather = std::make_shared<ArticleBlock>("s12.t4");
    weather->UnitsAdd(storm);
    // The menu and the earlier blocks must go, or SelectFirst below would find the text of the
    // first of them.
    sheet->Units.clear();
    sheet->UnitsAdd(weather);
    EXPECT_EQ(
        Adapter::SaveXml(body).SelectFirst("SCENARIOS/SCENARIO/TEXTS/TEXT").ToString(),
        "<TEXT><TEXT_NO>4</TEXT_NO><TEXT_EFFECT_01>rain.png</TEXT_EFFECT_01><TEXT_EFFECT_02>FRONT</TEXT_EFFECT_02>"
        "<TEXT_EFFECT_03>MUCH</TEXT_EFFECT_03><TEXT_EFFECT_04>MIDDLE</TEXT_EFFECT_04><TEXT_MODE>FULL</TEXT_MODE>"
        "</TEXT>");

    // A background that scrolls, by the anchors that the reader makes: its name and its scroll, and no more.
    auto scrolled = std::make_shared<ArticleImage>();
    scrolled->Name = "sky.png";
    auto move = std::make_shared<ActMove>();
    // This is the reader's rule turned round: L-R is read as a scroll that begins at MORE_RIGHT,
    // so a move from there to MORE_LEFT is written as L-R.
    move->Origin = AnchorType::MORE_RIGHT;
    move->Destination = AnchorType::MORE_LEFT;
    scrolled->UnitsAdd(move);
    // A place like this belongs to a standing picture, yet the result is a TEXT_BACKIMG: the
    // anchors of the move decide.
    scrolled->UnitsAdd(std::make_shared<ActFix>(FarType::BASE_L, AnchorType::CENTER));
    // The rain leaves the block, so that the scrolled picture is all that can be written.
    weather->Units.clear();
    weather->UnitsAdd(scrolled);
    EXPECT_EQ(Adapter::SaveXml(body).SelectFirst("SCENARIOS/SCENARIO/TEXTS/TEXT").ToString(),
              "<TEXT><TEXT_NO>4</TEXT_NO><TEXT_BACKIMG>sky.png</TEXT_BACKIMG><TEXT_SCROLL>L-R</TEXT_SCROLL>"
              "<TEXT_MODE>FULL</TEXT_MODE></TEXT>");
    // The name that the reader made of a scrolled picture's goes back to the one it was made from.
    scrolled->Name = "bg/sky-b-a.png";
    EXPECT_EQ(Adapter::SaveXml(body).SelectFirst("SCENARIOS/SCENARIO/TEXTS/TEXT/TEXT_BACKIMG").ToString(),
              "<TEXT_BACKIMG>bg/skya.png</TEXT_BACKIMG>");
}

}  // namespace
}  // namespace ScriptEngine
