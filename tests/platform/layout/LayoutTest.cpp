/*
 * Writes layouts as XML files into a temporary resource root, instantiates them and checks the
 * nodes, fields and errors that result. Two small components serve as witnesses: they note their
 * creation, handler calls and parsed elements in one shared list, so a test can compare both what
 * happened and in which order. Most tests go through Make, which writes the text under a new path
 * and instantiates it, or through ErrorOf, which returns the message of the ContentError instead.
 */
#include "platform/layout/Layout.h"

#include <fstream>

#include "platform/io/Resources.h"
#include "platform/layout/ElementReader.h"
#include "platform/layout/NodeContext.h"
#include "platform/ui/TapArea.h"
#include "tests/support/SceneTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Shared by the components and the tests. It outlives a single test, so the fixture empties it
// first, and a test that cares only about later events clears it again.
std::vector<std::string> events;

struct Probe : Component {
    std::string text;
    int number = 0;
    Color color;
    Ref<Probe> other;
    Layout row;

    static void Describe(Binder<Probe>& bind) {
        bind.Field("text", &Probe::text);
        bind.Field("number", &Probe::number);
        bind.Field("color", &Probe::color);
        bind.Field("other", &Probe::other);
        bind.Field("row", &Probe::row);
        bind.Handler("OnPick", &Probe::OnPick);
    }
    void OnPick(int index) { events.push_back(GetNode().name + " picks " + std::to_string(index)); }
    // Printing the text of the other node shows whether the reference and that node's own fields
    // were set by the time this hook ran.
    void OnCreate() override { events.push_back(GetNode().name + (other ? " sees " + other->text : "")); }
};
REGISTER_COMPONENT(Probe);

struct NoteReader : Component, ElementReader {
    std::string text;

    static void Describe(Binder<NoteReader>& bind) { bind.Field("text", &NoteReader::text); }
    void ReadElement(const Xml& element, const FieldContext& context, std::any& parsed) override {
        if (element.Name() != "Note") throw ContentError("only notes");
        // The value in parsed outlives one instantiation: it is empty the first time the element
        // is read and holds true the next time, which gives "first" and then "again".
        events.push_back((parsed.has_value() ? "again " : "first ") + context.FindNode(*element.Attribute("on")).name);
        parsed = true;
    }
};
REGISTER_COMPONENT(NoteReader);

class LayoutTest : public SceneTest {
protected:
    LayoutTest() {
        events.clear();
        Resources::AddRoot(assets.path);
    }

    void Write(const std::string& path, const std::string& text) {
        // A stream does not create folders, so they are made first. The stream below is a
        // temporary that closes at the end of its statement, so the file is complete before a
        // layout is read from it.
        std::filesystem::create_directories((assets.path / path).parent_path());
        std::ofstream(assets.path / (path + ".xml")) << text;
    }

    /// Each layout gets a path of its own, since files are read only once.
    Node& Make(const std::string& text) {
        static int count = 0;
        // The path stays in the fixture, where tests use it to instantiate the same layout again
        // or to find the file name in an error. It is set before anything can throw.
        path = "Case" + std::to_string(++count) + "/Top";
        Write(path, text);
        return Layout::Instantiate(path);
    }

