#pragma once

namespace lunora::meta {

/// Registers the templates of this folder's popups and tooltips.
void RegisterMetaTemplates();

}  // namespace lunora::meta
