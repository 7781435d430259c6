// What one reader has done in one story. It is kept in the reader's document under `stories.<story id>`.
#pragma once

#include <limits>
#include <set>

#include "sample/server/features/Script.h"

// What a reader's answers add up to.
struct Standing {
    // `goal` is an ending or a secret chapter of the catalogue.
    bool Reaches(const View& goal) const;

    int score = 0;
    std::set<std::string> flags;
};

class Progress {
public:
    Progress(const Call& call, const Story& story)
        : call_(call), story_(story), state_(call.reader["stories"][story.id]) {}

    // The script to go on with, which may be of a locked chapter; 0 before the first start and after the end.
    int Position() const { return state_["position"].Int(); }
    // Unix seconds of the latest start; 0 for a story never opened.
    int64_t ReadAt() const { return state_["readAt"].Long(); }
    // Unix seconds of the chapter's first clearing; 0 before.
    int64_t ClearedAt(const Chapter& chapter) const { return state_["cleared"][chapter.id].Long(); }
    bool IsFinished() const { return ClearedAt(story_.chapters.back()) != 0; }
    bool HasAlbumPicture() const { return state_["album"].Flag(); }
    bool IsReleased(const Chapter& secret) const { return state_["secrets"][secret.id].Flag(); }
    bool HasBought(int scriptId, int sheet, int number) const;

    // Only earlier scripts count, so a chapter that is read again starts from the score it had before.
    Standing Before(int scriptId) const;
    Standing Total() const { return Before(std::numeric_limits<int>::max()); }
    // The script of the ending that the answers so far lead to; 0 for a story without endings.
    int Ending() const;

    void Start(const Script& script) const;
    // Keeps an answer of the script being read. An option that does not exist or was not paid for is left out.
    void Answer(const Script& script, int sheet, int number) const;
    void ForgetAnswers(const Script& script) const { state_["answers"][script.id].Remove(); }
    void MoveTo(int scriptId) const { state_["position"] = scriptId; }
    void Clear(const Chapter& chapter) const;
    // Pictures, secret chapters and paid choices are kept.
    void StartOver() const;
    void Buy(int scriptId, int sheet, int number) const { state_["bought"][scriptId][sheet][number] = true; }
    void GiveAlbumPicture() const { state_["album"] = true; }
    void Release(const Chapter& secret) const { state_["secrets"][secret.id] = true; }

private:
    const Call& call_;
    const Story& story_;
    const Field state_;
};
