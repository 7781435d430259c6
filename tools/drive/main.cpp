/*
 * Reads the command line, then either draws one layout to a picture or runs a journey script.
 * `Run` takes the known options first and treats what is left as the single file, which is the
 * picture with `--layout` and the script otherwise. Errors travel as exceptions to `main`, which
 * prints them and sets the exit status.
 */
#include <cstdio>

#include "platform/backend/QtApp.h"
#include "platform/core/Screen.h"
#include "platform/data/Text.h"
#include "platform/io/CommandLine.h"
#include "platform/io/Files.h"
#include "tools/drive/Journey.h"
#include "tools/drive/LayoutPicture.h"

namespace {

constexpr const char* kHelp =
    R"(Usage: amberwick-drive [--config FILE | --service ORIGIN] [--data-dir DIR] [--screen WxH] [--window] SCRIPT
       amberwick-drive [--screen WxH] --layout PATH FILE.png

Runs the app without a window, on a virtual clock, through the steps of SCRIPT (see docs/journeys.md).
Without --config it gets a local service of its own, or with --service uses a running one that takes test
commands (started with --control); without --data-dir it is a fresh install.
With --window, `idle` steps show the app in a real window on the display.
With --layout it draws that layout, such as Theme/Gallery, by itself.)";

void SetScreen(const std::string& size) {
    const std::vector<std::string> sides = Text::Split(size, 'x');
    // A side that is not a number becomes 0 and fails the range check below, as do sizes under 1
    // or over 8192. "480x854x2" fails on the count of sides.
    const int width = Text::TryParseInt(sides.front()).value_or(0);
    const int height = Text::TryParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > 8192) {
        throw std::invalid_argument("--screen takes a size such as 480x854");
    }
    Screen::Resize(width, height);
}

bool Run(int count, char** words) {
    CommandLine arguments(count, words);
    // `puts` gives a negative number on failure, so help that could not be written ends with
    // status 1.
    if (arguments.TakeFlag("--help")) return std::puts(kHelp) >= 0;
    if (arguments.TakeFlag("--window")) WantWindow();
    if (const auto size = arguments.TakeOption("--screen")) SetScreen(*size);
    const auto layout = arguments.TakeOption("--layout");
    Journey::Options options{.config = arguments.TakeOption("--config"),
                             .dataDir = arguments.TakeOption("--data-dir"),
                             .service = arguments.TakeOption("--service")};
    // Must come after the options are taken, as exactly one word may remain.
    const std::vector<std::string> files = arguments.Rest();
    if (files.size() != 1) throw std::invalid_argument("name one file (see --help)");

    if (layout) {
        DrawLayout(*layout, files.front());
        return true;
    }
    options.script = files.front();
    // The variable holds the name of a JSON file, not the data itself; when it is unset,
    // `handover` is left as it was.
    if (const char* handover = std::getenv(Journey::kHandoverVariable))
        options.handover = Json::Parse(Files::TryRead(handover).value_or(""));
    // The journey also gets the full command line, program name included.
    return Journey(std::move(options), {words, words + count}).Run();
}

}  // namespace

// Exit status 0 means success, 1 that `Run` returned false, and 2 that an exception ended it.
int main(int count, char** words) {
    try {
        return Run(count, words) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "amberwick-drive: %s\n", error.what());
        return 2;
    }
}
