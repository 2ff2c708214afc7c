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

// Every sprite that `folder`/art.index lists; none when there is no index. The pages are read whole only to check
// their checksums: their pixels wait until they are drawn. A faulty line or page throws, naming itself.
SpritesByAddress ReadCookedArt(const std::filesystem::path& folder);

// A rectangle of a cooked page, with its corner counted from the page's top left, the top row first. Only the blocks of
// the page that it touches are unpacked, on all cores. A file that is not a page, or lacks those rows, throws.
std::vector<Pixel> ReadPageArea(const std::filesystem::path& file, Vec2i corner, Vec2i size);

} // namespace dravelund::engine
