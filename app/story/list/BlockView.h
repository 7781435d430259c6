// What the novel, chat and comic views share. The engine hands them a script a block at a time, up to the next choice,
// and it is they who end the script, once the reader has come to its last line.
#pragma once

#include "app/story/list/StoryList.h"
#include "app/story/play/bridge/PlayBridge.h"
#include "engine/player/DelegateEngine2Site.h"

class BlockView : public Component {
public:
    enum class E_STATUS { playing, loading_api, finish };

    /// list, nextPrompt
    static void Describe(Binder<BlockView>& bind);

    StoryList& List() const { return *list_; }
    /// Takes over the engine's text callbacks. The bridge calls it after wiring its own.
    void SetStoryDelegates();
    virtual void ClearDialog();
    /// Shows the engine's stage again, if the view has hidden it.
    void enableGraphicsRoot();

    /// Appends the prompt that leads on from the finished chapter.
    void UrgeReadNextChapter(PlayBridge::Record config);
    /// Acts only once that prompt is there.
    void ReadNextChapter();

protected:
    void OnStart() override;
    virtual void ServeBlocks(ScriptEngine::DelegateEngine2Site& calls) = 0;
    void OnAfterLoadScript();
    /// The cursor's status, as far as the reader has followed it.
    virtual ScriptEngine::Player::StatusType ReadStatus() const;
    /// Closes the script on the server.
    virtual void LoadNext();

    /// Ends a finished script at the last item; elsewhere starts the music of the item's line.
    void OnCenterChanged(Node& item);
    static void ChangeBGM(const Node& item);
    /// The engine's host lies on the stage: it stops ticking, and can still be called.
    void HideGraphicsRoot();

    E_STATUS _Status = E_STATUS::playing;
    /// 0 until something has been shown in the empty list.
    int _showCount = 0;

private:
    Ref<StoryList> list_;
    std::string nextPrompt_;
    Ref<Node> graphicsRoot;
    PlayBridge::Record _currentConfig;
    TaskHandle leaving_;
};
