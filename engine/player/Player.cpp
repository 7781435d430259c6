/*
 * Walks through a story piece by piece and holds the units that the current piece brings on.
 * _HistoryLabels lists the labels of the pieces reached, each once, and _HistoryIndex is the
 * cursor in it. Next moves along that list and asks the script for more only past its end; steps,
 * jumps and choices alike end in TakePiece, which clears the units, sets the cursor and collects
 * anew. Load comes first, and an open selector blocks stepping until SelectChoice takes it.
 * Failures are logged, and those in Next, jumps and choices also set Status to Error.
 */
#include "engine/player/Player.h"

#include <algorithm>
#include <stdexcept>

#include "engine/player/Logged.h"
#include "platform/core/Scope.h"
#include "platform/core/Trace.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"

namespace ScriptEngine {
namespace {

// Pieces that jump to one another without ever letting the reader in would exhaust the stack.
constexpr int kMostJumpsInARow = 200;

// Searches depth first and answers the first piece that fits; an empty label fits any. Once an
// enclosing block matches, the search inside it goes on with an empty label, so the label of a
// block holding pieces b1 and b2 leads to b1.
std::shared_ptr<ArticlePiece> SearchByLabel(const Unit& unit, const std::string& label) {
    for (const auto& block : unit.Children<ArticleBlock>()) {
        const bool matches = label.empty() || label == block->Label;
        if (auto piece = As<ArticlePiece>(block)) {
            if (matches) return piece;
        } else if (auto found = SearchByLabel(*block, matches ? "" : label)) {
            return found;
        }
    }
    return nullptr;
}

bool HasSelector(const Unit& unit) {
    return std::ranges::any_of(unit.Children<ArticleBlock>(), [](const auto& block) {
        return !block->template Children<ArticleSelector>().empty() || HasSelector(*block);
    });
}

template <class T>
void PutOnLayer(Slots<T>& layers, std::shared_ptr<T> article) {
    // An article without an ActFix goes to the background. A later article on the same layer
    // replaces the earlier one.
    const auto fix = article->template Search<ActFix>();
    layers.at(static_cast<size_t>(fix ? fix->Far : FarType::BACKGROUND)) = std::move(article);
}

}  // namespace

bool Player::Load(std::shared_ptr<StoryBody> story, const Config& config) {
    _Story = std::move(story);
    _Story->ResetLabelTable();
    // With the former story's sheet still set, JumpToLabel would skip SeekSheet whenever the
    // numbers match. The history is restored before the jump, so that a piece read earlier is
    // found at its old position instead of being added.
    CurrentSheet = nullptr;
    _HistoryLabels.clear();
    if (const Json& labels = config.History[_Story->Id]; labels.IsArray()) {
        for (const Json& label : labels.Items()) AddHistory(label.ToString());
    }

    const bool resumes = config.SheetNumber != 0;
    JumpToSheet(resumes ? config.SheetNumber : 1);
    // JumpToSheet has taken the sheet's first piece by now; if the stored label is not found, the
    // reader stays there.
    if (resumes && !config.SheetLabel.value_or("").empty()) SeekLabel(*config.SheetLabel);
    SetChoiced(resumes ? config.Choiced : Json());
    return PieceAt(_HistoryIndex) != nullptr;
}

void Player::Destory() {
    _Story = nullptr;
    CurrentSheet = nullptr;
    Status = StatusType::None;
    _HistoryLabels.clear();
    _HistoryIndex = FIRST_HISTORY_INDEX;
    ClearUnits();
}

// Moving

bool Player::CheckPlay() {
    if (CurrentSelector) return false;
    // A missing sheet ends SeekSheet with Finished, and the next check without an open selector
    // turns that into None.
    if (!CurrentSheet || !PieceAt(_HistoryIndex)) Status = StatusType::None;
    return Status != StatusType::None && Status != StatusType::Finished;
}

bool Player::Next() {
    try {
        if (!CheckPlay()) return false;
        if (++_HistoryIndex >= HistorySize()) PullNext();
        // PullNext may have found no further sheet, or failed; then there is no piece to take.
        if (_HistoryIndex < 0 || _HistoryIndex >= HistorySize()) return false;
        // The last entry counts as new, because a played jump relies on its target standing later
        // in the history. With three entries, position 1 is played and position 2 is new.
        TakePiece(_HistoryIndex, _HistoryIndex + 1 < HistorySize() ? PlayType::ForwardPlayed : PlayType::ForwardNew);
        return true;
    } catch (const std::exception& error) {
        Log::Singleton().Error(
            Format("Player.Next(): {0} pointer={1}@ {2}", error.what(), CurrentPointerString(), CurrentTrace()));
        // Unlike Fail, this leaves sheet and cursor alone, and CheckPlay lets Error pass, so a
        // later call can go on from here.
        Status = StatusType::Error;
        return false;
    }
}

void Player::PullNext() {
    const auto last = PieceAt(HistorySize() - 1);
    if (const auto next = last ? As<ArticlePiece>(last->GetNext()) : nullptr) {
        // A piece that the history holds already (the script led back to a piece whose chain runs on into one read
        // before) is taken again where it stands there. Adding it adds nothing, and left past the history's end the
        // cursor would stop on the spot, with the rest of the script never read.
        _HistoryIndex = AddHistory(next->Label);
    } else {
        JumpToSheet(CurrentSheet->Number + 1);
    }
}

bool Player::Back() {
    const auto previous = CheckPlay() ? PieceAt(_HistoryIndex - 1) : nullptr;
    // Does not step back onto a piece with a choice, so an answered selector is not opened again.
    return previous && !previous->Search<ArticleSelector>() &&
           Logged("Player.Back(): ", [&] { TakePiece(_HistoryIndex - 1, PlayType::BackwardPlayed); });
}

bool Player::Replay() {
    // Collects the current piece's own units again, effects included, where Back would make still
    // copies.
    return CheckPlay() && Logged("Player.Replay(): ", [&] { TakePiece(_HistoryIndex, PlayType::ForwardPlayed); });
}

void Player::SelectChoice(int number) {
    // Taken first: the piece that the choice leads to may hold the next one, which clearing afterwards would drop and
    // leave the story waiting for an answer to a choice that is no longer there.
    const auto selector = std::exchange(CurrentSelector, nullptr);
    // A second answer to the same selector ends here, since the first call has taken it.
    if (!selector) return;
    const bool isDone = Logged("Player.SelectChoice(): ", [&] {
        const auto choice = selector->NthChoice(number);
        if (!choice || !CurrentSheet) throw std::out_of_range(Format("There is no choice {0}", number));
        // Only the first answer in a sheet is kept; later ones still jump.
        if (!_Choiced.contains(CurrentSheet->Number)) _Choiced.Set(CurrentSheet->Number, number);

        ActJump jump;
        jump.ToSheet = choice->ToSheet;
        jump.ToLabel = choice->ToLabel;
        JumpToLabel(jump);
        // Must follow the jump, because entering another sheet makes a new EndJump. A choice that
        // leads to sheet 3 with ToNextSheet 7 sets the end to 7, not 4.
        if (choice->ToNextSheet >= 1) EndJump->ToSheet = choice->ToNextSheet;
    });
    if (!isDone) Fail();
}

void Player::SeekHistory(const std::string& label) {
    const int position = static_cast<int>(std::ranges::find(_HistoryLabels, label) - _HistoryLabels.begin());
    // An unknown label gives a position past the end, where PieceAt finds nothing, so the last
    // piece is taken instead.
    TakePiece(PieceAt(position) ? position : HistorySize() - 1, PlayType::ForwardPlayed);
}

void Player::SeekLabel(const std::string& label) {
    if (const auto piece = CurrentSheet ? SearchByLabel(*CurrentSheet, label) : nullptr) {
        // Taken as new even when the history holds it, so that its jumps are carried out. An
        // unknown label changes nothing.
        TakePiece(AddHistory(piece->Label), PlayType::ForwardNew);
    }
}

void Player::JumpToSheet(int number) {
    ActJump jump;
    jump.ToSheet = number;
    JumpToLabel(jump);
}

void Player::JumpToLabel(const ActJump& jump) {
    Log::Singleton().Info(Format("Player.JumpToLabel(): {0}.{1}", jump.ToSheet, jump.ToLabel));
    const bool isDone = Logged("Player.JumpToLabel(): ", [&] {
        // A ToSheet of 0, or the current number, stays in the sheet. Seeking it again would reset
        // EndJump and lose the target that a choice has set.
        if (!CurrentSheet || (jump.ToSheet > 0 && jump.ToSheet != CurrentSheet->Number)) SeekSheet(jump.ToSheet);
        SeekLabel(jump.ToLabel);
    });
    if (!isDone) Fail();
}

void Player::Fail() {
    CurrentSheet = nullptr;
    Status = StatusType::Error;
    _HistoryIndex = FIRST_HISTORY_INDEX;
}

void Player::SeekSheet(int number) {
    if (!_Story) throw std::logic_error("No story is loaded");
    // ClearUnits takes the flag back as soon as a piece is taken, so it stays set when the story
    // ends here.
    NeedToClean = true;
    const auto* sheet = _Story->Sheets.Find(number);
    CurrentSheet = sheet ? *sheet : nullptr;
    if (!CurrentSheet) {
        _HistoryIndex = FIRST_HISTORY_INDEX;
        Status = StatusType::Finished;
        return;
    }

    // The names are written into the story's own units, so later visits find them already filled
    // in.
    for (const auto& text : CurrentSheet->SearchUnits<ArticleText>()) {
        if (text->Speaker) ReplaceNames(*text->Speaker);
        ReplaceNames(text->Message);
    }
    for (const auto& choice : CurrentSheet->SearchUnits<ArticleChoice>()) {
        if (choice->Text) ReplaceNames(*choice->Text);
    }

    // Chains the pieces across block borders: blocks with a1, a2 and b1 give a1, a2, b1. The last
    // piece gets no successor here, which sends PullNext to the next sheet.
    UnitPtr previous;
    for (const auto& block : CurrentSheet->Children<ArticleBlock>()) {
        for (const auto& piece : block->Children<ArticlePiece>()) {
            if (previous) previous->SetNext(piece);
            previous = piece;
        }
    }

    EndJump = std::make_shared<ActJump>();
    EndJump->ToSheet = number + 1;
    Status = StatusType::Playing;
}

void Player::ReplaceNames(std::string& text) const {
    if (text.find('[') == text.npos) return;
    text = Text::Replace(text, Config::NO_NAME, "");
    // Speakers come before the reader's names, so a speaker's name may itself contain the mark for
    // the reader's name.
    for (const auto& [id, speaker] : _Story->Speakers) text = Text::Replace(text, Format("[{0}]", id), speaker.Name);
    text = Text::Replace(text, Config::USER_FIRST_NAME, _Config ? _Config->UserFirstName.value_or("") : "");
    text = Text::Replace(text, Config::USER_LAST_NAME, _Config ? _Config->UserLastName.value_or("") : "");
}

// Taking a piece

// The position is set first, since a jump inside the piece moves it on.
void Player::TakePiece(int index, PlayType play) {
    // Only an outermost call resets the count; every nested one adds to it, however deep it is.
    // 200 nested calls pass and the next one throws.
    jumpsInARow_ = nesting_++ == 0 ? 0 : jumpsInARow_ + 1;
    // Stands before the throw, so that the nesting returns to zero even then.
    Finally leave([this] { --nesting_; });
    if (jumpsInARow_ > kMostJumpsInARow) throw std::runtime_error("The script jumps in a circle");

    // The target of a jump clears again, dropping what the jumping piece had collected up to then.
    ClearUnits();
    _HistoryIndex = index;
    if (const auto piece = PieceAt(index)) RetrieveBlock(*piece, play);
}

void Player::RetrieveBlock(const ArticleBlock& block, PlayType play) {
    // Outer blocks go first, so a piece's own picture replaces its block's on the same layer.
    if (const auto parent = As<ArticleBlock>(block.GetParent())) RetrieveBlock(*parent, play);
    for (const UnitPtr& unit : block.Units) {
        const auto jump = As<ActJump>(unit);
        // Jumps are passed over here; following one would throw the reader forward again.
        if (play == PlayType::BackwardPlayed) {
            RetrieveBackward(unit);
        } else if (!jump) {
            RetrieveArticle(unit);
        } else if (play == PlayType::ForwardPlayed) {
            Next();  // the history holds the target already
            return;
        } else {
            // An END jump gets its target from EndJump, which holds the following sheet unless a
            // choice has named another.
            if (jump->Switch == SwitchType::END) jump->Merge(*EndJump);
            JumpToLabel(*jump);
            // JumpToLabel catches its own failures, so the status is the only sign that one
            // happened further in.
            if (Status == StatusType::Error) return;
        }
    }
}

void Player::RetrieveArticle(const UnitPtr& unit) {
    if (auto text = As<ArticleText>(unit)) {
        CurrentText = text;
    } else if (auto image = As<ArticleImage>(unit)) {
        // Particles have a slot of their own outside the layers. An image with neither
        // ActParticles nor ActFix is not shown.
        if (image->Search<ActParticles>()) {
            ParticlesImage = image;
        } else if (image->Search<ActFix>()) {
            PutOnLayer(CurrentImages, image);
        }
    } else if (auto animation = As<ArticleAnimation>(unit)) {
        PutOnLayer(CurrentAnimations, animation);
    } else if (auto sound = As<ArticleSound>(unit)) {
        const auto act = sound->Search<ActSound>();
        Sounds.at(static_cast<size_t>(act ? act->Source : SoundSourceType::BGM)) = sound;
    } else if (auto camera = As<ArticleCamera>(unit)) {
        CurrentCamera = camera;
    } else if (auto movie = As<ArticleMovie>(unit)) {
        CurrentMovie = movie;
    } else if (auto prefab = As<ArticlePrefab>(unit)) {
        PutOnLayer(CurrentPrefabs, prefab);
    } else if (auto alarm = As<ArticleAlarm>(unit)) {
        CurrentAlarm = alarm;
    } else if (auto player = As<ArticlePlayer>(unit)) {
        CurrentPlayer = player;
    } else if (auto selector = As<ArticleSelector>(unit)) {
        CurrentSelector = selector;
    }
}

// Copies without their effects, so that nothing moves or holds the story while it is rewound.
void Player::RetrieveBackward(const UnitPtr& unit) {
    if (auto text = As<ArticleText>(unit)) {
        CurrentText = text->CloneShallow();
    } else if (auto image = As<ArticleImage>(unit)) {
        // One copy for each fix, which is attached again because PutOnLayer reads the layer from
        // it.
        for (const auto& fix : image->Children<ActFix>()) {
            auto still = image->CloneShallow();
            still->UnitsAdd(fix->CloneShallow());
            PutOnLayer(CurrentImages, still);
        }
    }
}

void Player::ClearUnits() {
    NeedToClean = false;
    CurrentSelector = nullptr;
    CurrentText = nullptr;
    ParticlesImage = nullptr;
    CurrentCamera = nullptr;
    CurrentMovie = nullptr;
    CurrentAlarm = nullptr;
    CurrentPlayer = nullptr;
    // Gives the lists their full size, on which the at() calls made while collecting depend.
    CurrentImages.assign(kLayerCount, nullptr);
    CurrentPrefabs.assign(kLayerCount, nullptr);
    CurrentAnimations.assign(kLayerCount, nullptr);
    Sounds.assign(kChannelCount, nullptr);
}

// History and answers

int Player::AddHistory(const std::string& label) {
    // Answers the label's position, old or new: with a, b, c in the history, b gives 1 and adds
    // nothing, while d is added and gives 3.
    const int position = static_cast<int>(std::ranges::find(_HistoryLabels, label) - _HistoryLabels.begin());
    if (position == HistorySize()) _HistoryLabels.push_back(label);
    return position;
}

std::string Player::LabelAt(int index) const {
    return index >= 0 && index < HistorySize() ? _HistoryLabels[index] : "";
}

std::shared_ptr<ArticlePiece> Player::PieceAt(int index) const {
    const std::string label = LabelAt(index);
    // Any index may be asked for; one outside the history yields an empty label and so no piece.
    return _Story && !label.empty() ? _Story->GetPiece(label) : nullptr;
}

std::optional<std::string> Player::CurrentUnitLabel() const {
    if (_HistoryIndex < 0 || _HistoryIndex >= HistorySize()) return std::nullopt;
    return _HistoryLabels[_HistoryIndex];
}

std::string Player::CurrentPointerString() const {
    // The index counts from 0, so the last of five entries reads [4/5].
    return Format("{0}[{1}/{2}]", CurrentUnitLabel().value_or(""), _HistoryIndex, HistorySize());
}

bool Player::AreAllChoicesFilled() const {
    return !_Story || std::ranges::all_of(_Story->Sheets, [this](const auto& sheet) {
        // One answer fills a whole sheet, however many selectors it has, and sheets not yet
        // visited count too.
        return _Choiced.contains(sheet.first) || !HasSelector(*sheet.second);
    });
}

std::vector<std::string> Player::HistoryText() const {
    std::vector<std::string> texts;
    for (int index = 0; index < HistorySize(); ++index) {
        const auto piece = PieceAt(index);
        const auto text = piece ? piece->Search<ArticleText>() : nullptr;
        if (text && !text->Message.empty()) texts.push_back(text->Speaker.value_or("") + "\n" + text->Message);
    }
    return texts;
}

std::string Player::HistoryJson() const {
    Json entries = Json::Array();
    for (int index = 0; index < HistorySize(); ++index) {
        const auto piece = PieceAt(index);
        if (!piece) continue;
        const int sheet = piece->SearchParent<Sheet>()->Number;
        const Json place{{"sheet", sheet}, {"label", piece->Label}};
        if (const auto text = piece->Search<ArticleText>()) {
            entries.Add(Json(place).Set("speaker", text->Speaker.value_or("")).Set("text", text->Message));
        }
        const auto selector = piece->Search<ArticleSelector>();
        const int* answer = _Choiced.Find(sheet);
        // A piece with both a text and an answered choice gives two entries, the text first.
        if (const auto choice = selector && answer ? selector->NthChoice(*answer) : nullptr) {
            entries.Add(Json(place).Set("choice", choice->Text.value_or("")));
        }
    }
    return entries.Dump();
}

Json Player::HistoryLabels() const {
    if (!_Story || _Story->Id.empty()) return {};
    // Keyed by the story's id, the form in which Load looks up config.History.
    return Json::Object().Set(_Story->Id, _HistoryLabels);
}

Json Player::Choiced() const {
    Json answers = Json::Object();
    // Stored answers count from 1 and those in memory from 0: the first choice in sheet 2 becomes
    // "2": "1", and SetChoiced subtracts the 1 again.
    for (const auto& [sheet, index] : _Choiced) answers.Set(std::to_string(sheet), std::to_string(index + 1));
    return answers;
}

void Player::SetChoiced(const Json& answers) {
    _Choiced.clear();
    for (const auto& [key, value] : answers.Members()) {
        const auto sheet = Text::TryParseInt(key);
        const auto number = Text::TryParseInt(value.ToString());
        // An unparsed number compares as less, so it is skipped; the lowest int is too, since
        // subtracting 1 would overflow.
        if (sheet && number > INT32_MIN) _Choiced.Set(*sheet, *number - 1);
    }
}

}  // namespace ScriptEngine
