// The stage's text box for Japanese: the speaker's name, and the message streaming into a grid of one-character cells.
// It wires itself to the `StoryHandler` if that plays its language, and otherwise stays hidden.
#pragma once

#include "engine/Config.h"
#include "engine/model/Article.h"
#include "platform/core/Scene.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace ScriptEngine {

class NTextDialog : public Component {
public:
    enum class FontSize { NORMAL, BIG };

    // Labels are set at these sizes and drawn at half.
    static constexpr int FONT_SIZE_DEFAULT = 37;
    static constexpr int FONT_SIZE_BIG = 54;
    static constexpr float VIBRATION_TIME = 2;

    static Ref<NTextDialog> Singleton() { return Scene::Single<NTextDialog>(); }
    static void Describe(Binder<NTextDialog>& bind);

    // Characters a second; the pause after the text, counted in characters; the colour of the board.
    void SetTextOption(float speed, float wait, Color color);
    void SetBackgroundColor(Color color);

    virtual void Show(std::shared_ptr<ArticleText> text);  // null hides the box
    virtual void Clear();
    virtual void HideSoon();
    void Hide();  // slides out first

    bool IsFullTextShown() const;  // its pause included
    // Reveals the rest of the text, but leaves the pause to run. True when both were over already.
    bool ShowFullText();

    Ref<Label> LabelName;
    Ref<Grid> GridText;
    std::string Font = "sans";
    Ref<Sprite> SpriteBackground;  // the sprites below it take the same shape
    Ref<Sprite> SpriteName;        // optional
    Event<> OnShownFullText;
    FontSize CurrentFontSize = FontSize::NORMAL;

protected:
    void OnStart() override;
    void OnUpdate() override;

    virtual Task WaitingStart() { return Serve(Config::Language::JAPANESE); }
    virtual void Initialize();
    virtual void SetCharacters(float count);
    virtual Task VibratingDialog() { return Vibrating(GetNode(), _PositionDialogOrigin, 0.04f); }
    virtual void EnableBigText(FontSize size);
    virtual int PointsOf(FontSize size) const { return size == FontSize::BIG ? FONT_SIZE_BIG : FONT_SIZE_DEFAULT; }
    virtual bool HasMotion(const ArticleText& text, TextEffectType effect) const;

    Task Serve(Config::Language language);
    void SetFont(Label& label, FontSize size) const;
    static Vec2 ShakeOffset(float progress, float share);  // `share` of the stage's width at the most

    std::u32string _FullText;
    float _StreamCount = 0;  // in characters; it counts on past the text's end, through the pause

private:
    void PaintCharacters(const ArticleText& text);
    void ApplyMotions(const ArticleText& text);
    void ApplyBalloon(const ArticleText& text);
    Task Vibrating(Ref<Node> node, Vec2 origin, float share);
    Task Hiding();

    Vec2 _PositionDialogOrigin;
    Vec2 _PositionGridOrigin;
    float _StreamWait = 5;
    float _StreamSpeed = 25;
    std::vector<Ref<Label>> _Characters;
    TaskHandle _Acting;
};

}  // namespace ScriptEngine
