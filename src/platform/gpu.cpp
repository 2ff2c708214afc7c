/*
 * Wraps OpenGL ES objects, state changes and draw calls. Textures, framebuffers, programs and
 * buffers sit in a GpuHandle, which deletes its object only while the context it was made in is
 * still the current one. A frame selects a target, uses a program, sets its uniforms, binds
 * textures, uploads records to a stream and draws ranges of them. GL's bindings are state shared
 * by all of this, so methods bind what they work on; the uniform setters do not, and write to
 * whichever program Use chose last.
 */
#include "platform/gpu.h"

#include <GLES3/gl3.h>

#include <numeric>
#include <stdexcept>

namespace dravelund::platform {
namespace {

// Counts the contexts that have gone. A handle made at 0 is stale once this is 1, even when the
// next context gives out the same name again.
int currentContext = 0;

// Generate and Delete are template arguments, not parameters, so that the lambda captures nothing
// and converts to the plain function pointer that GpuHandle keeps.
template <auto Generate, auto Delete>
GpuHandle Make() {
    GLuint name = 0;
    Generate(1, &name);
    // A GpuHandle cannot be copied or moved. The braces build it in the caller's object, so its
    // deleter runs just once.
    return {name, [](unsigned doomed) { Delete(1, &doomed); }};
}

// Keeps at most 1023 characters of the log, and gives an empty string if GL writes nothing.
template <auto ReadLog>
std::string LogOf(GLuint object) {
    char text[1024] = "";
    ReadLog(object, sizeof text, nullptr, text);
    return text;
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    // Deleting an attached shader only marks it, and GL frees it with the program. The handle may
    // therefore go at the end of this call, and it also cleans up when compiling fails.
    const GpuHandle shader(glCreateShader(stage), glDeleteShader);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw std::runtime_error(LogOf<glGetShaderInfoLog>(shader));
    glAttachShader(program, shader);
}

// The count also tells Set which GL call to make. Other types, such as int or mat3, are refused
// while the program is made, not at the first draw.
int FloatsIn(GLenum type, const std::string& name) {
    switch (type) {
    case GL_SAMPLER_2D:
    case GL_SAMPLER_2D_ARRAY: return 0;
    case GL_FLOAT: return 1;
    case GL_FLOAT_VEC2: return 2;
    case GL_FLOAT_VEC3: return 3;
    case GL_FLOAT_VEC4: return 4;
    case GL_FLOAT_MAT4: return 16;
    default: throw std::runtime_error("The uniform " + name + " is not a float, a vector, a mat4 or a texture");
    }
}

const void* BufferOffset(std::size_t bytes) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer.
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

GpuHandle::GpuHandle(unsigned name, Deleter deleter) : _name(name), _deleter(deleter), _context(currentContext) {}

GpuHandle::~GpuHandle() {
    // A stale name may by now belong to an object of a newer context, or there may be no context
    // to call into.
    if (!IsStale()) _deleter(_name);
}

bool GpuHandle::IsStale() const {
    return _context != currentContext;
}

void ForgetGpuObjects() {
    ++currentContext;
}

GpuTexture::GpuTexture(const TextureFormat& format)
    : _format(format), _handle(Make<glGenTextures, glDeleteTextures>()) {
    // Any channel count but 1 is stored as four channels.
    const GLenum storage = format.Channels == 1 ? GL_R8 : GL_RGBA8;
    glGetError(); // An older error must not be taken for this texture's.
    glBindTexture(Kind(), _handle);
    if (format.Pages > 0)
        glTexStorage3D(Kind(), format.MipLevels, storage, format.Size.x, format.Size.y, format.Pages);
    else
        glTexStorage2D(Kind(), format.MipLevels, storage, format.Size.x, format.Size.y);
    // A side of 0 or one above the driver's limit ends here, and so do too many mip levels: 8 x 4
    // pixels allow four (8, 4, 2, 1). The handle is already complete, so the throw still deletes
    // the texture.
    if (glGetError() != GL_NO_ERROR)
        throw std::runtime_error("Cannot make a texture of " + std::to_string(format.Size.x) + " x " +
                                 std::to_string(format.Size.y) + " pixels");

    // One mip level at a time: blending two would double the work of a software rasteriser.
    const GLint filter = format.Smooth ? GL_LINEAR : GL_NEAREST;
    // With several mip levels, shrinking blends within a level even when Smooth is false; Smooth
    // then decides only how the texture is enlarged.
    glTexParameteri(Kind(), GL_TEXTURE_MIN_FILTER, format.MipLevels > 1 ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(Kind(), GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(Kind(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(Kind(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

unsigned GpuTexture::Kind() const {
    return _format.Pages > 0 ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
}

// Writes mip level 0 only; BuildMipLevels must follow for the smaller levels to show the change.
void GpuTexture::Upload(std::span<const std::uint8_t> rows, int firstRow, int page) {
    const GLenum channels = _format.Channels == 1 ? GL_RED : GL_RGBA;
    const int width = _format.Size.x;
    // The number of rows comes from the data: 4096 bytes for a texture 256 wide with 4 channels
    // are 4 rows. An incomplete last row is dropped.
    const int height = static_cast<int>(rows.size()) / (width * _format.Channels);
    glBindTexture(Kind(), _handle);
    // By default GL expects each row to start at a multiple of 4 bytes. One-channel rows of 5
    // pixels would be read 8 bytes apart, skewing the picture and running past the data.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (_format.Pages > 0)
        glTexSubImage3D(Kind(), 0, 0, firstRow, page, width, height, 1, channels, GL_UNSIGNED_BYTE, rows.data());
    else
        glTexSubImage2D(Kind(), 0, 0, firstRow, width, height, channels, GL_UNSIGNED_BYTE, rows.data());
}

void GpuTexture::BuildMipLevels() {
    glBindTexture(Kind(), _handle);
    glGenerateMipmap(Kind());
}

void GpuTexture::Bind(int unit) const {
    // Unit 0 is left to making and filling textures, which therefore never disturbs what a draw has bound.
    glActiveTexture(GL_TEXTURE1 + unit);
    glBindTexture(Kind(), _handle);
    glActiveTexture(GL_TEXTURE0);
}

GpuTarget::GpuTarget(const GpuTexture& texture) : _handle(Make<glGenFramebuffers, glDeleteFramebuffers>()) {
    // Attached as the one read from, so that draws keep going where they went.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _handle);
    if (texture.Format().Pages > 0)
        glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture._handle, 0, 0);
    else
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture._handle, 0);
    if (glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("Cannot draw into a texture");
}

void GpuTarget::Select(const GpuTarget* target, PixelRect viewport) {
    // Binds for drawing and reading alike, so ReadPixels sees what was drawn here. The viewport
    // comes along because GL does not change it with the framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, target ? static_cast<unsigned>(target->_handle) : 0);
    glViewport(viewport.Corner.x, viewport.Corner.y, viewport.Size.x, viewport.Size.y);
}

GpuProgram::GpuProgram(const std::string& vertexSource, const std::string& fragmentSource)
    : _handle(glCreateProgram(), glDeleteProgram) {
    Attach(_handle, GL_VERTEX_SHADER, vertexSource);
    Attach(_handle, GL_FRAGMENT_SHADER, fragmentSource);
    // No attribute locations are assigned here. A vertex shader fed by GpuStream must declare its
    // own, counting from 0 in the order of the stream's attributes.
    glLinkProgram(_handle);
    GLint linked = 0;
    glGetProgramiv(_handle, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error(LogOf<glGetProgramInfoLog>(_handle));

    GLint count = 0;
    glGetProgramiv(_handle, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char name[128] = "";
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_handle, index, sizeof name, nullptr, &length, &type, name);
        _uniforms.push_back({name, glGetUniformLocation(_handle, name), FloatsIn(type, name)});
    }
}

void GpuProgram::Use() const {
    glUseProgram(_handle);
}

void GpuProgram::Set(const Uniform& uniform, const float* values) {
    switch (uniform.Floats) {
    case 1: return glUniform1fv(uniform.Location, 1, values);
    case 2: return glUniform2fv(uniform.Location, 1, values);
    case 3: return glUniform3fv(uniform.Location, 1, values);
    case 4: return glUniform4fv(uniform.Location, 1, values);
    // GL_FALSE means column after column, which is how glm stores a matrix.
    case 16: return glUniformMatrix4fv(uniform.Location, 1, GL_FALSE, values);
    default:
        // A texture's uniform, with 0 floats, ends up here too; it needs SetTextureUnit.
        throw std::invalid_argument("A uniform has 1, 2, 3, 4 or 16 floats, not " + std::to_string(uniform.Floats));
    }
}

void GpuProgram::SetTextureUnit(const Uniform& uniform, int unit) {
    // Adds the same 1 as GpuTexture::Bind, so both take the same `unit`.
    glUniform1i(uniform.Location, 1 + unit);
}

GpuStream::GpuStream(std::initializer_list<int> attributes)
    : _attributes(attributes),
      _layout(Make<glGenVertexArrays, glDeleteVertexArrays>()),
      _records(Make<glGenBuffers, glDeleteBuffers>()),
      _indices(Make<glGenBuffers, glDeleteBuffers>()) {}

void GpuStream::Upload(std::span<const std::byte> records, std::span<const std::uint32_t> indices) {
    // The vertex array remembers the index buffer bound while it is bound, so it must come first.
    // DrawTriangles relies on that and never binds the indices itself.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _records);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(records), records.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STREAM_DRAW);
}

// With attributes {2, 4} a record takes 24 bytes. Record 3 then starts at byte 72, its first
// attribute there and its second at 80.
void GpuStream::PointAt(std::size_t record, bool instanced) const {
    const int stride = std::reduce(_attributes.begin(), _attributes.end()) * static_cast<int>(sizeof(float));
    std::size_t offset = record * stride;
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _records);
    for (GLuint index = 0; index < _attributes.size(); ++index) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, _attributes[index], GL_FLOAT, GL_FALSE, stride, BufferOffset(offset));
        // True becomes 1, one record per instance; false becomes 0, one per vertex. It is set on
        // every draw because a stream may be drawn both ways.
        glVertexAttribDivisor(index, instanced);
        offset += _attributes[index] * sizeof(float);
    }
}

void GpuStream::DrawQuads(std::size_t first, std::size_t count) const {
    // OpenGL ES 3.0 has no first instance, so the attributes start there instead.
    PointAt(first, true);
    // All four corners read the same record, so the vertex shader has to tell them apart by
    // gl_VertexID, 0 to 3.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
}

void GpuStream::DrawTriangles(std::size_t firstIndex, std::size_t indexCount) const {
    // Indices count from the first record uploaded, whichever index the draw starts at.
    PointAt(0, false);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

void gpu::Clear(glm::vec4 color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void gpu::SetScissor(std::optional<PixelRect> rect) {
    if (!rect) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    // GL rejects a negative size and would keep the previous rectangle. A size of 0 lets nothing
    // through.
    glScissor(rect->Corner.x, rect->Corner.y, std::max(rect->Size.x, 0), std::max(rect->Size.y, 0));
}

void gpu::SetBlending(bool on) {
    if (!on) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // The source already holds its alpha: half-transparent red (0.5, 0, 0, 0.5) over white gives
    // (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

std::vector<std::uint8_t> gpu::ReadPixels(PixelRect rect) {
    // Starting with a size_t keeps the product from overflowing an int.
    std::vector<std::uint8_t> pixels(std::size_t{4} * rect.Size.x * rect.Size.y);
    glReadPixels(rect.Corner.x, rect.Corner.y, rect.Size.x, rect.Size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void gpu::Finish() {
    glFinish();
}

} // namespace dravelund::platform
