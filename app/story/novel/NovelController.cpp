/*
 * Appends the lines of each block to the NovelDialog and hands its choices to ChoiceRows. Once a
 * block arrives as finished, the script ends when the reader stops at the last row, through
 * BlockView, or at once if the list is empty.
 */
#include "app/story/novel/NovelController.h"

#include "app/core/config/KestleConfig.h"
#include "app/story/StoryPaths.h"
#include "app/story/novel/NovelDialog.h"
#include "platform/data/Regex.h"

using namespace ScriptEngine;

REGISTER_COMPONENT(NovelSelectItem);
REGISTER_COMPONENT(NovelSelectController);
REGISTER_COMPONENT(NovelController);

NovelDialog& NovelController::Dialog() const {
    return List().Get<NovelDialog>();
}

void NovelController::OnStart() {
    BlockView::OnStart();
    List().SetBackgroundImg(KestleConfig::NOVEL_BACKGROUND_IMG_FILE_NAME);
}

void NovelController::ServeBlocks(DelegateEngine2Site& calls) {
    calls.OnShowNovelBlock.Set(Bind(&NovelController::OnShowNovelBlock));
}

void NovelController::OnShowNovelBlock(const NovelBlockData& block) {
    static const Regex speechMarks("[「」（）]");
    NovelDialog& dialog = Dialog();
    dialog.ShowScrollHint(false);
    int index = 0;
    int lastSpeech = 0;
    for (const ScriptEngine::Line& line : block.Lines) {
        if (line.articleText) {
            const std::string text = line.articleText->Speaker.value_or("") + line.articleText->Message;
            // One such mark anywhere in the text is enough to make a line speech, even without a
            // speaker.
            const bool isSpeech = !line.articleText->Speaker.value_or("").empty() || speechMarks.IsMatch(text);
            // Neighbouring speech lines share one blank row. With speech at 3 and 4, the exchange
            // gives 3, equal to index - 1, so none is added. With speech at 3 and 5, it gives 3,
            // not 4, and a blank row goes in.
            if (isSpeech && std::exchange(lastSpeech, index) != index - 1) dialog.AddEmpty(line);
            Node* firstRow = dialog.AddChild(line, text);
            if (isSpeech) dialog.AddEmpty(line);
            // The index starts at 0 and counts lines without text too. An empty text gives no row,
            // and so no music here.
            if (firstRow && _showCount == 0 && index == _BGM_LINE) ChangeBGM(*firstRow);
        }
        if (line.articleSelector) Get<ChoiceRows>().ShowSelector(*line.articleSelector, block.CallBack_SelectChoice);
        ++index;
    }
    ++_showCount;

    if (block.playStatus != Player::StatusType::Finished) return;
    // Without a last row to scroll to, the script could never end.
    dialog.GetEndOfChild() ? dialog.ShowScrollHint(true) : LoadNext();
}
