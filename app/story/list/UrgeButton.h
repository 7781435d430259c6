// The two buttons of the prompt that follows a finished chapter.
#pragma once

#include "platform/core/Binder.h"

class UrgeButton : public Component {
public:
    static void Describe(Binder<UrgeButton>& bind);

    void Button_NextChapter();
    void Button_Finish();
};

class NovelUrgeButton : public UrgeButton {};
class ChatUrgeButton : public UrgeButton {};
