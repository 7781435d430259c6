// The notice that a movie, a picture, a story or a voice has been released. Layout: Prefabs/Story/NSecretDialog.
#pragma once

#include "app/story/dialogs/SlidingCard.h"

class NSecretDialog : public SlidingCard {
public:
    enum class PopType {
        NONE,
        END_MOVIE = 11,
        END_PICTURE,
        END_STORY,
        END_VOICE,
        SECRET_MOVIE = 21,
        SECRET_PICTURE,
        SECRET_STORY,
        SECRET_VOICE
    };

    static constexpr float SHOWN_POSITION = 200;
    static constexpr float RELEASE_SHOWN_POSITION = 250;

    static void Describe(Binder<NSecretDialog>& bind);
    static Ref<NSecretDialog> Singleton() { return OfScene<NSecretDialog>(); }

    /// The server's numbers: 1 movie, 2 picture, 3 story, 4 voice, else none. A clear notice goes before a secret one.
    void Show(int clear, int secret);
    void Show(PopType pop);
    void OnPressOk() { Hide(); }

    Vec2 PosOkClear{0, -45};
    Vec2 PosOkSecret{0, -80};
};
