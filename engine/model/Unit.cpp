/*
 * Reads articles and acts from their hash form, writes them back, and links units into trees and
 * chains. Both directions go through a class's Describe: ParseFamily finds the class by its key
 * and has Describe fill the new unit, while Written hands the same method a form that writes. The
 * parent, next and previous links are weak, so among units it is the Units lists that keep one
 * alive.
 */
#include "engine/model/Unit.h"

#include <algorithm>
#include <map>

#include "engine/model/Act.h"
#include "engine/model/Article.h"
#include "engine/model/HashForm.h"
#include "platform/data/Text.h"

namespace ScriptEngine {

template <class... Kinds>
UnitPtr Unit::ParseFamily(const Json& hash, const char* family) {
    // Built once for each family, at its first use, by asking a throwaway unit of each class for
    // its key. The cast lets Unit call its own protected ClassKey and still reach the override.
    static const std::map<std::string, UnitPtr (*)()> makers{
        {static_cast<const Unit&>(Kinds()).ClassKey(), []() -> UnitPtr { return std::make_shared<Kinds>(); }}...};

    if (!hash.Has(family)) return nullptr;
    HashForm form(hash);
    auto maker = makers.find(form.Required(family).ToString());
    // An unknown key gives null and does not throw, so RetrieveUnits can pass over it.
    if (maker == makers.end()) return nullptr;
    UnitPtr unit = maker->second();
    return unit->Describe(form) ? unit : nullptr;
}

UnitPtr Unit::Parse(const Json& hash) {
    UnitPtr article = ParseFamily<ArticleCamera, ArticleChoice, ArticleSelector, ArticleText, ArticleImage,
                                  ArticleSound, ArticleMovie, ArticlePrefab, ArticleLive2D, ArticleAnimation,
                                  ArticlePiece, ArticleBlock, ArticleAlarm, ArticlePlayer>(hash, "article");
    // A hash whose "article" gives no unit is still tried as an act.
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

std::optional<std::string> Unit::StringParse(const Json& hash, std::string_view key) {
    const Json& value = hash[key];
    return value.HasValue() ? std::optional(value.ToString()) : std::nullopt;
}

int Unit::IntParse(const Json& hash, std::string_view key) {
    const std::optional<std::string> text = StringParse(hash, key);
    return text ? Text::TryParseInt(*text).value_or(0) : 0;
}

float Unit::FloatParse(const Json& hash, std::string_view key) {
    const std::optional<std::string> text = StringParse(hash, key);
    return text ? Text::TryParseFloat(*text).value_or(0) : 0;
}

bool Unit::RetrieveUnits(const Json& list) {
    if (!list.IsArray() || list.Items().empty()) return false;
    for (const Json& child : list.Items()) {
        // Parse may give null here, which UnitsAdd ignores. The result is therefore true for a
        // list with entries even if none of them became a unit.
        if (child.IsObject()) UnitsAdd(Parse(child));
    }
    return true;
}

bool Unit::RetrieveUnits(const Json& hash, std::string_view key) {
    return hash[key].IsArray() && RetrieveUnits(hash[key]);
}

void Unit::UnitsInsert(size_t index, UnitPtr unit) {
    if (!unit) return;
    // An index equal to the size is allowed and appends, which is how UnitsAdd works.
    if (index > Units.size()) throw std::out_of_range("No such place among the units");
    // The link names the latest parent only. It stays empty if this unit is not held by a shared
    // pointer.
    unit->_Parent = weak_from_this();
    Units.insert(Units.begin() + index, std::move(unit));
}

// Leaves the parent that took the unit last; other parents still list it.
void Unit::RemoveSelf() {
    UnitPtr parent = GetParent();
    if (!parent) return;
    auto place = std::ranges::find(parent->Units, this, &UnitPtr::get);
    // The erase may drop the last owner of this very unit, so no member may be touched after it.
    if (place != parent->Units.end()) parent->Units.erase(place);
}

void Unit::SetNext(const UnitPtr& unit) {
    _Next = unit;
    // Null ends the chain here and has no back link to set.
    if (unit) unit->_Previous = weak_from_this();
}

}  // namespace ScriptEngine
