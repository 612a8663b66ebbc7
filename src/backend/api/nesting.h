#pragma once

#include <string_view>

namespace lunora::backend {

/// How deeply the arrays and objects of a JSON text nest, counting only brackets outside strings.
/// It looks at each byte once and builds nothing, so a body that is all brackets costs nothing to
/// measure, where the parser would spend hundreds of bytes on each level.
int NestingDepth(std::string_view json);

}  // namespace lunora::backend
