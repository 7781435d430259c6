/*
 * Joins the texts into one label, each styled by Styled, and opens the list at its end.
 */
#include "engine/player/dialogs/NHistoryDialog.h"

#include "engine/SiteConfig.h"
#include "engine/model/StoryJsonConvert.h"
#include "engine/player/dialogs/NEnglishDialog.h"

namespace ScriptEngine {

namespace {

// The speaker stands out in bold. A text that was skipped still has the script's own markup.
std::string Styled(std::string_view entry) {
    // Cut off first, or the card's prefix would be printed as part of the speaker's name.
    if (entry.starts_with(StoryJsonConvert::CHAPTER_TEXT_PREFIX))
        entry.remove_prefix(StoryJsonConvert::CHAPTER_TEXT_PREFIX.size());
    // Text that already has the label's markup passes through unchanged, as it holds none of the
    // script's tags.
    std::string text = NEnglishDialog::ToLabelMarkup(entry);
    const size_t speakerEnd = text.find('\n');
    // "Ann\nHi" becomes "[b]Ann[/b]\nHi"; an entry without a line break has no speaker and gets no
    // bold.
    return speakerEnd == text.npos ? text : "[b]" + text.insert(speakerEnd, "[/b]");
}

}  // namespace

REGISTER_COMPONENT(NHistoryDialog);

void NHistoryDialog::Describe(Binder<NHistoryDialog>& bind) {
    bind.Field("list", &NHistoryDialog::ScrollView);
    bind.Field("label", &NHistoryDialog::LabelComponent);
    bind.Handler("OnClose", &NHistoryDialog::OnClose);
}

void NHistoryDialog::Show(const std::vector<std::string>& texts) {
    std::vector<std::string> entries;
    std::ranges::transform(texts, std::back_inserter(entries), Styled);
    LabelComponent->SetText(Text::Join(entries, "\n"));
    LabelComponent->color = Site::HistoryConfig::Instance().TextColor();
    SetActive(true);
    // Only a text taller than the view is scrolled to its end; a shorter one stays at the top.
    ScrollView->SetAmount(LabelComponent->Height() > ScrollView->ViewRect().height ? 1 : 0);
}

void NHistoryDialog::OnPress(bool isDown) {
    if (isDown) Hide();
}

}  // namespace ScriptEngine