    std::string ErrorOf(const std::string& text) {
        try {
            Make(text);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    }

    static std::vector<std::string> ChildNames(const Node& node) {
        std::vector<std::string> names;
        for (const Node* child : node.Children()) names.push_back(child->name);
        return names;
    }

    TempDir assets;
    std::string path;
};

TEST_F(LayoutTest, EverythingIsSetBeforeTheFirstCreateHook) {
    // Each of the two probes refers to the other, so whichever hook runs first would miss a text
    // if fields were set node by node. "top" comes from the Edit, which therefore also takes
    // effect before the hooks. The hidden probe logs nothing, and -90 degrees reads back as 270.
    Node& top = Make(R"(<Probe other="@Group/Late">
                          <Probe name="Hidden" hidden="true"/>
                          <Node name="Group" at="3,-4" rotation="-90" layer="UI">
                            <Probe name="Late" text="late" other="@Top"/>
                          </Node>
                          <Edit path="." text="top"/>
                        </Probe>)");

    EXPECT_THAT(events, ElementsAre("Top(Clone) sees late", "Late sees top"));
    EXPECT_EQ(top.Find("Group").position, Vec2(3, -4));
    EXPECT_EQ(top.Find("Group").Rotation(), 270);
    EXPECT_EQ(top.Find("Group/Late").GetLayer(), Layer("UI"));
}

TEST_F(LayoutTest, AttributesGoToTheFirstComponentThatKnowsThem) {
    // On A, text stops at NoteReader, number passes on to Probe because NoteReader has no such
    // field, and Probe.text names its component outright. On B the nameless Probe element adds a
    // component rather than a child node, and the node's number, 7, beats the 1 written inside.
    Node& top = Make(R"x(<Node>
                          <NoteReader name="A" component="Probe" text="first" number="2" Probe.text="picked"/>
                          <Node name="B" number="7"><Probe text="own" number="1" onTap="OnPick(1)"/></Node>
                        </Node>)x");

    EXPECT_EQ(top.Find<NoteReader>("A").text, "first");
    EXPECT_EQ(top.Find<Probe>("A").text, "picked");
    EXPECT_EQ(top.Find<Probe>("A").number, 2);
    EXPECT_EQ(top.Find<Probe>("B").text, "own");
    EXPECT_EQ(top.Find<Probe>("B").number, 7);
    EXPECT_EQ(top.Find("B").ChildCount(), 0);
    EXPECT_FALSE(top.Find<TapArea>("B").onTap.IsEmpty());
}

TEST_F(LayoutTest, HandlersAndReferencesTakeTheNearestMatchAndFollowAClone) {
    Node& top = Make(R"x(<Probe>
                           <Probe name="Mark" text="outer"/>
                           <Probe name="Row" other="@Mark">
                             <Probe name="Mark" text="inner"/>
                             <Node name="Tap" onTap="OnPick(1); @Top.OnPick(2)"/>
                           </Probe>
                         </Probe>)x");
    // The clone's tap must reach the clone's own Row for OnPick(1), while @Top, which lies outside
    // the copied part, still leads to the same node.
    Node& copy = top.Find("Row").Clone(top);
    EXPECT_EQ(top.Find<Probe>("Row").other->text, "inner");

    events.clear();
    top.Find<TapArea>("Row/Tap").onTap();
    copy.Find<TapArea>("Tap").onTap();
    NodeContext(copy).FindHandler("@Mark.OnPick(3)")();
    EXPECT_THAT(events, ElementsAre("Row picks 1", "Top(Clone) picks 2", "Row(Clone) picks 1", "Top(Clone) picks 2",
                                    "Mark picks 3"));
}

TEST_F(LayoutTest, NothingOutsideTheLayoutIsReached) {
    // The host has both an OnPick handler and a node called Sibling, so the two layouts would
    // succeed if the search went on past their own top node. The names checked last show that the
    // failed attempts left no child behind.
    Node& host = Make(R"(<Probe><Probe name="Sibling"/></Probe>)");
    Write("Handler", R"x(<Node onTap="OnPick(1)"/>)x");
    Write("Sibling", R"(<Probe other="@../Sibling"/>)");

    EXPECT_THROW(Layout::Instantiate("Handler", host), ContentError);
    EXPECT_THROW(Layout::Instantiate("Sibling", host), ContentError);
    EXPECT_THAT(ChildNames(host), ElementsAre("Sibling"));
}

TEST_F(LayoutTest, LaterStylesAndOwnAttributesWin) {
    // derived builds on base and replaces its number 1 with 2. faint stands later in the list, so
    // navy at half opacity replaces pink, and the probe's own text beats the one from base.
    Node& top = Make(R"(<Layout>
                          <Style name="base" text="base" number="1" color="pink"/>
                          <Style name="derived" style="base" number="2"/>
                          <Style name="faint" color="navy/50"/>
                          <Probe style="derived faint" text="own"/>
                        </Layout>)");

    EXPECT_EQ(top.Get<Probe>().text, "own");
    EXPECT_EQ(top.Get<Probe>().number, 2);
    EXPECT_EQ(top.Get<Probe>().color, Color::Rgb(0x0E1438).WithAlpha(0.5f));
}

TEST_F(LayoutTest, ParametersArithmeticAndEscapes) {
    // With size "10, 20", half is 5: 5 - 20 * 2 gives -35, and -half gives -5. A comparison yields
    // 1 when it holds. A dollar sign before a digit or at the end stays as it is, and $$ stands
    // for one. The price parameter therefore holds "$word", which is not expanded a second time.
    const std::pair<std::string, std::string> cases[] = {
        {"$word, $(word)s", "hi, his"},
        {"$(size.x/2 - size.y*(1 + 1)),$(-half)", "-35,-5"},
        {"$(floor(7/2)) $(7 % 4) $(max(1, half)) $(half = 5) $(-0) $(1/8)", "3 3 5 1 0 0.125"},
        {R"(a\nb \\n)", "a\nb \\n"},
        {"$0.99 $$word {0} $", "$0.99 $word {0} $"},
        {"$price", "$word"},
    };
    for (const auto& [written, expected] : cases) {
        Node& top = Make(R"x(<Layout word="hi" size="10, 20" half="$(size.x/2)" price="$$word"><Probe text=")x" +
                         written + R"("/></Layout>)");
        EXPECT_EQ(top.Get<Probe>().text, expected);
    }
}

