/*
 * Keeps one shuffle generator per application, seeded from the inverted bits of the time source's
 * seed after a pass through another generator.
 */
#include "core/utils/sampling.h"

#include "engine/base/per_application.h"
#include "engine/base/time.h"

namespace dravelund {
namespace {

struct Shuffles {
    RandomGenerator Generator{RandomGenerator(~Time::Source().Seed()).Bits()};
};

} // namespace

RandomGenerator& CollectionExtensions::ShuffleGenerator() {
    return PerApplication<Shuffles>().Generator;
}

} // namespace dravelund
