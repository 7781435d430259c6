/*
 * Shows a movie on a screen made from a layout and freezes the scene until that screen is
 * destroyed. `Show` opens the file, creates the screen and hands it the playback; from then on a
 * step in each frame calls `Advance`, which ends the movie when it is over or skipped. `screen` is
 * the only record that a movie is showing.
 */
#include "platform/media/FullScreenMovie.h"

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/layout/Layout.h"
#include "platform/media/MoviePlayback.h"
#include "platform/ui/Picture.h"

namespace FullScreenMovie {
namespace {

/// The scene is frozen for as long as this lives, so a step of the frame drives it instead of the update hook.
class MovieScreen : public Component {
public:
    static void Describe(Binder<MovieScreen>& bind) {
        bind.Handler("OnTapPicture", &MovieScreen::OnTapPicture);
        bind.Handler("OnClose", &MovieScreen::OnClose);
    }

    void Begin(std::unique_ptr<MoviePlayback> playback, Skip skip, std::function<void(bool)> onEnd) {
        playback_ = std::move(playback);
        skip_ = skip;
        onEnd_ = std::move(onEnd);
        playback_->Sound().isInFront = true;
        Find<Picture>("Stage/Picture").texture = playback_->GetTexture();
        Find("Stage/CloseButton").SetActive(skip == Skip::ByCloseButton);
        Runtime::SetFrozen(true);
    }

    void Advance() {
        // The input of that frame was meant for the scene.
        if (Clock::Frame() == firstFrame_) return;
        if (skip_ != Skip::Never && Input::WasBackPressed()) isSkipped_ = true;
        // After a skip the playback is not advanced any more, and the end is reported as not
        // watched.
        if (!isSkipped_ && playback_->Advance()) return;
        // Started before the node is destroyed, as the members are gone afterwards. `ReportEnd` is
        // static and keeps its own copy of the callback, and it waits a frame, so the callback
        // runs once the scene moves again.
        if (onEnd_) StartResidentTask(ReportEnd(onEnd_, !isSkipped_));
        GetNode().DestroyNow();
    }

protected:
    void OnDestroy() override {
        playback_.reset();
        Runtime::SetFrozen(false);
    }

private:
    static Task ReportEnd(std::function<void(bool)> onEnd, bool wasWatched) {
        co_await NextFrame();
        onEnd(wasWatched);
    }

    void OnTapPicture() { isSkipped_ |= skip_ == Skip::ByTap; }
    void OnClose() { isSkipped_ = true; }

    std::unique_ptr<MoviePlayback> playback_;
    std::function<void(bool)> onEnd_;
    std::int64_t firstFrame_ = Clock::Frame();
    Skip skip_ = Skip::Never;
    bool isSkipped_ = false;
};

REGISTER_COMPONENT(MovieScreen);

// Nothing here resets it: it has to turn empty by itself when the component is destroyed.
Ref<MovieScreen> screen;

const Runtime::Step step(Runtime::Phase::Arrange, [] {
    if (screen) screen->Advance();
});

}  // namespace

bool Show(const std::filesystem::path& file, Skip skip, std::function<void(bool)> onEnd) {
    // The file is opened before the screen is made, so a failure leaves the scene as it was.
    auto playback = screen ? nullptr : MoviePlayback::Start(file);
    if (!playback) return false;
    screen = Layout::Instantiate("Platform/MovieScreen").Get<MovieScreen>();
    screen->Begin(std::move(playback), skip, std::move(onEnd));
    return true;
}

// The path is taken by value because a coroutine can outlive its caller's argument. The result
// tells whether the movie was shown, so it is true after a skip as well.
TaskOf<bool> Play(std::filesystem::path file, Skip skip) {
    if (!Show(file, skip)) co_return false;
    co_await WaitWhile(&IsShowing);
    co_return true;
}

bool IsShowing() {
    return static_cast<bool>(screen);
}

}  // namespace FullScreenMovie
