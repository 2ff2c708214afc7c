/*
 * Keeps the application's roll of enabled drawables and draws from it. Enabling appends a
 * component and records its index in _place; disabling uses that index to blank the slot without a
 * search. Describe binds the authored layer, order and material.
 */
#include "engine/render/drawable.h"

#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/content/fields.h"

namespace dravelund::engine {
namespace {

// Disabling leaves a gap, so that the order of the others, which settles ties in sorting, never changes.
struct Roll {
    std::vector<Ref<Drawable>> All;
    std::size_t Gaps = 0;
};

} // namespace

void Drawable::Describe(Fields& fields) {
    fields("sortingLayer", _sortingLayer);
    fields("sortingOrder", _sortingOrder);
    fields("material", _material);
}

void Drawable::OnEnable() {
    Roll& roll = PerApplication<Roll>();
    // Closing up waits until more than half the slots are gaps: with 5 slots, 5 / 2 is 2, so 3
    // gaps bring it on at the next enabling. Erasing shifts the rest, hence the new _place for
    // each.
    if (roll.Gaps > roll.All.size() / 2) {
        std::erase(roll.All, nullptr);
        roll.Gaps = 0;
        for (std::size_t place = 0; place < roll.All.size(); ++place)
            roll.All[place]->_place = place;
    }
    _place = roll.All.size();
    roll.All.emplace_back(this);
}

void Drawable::OnDisable() {
    // Empty means not on the roll; index 0 is a place like any other.
    if (!_place) return;
    auto& [all, gaps] = PerApplication<Roll>();
    all.at(*std::exchange(_place, std::nullopt)) = nullptr;
    ++gaps;
}

void Drawable::DrawAll(DrawList& list) {
    for (const Ref<Drawable>& drawable : PerApplication<Roll>().All)
        if (drawable) Guarded([&] { drawable->Draw(list); });
}

Material& Drawable::OwnMaterial() {
    if (!_ownMaterial) _ownMaterial = _material ? std::make_unique<Material>(*_material) : std::make_unique<Material>();
    return *_ownMaterial;
}

void Drawable::SetMaterial(AssetRef<Material> material) {
    _material = material;
    _ownMaterial.reset();
}

} // namespace dravelund::engine
