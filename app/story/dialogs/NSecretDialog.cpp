/*
 * Turns the two numbers that come from the server into at most one card. A number picks a PopType,
 * the PopType picks a row of the table, and that row fills the sprites and labels before the
 * inherited card slides up. A call made while the card is up is dropped, not queued.
 */
#include "app/story/dialogs/NSecretDialog.h"

#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(NSecretDialog);

namespace {

using enum NSecretDialog::PopType;

struct Notice {
    NSecretDialog::PopType pop;
    const char* sprite;
    const char* icon;
    const char* text;
};

constexpr Notice kNotices[] = {
    {END_MOVIE, "pop_clear_movie", "icon:movie", "A movie is now yours to watch."},
    {END_PICTURE, "pop_clear_illust", "picture", "A picture is now in your album."},
    {END_STORY, "pop_clear_story", "book", "A further story is now open."},
    {END_VOICE, "pop_clear_voice", "sound", "A voice is now yours to hear."},
    {SECRET_MOVIE, "pop_secret_movie", "icon:movie", "Your choices have released\na secret movie."},
    {SECRET_PICTURE, "pop_secret_illust", "picture", "Your choices have released\na secret picture."},
    {SECRET_STORY, "pop_secret_story", "book", "Your choices have released\na secret story."},
    {SECRET_VOICE, "pop_secret_voice", "sound", "Your choices have released\na secret voice."},
};

}  // namespace

void NSecretDialog::Describe(Binder<NSecretDialog>& bind) {
    bind.Base<SlidingCard>();
    bind.Handler("OnPressOk", &NSecretDialog::OnPressOk);
}

void NSecretDialog::Show(int clear, int secret) {
    const auto isKind = [](int number) { return number >= 1 && number <= 4; };
    if (isKind(clear)) {
        // Shifts the number into the enum's range: clear 3 gives 13, END_STORY, and below, secret
        // 3 gives 23, SECRET_STORY.
        Show(static_cast<PopType>(clear + 10));
    } else if (isKind(secret)) {
        Show(static_cast<PopType>(secret + 20));
    }
}

void NSecretDialog::Show(PopType pop) {
    const auto notice = std::find_if(std::begin(kNotices), std::end(kNotices), [&](Notice n) { return n.pop == pop; });
    // NONE has no row, so it ends here. The row is tested before its sprite is looked up, because
    // the end iterator must not be dereferenced.
    if (IsShowing() || notice == std::end(kNotices) || !Sprite::Exists(notice->sprite)) return;

    // Secret kinds start at 21, above the last END kind at 14, so one comparison tells the two
    // groups apart.
    const bool isSecret = pop >= SECRET_MOVIE;
    Find<Sprite>("bg_pop").SetSprite(notice->sprite);
    Find<Sprite>("Emblem/Icon").SetSprite(notice->icon);
    Find<Label>("Title").SetText(isSecret ? "Secret found!" : "Story cleared!");
    Find<Label>("Text").SetText(notice->text);
    Find("ok").position = isSecret ? PosOkSecret : PosOkClear;
    Open(SlideTo(isSecret ? SHOWN_POSITION : RELEASE_SHOWN_POSITION));
}
