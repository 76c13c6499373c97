#pragma once
#include <memory>

#include "engine/render/texture.h"

namespace engine {

// The grey-scale material of a picture: the texture blended towards its own luminance by
// `effectAmount` (0 full colour, 1 grey). The renderer draws plain textures only, so the blend is
// made once on the CPU and kept while the source lives; amount 0 answers the source itself.
std::shared_ptr<const Texture> GreyMaterial(const std::shared_ptr<const Texture>& source, float effectAmount);

}  // namespace engine
