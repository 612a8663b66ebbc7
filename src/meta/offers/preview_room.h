#pragma once

#include "engine/core/signal.h"
#include "engine/ui/image.h"

namespace lunora::meta {

/// A bundle's small picture of a room, which can be shown large.
class PreviewRoom : public Component {
 public:
  void SetSourceImage(Image& image) { sourceImage_ = image; }

  /// `callback` brings `image` into sight.
  void SetPreviewImage(Image& image, Action callback) {
    previewImage_ = image;
    callback_ = std::move(callback);
  }

  void SetPreview() { SetPreview(sourceImage_->sprite); }
  void SetPreview(SpritePtr sprite) {
    previewImage_->sprite = std::move(sprite);
    callback_();
  }

 private:
  Ref<Image> sourceImage_;
  Ref<Image> previewImage_;
  Action callback_;
};

}  // namespace lunora::meta
