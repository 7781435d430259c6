// The landscape stage's text box for Japanese: the engine's, in larger type and with one motion a line.
#pragma once

#include "engine/player/dialogs/NTextDialog.h"

class TextDialog : public ScriptEngine::NTextDialog {
public:
    static constexpr int FONT_SIZE_DEFAULT = 42;
    static constexpr int FONT_SIZE_BIG = 56;

protected:
    int PointsOf(FontSize size) const override { return size == FontSize::BIG ? FONT_SIZE_BIG : FONT_SIZE_DEFAULT; }
    bool HasMotion(const ScriptEngine::ArticleText& text, ScriptEngine::TextEffectType effect) const override;
};
