#pragma once

namespace lunora::home {

/// Registers the shop, the storage, the chapter chooser and the task board, with their rows.
void RegisterHomePopups();

}  // namespace lunora::home
