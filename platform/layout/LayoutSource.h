// Where something in a layout was written, for error messages.
#pragma once

#include "platform/core/Failure.h"
#include "platform/data/Xml.h"

struct LayoutSource {
    Xml element;
    /// Set inside a piece or an included file.
    std::shared_ptr<const LayoutSource> usedAt;

    /// The top element of the file at a resource path.
    static Xml Read(const std::string& path);

    [[noreturn]] void Fail(const std::string& reason) const;

    /// Runs `action`, and puts this place and `subject` in front of what it throws.
    template <class Callable>
    auto Blame(std::string_view subject, Callable&& action) const {
        try {
            return action();
        } catch (const std::exception& error) {
            Rethrow(subject, error.what());
        }
    }

private:
    [[noreturn]] void Rethrow(std::string_view subject, const std::string& reason) const;
};
