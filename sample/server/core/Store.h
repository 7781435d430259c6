// The readers, each one JSON document in SQLite. Documents are changed in memory and written by `Commit`.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "sample/server/core/Document.h"

struct sqlite3;

// Good until the store is closed.
struct Reader : Field {
    Reader(int id, Json& state) : Field(state), id(id) {}

    const int id;  // 0 for a visitor who has not registered
};

class Store {
public:
    // Only the owner can read the file, as it holds the readers' keys.
    explicit Store(const std::filesystem::path& folder);

    Reader Add(Json state);
    std::optional<Reader> Find(int id);
    // The reader whose saved state has this text at a dotted path.
    std::optional<Reader> FindBy(const std::string& path, const std::string& text);
    // Every such reader, the oldest first.
    std::vector<Reader> FindAllBy(const std::string& path, const std::string& text);
    // What belongs to no one reader.
    Field Shared();

    bool HasChanges() const;
    // Writes all that changed, or nothing.
    void Commit();
    // Ends a request: what was not committed is lost.
    void Close() { open_.clear(); }

private:
    struct OpenDocument {
        bool IsChanged() const { return current != saved; }

        Json saved, current;
    };

    Json* Open(int id);
    // The first column of the first row.
    std::optional<std::string> Run(const char* sql, std::initializer_list<std::string> values = {});

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    std::map<int, OpenDocument> open_;
};
