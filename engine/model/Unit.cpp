#include "engine/model/Unit.h"

#include <algorithm>
#include <map>

#include "engine/model/Act.h"
#include "engine/model/Article.h"
#include "engine/model/HashForm.h"

namespace ScriptEngine {

template <class... Kinds>
UnitPtr Unit::ParseFamily(const Json& hash, const char* family) {
    static const std::map<std::string, UnitPtr (*)()> makers{
        {static_cast<const Unit&>(Kinds()).ClassKey(), []() -> UnitPtr { return std::make_shared<Kinds>(); }}...};

    if (!hash.Has(family)) return nullptr;
    HashForm form(hash);
    auto maker = makers.find(form.Required(family).ToString());
    if (maker == makers.end()) return nullptr;
    UnitPtr unit = maker->second();
    return unit->Describe(form) ? unit : nullptr;
}

UnitPtr Unit::Parse(const Json& hash) {
    UnitPtr article = ParseFamily<ArticleCamera, ArticleChoice, ArticleSelector, ArticleText, ArticleImage,
                                  ArticleSound, ArticleMovie, ArticlePrefab, ArticleLive2D, ArticleAnimation,
                                  ArticlePiece, ArticleBlock, ArticleAlarm, ArticlePlayer>(hash, "article");
    if (article) return article;
    return ParseFamily<ActJump, ActEffect, ActFar, ActSound, ActParticles, ActTextColor, ActTextMotion, ActTextBalloon,
                       ActFix, ActMove, ActShake, ActSwap, ActSleep, ActMoveBezier, ActMoveSequence, ActColorSequence,
                       ActScaleSequence, ActRotationSequence, ActPlayerOrder>(hash, "act");
}

Json Unit::Written(const char* family) const {
    HashForm form;
    form.Write(family, ClassKey());
    const_cast<Unit*>(this)->Describe(form);  // a form that writes changes no field
    return form.Hash();
}

void Unit::UnitsInsert(size_t index, UnitPtr unit) {
    if (!unit) return;
    if (index > Units.size()) throw std::out_of_range("No such place among the units");
    unit->_Parent = weak_from_this();
    Units.insert(Units.begin() + index, std::move(unit));
}

void Unit::RemoveSelf() {
    UnitPtr parent = GetParent();
    if (!parent) return;
    auto place = std::ranges::find(parent->Units, this, &UnitPtr::get);
    if (place != parent->Units.end()) parent->Units.erase(place);
}

void Unit::SetNext(const UnitPtr& unit) {
    _Next = unit;
    if (unit) unit->_Previous = weak_from_this();
}

}  // namespace ScriptEngine
