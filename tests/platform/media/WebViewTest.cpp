/*
 * Shows pages from a small local HTTP server in WebViews and checks what comes back: messages from
 * scripts, load reports, painted pixels and the routing of mouse and key events. Open hooks
 * callbacks that append to messages, loaded and errors; Load waits for the pages to settle, then
 * runs the frames that deliver those callbacks. The browser is a separate process, so what it
 * still has to do is awaited on the wall clock, not in frames. The last tests kill that process,
 * let it restart and start it ahead of need.
 */
#include "platform/media/WebView.h"

#include <signal.h>

#include <thread>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWheelEvent>

#include "platform/backend/MediaProbe.h"
#include "platform/backend/QtApp.h"
#include "platform/core/Screen.h"
#include "platform/io/Files.h"
#include "platform/media/WebHost.h"
#include "platform/media/WebLayer.h"
#include "tests/support/SceneTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

/// Serves one page at "/", from Qt's event loop; if cut, only the first half of what it promises.
class Site {
public:
    explicit Site(std::string html, bool isCut = false) {
        EnsureQtApp();
        // Without a port given, the system picks a free one, which Origin reads back.
        server_.emplace().listen(QHostAddress::LocalHost);
        // The page is captured by value because it is served long after the constructor returns.
        // The captured `this` means that a Site must stay where it was built.
        QObject::connect(&*server_, &QTcpServer::newConnection, [this, html, isCut] {
            QTcpSocket* peer = server_->nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [peer, html, isCut] {
                // Other paths get the same body with status 404, so a test can tell that the
                // status counts and not the content.
                const std::string status = peer->readAll().startsWith("GET / ") ? "200 OK" : "404 Not Found";
                // Without a length the closing connection marks the end of the body, as HTTP/1.0
                // allows. A cut page promises its full length, sends half and closes, which the
                // browser can recognize as incomplete.
                const std::string length = isCut ? "Content-Length: " + std::to_string(html.size()) + "\r\n" : "";
                const std::string body = isCut ? html.substr(0, html.size() / 2) : html;
                peer->write(
                    ("HTTP/1.0 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\n" + length + "\r\n" + body)
                        .c_str());
                // Qt closes the socket after the pending bytes are written, so the answer is not
                // lost.
                peer->disconnectFromHost();
            });
        });
    }

    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(server_->serverPort()); }

private:
    std::optional<QTcpServer> server_;
};

class WebViewTest : public SceneTest {
protected:
    WebView& Open(const std::string& url, WebView::Margins margins = {40, 100, 40, 100}) {
        WebView& view = Node::Create("Web").Add<WebView>();
        // The callbacks are hooked up before the address is loaded, so no report of the first load
        // is missed.
        view.onMessage.Add([this](auto& text, auto& origin) { messages.emplace_back(text, origin); });
        view.onLoaded.Add([this](auto& address) { loaded.push_back(address); });
        view.onError.Add([this](auto& reason) { errors.push_back(reason); });
        view.SetMargins(margins);
        view.SetTransparent(true);
        view.SetVisible(true);
        Load(view, url);
        return view;
    }

    static void Load(WebView& view, const std::string& url) {
        view.LoadUrl(url);
        EXPECT_TRUE(MediaProbe::SettlePages(120));
        // Reports reach the callbacks in a frame, not at the moment the page settles.
        RunFrames();
    }

    /// Whether the pages, painted over blue, come to look like this. The browser draws in its own time.
    static bool Shows(std::vector<QPoint> red, std::vector<QPoint> blue) {
        return RunUntil(
            [&] {
                // The image has twice the screen's size, so a point is looked up at double its
                // coordinates: (82, 202) at (164, 404). The blue fill shows wherever no page is
                // painted or a page is transparent.
                QImage image(Screen::Width() * 2, Screen::Height() * 2, QImage::Format_RGB32);
                image.fill(Qt::blue);
                MediaProbe::PaintPages(image);
                return std::ranges::all_of(red, [&](QPoint at) { return image.pixelColor(at * 2) == Qt::red; }) &&
                       std::ranges::all_of(blue, [&](QPoint at) { return image.pixelColor(at * 2) == Qt::blue; });
            },
            5);
    }

