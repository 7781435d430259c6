// The content of a story. A sheet holds blocks; a block holds pieces (the steps that the reader advances by) and the
// articles that all its pieces share; an article holds the acts that shape it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/model/Act.h"
#include "engine/model/Unit.h"

namespace ScriptEngine {

enum class SelectorStyleType { DEFAULT, WITH_CONFIRM, IMAGE, ANIMATION };

class Article : public Unit {
public:
    Json ToHash() const override { return Written("article"); }
    std::string ToTitle() const override { return "[" + ClassKey() + "]"; }

protected:
    bool Describe(HashForm& form) override;  // the children, if there are any
    std::string Caption(const std::string& detail) const { return Article::ToTitle() + " " + detail; }
};

// Holds ActEffects.
class ArticleCamera : public Article {
protected:
    std::string ClassKey() const override { return "camera"; }
};

class ArticleChoice : public Article {
public:
    std::string ToTitle() const override { return Caption(Text.value_or("")); }

    std::optional<std::string> Text;  // none for a choice whose caption the hash gives as null
    std::string Image;                // for a picture menu
    std::string Particle;             // the picture of the burst when it is picked
    int Point = 0;
    int ToSheet = 0;      // 0: the current sheet
    int ToNextSheet = 0;  // from 1 up: where the story goes on when this branch ends
    std::string ToLabel;

protected:
    std::string ClassKey() const override { return "choice"; }
    bool Describe(HashForm& form) override;
};

// A menu; its children are the choices.
class ArticleSelector : public Article {
public:
    std::shared_ptr<ArticleChoice> GetChoice(int index) const;  // null when there is none at that position
    /// The choice of that number, from 0, counting the choices only: the number by which every presentation answers.
    std::shared_ptr<ArticleChoice> NthChoice(int number) const;

    SelectorStyleType Style = SelectorStyleType::DEFAULT;
    std::string BeginLabel;             // of the block that the menu follows
    std::optional<std::string> Prefab;  // the mini-game of the style ANIMATION; none for the other styles

protected:
    std::string ClassKey() const override { return "selector"; }
    bool Describe(HashForm& form) override;
};

class ArticleText : public Article {
public:
    std::string ToTitle() const override { return Caption(Message); }
    std::shared_ptr<ArticleText> CloneShallow() const;  // without its acts

    std::optional<std::string> Speaker;  // the tag as the script writes it; none for a line without one
    std::string Message;

protected:
    std::string ClassKey() const override { return "text"; }
    bool Describe(HashForm& form) override;
};

class ArticleImage : public Article {
public:
    std::string ToTitle() const override { return Caption(Name); }
    std::shared_ptr<ArticleImage> CloneShallow() const;  // without its acts and CorrectFar

    std::optional<std::string> Url;  // only a hash fills it
    std::string Name;                // its key in StoryBody::Resources

    // Set for vertical stories only.
    int Layer = 0;
    int CharaCount = 0;
    FarType CorrectFar = FarType::TEMPORARY;

protected:
    std::string ClassKey() const override { return "image"; }
    bool Describe(HashForm& form) override;
};

// Its ActSound gives the channel.
class ArticleSound : public Article {
public:
    std::string ToTitle() const override { return Caption(Name); }

    std::optional<std::string> Url;  // only a hash fills it
    std::string Name;

protected:
    std::string ClassKey() const override { return "sound"; }
    bool Describe(HashForm& form) override;
};

class ArticleMovie : public Article {
public:
    std::string ToTitle() const override { return Caption(Name); }

    std::string Name;

protected:
    std::string ClassKey() const override { return "movie"; }
    bool Describe(HashForm& form) override;
};

// A built-in stage object.
class ArticlePrefab : public Article {
public:
    std::string ToTitle() const override { return Caption(Uri); }

    std::string Uri;

protected:
    std::string ClassKey() const override { return "prefab"; }
    bool Describe(HashForm& form) override;
};

// A vector animation.
class ArticleAnimation : public Article {
public:
    std::string ToTitle() const override { return Caption(Uri); }

    std::string Uri;

protected:
    std::string ClassKey() const override { return "animation"; }
    bool Describe(HashForm& form) override;
};

// An animated model.
class ArticleLive2D : public ArticleAnimation {
public:
    bool IsEquals(const ArticleLive2D* model) const;  // the same model, texture and motions

    std::string Texture;
    std::string FaceMotion;
    std::string BodyMotion;

protected:
    std::string ClassKey() const override { return "live2d"; }
    bool Describe(HashForm& form) override;
};

class ArticleBlock : public Article {
public:
    explicit ArticleBlock(std::string label = {}) : Label(std::move(label)) {}

    std::string ToTitle() const override { return Caption(Label); }

    std::string Label;

protected:
    std::string ClassKey() const override { return "block"; }
    bool Describe(HashForm& form) override;
};

class ArticlePiece : public ArticleBlock {
public:
    using ArticleBlock::ArticleBlock;

protected:
    std::string ClassKey() const override { return "piece"; }
};

// Handed to the app once the text of its piece is fully shown.
class ArticleAlarm : public Article {
public:
    std::string ToTitle() const override { return Caption(Service.value_or("")); }

    // What the script gives, none where it gives nothing.
    std::optional<std::string> Service;
    std::optional<std::string> Uri;

protected:
    std::string ClassKey() const override { return "alarm"; }
    bool Describe(HashForm& form) override;
};

// Holds ActSleeps and ActPlayerOrders.
class ArticlePlayer : public Article {
protected:
    std::string ClassKey() const override { return "player"; }
};

}  // namespace ScriptEngine
