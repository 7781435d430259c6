/*
 * Steps through a story text by text. Once a configuration and a story are loaded, in either
 * order, SelectSheet places the cursor on text 1, Next moves it to the following text, the menu or
 * the next sheet, and SwitchChoice leads out of a menu. CurrentBand and _Sheet point into the
 * story held by _Story, so they are reset whenever it is replaced or dropped.
 */
#include "engine/model/legacy/QStoryPlayer.h"

#include <climits>

#include "engine/EnumName.h"
#include "engine/Log.h"
#include "platform/data/Format.h"

namespace ScriptEngine::Legacy {
namespace {

std::string HistoryEntry(const QStory::Text& text) {
    return Text::Join(QStoryPlayer::RemoveNewLineEntries(text.Lines), "\n");
}

}  // namespace

// The configuration must not be null, since it is logged right away.
void QStoryPlayer::LoadConfig(std::shared_ptr<Config> config) {
    _Config = std::move(config);
    if (_Story) Status = PlayerStatus::Loaded;
    Log::Singleton().Info(_Config->ToString());
}

void QStoryPlayer::LoadStory(std::shared_ptr<QStory> story) {
    _Story = std::move(story);
    _Sheet = nullptr;
    CurrentBand = nullptr;
    Choiced.clear();
    _History.clear();
    if (_Config) Status = PlayerStatus::Loaded;
}

bool QStoryPlayer::SelectSheet(int no) {
    if (!_Story) return false;
    _Sheet = _Story->Sheets.Find(no);
    if (!_Sheet) {
        TearDownByFinish();
        // Running out of sheets is the normal end, so it counts as success; Status tells it from a
        // sheet that started.
        return true;
    }
    CurrentBand = _Sheet->Texts.Find(1);
    if (!CurrentBand || !_Config) {
        Fail(Format("SelectScenario(): err={0}", _Config ? "the sheet has no text 1" : "there is no configuration"));
        return false;
    }
    // The names are written into the story itself, which is why a configuration is required before
    // this point.
    for (auto& [number, text] : _Sheet->Texts) {
        for (std::string& line : text.Lines) line = ReplaceViewNames(line);
    }
    if (_Sheet->Selector) {
        for (QStory::Choice& choice : _Sheet->Selector->Choices) choice.Text = ReplaceViewNames(choice.Text);
    }
    SheetNo = no;
    Status = PlayerStatus::Playing;
    return true;
}

// While a menu is current there is no current text, so the call returns the same menu until
// SwitchChoice moves on.
const QStory::IBand* QStoryPlayer::Next() {
    const QStory::Text* text = CurrentText();
    if (!text) return CurrentBand;
    if (std::string entry = HistoryEntry(*text); !entry.empty()) _History.push_back(std::move(entry));

    if (text->IsEnd) {
        // This may tear the player down and free the story, so text must not be used afterwards.
        SelectSheet(_Sheet->NextNo);
    } else if (_Sheet->Selector && _Sheet->Selector->BeginNo == text->No) {
        CurrentBand = &*_Sheet->Selector;
    } else {
        // Adding 1 to INT_MAX would overflow, which is undefined for a signed integer.
        CurrentBand = text->No < INT_MAX ? _Sheet->Texts.Find(text->No + 1) : nullptr;
        if (!CurrentBand) Fail(Format("Next(): no text follows text {0}", text->No));
    }
    return CurrentBand;
}

bool QStoryPlayer::SwitchChoice(int index) {
    if (!_Sheet || !_Sheet->Selector) return false;
    // Checked before it is recorded: a choice that cannot be played, recorded first, would stand for the sheet as the
    // reader's choice, and the one then played would never be recorded.
    const QStory::Choice& choice = _Sheet->Selector->Choices.at(index);
    CurrentBand = &_Sheet->Texts.at(choice.NextTextNo);
    Choiced.emplace(std::to_string(_Sheet->No), std::to_string(index + 1));
    // Takes effect later, when Next reaches a text with IsEnd and reads NextNo.
    if (choice.NextSheetNo > 0) _Sheet->NextNo = choice.NextSheetNo;
    Log::Singleton().Info(Format("SwitchChoice(): {0}={1}", _Sheet->No, index));
    return true;
}

void QStoryPlayer::Fail(const std::string& message) {
    Log::Singleton().Info(message);
    TearDown(PlayerStatus::Error);
}

void QStoryPlayer::TearDown(PlayerStatus status) {
    Log::Singleton().Info("TearDown(): status=" + EnumName(status));
    SheetNo = 0;
    CurrentBand = nullptr;
    _Sheet = nullptr;
    _Story = nullptr;
    Status = status;
}

bool QStoryPlayer::IsFullScreenMode() const {
    return CurrentText() && CurrentText()->Mode == QStory::Text::ModeType::FullScreen;
}

int QStoryPlayer::TextNo() const {
    if (CurrentText()) return CurrentText()->No;
    // A band that is not a text is the sheet's menu, which reports the text it follows, so the
    // number does not change when the menu opens.
    return CurrentBand ? _Sheet->Selector->BeginNo : 0;
}

std::vector<std::string> QStoryPlayer::History() const {
    std::vector<std::string> history = _History;
    // Next records a text only on leaving it, so the current one is added to the copy here.
    if (CurrentText()) history.push_back(HistoryEntry(*CurrentText()));
    return history;
}

std::string QStoryPlayer::ReplaceViewNames(std::string input) const {
    input = Text::Replace(input, Config::NO_NAME, "\n");
    for (size_t i = 0; _Story && i < _Story->ViewNames.size(); ++i) {
        // The name gets a line of its own: with "Guard" as name 0, "[0]Halt" becomes "Guard", a
        // line break and "Halt".
        input = Text::Replace(input, Format("[{0}]", i), _Story->ViewNames[i] + "\n");
    }
    if (!_Config) return input;
    input = Text::Replace(input, Config::USER_FIRST_NAME, _Config->UserFirstName.value_or(""));
    return Text::Replace(input, Config::USER_LAST_NAME, _Config->UserLastName.value_or(""));
}

std::vector<std::string> QStoryPlayer::RemoveNewLineEntries(const std::vector<std::string>& lines) {
    // Joining first also splits entries that contain line breaks: "a\nb", "" and "c" become a, b
    // and c.
    return Text::SplitNonEmpty(Text::Join(lines, "\n"), "\n");
}

}  // namespace ScriptEngine::Legacy
