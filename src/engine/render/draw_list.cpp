/*
 * Gathers triangles into one vertex array with a command for each run added, then sorts and merges
 * the commands so that fewer draws are needed. Quads go through the triangle path, so both kinds
 * are recorded alike. Sorting has a cheap path that merges in place and a full path that rebuilds
 * both arrays, and both use the same test for what may merge.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {

void DrawList::AddQuad(const Texture* texture, const Vertex (&c)[4], int64_t sortKey, BlendMode blend) {
  // Splits the quad along the diagonal from top-left to bottom-right; those two corners are
  // repeated.
  const Vertex tris[6] = {c[0], c[1], c[2], c[0], c[2], c[3]};
  AddTriangles(texture, tris, sortKey, blend);
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> triangles, int64_t sortKey,
                            BlendMode blend) {
  if (triangles.empty()) return;
  DrawCommand cmd;
  cmd.texture = texture;
  // Must be read before the insert below, while the array's size is still the index of this run's
  // first vertex.
  cmd.firstVertex = static_cast<uint32_t>(vertices.size());
  cmd.vertexCount = static_cast<uint32_t>(triangles.size());
  cmd.sortKey = sortKey;
  cmd.blend = blend;
  vertices.insert(vertices.end(), triangles.begin(), triangles.end());
  commands.push_back(cmd);
}

void DrawList::Sort() {
  auto byKey = [](const DrawCommand& a, const DrawCommand& b) { return a.sortKey < b.sortKey; };
  // Producers usually add in draw order already: then neighbours merge where they lie.
  bool laidOut = std::is_sorted(commands.begin(), commands.end(), byKey);
  // Sorted keys are not enough: a command draws one contiguous run, so each run must also start
  // where the previous one ends.
  for (size_t i = 1; laidOut && i < commands.size(); ++i)
    laidOut = commands[i].firstVertex == commands[i - 1].firstVertex + commands[i - 1].vertexCount;
  // A merged command draws with its first key: one straddling the split would blur its tail.
  auto joins = [this](const DrawCommand& a, const DrawCommand& b) {
    return a.texture == b.texture && a.blend == b.blend && backdropBlur.blurs(a.sortKey) == backdropBlur.blurs(b.sortKey);
  };
  if (laidOut) {
    size_t kept = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
      // Compacts in place; kept never passes i, so no unread command is overwritten. Three
      // commands of 6 vertices with textures A, A, B become A with 12 and B with 6.
      if (kept > 0 && joins(commands[kept - 1], commands[i])) commands[kept - 1].vertexCount += commands[i].vertexCount;
      else commands[kept++] = commands[i];
    }
    commands.resize(kept);
    return;
  }
  std::stable_sort(commands.begin(), commands.end(),
                   [](const DrawCommand& a, const DrawCommand& b) { return a.sortKey < b.sortKey; });
  // Re-lay the vertices in draw order so neighbours with one texture become one command.
  std::vector<Vertex> ordered;
  ordered.reserve(vertices.size());
  std::vector<DrawCommand> merged;
  for (const DrawCommand& cmd : commands) {
    const auto first = static_cast<uint32_t>(ordered.size());
    // firstVertex still indexes the old array here, so that array is replaced only after the loop.
    ordered.insert(ordered.end(), vertices.begin() + cmd.firstVertex,
                   vertices.begin() + cmd.firstVertex + cmd.vertexCount);
    if (!merged.empty() && joins(merged.back(), cmd)) {
      merged.back().vertexCount += cmd.vertexCount;
    } else {
      // Takes the new offset with the old count and key. With equal textures and blends, later
      // neighbours only raise the count, as their vertices were appended right behind.
      merged.push_back({cmd.texture, first, cmd.vertexCount, cmd.sortKey, cmd.blend});
    }
  }
  vertices = std::move(ordered);
  commands = std::move(merged);
}

}  // namespace engine
