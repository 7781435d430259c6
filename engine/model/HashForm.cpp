/*
 * Checks for required keys, and carries a unit's children to and from the list under "units".
 */
#include "engine/model/HashForm.h"

namespace ScriptEngine {

const Json& HashForm::Required(const char* key) const {
    if (isReading_ && !hash_[key].HasValue()) throw JsonError(std::string("No value for \"") + key + '"');
    return hash_[key];
}

void HashForm::Children(Unit& unit) {
    if (!isReading_) {
        // Set even when there are no children: the empty list lets RequiredChildren pass on
        // reading back.
        Json units = Json::Array();
        for (const UnitPtr& child : unit.Units) units.Add(child->ToHash());
        hash_.Set("units", std::move(units));
    } else {
        unit.RetrieveUnits(hash_, "units");
    }
}

void HashForm::RequiredChildren(Unit& unit) {
    if (!Has("units")) throw JsonError("No key \"units\"");
    Children(unit);
}

}  // namespace ScriptEngine
