// A real window with a web page in it, for web-window.sh: it prints what the page says and what reaches the app.
#include <QTcpServer>
#include <QTcpSocket>
#include <iostream>

#include "platform/backend/QtApp.h"
#include "platform/backend/Window.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/media/WebHost.h"
#include "platform/media/WebView.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Root.h"

namespace {

/// A red bar that answers a tap, a field that tells what is typed into it, and a long way down.
constexpr char kPage[] = R"(<body style='margin: 0'>
<div style='height: 100px; background: red' onclick='Amberwick.call("tap")'></div>
<input style='height: 60px; width: 100%; font-size: 30px' oninput='Amberwick.call("text " + this.value)'>
<div style='height: 3000px; background: blue'></div>
<script>
let hasScrolled = false;
addEventListener('scroll', () => {
    if (scrollY > 50 && !hasScrolled) Amberwick.call('scrolled');
    hasScrolled ||= scrollY > 50;
});
</script>)";

void Say(const std::string& line) {
    // endl flushes, so a script that reads this output sees a line as soon as it is printed.
    std::cout << line << std::endl;
}

// Serves the page to itself over a local socket and shows it in a web view, so no outside server
// is needed. Messages sent by the page's script come back through onMessage and are printed, as
// are the load and the quit.
class Probe : public Component {
    void OnCreate() override {
        Node& root = GetNode();
        root.Add<Root>();
        root.Add<Camera>().clear = Color::White();

        // Qt needs its application object before it can deliver socket signals.
        EnsureQtApp();
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* peer = server_.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [peer] {
                // The request is read and dropped, as there is one page for whatever is asked. The
                // reply gives no length, so closing the connection marks its end;
                // disconnectFromHost first sends what is still waiting.
                peer->readAll();
                peer->write(QByteArray("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n") + kPage);
                peer->disconnectFromHost();
            });
        });
        // No port is given, so the system picks a free one; the address below has to be built
        // after this call.
        server_.listen(QHostAddress::LocalHost);

        WebView& view = root.AddChild("Web").Add<WebView>();
        view.SetMargins({40, 100, 40, 100});
        view.SetVisible(true);
        // The handlers are added before LoadUrl so that an early message is not missed.
        view.onLoaded.Add([](const std::string&) {
            Say("loaded");
            Say("program " + std::to_string(WebHost::RunningProcess()));
        });
        view.onMessage.Add([](const std::string& text, const std::string&) { Say("page " + text); });
        view.LoadUrl("http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/");
    }

    void OnUpdate() override {
        if (Input::WasBackPressed()) Runtime::RequestQuit();
    }

    void OnAppQuit() override { Say("quit"); }

    QTcpServer server_;
};

}  // namespace

int main() {
    Window::Run("Probe", [] { Node::Create("Root").Add<Probe>(); });
}
