// A preview of every atlas laid out on the felt, for people to look at.
#pragma once

#include "atlas.hpp"

#include <filesystem>
#include <vector>

namespace artgen {

void writeContactSheet(const std::vector<Atlas>& atlases, const std::filesystem::path& file);

// Shared with the farm's previews.
void blit(cairo_t* cr, const Sprite& s, double x, double y, double scale = 1.0);
// Draws a sprite nine-sliced into the rectangle, as the renderer will.
void sliced(cairo_t* cr, const Sprite& s, double x, double y, double w, double h);
void savePng(const Image& img, const std::filesystem::path& file);

}  // namespace artgen
