#pragma once

#include "engine/render/bitmap.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace dravelund::engine {

class Sprite;

using SpritesByAddress = std::unordered_map<std::string, std::unique_ptr<Sprite>>;

std::string FrameAddress(const std::string& figure, const std::string& clip, std::size_t frame);

// Every sprite that `folder`/art.index lists; none when there is no index. Only the index is read
// now: the pages wait until they are drawn. A faulty line throws, naming itself.
SpritesByAddress ReadCookedArt(const std::filesystem::path& folder);

// Rows `first` to `first + count - 1` of a cooked page, counted from its top, one after another. Its bands are
// unpacked on all cores. A file that is not a page, or lacks those rows, throws.
std::vector<Pixel> ReadPageRows(const std::filesystem::path& file, int first, int count);

} // namespace dravelund::engine
