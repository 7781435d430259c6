// The cursor over one story: where the reader is, what has been read and answered, and what the current piece puts on
// the stage. No move throws: a failure goes to the engine's log.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Config.h"
#include "engine/model/StoryBody.h"
#include "platform/data/OrderedMap.h"

namespace ScriptEngine {

// One article for each layer (`FarType`) or sound channel (`SoundSourceType`); null where there is none.
template <class T>
using Slots = std::vector<std::shared_ptr<T>>;

inline constexpr size_t kLayerCount = static_cast<size_t>(FarType::VERTICAL_FACE) + 1;
inline constexpr size_t kChannelCount = static_cast<size_t>(SoundSourceType::VOICE) + 1;

class Player {
public:
    enum class StatusType { None, Playing, Finished, Error };
    enum class PlayType { ForwardNew, BackwardPlayed, ForwardPlayed };

    static constexpr int FIRST_HISTORY_INDEX = -1;

    Player() { ClearUnits(); }

    void SetConfig(std::shared_ptr<const Config> config) { _Config = std::move(config); }  // for the reader's names

    // Starts where `config` says to resume, else at the first sheet. False when there is no piece there.
    bool Load(std::shared_ptr<StoryBody> story, const Config& config);
    void Destory();  // forgets all but the answers

    // None of these three moves while a choice is pending.
    bool Next();
    bool Back();    // gives text and pictures only, and never goes onto a choice
    bool Replay();  // the current piece again, whole

    void SelectChoice(int number);               // among the choices, from 0
    void SeekHistory(const std::string& label);  // to the last entry when the label has not been read
    void SeekLabel(const std::string& label);    // in the current sheet; an empty one is its first piece
    void JumpToSheet(int number);
    void JumpToLabel(const ActJump& jump);

    int CurrentSheetNumber() const { return CurrentSheet ? CurrentSheet->Number : 0; }
    /// None when the place is outside the history.
    std::optional<std::string> CurrentUnitLabel() const;
    std::string CurrentPointerString() const;
    bool AreAllChoicesFilled() const;

    std::vector<std::string> HistoryText() const;  // each is speaker, line break, message
    std::string HistoryJson() const;               // the texts and the answers
    Json HistoryLabels() const;                    // {story id: [labels]}; null for a story without an id

    // From sheet number to choice counted from 1, both as text.
    Json Choiced() const;
    void SetChoiced(const Json& answers);

    StatusType Status = StatusType::None;
    std::shared_ptr<Sheet> CurrentSheet;
    bool NeedToClean = false;  // the textures so far are of no more use
    std::shared_ptr<ArticleSelector> CurrentSelector;
    std::shared_ptr<ArticleText> CurrentText;
    Slots<ArticleImage> CurrentImages;
    std::shared_ptr<ArticleImage> ParticlesImage;
    Slots<ArticleSound> Sounds;
    std::shared_ptr<ArticleCamera> CurrentCamera;
    std::shared_ptr<ArticleMovie> CurrentMovie;
    std::shared_ptr<ActJump> EndJump;  // where a jump marked END leads
    Slots<ArticlePrefab> CurrentPrefabs;
    Slots<ArticleAnimation> CurrentAnimations;
    std::shared_ptr<ArticleAlarm> CurrentAlarm;
    std::shared_ptr<ArticlePlayer> CurrentPlayer;

private:
    bool CheckPlay();
    void PullNext();
    void SeekSheet(int number);
    void ReplaceNames(std::string& text) const;
    void Fail();

    void TakePiece(int index, PlayType play);
    void RetrieveBlock(const ArticleBlock& block, PlayType play);
    void RetrieveArticle(const UnitPtr& unit);
    void RetrieveBackward(const UnitPtr& unit);
    void ClearUnits();

    int HistorySize() const { return static_cast<int>(_HistoryLabels.size()); }
    int AddHistory(const std::string& label);
    std::string LabelAt(int index) const;
    std::shared_ptr<ArticlePiece> PieceAt(int index) const;

    std::shared_ptr<StoryBody> _Story;
    std::shared_ptr<const Config> _Config;
    std::vector<std::string> _HistoryLabels;  // in the order of first visit
    int _HistoryIndex = FIRST_HISTORY_INDEX;
    OrderedMap<int, int> _Choiced;  // from sheet number to the first choice taken there
    int nesting_ = 0;               // of pieces that are being taken, one jumping to the next
    int jumpsInARow_ = 0;
};

}  // namespace ScriptEngine
