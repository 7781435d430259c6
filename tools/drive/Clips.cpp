// `clips none` makes the rewarded videos unavailable, as when the network has none to offer; `clips some` brings them
// back.
#include "platform/host/RewardedVideo.h"
#include "tools/drive/Journey.h"

namespace {

void Clips(Journey&, Journey::Arguments words) {
    if (words[0].text != "none" && words[0].text != "some") throw std::runtime_error("none or some");
    RewardedVideo::SetFilled(words[0].text == "some");
}

const Journey::Command command("clips", 1, 1, Clips);

}  // namespace
