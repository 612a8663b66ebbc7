#pragma once

#include <map>
#include <span>
#include <string>

#include "bake/furniture/brush.h"
#include "bake/furniture/script.h"

namespace lunora::bake::furniture {

/// Named groups of statements that any piece may paint as one shape.
using Parts = std::map<std::string, std::vector<Statement>>;

/// Paints `body` in its own order, later shapes over earlier ones. Throws ScriptError.
Drawing Paint(std::span<const Statement> body, const Palette& palette, const Parts& parts);

}  // namespace lunora::bake::furniture
