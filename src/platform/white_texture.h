#pragma once
#include <memory>
#include <cstdint>

#include "engine/render/texture.h"

// One white pixel, shared by the desktop stand-ins that draw plain panels.
namespace platform::white_texture {

inline std::shared_ptr<const engine::Texture> WhiteTexture() {
  static const uint8_t white[4] = {255, 255, 255, 255};
  static const std::shared_ptr<const engine::Texture> texture = engine::Texture::FromRGBA(1, 1, white);
  return texture;
}

}  // namespace platform::white_texture