TEST_F(LayoutTest, AnIncludeTakesParametersChildrenAndEdits) {
    Write("Parts/Frame", R"x(<Piece title="none" icon="">
                               <Probe number="1">
                                 <Probe name="Title" text="$title" number="1"/>
                                 <Node name="Icon" if="$icon"/>
                                 <Node name="Body"><Node name="Spare"/><Slot/><Node name="End"/></Node>
                               </Probe>
                             </Piece>)x");
    // Parameters are read where they are written: Mine lies inside Titled but takes "outer" from
    // the layout around it, while the piece passes on "outer!". Children of the use land at the
    // Slot, before End, and the edits reach into the included nodes. The plain include falls back
    // on the defaults, so its empty icon leaves out the Icon node.
    Node& top = Make(R"(<Layout title="outer">
                          <Piece name="Titled"><Include src="Parts/Frame" title="$title!" icon="x"><Slot/></Include></Piece>
                          <Node>
                            <Include src="Parts/Frame"/>
                            <Titled name="Full" number="2" at="5">
                              <Probe name="Mine" text="$title"/>
                              <Edit path="Title" number="3"><Node name="Added"/></Edit>
                              <Edit path="Body/Spare" remove="true"/>
                            </Titled>
                          </Node>
                        </Layout>)");

    EXPECT_EQ(top.Find<Probe>("Frame/Title").text, "none");
    EXPECT_THAT(ChildNames(top.Find("Frame")), ElementsAre("Title", "Body"));
    EXPECT_THAT(ChildNames(top.Find("Full")), ElementsAre("Title", "Icon", "Body"));
    EXPECT_THAT(ChildNames(top.Find("Full/Body")), ElementsAre("Mine", "End"));
    EXPECT_THAT(ChildNames(top.Find("Full/Title")), ElementsAre("Added"));
    EXPECT_EQ(top.Find<Probe>("Full").number, 2);
    EXPECT_EQ(top.Find<Probe>("Full/Title").text, "outer!");
    EXPECT_EQ(top.Find<Probe>("Full/Title").number, 3);
    EXPECT_EQ(top.Find<Probe>("Full/Body/Mine").text, "outer");
}

TEST_F(LayoutTest, RepeatsNest) {
    // i counts from 0 and n from 1. In row a, number 0, the node with i = 0 is dropped, leaving a2
    // and a3; in row b, number 1, the one with i = 1 goes, leaving b1 and b3.
    Node& top = Make(R"x(<Node><Repeat each="a, b" as="row"><Repeat count="3">
                           <Node name="$(row.item)$n" unless="$(i = row.i)"/>
                         </Repeat></Repeat></Node>)x");
    EXPECT_THAT(ChildNames(top), ElementsAre("a2", "a3", "b1", "b3"));
}

TEST_F(LayoutTest, AComponentReadsItsOwnElementsAndMayKeepTheResult) {
    // The note stands before the node it points to, so elements are read once the whole tree
    // exists.
    Make(R"(<Node><NoteReader><Note on="@Later"/></NoteReader><Node name="Later"/></Node>)");
    Layout::Instantiate(path);
    EXPECT_THAT(events, ElementsAre("first Later", "again Later"));
}

