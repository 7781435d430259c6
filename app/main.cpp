/*
 * Reads the command line, applies what it asks for, and hands control to the window, which calls
 * App::Start. Every step reports trouble by throwing, and main turns a standard exception into one
 * line on stderr and exit status 1.
 */
#include <cstdio>

#include "app/App.h"
#include "platform/backend/Window.h"
#include "platform/host/DeepLinks.h"
#include "platform/host/Device.h"
#include "platform/io/CommandLine.h"
#include "platform/io/Paths.h"

namespace {

constexpr const char* kHelp = R"(Usage: amberwick [--config FILE] [--data-dir DIR] [LINK]

Read serialized romance stories. The mouse is the finger and Esc is the back key.

  --config FILE   the deployment settings (default: those for the local service)
  --data-dir DIR  where the account and downloads are kept (default: ~/.local/share/amberwick)
  --help          show this text
  --version       show the version
  LINK            a link to open, such as amberwick://title/1)";

// Help is looked for before the version, so with both flags only the help is printed. Either one
// returns before any setting is touched.
void Run(CommandLine arguments) {
    if (arguments.TakeFlag("--help")) {
        std::puts(kHelp);
        return;
    }
    if (arguments.TakeFlag("--version")) {
        std::puts(("amberwick " + Device::AppVersion()).c_str());
        return;
    }
    const auto config = arguments.TakeOption("--config");
    if (const auto folder = arguments.TakeOption("--data-dir")) Paths::SetDataDir(*folder);
    // Read after the named options have been taken, so that what is left can only be links.
    const auto links = arguments.Rest();
    if (links.size() > 1) throw std::invalid_argument("only one link can be opened (see --help)");
    if (!links.empty()) DeepLinks::Push(links.front());

    // The data folder and the link are in place by now, before App::Start can run.
    App::LoadSettings(config);
    Window::Run("Amberwick", App::Start);
}

}  // namespace

int main(int count, char** arguments) {
    try {
        Run({count, arguments});
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "amberwick: %s\n", error.what());
        return 1;
    }
}
