// What the engine tells and asks the app. Bridges, views and dialogs set the callbacks that they serve when the engine
// starts; with none set, a story still plays.
#pragma once

#include <optional>

#include "engine/player/BlockData.h"
#include "engine/player/Callback.h"
#include "engine/player/FinishSetting.h"
#include "engine/player/TextProgress.h"
#include "platform/core/Color.h"
#include "platform/core/Event.h"

namespace ScriptEngine {

struct DelegateEngine2Site {
    using ConfigHandler = Callback<std::shared_ptr<Config>>;  // the engine's own copy, which the app may change
    using ShowDialogHandler = Callback<bool>;

    ConfigHandler OnBeforeLoadScript;  // in every frame until the script GotoScenarioId is in the cache
    ConfigHandler OnAfterLoadScript;   // two frames before the first piece is shown
    ConfigHandler OnEndScript;         // the engine then idles until it gets a GotoScenarioId or is finished
    Callback<FinishSetting> OnDispatchFinishSetting;
    ConfigHandler OnGotoAnotherScene;  // the story is finished and unloaded

    ShowDialogHandler OnShowLoading;
    Callback<std::optional<TextProgress>> OnShowForward;  // nothing hides the mark
    ShowDialogHandler OnShowBackward;
    ShowDialogHandler OnShowSkip;

    Callback<std::shared_ptr<ArticleSelector>, SelectChoiceHandler> OnShowSelector;
    Callback<float, float, Color> OnSetTextOption;                // speed, wait, colour of the board
    Callback<std::shared_ptr<ArticleMovie>, Action> OnPlayMovie;  // null stops; the action reports the end
    // script name (none), sheet, label (none outside the history)
    Callback<std::optional<std::string>, int, std::optional<std::string>> OnMarkScriptMilestone;
    Callback<std::shared_ptr<ArticleAlarm>> OnCheckScriptAlarm;

    Callback<std::shared_ptr<ArticleText>> OnShowText;  // null hides the box
    Question<true> OnShowFullText;  // completes the text; true when it was complete already, its wait included
    Question<true> IsFullTextShown;
    Callback<> OnHideText;
    Question<false> OnPressAnywhere;  // true when the app has used the tap up

    Callback<const NovelBlockData&> OnShowNovelBlock;
    Callback<const ChatBlockData&> OnShowChatBlock;
};

}  // namespace ScriptEngine