TEST_F(LayoutTest, ASceneKeepsItsNamesAndItsTopNodesSeeEachOther) {
    Write("Scenes/Two", R"(<Layout><Probe name="A" other="@B"/><Probe name="B" text="b" row="Scenes/Two"/></Layout>)");
    // The load of the absent scene throws at once and must not disturb the one already asked for,
    // which is in place after the frames have run. Nodes of a scene keep their plain names,
    // without the "(Clone)" seen elsewhere.
    Layout::LoadScene("Two");
    EXPECT_THROW(Layout::LoadScene("Absent"), ContentError);
    RunFrames();

    EXPECT_EQ(Scene::Name(), "Two");
    EXPECT_THAT(events, ElementsAre("A sees b", "B"));
    EXPECT_EQ(Scene::Find("B").Get<Probe>().row, Layout::Load("Scenes/Two"));
    EXPECT_FALSE(Layout::TryLoad("Absent"));
    EXPECT_THROW(Layout().Instantiate(), NullReference);
}

TEST_F(LayoutTest, AMistakeGivesFileAndLineAndLeavesNothingBehind) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Prbe name="A"/>)", "unknown element Prbe"},
        {R"(<Probe name="A" txt="x"/>)", "unknown attribute txt"},
        {R"(<Probe txt="x"/>)", "unknown attribute txt"},
        {R"(<Probe at="1,2"/>)", "at needs an element with a name"},
        {R"(<Node/>)", "Node needs a name"},
        {R"(<Node name="A" component="Probe,Nobody"/>)", "unknown component Nobody"},
        {R"(<Probe name="A" style="loud"/>)", "unknown style loud"},
        {R"(<Probe name="A" number="1.5"/>)", "number: \"1.5\" is not a whole number"},
        {R"(<Probe name="A" at="left"/>)", "at: \"left\" is not a number"},
        {R"(<Probe name="A" color="puce"/>)", "is not a colour"},
        {R"(<Sprite name="A" sprite="nothing"/>)", "nothing"},
        {R"(<Picture name="A" texture="Nowhere"/>)", "Nowhere"},
        {R"(<Probe name="A" other="@Nowhere"/>)", "there is no node @Nowhere"},
        {R"(<Probe name="A" row="Nowhere"/>)", "there is no layout Nowhere"},
        {R"(<Node name="A" onTap="OnNothing"/>)", "there is no handler OnNothing"},
        {R"(<Node name="A" onTap="OnPick"/>)", "the handler takes 1"},
        {R"(<Probe name="A" text="$nobody"/>)", "unknown parameter nobody"},
        {R"(<Probe name="A" text="$(1 + 2"/>)", "is missing"},
        {R"x(<Probe name="A" text="$(1/0)"/>)x", "division by zero"},
        {R"(<Include src="Nowhere"/>)", "there is no layout Nowhere"},
        {R"(<Edit path="Nowhere"/>)", "there is no node Nowhere"},
        {R"(<Repeat count="-1"/>)", "count must be"},
        {R"(<NoteReader><Nte/></NoteReader>)", "only notes"},
        {R"(<Probe name=A/>)", ""},
    };
    for (const auto& [element, reason] : cases) {
        const std::string error = ErrorOf("<Probe>\n" + element + "\n</Probe>");
        EXPECT_THAT(error, testing::AllOf(testing::StartsWith(path + ".xml:2: "), HasSubstr(reason))) << element;
    }
    // Probes log when they are created, so an empty list shows that each mistake was found before
    // the first hook ran.
    EXPECT_THAT(events, ElementsAre());
    EXPECT_EQ(Scene::Root().ChildCount(), 0);
}

TEST_F(LayoutTest, AMistakeInsideAPieceAlsoNamesItsUseAndCyclesEnd) {
    // The default 0 would fit the number field; "many" from the include does not. The message must
    // name both the line that failed, 3 in the piece, and the line that used it, 2 in the layout.
    Write("Parts/Count", "<Piece n=\"0\">\n\n<Probe number=\"$n\"/></Piece>");
    const std::string error = ErrorOf("<Node>\n<Include src=\"Parts/Count\" n=\"many\"/></Node>");
    EXPECT_THAT(error, testing::AllOf(HasSubstr("Parts/Count.xml:3"), HasSubstr(path + ".xml:2")));

    Write("Parts/Loop", R"(<Node><Include src="Parts/Loop"/></Node>)");
    EXPECT_THAT(ErrorOf(R"(<Include src="Parts/Loop"/>)"), HasSubstr("uses itself"));
    EXPECT_THAT(ErrorOf(R"(<Layout><Style name="a" style="a"/><Node style="a"/></Layout>)"), HasSubstr("uses itself"));
}

}  // namespace
