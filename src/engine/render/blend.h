#pragma once

namespace lunora::inline engine {

enum class Blend { Normal, Additive };

}  // namespace lunora::inline engine
