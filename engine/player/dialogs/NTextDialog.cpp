/*
 * Types a message into a grid of labels, one character to a cell. Serve waits for the story
 * handler and hooks this dialog to its calls, if the dialog is for the story's text language. Show
 * then resets the cells and stores the message as code points, and OnUpdate raises a running count
 * that decides both how many characters are visible and when the text counts as fully shown. At
 * that point the handler is told, once for each text. The cells have to be gathered by Initialize
 * before a text arrives.
 */
#include "engine/player/dialogs/NTextDialog.h"

#include <numbers>
#include "engine/SiteConfig.h"
#include "engine/player/StoryHandler.h"
#include "engine/player/dialogs/ReadyDialog.h"
#include "engine/player/stage/DisplayManager.h"
#include "engine/player/stage/StageTime.h"

namespace ScriptEngine {

namespace {

void HideReadyMark() {
    if (const auto mark = ReadyDialog::Singleton()) mark->Hide();
}

}  // namespace

REGISTER_COMPONENT(NTextDialog);

void NTextDialog::Describe(Binder<NTextDialog>& bind) {
    bind.Field("speaker", &NTextDialog::LabelName);
    bind.Field("grid", &NTextDialog::GridText);
    bind.Field("textFont", &NTextDialog::Font);
    bind.Field("board", &NTextDialog::SpriteBackground);
    bind.Field("namePlate", &NTextDialog::SpriteName);
}

void NTextDialog::OnStart() {
    // Read before anything moves the dialog: Show returns to this place, and the slide in Hiding
    // is measured from it.
    _PositionDialogOrigin = GetNode().position;
    Singleton();
    Initialize();
    StartTask(WaitingStart());
}

void NTextDialog::Initialize() {
    _PositionGridOrigin = GridText->GetNode().position;
    for (Label* cell : GridText->GetNode().AllBelow<Label>()) {
        SetFont(*cell, FontSize::NORMAL);
        // The number of cells is the limit of a message; characters beyond the last cell are not
        // drawn.
        _Characters.push_back(cell);
    }
    SetFont(*LabelName, FontSize::NORMAL);
}

void NTextDialog::SetFont(Label& label, FontSize size) const {
    label.font = Font;
    label.fontSize = PointsOf(size);
    // Drawn at half scale, so the glyphs look half as large as their font size says.
    label.GetNode().scale = {0.5f, 0.5f};
}

Task NTextDialog::Serve(Config::Language language) {
    // Scale zero keeps the box out of sight while it waits, although its node stays active.
    GetNode().scale = {};
    Ref<StoryHandler> host;
    co_await WaitUntil([&] { return (host = StoryHandler::Singleton()) && host->GetConfig(); });
    // A box for another language leaves before it touches the calls, which belong to the box that
    // matches.
    if (host->GetConfig()->TextLanguage != language) {
        SetActive(false);
        co_return;
    }
    DelegateEngine2Site& calls = host->Engine2Site;
    calls.OnShowText.Set(Bind(&NTextDialog::Show));
    calls.OnShowFullText.Set(this, &NTextDialog::ShowFullText);
    calls.IsFullTextShown.Set(this, &NTextDialog::IsFullTextShown);
    calls.OnHideText.Set(Bind(&NTextDialog::HideSoon));
    calls.OnSetTextOption.Set(Bind(&NTextDialog::SetTextOption));
    OnShownFullText.Set(host->Bind(&StoryHandler::OnShownFullText));
    GetNode().scale = {1, 1};
    HideSoon();
}

void NTextDialog::SetTextOption(float speed, float wait, Color color) {
    // Speed counts characters a second, and the wait is counted in characters too: at speed 20, a
    // wait of 10 holds the finished text for half a second.
    _StreamSpeed = speed;
    _StreamWait = wait;
    SetBackgroundColor(color);
}

void NTextDialog::SetBackgroundColor(Color color) {
    SpriteBackground->color = color;
    if (SpriteName) SpriteName->color = color;
}

void NTextDialog::Clear() {
    HideReadyMark();
    const Color color = Site::TextBoxConfig::Instance().TextColor();
    for (const auto& cell : _Characters) {
        cell->SetText({});
        // Colour ranges and the half-transparent newest character leave their mark on the cells,
        // so each text starts from the plain colour.
        cell->color = color;
    }
    LabelName->color = color;
    _FullText.clear();
    _StreamCount = 0;
    // A slide-out still running would go on moving the box and then hide it under the next text.
    _Acting.Stop();
}

void NTextDialog::Show(std::shared_ptr<ArticleText> text) {
    Clear();
    if (!text) return HideSoon();
    LabelName->SetText(text->Speaker.value_or(""));
    _FullText = Text::CodePoints(text->Message);
    // Needs the code points stored just before, to tell which characters take two units.
    PaintCharacters(*text);
    GetNode().position = _PositionDialogOrigin;
    SetActive(true);
    if (SpriteName) SpriteName->SetActive(!text->Speaker.value_or("").empty());
    ApplyMotions(*text);
    ApplyBalloon(*text);
}

void NTextDialog::PaintCharacters(const ArticleText& text) {
    for (const auto& act : text.SearchUnits<ActTextColor>()) {
        // The acts count UTF-16 units; a range runs on past the text up to the last cell.
        int unit = 0;
        // If the first character lies above 0xFFFF and two letters follow, the range from 2 to 3
        // colours cell 1, the first letter.
        for (size_t i = 0; i < _Characters.size(); ++i) {
            if (unit >= act->From && unit < act->To) _Characters[i]->color = act->GetColor();
            unit += i < _FullText.size() && _FullText[i] > 0xFFFF ? 2 : 1;
        }
    }
}

bool NTextDialog::HasMotion(const ArticleText& text, TextEffectType effect) const {
    return std::ranges::any_of(text.SearchUnits<ActTextMotion>(),
                               [&](const auto& motion) { return motion->Effect == effect; });
}

void NTextDialog::ApplyMotions(const ArticleText& text) {
    if (HasMotion(text, TextEffectType::VIBRATION)) StartTask(VibratingDialog());
    // Called for ordinary texts as well, so that one after a big text gets its normal cells back.
    EnableBigText(HasMotion(text, TextEffectType::BIG) ? FontSize::BIG : FontSize::NORMAL);
}

void NTextDialog::ApplyBalloon(const ArticleText& text) {
    std::string name = "text_box";
    const auto balloon = text.Search<ActTextBalloon>();
    if (balloon && balloon->Orientation != BalloonOrientationType::NONE) {
        name += "_" + Text::ToLower(EnumName(balloon->Orientation));
    }
    // Without a sprite of that name the board keeps the look it had.
    if (!Sprite::Exists(name)) return;
    for (Sprite* coat : SpriteBackground->GetNode().AllBelow<Sprite>()) coat->SetSprite(name);
}

void NTextDialog::OnUpdate() {
    if (IsFullTextShown()) return;
    // At most one character a frame: at speed 60 a frame of 0.1 s would add 6, but adds 1, so a
    // stall does not make the text jump.
    _StreamCount += std::min(_StreamSpeed * Clock::DeltaTime(), 1.0f);
    SetCharacters(_StreamCount);
    // Passed in the one frame in which the count reaches its end; later frames return at the top.
    if (!IsFullTextShown()) return;

    const auto mark = ReadyDialog::Singleton();
    if (mark && StoryHandler::Singleton()->Progress().IsManual()) mark->Show();
    OnShownFullText();
}

void NTextDialog::SetCharacters(float count) {
    const auto shown = static_cast<size_t>(count);
    for (size_t i = 0; i < std::min({shown, _Characters.size(), _FullText.size()}); ++i) {
        _Characters[i]->SetText(Text::FromCodePoint(_FullText[i]));
        // The newest character is half transparent: a count of 3.4 shows three, the third at 0.5.
        // Once the count is a whole character past the text, the last one is opaque too.
        _Characters[i]->color.a = i + 1 == shown ? 0.5f : 1;
    }
}

bool NTextDialog::IsFullTextShown() const {
    return _FullText.empty() || _StreamCount >= _StreamWait + _FullText.size();
}

bool NTextDialog::ShowFullText() {
    const bool wasShown = IsFullTextShown();
    // Jumps to the end of the text, not of the wait. With 10 characters and a wait of 5, a count
    // of 4 becomes 10, while 12 stays, so a wait under way does not start over. The result tells
    // whether the text had been complete before the call.
    _StreamCount = std::max<float>(_StreamCount, _FullText.size());
    return wasShown;
}

void NTextDialog::EnableBigText(FontSize size) {
    if (size == CurrentFontSize) return;
    for (const auto& cell : _Characters) SetFont(*cell, size);
    GridText->cell = size == FontSize::BIG ? Vec2{30, 34} : Vec2{20, 24};
    // Fewer but wider cells keep the lines about as long: 15 of 30 make 450, and 23 of 20 make
    // 460.
    GridText->perLine = size == FontSize::BIG ? 15 : 23;
    GridText->Reposition();
    CurrentFontSize = size;
}

Vec2 NTextDialog::ShakeOffset(float progress, float share) {
    return {Swing(progress) * share * DisplayManager::StageSize().x, 0};
}

Task NTextDialog::Vibrating(Ref<Node> node, Vec2 origin, float share) {
    for (float elapsed = 0; elapsed < VIBRATION_TIME; elapsed += Clock::DeltaTime()) {
        node->position = origin + ShakeOffset(elapsed / VIBRATION_TIME, share);
        co_await NextFrame();
    }
    // The last step can leave the node off its place, so it is put back exactly.
    node->position = origin;
}

void NTextDialog::HideSoon() {
    SetActive(false);
}

void NTextDialog::Hide() {
    // A second call does not restart the slide, and a box already inactive has nothing to slide.
    if (!_Acting.IsRunning() && GetNode().IsActiveSelf()) _Acting = StartTask(Hiding());
}

Task NTextDialog::Hiding() {
    const Vec2 start = GetNode().position;
    const Vec2 destination = _PositionDialogOrigin - Vec2{0, 0.4f * DisplayManager::StageSize().y};
    for (float life = 1; life > 0; life -= Clock::DeltaTime()) {
        // Lasts a second, quick at first and slow at the end: with half the time left, 1 - 0.25 =
        // 0.75 of the way is done.
        GetNode().position = Lerp(start, destination, 1 - life * life);
        co_await NextFrame();
    }
    HideSoon();
}

}  // namespace ScriptEngine
