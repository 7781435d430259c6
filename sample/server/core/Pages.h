// Web pages: a fragment from sample/pages/ with its {{placeholders}} filled, inside the common frame.
#pragma once

#include "sample/server/core/Call.h"

// Values are escaped. A list repeats what stands between {{#name}} and {{/name}} for each item, which is {{.}} there
// or an object with values of its own. A missing fragment gives the page for 404.
Response RenderPage(const Call& call, const std::string& name, const Object& values = {});
