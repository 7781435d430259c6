// The stage's text box for English: the message streams into a few line labels and breaks between words. In a vertical
// story it also shows chapter cards. Colours come from the message's own markup; colour acts do nothing here.
#pragma once

#include "engine/player/dialogs/NTextDialog.h"
#include "platform/data/Text.h"

namespace ScriptEngine {

class NEnglishDialog : public NTextDialog {
public:
    // In the labels' own units.
    static constexpr int LINE_BREAK_WIDTH = 1000;
    static constexpr int LINE_BREAK_WIDTH_VERTICAL_STORY = 880;
    static constexpr int STEP_MAX = 60;  // frames of a shake

    static void Describe(Binder<NEnglishDialog>& bind);
    // Turns a script's colour tags into a label's.
    static std::string ToLabelMarkup(std::string_view message);

    void Show(std::shared_ptr<ArticleText> text) override;
    void Clear() override;
    void HideSoon() override;

    /// The text as it streams: a line break puts the markup in force where the new line begins.
    std::string FullText() const { return Text::FromCodePoints(_FullText); }
    const std::string& BbCodeColor() const { return _BbCodeColor; }

    void EnterChapterMode(const std::string& name, const std::string& chapter);
    void ExitChapterMode();
    void SetChapterVisible(bool visible);

protected:
    Task WaitingStart() override { return Serve(Config::Language::ENGLISH); }
    void Initialize() override;
    void SetCharacters(float count) override;
    Task VibratingDialog() override;
    void EnableBigText(FontSize size) override;

private:
    static constexpr char32_t WORD_SPACE = ' ';
    static constexpr char32_t WORD_BBCODE_LEFT = '[';
    static constexpr char32_t WORD_BBCODE_RIGHT = ']';

    bool TryShowChapter(const std::shared_ptr<ArticleText>& text);
    void HideWidgetForChapter(Widget* widget);

    bool NextBbCodeRightCheck(size_t start);
    void LayOutCharacter();
    bool NextWordOverflows();
    std::string Slice(size_t from, size_t to) const;
    std::string CurrentLine() const { return Slice(_CatStreamCount, laidOut_); }
    std::string CarriedMarkup() const;

    Ref<Label> _WidthCheckLable;
    std::vector<Ref<Label>> _DialogLine;  // the labels below `_LineRoot`
    size_t _NowLineNum = 0;
    size_t _CatStreamCount = 0;  // where in the text the current line starts
    std::string _BbCodeColor;    // the last tag met, which a new line repeats
    int defaultLocalPosition_y = -53;
    Ref<Node> _LineRoot;
    Ref<Node> _ChapterDialogRoot;
    Ref<Label> _ChapterNameLabel;
    Ref<Label> _ChapterTextLabel;
    bool _ChapterShowing = false;
    std::vector<Ref<Widget>> _ChapterWidgets;  // those that the card has switched off
    Vec2 _PositionLineRootOrigin;
    bool isFullTextShown = false;

    size_t laidOut_ = 0;   // characters that have their place
    std::string tagsMet_;  // every tag met in this text
};

}  // namespace ScriptEngine
