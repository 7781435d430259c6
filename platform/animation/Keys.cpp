/*
 * Splits a list into keys, parsing the times but leaving each value as text for the caller to
 * parse.
 */
#include "platform/animation/Keys.h"

std::vector<KeyText> SplitKeys(FieldText field, char separator) {
    std::vector<KeyText> keys;
    for (FieldText key : field.Split(separator)) {
        const std::vector<FieldText> halves = key.Split(':');
        if (halves.size() != 2) key.Reject("a key written as time: value");
        float time = 0;
        ParseField(halves[0], time);
        // Equal times pass, which lets a value jump.
        if (!keys.empty() && time < keys.back().time) key.Reject("later than the key before it");
        keys.push_back({time, halves[1]});
    }
    if (keys.empty()) field.Reject("a list of keys");
    return keys;
}
