/*
 * Derives a reader's score and ending in a story from her stored answers, and records what she
 * does there. No total is stored: Before looks up each earlier answer in its script's menus, and
 * Ending tests the sum. A paid option must go through Buy before Answer keeps it.
 */
#include "sample/server/features/Progress.h"

bool Standing::Reaches(const View& goal) const {
    return score >= goal["score"].Int() && (!goal["flag"].Exists() || flags.contains(goal["flag"].Text()));
}

bool Progress::HasBought(int scriptId, int sheet, int number) const {
    return state_["bought"][scriptId][sheet][number].Flag();
}

Standing Progress::Before(int scriptId) const {
    Standing standing;
    for (const auto& [id, answers] : state_["answers"].Members()) {
        if (std::stoi(id) >= scriptId) continue;
        const Json menus = Script::Get(call_.catalogue, std::stoi(id)).Menus(call_.site);
        for (const auto& [sheet, number] : answers.Members()) {
            View option = FindOption(menus, std::stoi(sheet), number.Int());
            standing.score += option["points"].Int();
            standing.flags.insert(option["flag"].Text());
        }
    }
    return standing;
}

int Progress::Ending() const {
    const Standing standing = Total();
    for (const View& ending : story_.row["endings"].Items()) {
        // The first ending reached wins, so the catalogue must list the harder ones first: if 0
        // points stood before 50, the second would never be chosen.
        if (standing.Reaches(ending)) return ending["script"].Int();
    }
    return 0;
}

void Progress::Start(const Script& script) const {
    MoveTo(script.id);
    state_["readAt"] = call_.now;
}

void Progress::Answer(const Script& script, int sheet, int number) const {
    const Json menus = script.Menus(call_.site);
    View option = FindOption(menus, sheet, number);
    if (option.Exists() && (option["hearts"].Int() == 0 || HasBought(script.id, sheet, number))) {
        state_["answers"][script.id][sheet] = number;
    }
}

void Progress::Clear(const Chapter& chapter) const {
    // Clearing a chapter again keeps the time of the first clearing.
    if (!ClearedAt(chapter)) state_["cleared"][chapter.id] = call_.now;
}

void Progress::StartOver() const {
    for (const char* key : {"position", "cleared", "answers"}) state_[key].Remove();
}