    /// Another process's doings take real time, which a test's frames do not.
    static bool WaitFor(const std::function<bool()>& condition) {
        // Each turn checks the condition, gives Qt's event loop up to 5 ms and runs frames, for at
        // most 30 s of real time.
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30); !condition(); RunFrames()) {
            if (std::chrono::steady_clock::now() > end) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

    std::vector<std::pair<std::string, std::string>> messages;
    std::vector<std::string> loaded, errors;
};

TEST_F(WebViewTest, AClickInAPageSendsAMessageWithTheOriginOfItsFrame) {
    // Another port makes another origin, so the message from the frame must name this site and not
    // the page around it.
    const Site foreign("<script>Amberwick.call('FromFrame')</script>");
    // The tall block pushes the button far below the visible part of the page, so clicking it has
    // to work for an element that is out of view.
    const Site site("<p>Read on</p><p hidden>Secret</p><iframe src='" + foreign.Origin() +
                    "/'></iframe><div style='height: 3000px'></div>"
                    "<button onclick=\"Amberwick.call('Detail&id=1♥')\">Read</button>");
    WebView& view = Open(site.Origin() + "/");
    EXPECT_THAT(loaded, ElementsAre(site.Origin() + "/"));
    EXPECT_THAT(MediaProbe::PageText(), testing::AllOf(HasSubstr("Read on"), Not(HasSubstr("Secret"))));
    EXPECT_THAT(std::exchange(messages, {}), ElementsAre(Pair("FromFrame", foreign.Origin())));

    EXPECT_FALSE(MediaProbe::ClickPageText("Secret"));
    ASSERT_TRUE(MediaProbe::ClickPageText("Read"));
    // The click has been made, but its message waits for the next frame.
    EXPECT_THAT(messages, ElementsAre());
    RunFrames();
    EXPECT_THAT(std::exchange(messages, {}), ElementsAre(Pair("Detail&id=1♥", site.Origin())));

    std::string value;
    view.Evaluate("6 * 7", [&](const std::string& text) { value = text; });
    // Scripts run in order, so this waits for the one before.
    MediaProbe::PageText();
    RunFrames();
    EXPECT_EQ(value, "42");

    // The click's message and the script's answer are both still pending when the view is
    // destroyed, and neither may arrive afterwards.
    ASSERT_TRUE(MediaProbe::ClickPageText("Read"));
    view.Evaluate("1", [](const std::string&) { ADD_FAILURE() << "The view is gone"; });
    view.GetNode().DestroyNow();
    RunFrames(2);
    EXPECT_THAT(messages, ElementsAre());
}

