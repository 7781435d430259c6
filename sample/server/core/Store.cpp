/*
 * Keeps the documents that a request touches in open_, each as a saved and a current copy. Open
 * loads a row on first use, the finders hand out Readers over the current copy, and Commit writes
 * the documents whose copies differ. Searches run on the saved rows, so a change is not found by
 * them until it is committed.
 */
#include "sample/server/core/Store.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <string_view>

namespace {

// Row 0 holds the shared document and Find refuses it, so no caller gets it as a reader; readers'
// ids start far above.
constexpr int kSharedId = 0;
constexpr int kFirstReaderId = 100001;

sqlite3* OpenDatabase(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::filesystem::path file = folder / "readers.db";
    // Opening for append creates a missing file and leaves an existing one as it is. The
    // permissions are set before SQLite opens the file, since its WAL files take theirs from it.
    std::ofstream(file, std::ios::app).close();
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);  // a failure shows in the first statement
    return database;
}

}  // namespace

Store::Store(const std::filesystem::path& folder) : database_(OpenDatabase(folder), sqlite3_close) {
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    Run("CREATE TABLE IF NOT EXISTS readers (id INTEGER PRIMARY KEY, state TEXT NOT NULL)");
    // With this row present, Shared can rely on Open, and max(id) in Add is never NULL.
    Run("INSERT OR IGNORE INTO readers VALUES (?, '{}')", {std::to_string(kSharedId)});
}

Reader Store::Add(Json state) {
    // With row 0 alone the query gives 1, which is raised to 100001. A second Add before the
    // commit gets 100001 again from the table, finds it open and takes 100002.
    int id = std::max(kFirstReaderId, std::stoi(*Run("SELECT max(id) + 1 FROM readers")));
    while (open_.contains(id)) ++id;
    // The saved copy stays null, so the new state counts as changed and Commit inserts it.
    return {id, open_[id].current = std::move(state)};
}

std::optional<Reader> Store::Find(int id) {
    Json* state = id == kSharedId ? nullptr : Open(id);
    return state ? std::optional(Reader(id, *state)) : std::nullopt;
}

std::optional<Reader> Store::FindBy(const std::string& path, const std::string& text) {
    // The text is bound as text, so a JSON number at the path does not match. With several
    // matches, any one may come.
    auto id = Run("SELECT id FROM readers WHERE json_extract(state, ?) = ?", {"$." + path, text});
    return id ? Find(std::stoi(*id)) : std::nullopt;
}

std::vector<Reader> Store::FindAllBy(const std::string& path, const std::string& text) {
    // Run returns a single value, so the ids come joined, as in "100001,100004", and are split
    // below. The coalesce gives an empty text instead of NULL when nothing matches.
    const std::optional<std::string> ids =
        Run("SELECT coalesce(group_concat(id), '') FROM (SELECT id FROM readers WHERE json_extract(state, ?) = ? ORDER "
            "BY id)",
            {"$." + path, text});
    std::vector<Reader> readers;
    const std::string list = ids.value_or("");
    for (std::string_view rest = list; !rest.empty();) {
        const std::size_t comma = std::min(rest.find(','), rest.size());
        if (std::optional<Reader> reader = Find(std::stoi(std::string(rest.substr(0, comma)))))
            readers.push_back(*reader);
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    return readers;
}

Field Store::Shared() {
    return Field(*Open(kSharedId));
}

bool Store::HasChanges() const {
    return std::ranges::any_of(open_, [](const auto& entry) { return entry.second.IsChanged(); });
}

void Store::Commit() {
    if (!HasChanges()) return;
    Run("BEGIN");
    try {
        for (const auto& [id, document] : open_) {
            if (!document.IsChanged()) continue;
            Run("REPLACE INTO readers VALUES (?, ?)", {std::to_string(id), Dump(document.current)});
        }
        Run("COMMIT");
    } catch (...) {
        // Not through Run, which could throw here and hide the first error.
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    for (auto& [id, document] : open_) document.saved = document.current;
}

Json* Store::Open(int id) {
    if (!open_.contains(id)) {
        std::optional<std::string> text = Run("SELECT state FROM readers WHERE id = ?", {std::to_string(id)});
        if (!text) return nullptr;
        Json state = ParseJson(*text);
        open_[id] = {state, state};
    }
    return &open_[id].current;
}

std::optional<std::string> Store::Run(const char* sql, std::initializer_list<std::string> values) {
    sqlite3_stmt* statement = nullptr;
    int status = sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    if (status == SQLITE_OK) {
        int position = 0;
        // The null destructor tells SQLite not to copy the bytes; the values outlive the
        // statement, which is finalized before Run returns.
        for (const auto& value : values) sqlite3_bind_text(statement, ++position, value.data(), value.size(), nullptr);
        status = sqlite3_step(statement);
    }
    if (status == SQLITE_ROW) return reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    if (status == SQLITE_DONE) return std::nullopt;
    throw std::runtime_error(std::string("readers.db: ") + sqlite3_errmsg(database_.get()));
}
