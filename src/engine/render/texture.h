#pragma once

#include "engine/render/bitmap.h"
#include "platform/gpu.h"

#include <memory>
#include <optional>
#include <string>

namespace dravelund::engine {

// Pixels that a shader can read. They go to the GPU only when first drawn, so textures work with drawing switched off.
class Texture {
public:
    virtual ~Texture() = default;

    Vec2i Size() const { return _format.Size; }

    // Up to date. Needs a GL context.
    virtual platform::GpuTexture& OnGpu() const;

protected:
    explicit Texture(const platform::TextureFormat& format) : _format(format) {}

    // Called when the GPU's copy is new.
    virtual void Fill(platform::GpuTexture& texture) const = 0;
    // Drops the GPU's copy.
    void Reshape(Vec2i size);

private:
    platform::TextureFormat _format;
    mutable std::optional<platform::GpuTexture> _onGpu;
};

// What sprites are cut from: one or more pages of one size.
class Atlas : public Texture {
public:
    virtual Bitmap Read(int page, Vec2i corner, Vec2i size) const = 0;
    // Whether every pixel of every page is solid, so that what is cut from it hides what lies behind.
    virtual bool IsOpaque() const { return false; }

protected:
    using Texture::Texture;
};

// An atlas of one page that is made while the game runs.
class BitmapAtlas : public Atlas {
public:
    explicit BitmapAtlas(Bitmap bitmap, bool smooth = true);
    Bitmap Read(int, Vec2i corner, Vec2i size) const override { return _bitmap.Crop(corner, size); }
    bool IsOpaque() const override { return _isOpaque; }

private:
    void Fill(platform::GpuTexture& texture) const override { texture.Upload(_bitmap.Bytes()); }

    Bitmap _bitmap;
    bool _isOpaque;
};

// One byte a pixel, written piece by piece as text needs new glyphs. Only changed rows go to the GPU again.
class GlyphTexture : public Texture {
public:
    explicit GlyphTexture(Vec2i size);

    // `bytes` holds `size.y` rows of `size.x`; its first row lands at `corner.y`, which is v = corner.y / height.
    void Write(Vec2i corner, Vec2i size, std::span<const std::uint8_t> bytes);

    platform::GpuTexture& OnGpu() const override;

private:
    void Fill(platform::GpuTexture& texture) const override { texture.Upload(_bytes); }

    std::vector<std::uint8_t> _bytes;
    mutable int _changedFrom = 0, _changedTo = 0;
};

// What a camera can draw into and a material can show. It starts transparent.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(Vec2i size) : Texture({size}) {}

    // What it held is lost when the size differs.
    void Resize(Vec2i size);
    // Frees its memory until it is used again.
    void Release() { Reshape(Size()); }

    // Needs a GL context.
    const platform::GpuTarget& Target() const;

private:
    void Fill(platform::GpuTexture& texture) const override;

    mutable std::optional<platform::GpuTarget> _target;
};

} // namespace dravelund::engine