TEST_F(WebViewTest, PagesLieAtTheirMarginsAndLetTheAppShowThrough) {
    // The page reports its own width in its own pixels, which is how the test learns the scale it
    // was given.
    const Site site(
        "<body style='margin: 0'><div style='height: 50px; background: red' onclick='Amberwick.call(innerWidth)'>");
    // Twice 480 by 854, so one unit of the page covers two pixels of the screen.
    Screen::Resize(960, 1708);
    WebView& upper = Open(site.Origin() + "/", {80, 200, 80, 1000});
    WebView& lower = Open(site.Origin() + "/", {0, 1000, 0, 0});
    // The upper page starts at (80, 200), and its 50-unit band covers 100 pixels, down to y = 300.
    // So (877, 297) is red while (400, 303), below the band, and (882, 250), right of the page,
    // are blue.
    EXPECT_TRUE(Shows({{82, 202}, {877, 297}, {2, 1002}}, {{77, 202}, {82, 197}, {882, 250}, {400, 303}}));
    EXPECT_TRUE(MediaProbe::ClickPageAt(400, 250));
    // The upper page ends at 1708 - 1000 = 708 and the lower one starts at 1000, so no page lies
    // here.
    EXPECT_FALSE(MediaProbe::ClickPageAt(400, 900));
    RunFrames();
    // The page is 960 - 80 - 80 = 800 pixels wide, which at two pixels a unit is 400.
    EXPECT_THAT(messages, ElementsAre(Pair("400", site.Origin())));

    upper.SetVisible(false);
    RunFrames();
    EXPECT_FALSE(MediaProbe::IsPageAt(400, 250));
    EXPECT_TRUE(MediaProbe::IsPageAt(400, 1050));
    // Freezing the scene takes away a page that is still set visible, and unfreezing brings pages
    // back.
    Runtime::SetFrozen(true);
    RunFrames();
    EXPECT_FALSE(MediaProbe::IsPageAt(400, 1050));
    Runtime::SetFrozen(false);
    upper.SetVisible(true);
    lower.SetActive(false);
    // The new margins are set from within the resize, so the page must take them up in the frame
    // that follows.
    upper.onScreenResized.Add([&] { upper.SetMargins({10, 10, 10, 10}); });
    Screen::Resize(480, 854);
    RunFrames();
    // The scale is now one, so the band runs from y = 10 to 60.
    EXPECT_TRUE(Shows({{12, 57}}, {{12, 63}}));

    // A wide window scales a page as it scales the app, so that a page as wide as 854 of the app's units there is as
    // wide in its own pixels, and wraps its text as it would on the phone.
    Screen::Resize(1280, 720);
    RunFrames();
    // This leaves 1280 - 560 = 720 pixels. The window's height of 720 stands for 854 units, so the
    // page should report about 854.
    upper.SetMargins({280, 0, 280, 0});
    RunFrames();
    messages.clear();
    ASSERT_TRUE(MediaProbe::ClickPageAt(640, 20));
    RunFrames();
    // Stops the test here if no message came, since the next line reads the first one.
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_NEAR(std::stod(messages[0].first), 854, 1);
}

TEST_F(WebViewTest, OfTheKeysInAPageOnlyEscapeReachesTheWindow) {
    const Site site("<input value='Name' oninput='Amberwick.call(value)'>");
    Open(site.Origin() + "/");
    const auto key = [](Qt::Key key, const char* text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        // True means that the page took the event, false that it is left to the window.
        return WebLayer::Route(press);
    };
    // A click in the page gives it the keyboard, as the window hands the click on.
    ASSERT_TRUE(MediaProbe::ClickPageText("Name"));
    EXPECT_TRUE(key(Qt::Key_A, "a"));
    EXPECT_FALSE(key(Qt::Key_Escape, ""));
    EXPECT_TRUE(WaitFor([&] { return !messages.empty(); }));
    // "Name" plus one letter; where the click put the caret does not matter.
    ASSERT_THAT(messages, ElementsAre(Pair(testing::SizeIs(5), site.Origin())));

    // A press elsewhere takes it back, and Tab moves it into the page again.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // (10, 10) lies outside the margins of 40 and 100 that Open sets, so the press belongs to
        // the app.
        QMouseEvent event(type, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        EXPECT_FALSE(WebLayer::Route(event));
    }
    EXPECT_FALSE(key(Qt::Key_B, "b"));
    EXPECT_TRUE(key(Qt::Key_Tab, "\t"));
    // With the keyboard already in the page, Tab is a key of the page like others, and Escape
    // still is not.
    EXPECT_TRUE(key(Qt::Key_Tab, "\t"));
    EXPECT_FALSE(key(Qt::Key_Escape, ""));
}

