// Asks the server where a story script lies in the reader's language.
#pragma once

#include "app/data/master/MTitleDao.h"
#include "platform/core/Task.h"

namespace TranslationHelper {

struct TranslatedPath {
    std::string url() const { return domain + savePath; }

    std::string domain, savePath;
};

/// Takes the whole address of the English script. Nothing when the server names no place: read the English one then.
TaskOf<std::optional<TranslatedPath>> GetTranslatedPath(std::string originalFilePath, std::string gstoryId,
                                                        Row<MTitleDto> titleDto);

}  // namespace TranslationHelper
