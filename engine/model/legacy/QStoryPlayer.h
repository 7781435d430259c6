// A cursor over a story of the older form. It writes the names and the chosen branch into the story as it goes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Config.h"
#include "engine/model/legacy/QStory.h"

namespace ScriptEngine::Legacy {

enum class PlayerStatus { None, Loaded, Playing, Finished, Error };

class QStoryPlayer {
public:
    void LoadConfig(std::shared_ptr<Config> config);
    void LoadStory(std::shared_ptr<QStory> story);

    bool SelectSheet(int no);  // a sheet that is not there finishes the story
    const QStory::IBand* Next();
    bool SwitchChoice(int index);  // throws std::out_of_range for a choice or a target that is not there

    void TearDown(PlayerStatus status);
    void TearDownByFinish() { TearDown(PlayerStatus::Finished); }
    void TearDownByForce() { TearDown(PlayerStatus::None); }

    bool IsPlaying() const { return Status == PlayerStatus::Loaded || Status == PlayerStatus::Playing; }
    bool IsFullScreenMode() const;
    int TextNo() const;
    std::vector<std::string> History() const;  // with the current text

    std::string ReplaceViewNames(std::string input) const;
    static std::vector<std::string> RemoveNewLineEntries(const std::vector<std::string>& lines);

    PlayerStatus Status = PlayerStatus::None;
    const QStory::IBand* CurrentBand = nullptr;
    std::map<std::string, std::string> Choiced;  // by sheet: the first choice taken there, from 1
    int SheetNo = 0;

private:
    const QStory::Text* CurrentText() const { return dynamic_cast<const QStory::Text*>(CurrentBand); }
    void Fail(const std::string& message);

    std::shared_ptr<Config> _Config;
    std::shared_ptr<QStory> _Story;
    QStory::Sheet* _Sheet = nullptr;
    std::vector<std::string> _History;
};

}  // namespace ScriptEngine::Legacy
