#include "engine/player/dialogs/NEnglishDialog.h"

#include "engine/Host.h"
#include "engine/SiteConfig.h"
#include "engine/model/StoryJsonConvert.h"
#include "framework/Debug.h"

namespace ScriptEngine {

namespace {

constexpr int kLinePitch = 25;

}  // namespace

REGISTER_COMPONENT(NEnglishDialog);

void NEnglishDialog::Describe(Binder<NEnglishDialog>& bind) {
    bind.Base<NTextDialog>();
    bind.Field("lines", &NEnglishDialog::_LineRoot);
    bind.Field("ruler", &NEnglishDialog::_WidthCheckLable);
    bind.Field("chapter", &NEnglishDialog::_ChapterDialogRoot);
    bind.Field("chapterName", &NEnglishDialog::_ChapterNameLabel);
    bind.Field("chapterText", &NEnglishDialog::_ChapterTextLabel);
}

std::string NEnglishDialog::ToLabelMarkup(std::string_view message) {
    return Text::Replace(Text::Replace(message, "[COLOR #", "["), "[/COLOR", "[-");
}

void NEnglishDialog::Initialize() {
    SetChapterVisible(false);
    _PositionLineRootOrigin = _LineRoot->position;
    for (Label* line : _LineRoot->AllBelow<Label>()) {
        SetFont(*line, FontSize::NORMAL);
        _DialogLine.push_back(line);
    }
    SetFont(*_WidthCheckLable, FontSize::NORMAL);
    SetFont(*LabelName, FontSize::NORMAL);
}

void NEnglishDialog::Clear() {
    ExitChapterMode();
    NTextDialog::Clear();
    for (const auto& line : _DialogLine) {
        line->SetText({});
        line->color = Site::TextBoxConfig::Instance().TextColor();
    }
    _BbCodeColor.clear();
    tagsMet_.clear();
    _NowLineNum = _CatStreamCount = laidOut_ = 0;
    isFullTextShown = false;
}

void NEnglishDialog::Show(std::shared_ptr<ArticleText> text) {
    if (!text || (text->Speaker.value_or("").empty() && text->Message.empty())) return NTextDialog::Show(nullptr);
    if (TryShowChapter(text)) return;
    text->Message = ToLabelMarkup(text->Message);
    NTextDialog::Show(text);
}

void NEnglishDialog::HideSoon() {
    ExitChapterMode();
    _LineRoot->position = _PositionLineRootOrigin;
    NTextDialog::HideSoon();
}

void NEnglishDialog::SetCharacters(float count) {
    if (_ChapterShowing || isFullTextShown) return;
    // A count at the end (a tap) lays out the rest, though each break makes the text longer on the way.
    const bool isCatchingUp = count >= _FullText.size();
    while (laidOut_ < _FullText.size()) {
        if (NextBbCodeRightCheck(laidOut_)) continue;
        if (!isCatchingUp && laidOut_ + 1 > count) break;
        LayOutCharacter();
    }
    _DialogLine.at(_NowLineNum)->SetText(CurrentLine());
    _StreamCount = std::max<float>(_StreamCount, laidOut_);
    isFullTextShown = laidOut_ == _FullText.size();
}

// Markup takes no time to stream: a tag at `start` is passed whole. Other text in brackets is just text: taken as a
// tag, it would begin every line after the next break as well, and the reader would see it printed again at each
// break, a plainly wrong result.
bool NEnglishDialog::NextBbCodeRightCheck(size_t start) {
    if (_FullText[start] != WORD_BBCODE_LEFT) return false;
    const size_t right = _FullText.find(WORD_BBCODE_RIGHT, start);
    if (right == _FullText.npos) return false;
    const std::string tag = Slice(start, right + 1);
    if (!Markup::Strip(tag).empty()) return false;
    _BbCodeColor = tag;
    tagsMet_ += tag;
    laidOut_ = right + 1;
    return true;
}

// The last tag met, unless it alone would start the line in another style than the one in force: after a colour within
// a colour is closed, its "[-]" alone would drop the outer colour too, and the rest would show in the plain colour (and
// a colour opened within bold text would lose the bold). Then every tag met so far begins the line.
std::string NEnglishDialog::CarriedMarkup() const {
    const auto styleOf = [](const std::string& tags) {
        const TextRun run = Markup::Parse(tags + "x").back();
        return std::tuple(run.color, run.isBold, run.isItalic, run.isUnderlined, run.isStruck);
    };
    return styleOf(_BbCodeColor) == styleOf(tagsMet_) ? _BbCodeColor : tagsMet_;
}

// The last line takes all that is left, and its label shrinks to hold it. A line break of the text starts the next
// line too: kept within one line's label, it would draw its second line over the line below.
void NEnglishDialog::LayOutCharacter() {
    const char32_t next = _FullText[laidOut_];
    const bool hasNextLine = _NowLineNum + 1 < _DialogLine.size();
    if (hasNextLine && (next == '\n' || (next == WORD_SPACE && NextWordOverflows()))) {
        _DialogLine[_NowLineNum++]->SetText(CurrentLine());
        // The break drops the space; the markup in force goes into the text where the new line begins, and is laid
        // out with it at once.
        _CatStreamCount = laidOut_ + 1;
        const std::u32string carried = Text::CodePoints(CarriedMarkup());
        _FullText.insert(_CatStreamCount, carried);
        laidOut_ += carried.size();
    }
    ++laidOut_;
}

// A word of one letter never starts a line.
bool NEnglishDialog::NextWordOverflows() {
    const size_t end = std::min(_FullText.find_first_of(U" \n", laidOut_ + 1), _FullText.size());
    if (end - (laidOut_ + 1) < 2) return false;
    const int limit = Host::Instance().IsVerticalStory() ? LINE_BREAK_WIDTH_VERTICAL_STORY : LINE_BREAK_WIDTH;
    return _WidthCheckLable->Measure(CurrentLine() + Slice(laidOut_, end)).x > limit;
}

std::string NEnglishDialog::Slice(size_t from, size_t to) const {
    return Text::FromCodePoints(std::u32string_view(_FullText).substr(from, to - from));
}

void NEnglishDialog::EnableBigText(FontSize size) {
    if (size == CurrentFontSize) return;
    if (size == FontSize::NORMAL || size == FontSize::BIG) {
        for (int i = 0; const auto& line : _DialogLine) {
            SetFont(*line, size);
            float& y = line->GetNode().position.y;
            // The normal lines stand at their own places; the big ones go down from wherever they are.
            y = size == FontSize::NORMAL ? static_cast<float>(defaultLocalPosition_y - kLinePitch * i) : y - i;
            ++i;
        }
        SetFont(*_WidthCheckLable, size);
    }
    CurrentFontSize = size;
}

Task NEnglishDialog::VibratingDialog() {
    for (int step = 0; step <= STEP_MAX; ++step) {
        _LineRoot->position = _PositionLineRootOrigin + ShakeOffset(static_cast<float>(step) / STEP_MAX, 0.05f);
        co_await NextFrame();
    }
    _LineRoot->position = _PositionLineRootOrigin;
}

bool NEnglishDialog::TryShowChapter(const std::shared_ptr<ArticleText>& text) {
    if (!Host::Instance().IsVerticalStory() ||
        !text->Speaker.value_or("").starts_with(StoryJsonConvert::CHAPTER_TEXT_PREFIX))
        return false;
    if (!_ChapterDialogRoot || !_ChapterNameLabel || !_ChapterTextLabel) {
        Debug::LogError("Chapter DialogのInspector設定が不足しています");
        return false;
    }
    NTextDialog::Show(text);
    LabelName->SetText(text->Speaker->substr(StoryJsonConvert::CHAPTER_TEXT_PREFIX.size()));
    EnterChapterMode(LabelName->Text(), text->Message);
    ShowFullText();
    return true;
}

void NEnglishDialog::EnterChapterMode(const std::string& name, const std::string& chapter) {
    _ChapterNameLabel->SetText(name);
    _ChapterTextLabel->SetText(chapter);
    HideWidgetForChapter(SpriteBackground.Get());
    HideWidgetForChapter(SpriteName.Get());
    HideWidgetForChapter(LabelName.Get());
    for (const auto& line : _DialogLine) HideWidgetForChapter(line.Get());
    _ChapterShowing = true;
    SetChapterVisible(true);
}

void NEnglishDialog::HideWidgetForChapter(Widget* widget) {
    if (!widget) return;
    for (Widget* part : widget->GetNode().AllBelow<Widget>()) {
        if (part->IsEnabled()) _ChapterWidgets.push_back(part);
        part->SetEnabled(false);
    }
}

void NEnglishDialog::ExitChapterMode() {
    if (!_ChapterShowing) return;
    SetChapterVisible(false);
    for (const auto& widget : std::exchange(_ChapterWidgets, {})) {
        if (widget) widget->SetEnabled(true);
    }
    _ChapterShowing = false;
}

void NEnglishDialog::SetChapterVisible(bool visible) {
    if (_ChapterDialogRoot) _ChapterDialogRoot->SetActive(visible);
}

}  // namespace ScriptEngine
