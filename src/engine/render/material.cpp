/*
 * Holds a shader's name with its values and textures, and keeps a few results worked out from them
 * ready to read. Loading fills the fields through Describe, and OnLoaded then works out the rest;
 * SetShader and SetVector keep those results up to date afterwards. Values and textures are looked
 * up by name in separate maps, and a missing value throws where a missing texture gives null.
 */
#include "engine/render/material.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"

namespace dravelund::engine {
namespace {

bool ShaderExists(const std::string& shader) {
    try {
        // An empty file counts as no shader, just as an unreadable one does.
        return !Material::ShaderSource(shader).empty();
    } catch (const Error& error) {
        Log::Warning("The shader {0} cannot be read: {1}", shader, error.what());
        return false;
    }
}

} // namespace

template <>
struct Codec<Material::Value> {
    static void Read(Material::Value& value, const Node& node, const Reader& reader) {
        if (node.IsList()) {
            if (node.Items.size() > 4) node.Fail("expected at most 4 numbers");
            // A shorter list sets only its leading numbers: [2, 3] on a fresh value gives (2, 3,
            // 0, 0).
            for (int index = 0; index < std::ssize(node.Items); ++index)
                ReadValue(value.Numbers[index], node.Items[index], reader);
        } else if (const auto number = ParseNumber<float>(node.AsText())) {
            value.Numbers.x = *number;
        } else {
            value.Numbers = detail::Read<Color>(node, reader).ToVec4();
        }
    }
};

std::string Material::ShaderSource(std::string_view shader) {
    return Content::ReadFile(Format("shaders/{0}.glsl", shader));
}

Material::Material(std::string_view shader) {
    SetShader(shader);
}

void Material::Describe(Fields& fields) {
    fields("shader", _shader);
    fields("additive", _additive);
    fields("values", _values);
    fields.Check([this] { return ShaderExists(_shader); }, "there is no such shader");
}

void Material::OnLoaded() {
    // Describe binds _shader directly, past SetShader, so the flag has to be worked out again
    // here.
    _hasOwnShader = _shader != StandardShader;
    ReadCommonValues();
}

void Material::SetShader(std::string_view shader) {
    _shader = shader;
    _hasOwnShader = shader != StandardShader;
}

bool Material::Has(std::string_view name) const {
    return _values.Contains(std::string(name));
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

Vec4 Material::GetVector(std::string_view name) const {
    if (const Value* value = _values.Find(std::string(name))) return value->Numbers;
    throw Error("A material with the shader {0} has no value {1}", _shader, name);
}

void Material::SetVector(std::string_view name, Vec4 value) {
    _values[std::string(name)] = {value};
    ReadCommonValues();
}

void Material::ReadCommonValues() {
    // A missing colour counts as white, so it leaves the product below as it is.
    const auto color = [this](std::string_view name) { return Has(name) ? GetColor(name) : Color::White; };
    _tint = color("_Color") * color("_EmissionColor");
    _emissionPower = Has("_EmissionPower") ? GetFloat("_EmissionPower") : 1;
    _outline = color("_OutlineColor");
    // Without _OutlineAlpha the outline's alpha becomes 0, whatever its colour. With a colour
    // alpha of 0.8 and an _OutlineAlpha of 0.5 it is 0.4.
    _outline.A *= Has("_OutlineAlpha") ? GetFloat("_OutlineAlpha") : 0;
}

std::shared_ptr<const Texture> Material::GetTexture(std::string_view name) const {
    const auto* texture = _textures.Find(std::string(name));
    return texture ? *texture : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    _textures[std::string(name)] = std::move(texture);
}

bool Material::Reads(const Texture& texture) const {
    // Compares addresses: another texture with the same picture does not count.
    return std::ranges::any_of(_textures, [&](const auto& entry) { return entry.second.get() == &texture; });
}

} // namespace dravelund::engine
