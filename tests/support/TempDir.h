// Folders that a test may fill, removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/io/Paths.h"
#include "platform/io/Prefs.h"

struct TempDir {
    TempDir() {
        std::string name = std::filesystem::temp_directory_path() / "amberwick-test-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
        path = name;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

// Keeps the test's stored settings and files away from the developer's own.
struct TempDataDir : TempDir {
    TempDataDir() { Paths::SetDataDir(path); }
    ~TempDataDir() { Prefs::Close(); }
};
