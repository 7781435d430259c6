// A node of the story document: a sheet, an article (what the reader sees or hears) or an act (what shapes an article).
//
// Units always live in a std::shared_ptr, since one unit may stand under several parents. An unset text is empty,
// or none where a hash tells a null from an empty text.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EnumName.h"
#include "platform/data/Json.h"

namespace ScriptEngine {

class HashForm;
class Unit;
using UnitPtr = std::shared_ptr<Unit>;

// Null unless `unit` is a T or of a class derived from it.
template <class T>
std::shared_ptr<T> As(const UnitPtr& unit) {
    return std::dynamic_pointer_cast<T>(unit);
}

class Unit : public std::enable_shared_from_this<Unit> {
public:
    Unit() = default;
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;
    virtual ~Unit() = default;

    // The article or act that a hash describes; null for none. Throws JsonError when a required key is missing.
    static UnitPtr Parse(const Json& hash);
    virtual Json ToHash() const { return {}; }

    // Readers of one key of a hash. A key that is absent or null gives none, 0 or the member with value 0, and so does
    // a value that does not fit: a fraction or a number past 32 bits for an integer, a name of another case.
    static std::optional<std::string> StringParse(const Json& hash, std::string_view key);  // a number as its digits
    static int IntParse(const Json& hash, std::string_view key);
    static float FloatParse(const Json& hash, std::string_view key);
    template <class T>
    static T EnumParse(const Json& hash, std::string_view key) {
        const std::optional<std::string> name = StringParse(hash, key);
        return name ? EnumNamed<T>(*name) : static_cast<T>(0);
    }
    template <class T>
    static T String2Enum(std::string_view name) {
        return ScriptEngine::String2Enum<T>(name);
    }
    // Adds the unit of each hash of the list, in order, passing over what describes none; false for no list or an
    // empty one.
    bool RetrieveUnits(const Json& list);
    bool RetrieveUnits(const Json& hash, std::string_view key);
    virtual UnitPtr Clone() const { return Parse(ToHash()); }
    virtual std::string ToTitle() const { return "[Unit]"; }

    // Whether this is the very same unit: how the stage tells that it has shown one already.
    bool EqualsDeeply(const Unit* unit) const { return unit == this; }
    virtual bool EqualsShallowly(const Unit* unit) const { return unit && !Group.empty() && Group == unit->Group; }

    // A null unit is ignored. The unit stays in the list of any earlier parent.
    void UnitsAdd(UnitPtr unit) { UnitsInsert(Units.size(), std::move(unit)); }
    void UnitsInsert(size_t index, UnitPtr unit);
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        UnitsAdd(std::make_shared<T>(std::forward<Arguments>(arguments)...));
        return static_cast<T&>(*Units.back());
    }
    void RemoveSelf();

    // The chain of pieces that the player walks. Only this sets the links, and it sets both ends.
    void SetNext(const UnitPtr& unit);
    UnitPtr GetParent() const { return _Parent.lock(); }
    UnitPtr GetNext() const { return _Next.lock(); }
    UnitPtr GetPrevious() const { return _Previous.lock(); }

    // The walks go depth first, and never give the unit that they start from.
    template <class T>
    std::shared_ptr<T> Search() const {
        for (const UnitPtr& child : Units) {
            if (auto found = As<T>(child)) return found;
            if (auto found = child->Search<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> SearchUnits() const {
        std::vector<std::shared_ptr<T>> found;
        Collect(found, true);
        return found;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> Children() const {
        std::vector<std::shared_ptr<T>> found;
        Collect(found, false);
        return found;
    }
    template <class T>
    std::shared_ptr<T> SearchParent() const {
        UnitPtr parent = GetParent();
        while (parent && !As<T>(parent)) parent = parent->GetParent();
        return As<T>(parent);
    }

    std::string Group;         // marks units that belong together
    bool NeedShallow = false;  // the stage takes a shallowly equal act for the one that is running
    std::vector<UnitPtr> Units;

protected:
    // The hash form of an article or act: what stands under "article" or "act", and its further keys. Describe
    // answers false for a hash that does not give this kind after all.
    virtual std::string ClassKey() const { return {}; }
    virtual bool Describe(HashForm&) { return true; }
    Json Written(const char* family) const;

private:
    template <class... Kinds>
    static UnitPtr ParseFamily(const Json& hash, const char* family);

    template <class T>
    void Collect(std::vector<std::shared_ptr<T>>& found, bool deep) const {
        for (const UnitPtr& child : Units) {
            if (auto match = As<T>(child)) found.push_back(std::move(match));
            if (deep) child->Collect(found, deep);
        }
    }

    std::weak_ptr<Unit> _Parent;
    std::weak_ptr<Unit> _Next;
    std::weak_ptr<Unit> _Previous;
};

}  // namespace ScriptEngine