TEST_F(WebViewTest, WhatFollowsAPressGoesWhereThePressWent) {
    const Site site("<p>Read on</p>");
    WebView& view = Open(site.Origin() + "/");
    const auto mouse = [](QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        // Qt reports a move with no button of its own; `held` says which buttons are down once the
        // event has happened.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, at, button, held, Qt::NoModifier);
        return WebLayer::Route(event);
    };
    const QPointF page(240, 400), app(240, 50);
    // A drag from the app over the page stays the app's, and one from the page over the app the page's.
    EXPECT_FALSE(mouse(QEvent::MouseButtonPress, app, Qt::LeftButton));
    EXPECT_FALSE(mouse(QEvent::MouseMove, page, Qt::LeftButton));
    EXPECT_FALSE(mouse(QEvent::MouseButtonRelease, page, Qt::NoButton));
    // The release has ended the app's drag, so a move over the page is the page's again.
    EXPECT_TRUE(mouse(QEvent::MouseMove, page, Qt::NoButton));
    EXPECT_TRUE(mouse(QEvent::MouseButtonPress, page, Qt::LeftButton));
    EXPECT_TRUE(mouse(QEvent::MouseMove, app, Qt::LeftButton));
    EXPECT_TRUE(mouse(QEvent::MouseButtonRelease, app, Qt::NoButton));
    EXPECT_FALSE(mouse(QEvent::MouseMove, app, Qt::NoButton));

    QWheelEvent wheel(page, page, {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    EXPECT_TRUE(WebLayer::Route(wheel));

    // What is left of a press in a page that goes meanwhile reaches nobody, the app included.
    EXPECT_TRUE(mouse(QEvent::MouseButtonPress, page, Qt::LeftButton));
    view.GetNode().DestroyNow();
    RunFrames();
    // The pointer is over the app and the page is gone, yet the rest of the press is still
    // swallowed. The next press starts afresh and goes to the app, even where the page was.
    EXPECT_TRUE(mouse(QEvent::MouseMove, app, Qt::LeftButton));
    EXPECT_TRUE(mouse(QEvent::MouseButtonRelease, app, Qt::NoButton));
    EXPECT_FALSE(mouse(QEvent::MouseButtonPress, page, Qt::LeftButton));
    EXPECT_FALSE(WebLayer::Route(wheel));
}

TEST_F(WebViewTest, FailedLoadsAreReportedAndLocalFilesNeverShown) {
    const auto file = dataDir.path / "private.html";
    Files::Write(file, "Private");
    const std::string local = "file://" + file.string();
    // The temporary Site is destroyed at the end of this statement, so nothing listens at its
    // address any more.
    const std::string closed = Site("").Origin();
    const Site site("<a href='" + local + "'>Link</a><iframe src='" + local + "'></iframe>");

    WebView& view = Open(site.Origin() + "/");
    ASSERT_TRUE(MediaProbe::ClickPageText("Link"));
    EXPECT_TRUE(MediaProbe::SettlePages());
    EXPECT_THAT(MediaProbe::PageText(), Not(HasSubstr("Private")));
    RunFrames();

    // A file address, a bare path, a port where nobody listens and a page answered with 404.
    for (const std::string& url :
         {local, file.string(), closed + "/?token=s3cret", site.Origin() + "/none?token=s3cret"}) {
        errors.clear();
        loaded.clear();
        Load(view, url);
        // Exactly one error for each load, and its text must leave out the query of the address,
        // which may hold secrets.
        EXPECT_THAT(errors, ElementsAre(Not(HasSubstr("s3cret")))) << url;
        EXPECT_THAT(loaded, ElementsAre()) << url;
        EXPECT_THAT(MediaProbe::PageText(), Not(HasSubstr("Private")));
    }
}

TEST_F(WebViewTest, APageThatFailedToLoadIsNotWaitedForToDraw) {
    // Cut in its style sheet, so that the page never has a body to draw.
    const Site cut("<style>p { color: red; }" + std::string(4000, ' ') + "</style><p>Read on</p>", true);
    const std::string closed = Site("").Origin();
    for (const std::string& url : {closed + "/", cut.Origin() + "/"}) {
        errors.clear();
        WebView& view = Open(url);
        ASSERT_THAT(errors, ElementsAre(testing::_)) << url;
        // A page that never draws would keep each of these waiting for half a minute.
        const auto start = std::chrono::steady_clock::now();
        // A click by position still counts as made on the page, while a click by text finds
        // nothing; neither may wait for a drawing.
        EXPECT_TRUE(MediaProbe::ClickPageAt(240, 427));
        EXPECT_FALSE(MediaProbe::ClickPageText("Read on"));
        QImage screen(Screen::Width(), Screen::Height(), QImage::Format_RGB32);
        MediaProbe::PaintPages(screen);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << url;
        // Removes the page so that the next round deals with its own page alone.
        view.GetNode().DestroyNow();
        RunFrames();
    }
}

TEST_F(WebViewTest, APageOutlivesItsProgramAndTheProgramEndsWithTheLastPage) {
    const Site site("<p>Read on</p>");
    WebView& first = Open(site.Origin() + "/");
    const int program = WebHost::RunningProcess();
    ASSERT_GT(program, 0);
    WebView& second = Open(site.Origin() + "/");
    // Both pages share one process, so killing it below stops them together.
    EXPECT_EQ(WebHost::RunningProcess(), program);

    kill(program, SIGKILL);
    EXPECT_TRUE(WaitFor([&] { return errors.size() == 2; }));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("stopped"), HasSubstr("stopped")));
    EXPECT_FALSE(first.IsLoading());
    // The optional tells a callback that was called from one that never was.
    std::optional<std::string> value;
    first.Evaluate("1", [&](const std::string& text) { value = text; });
    RunFrames();
    EXPECT_EQ(value, "");
    QImage screen(Screen::Width(), Screen::Height(), QImage::Format_RGB32);
    screen.fill(Qt::blue);
    MediaProbe::PaintPages(screen);
    // Just inside the margins of 40 and 100, so this point belongs to the page and not to the blue
    // around it.
    EXPECT_EQ(screen.pixelColor(50, 110), Qt::white) << "A stopped page is blank, with a word on why";

    // The next page starts the program again, and the last page to go ends it.
    errors.clear();
    WebView& third = Open(site.Origin() + "/");
    const int next = WebHost::RunningProcess();
    EXPECT_NE(next, program);
    EXPECT_THAT(MediaProbe::PageText(), HasSubstr("Read on"));
    EXPECT_THAT(errors, ElementsAre());
    // The two stopped views still exist, so they are destroyed along with the third to leave no
    // page.
    for (WebView* view : {&first, &second, &third}) view->GetNode().DestroyNow();
    RunFrames();
    EXPECT_EQ(WebHost::RunningProcess(), 0);
    // Signal 0 sends nothing and just asks whether the process exists. It also succeeds for one
    // that has ended but was not yet reaped, so this waits for both.
    EXPECT_TRUE(WaitFor([&] { return kill(next, 0) != 0; }));
}

