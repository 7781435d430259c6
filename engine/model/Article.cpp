/*
 * Names the hash fields of each kind of article and holds the lookups, copies and comparison that
 * the classes need. One Describe serves both writing, which ToHash starts, and reading, so a key
 * is named once for both; a Read or Write call marks a field that goes one way only. The choice,
 * movie and alarm describe no children, while the others pass theirs on to the form.
 */
#include "engine/model/Article.h"

#include <tuple>

#include "engine/model/HashForm.h"

namespace ScriptEngine {

bool Article::Describe(HashForm& form) {
    form.Children(*this);
    return true;
}

bool ArticleChoice::Describe(HashForm& form) {
    form.Key("text", Text);
    form.Key("image", Image);
    form.Key("particle", Particle);
    form.Key("point", Point);
    form.Key("to_sheet", ToSheet);
    form.Key("to_label", ToLabel);
    // Only read: a hash written from this choice does not carry the value.
    form.Read("to_next_sheet", ToNextSheet);
    // The key must be present, but its value may be null, which gives a choice without a caption.
    return form.Has("text");
}

// Counts all children. With the units choice, text, choice, GetChoice(1) is null, while
// NthChoice(1) is the last of them.
std::shared_ptr<ArticleChoice> ArticleSelector::GetChoice(int index) const {
    return index >= 0 && index < std::ssize(Units) ? As<ArticleChoice>(Units[index]) : nullptr;
}

// A menu may hold a text or an act between its choices. Taken by the child's position, a tap on one choice would play
// the one before it, or put the player in error on the unit between them.
std::shared_ptr<ArticleChoice> ArticleSelector::NthChoice(int number) const {
    const auto choices = Children<ArticleChoice>();
    return number >= 0 && number < std::ssize(choices) ? choices[number] : nullptr;
}

bool ArticleSelector::Describe(HashForm& form) {
    form.Key("style", Style);
    form.Key("begin", BeginLabel);
    form.Key("prefab", Prefab);
    form.RequiredChildren(*this);
    return true;
}

std::shared_ptr<ArticleText> ArticleText::CloneShallow() const {
    auto copy = std::make_shared<ArticleText>();
    copy->Speaker = Speaker;
    copy->Message = Message;
    return copy;
}

bool ArticleText::Describe(HashForm& form) {
    form.Key("speaker", Speaker);
    form.Key("message", Message);
    form.RequiredChildren(*this);
    return true;
}

// The copy's CorrectFar stays at its default, TEMPORARY.
std::shared_ptr<ArticleImage> ArticleImage::CloneShallow() const {
    auto copy = std::make_shared<ArticleImage>();
    copy->Url = Url;
    copy->Name = Name;
    copy->Layer = Layer;
    copy->CharaCount = CharaCount;
    return copy;
}

bool ArticleImage::Describe(HashForm& form) {
    form.Key("url", Url);
    form.Key("name", Name);
    // Layer and CharaCount are only written, so an image filled from a hash keeps 0 in both.
    form.Write("layer", Layer);
    form.Write("chara_count", CharaCount);
    form.RequiredChildren(*this);
    return true;
}

bool ArticleSound::Describe(HashForm& form) {
    form.Key("url", Url);
    form.Key("name", Name);
    return Article::Describe(form);
}

bool ArticleMovie::Describe(HashForm& form) {
    form.Key("name", Name);
    return true;
}

bool ArticlePrefab::Describe(HashForm& form) {
    form.Key("uri", Uri);
    return Article::Describe(form);
}

bool ArticleAnimation::Describe(HashForm& form) {
    form.Key("uri", Uri);
    return Article::Describe(form);
}

// The ties hold references, so no string is copied. Acts under the models are not compared.
bool ArticleLive2D::IsEquals(const ArticleLive2D* model) const {
    return model && std::tie(Uri, Texture, FaceMotion, BodyMotion) ==
                        std::tie(model->Uri, model->Texture, model->FaceMotion, model->BodyMotion);
}

bool ArticleLive2D::Describe(HashForm& form) {
    form.Key("uri", Uri);
    form.KeyIfSet("texture", Texture);
    form.KeyIfSet("face_motion", FaceMotion);
    form.KeyIfSet("body_motion", BodyMotion);
    // Goes past ArticleAnimation::Describe, which would name "uri" a second time.
    return Article::Describe(form);
}

bool ArticleBlock::Describe(HashForm& form) {
    form.Key("label", Label);
    return Article::Describe(form);
}

bool ArticleAlarm::Describe(HashForm& form) {
    form.Key("service", Service);
    form.Key("uri", Uri);
    return true;
}

}  // namespace ScriptEngine
