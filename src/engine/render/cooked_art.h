#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

namespace dravelund::engine {

class Sprite;

using SpritesByAddress = std::unordered_map<std::string, std::unique_ptr<Sprite>>;

std::string FrameAddress(const std::string& figure, const std::string& clip, std::size_t frame);

// Every sprite that `folder`/art.index lists; none when there is no index. Only the index is read
// now: the pages wait until they are drawn. A faulty line throws, naming itself.
SpritesByAddress ReadCookedArt(const std::filesystem::path& folder);

} // namespace dravelund::engine
