// A list whose rows are made afresh from a hidden template: the container holds a "GridBase" table with one
// "ItemBase" row, and each build clones the base into a new "Grid", whose rows are kept in the order of their names.
#pragma once

#include "platform/core/Node.h"

namespace ListGrid {

/// Destroys the container's last "Grid" and returns a new, shown one cloned from its "GridBase".
Node& Renew(Node& container);

}  // namespace ListGrid
