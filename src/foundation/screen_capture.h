#pragma once
#include <memory>
#include <vector>

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace cardstead {

// Renders the cameras in order into one opaque RGB picture of the given size, later cameras over
// earlier ones; a camera that sees the UI layer also brings the UI. Null for an empty size.
std::shared_ptr<engine::Texture> CaptureCameras(const std::vector<engine::Camera*>& cameras, int width, int height);

}  // namespace cardstead
