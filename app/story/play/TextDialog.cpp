/*
 * Registers the text box and answers motion queries; a text without a motion act has none.
 */
#include "app/story/play/TextDialog.h"

#include "engine/model/Act.h"

REGISTER_COMPONENT(TextDialog);

bool TextDialog::HasMotion(const ScriptEngine::ArticleText& text, ScriptEngine::TextEffectType effect) const {
    const auto motion = text.Search<ScriptEngine::ActTextMotion>();
    return motion && motion->Effect == effect;
}
