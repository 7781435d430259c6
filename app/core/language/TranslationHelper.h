// Asks the server where a story script lies in the reader's language.
#pragma once

#include <functional>

#include "app/data/master/MTitleDao.h"
#include "platform/core/Task.h"

namespace TranslationHelper {

struct TranslatedPath {
    std::string url() const { return domain + savePath; }

    std::string domain, savePath;
};

/// Takes the whole address of the English script. `onFinishTranslate` (which may be empty) hears once of the place the
/// server names; it is not called when the server names none, and the English script is read then.
Task GetTranslatedPath(std::string originalFilePath, std::string gstoryId, Row<MTitleDto> titleDto,
                       std::function<void(const TranslatedPath&)> onFinishTranslate = {});

}  // namespace TranslationHelper
