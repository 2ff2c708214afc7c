#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace dravelund::engine {

class Sprite;

// Every sprite that `folder`/art.index lists, named by its address; none when there is no index. Only the index is read
// now: the pages wait until they are drawn. A faulty line throws, naming itself.
std::vector<std::unique_ptr<Sprite>> ReadCookedArt(const std::filesystem::path& folder);

} // namespace dravelund::engine
