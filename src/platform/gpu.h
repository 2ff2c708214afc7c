#pragma once

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The little of OpenGL ES that the engine draws with. Everything needs an open Window. Rows and rectangles count from
// the lower left, and colours are premultiplied by their alpha. Failures throw std::runtime_error.
namespace dravelund::platform {

struct PixelRect {
    glm::ivec2 Corner{};
    glm::ivec2 Size{};

    bool operator==(const PixelRect&) const = default;
};

// Owns one object of the GPU. It may outlive its window: it is then stale, and good only for destroying.
class GpuHandle {
public:
    using Deleter = void (*)(unsigned name);

    GpuHandle(unsigned name, Deleter deleter);
    GpuHandle(const GpuHandle&) = delete;
    ~GpuHandle();

    operator unsigned() const { return _name; }
    bool IsStale() const;

private:
    unsigned _name;
    Deleter _deleter;
    int _context;
};

// Makes every existing handle stale. For the window to call as its context goes.
void ForgetGpuObjects();

struct TextureFormat {
    glm::ivec2 Size{};
    // 4 for red, green, blue and alpha, or 1.
    int Channels = 4;
    // Above 0 it is an array, which shaders see as a sampler2DArray.
    int Pages = 0;
    int MipLevels = 1;
    bool Smooth = true;
};

class GpuTexture {
public:
    explicit GpuTexture(const TextureFormat& format);

    // Fills whole rows, from `firstRow` up.
    void Upload(std::span<const std::uint8_t> rows, int firstRow = 0, int page = 0);
    void BuildMipLevels();
    void Bind(int unit) const;

    const TextureFormat& Format() const { return _format; }
    bool IsStale() const { return _handle.IsStale(); }

private:
    friend class GpuTarget;
    unsigned Kind() const;

    TextureFormat _format;
    GpuHandle _handle;
};

// Lets draws go into a texture's first page. The texture must outlive it.
class GpuTarget {
public:
    explicit GpuTarget(const GpuTexture& texture);

    // Draws go to `target`, or to the window without one.
    static void Select(const GpuTarget* target, PixelRect viewport);

private:
    GpuHandle _handle;
};

class GpuProgram {
public:
    struct Uniform {
        std::string Name;
        int Location = -1;
        // 1 to 4 floats, 16 for a matrix, 0 for a texture.
        int Floats = 0;
    };

    // The error for a faulty source carries the compiler's message.
    GpuProgram(const std::string& vertexSource, const std::string& fragmentSource);

    // Those that the program really reads.
    std::span<const Uniform> Uniforms() const { return _uniforms; }

    void Use() const;
    // For the program in use.
    static void Set(const Uniform& uniform, const float* values);
    static void SetTextureUnit(const Uniform& uniform, int unit);

private:
    GpuHandle _handle;
    std::vector<Uniform> _uniforms;
};

// Records of floats that are replaced every frame and read as vertex attributes 0, 1, 2 and so on.
class GpuStream {
public:
    // `attributes` gives the number of floats in each.
    explicit GpuStream(std::initializer_list<int> attributes);

    void Upload(std::span<const std::byte> records, std::span<const std::uint32_t> indices = {});

    // One record is one instance of a strip of four corners.
    void DrawQuads(std::size_t first, std::size_t count) const;
    // One record is one vertex.
    void DrawTriangles(std::size_t firstIndex, std::size_t indexCount) const;

private:
    void PointAt(std::size_t record, bool instanced) const;

    std::vector<int> _attributes;
    GpuHandle _layout;
    GpuHandle _records;
    GpuHandle _indices;
};

namespace gpu {

// Of the selected target, within the scissor.
void Clear(glm::vec4 color);
void SetScissor(std::optional<PixelRect> rect);
// On: what is drawn lies over what is there. Off: it replaces it.
void SetBlending(bool on);
// Four bytes a pixel, from the selected target.
std::vector<std::uint8_t> ReadPixels(PixelRect rect);
// Waits until everything asked for is drawn.
void Finish();

} // namespace gpu
} // namespace dravelund::platform