TEST_F(WebViewTest, AProgramStartedAheadServesTheNextPageOrEndsAlone) {
    using std::chrono_literals::operator""ms;
    const Site site("<p>Read on</p>");
    WebHost::StartAhead(300ms);
    const int ahead = WebHost::RunningProcess();
    ASSERT_GT(ahead, 0);
    WebView& page = Open(site.Origin() + "/");
    EXPECT_EQ(WebHost::RunningProcess(), ahead);
    // Real time, longer than the 300 ms given above; the frames after it let an expired wait take
    // effect.
    std::this_thread::sleep_for(400ms);
    RunFrames();
    EXPECT_EQ(WebHost::RunningProcess(), ahead) << "The page keeps it";
    page.GetNode().DestroyNow();
    RunFrames();
    EXPECT_EQ(WebHost::RunningProcess(), 0);

    WebHost::StartAhead(300ms);
    const int alone = WebHost::RunningProcess();
    ASSERT_GT(alone, 0);
    RunFrames();
    // No page has come, but the 300 ms are not over, so the process must still be there.
    EXPECT_EQ(WebHost::RunningProcess(), alone);
    std::this_thread::sleep_for(400ms);
    RunFrames();
    EXPECT_EQ(WebHost::RunningProcess(), 0);
    EXPECT_TRUE(WaitFor([&] { return kill(alone, 0) != 0; }));
}

}  // namespace
