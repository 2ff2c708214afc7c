#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

#include <memory>

namespace dravelund::engine {

// A component that cameras see while it is enabled. A subclass with hooks of its own for that must call these too.
class Drawable : public Component {
public:
    void Describe(Fields& fields) override;

    // Adds its looks, in world space. It is called once for each camera, not at all with drawing off, and so must not
    // change the game.
    virtual void Draw(DrawList& list) const = 0;
    // Has every enabled one draw itself, in the order they were enabled.
    static void DrawAll(DrawList& list);

    SortingLayer Layer() const { return _sortingLayer; }
    void SetLayer(SortingLayer layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // A copy that is this one's alone, made on first use.
    Material& OwnMaterial();
    // Drops that copy.
    void SetMaterial(AssetRef<Material> material);

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Null for the standard look.
    const Material* ShownMaterial() const { return _ownMaterial ? _ownMaterial.get() : _material.Get(); }
    SortKey KeyAt(float depth) const { return {_sortingLayer, _sortingOrder, depth}; }

private:
    SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;
    AssetRef<Material> _material;
    std::unique_ptr<Material> _ownMaterial;
    std::optional<std::size_t> _place;
};

} // namespace dravelund::engine
