#pragma once

#include "engine/base/color.h"
#include "engine/base/ordered_map.h"
#include "engine/content/asset.h"

#include <memory>
#include <string>

namespace dravelund::engine {

template <class T>
struct Codec;
class Texture;

// A shader from content/shaders and named values for its uniforms. Copy one to change it for a single user.
//
//     {shader: dissolve, values: {_DissolveAmount: 0.5, _Scale: 6, _DissolveOutlineColor: ember}}
//
// "_Color", "_EmissionColor", "_EmissionPower", "_OutlineColor" and "_OutlineAlpha" work with every shader and need no
// uniform. Materials with the standard shader are therefore drawn together whatever their values.
class Material : public Asset {
public:
    static constexpr std::string_view StandardShader = "standard";
    // Throws when there is no such shader.
    static std::string ShaderSource(std::string_view shader);

    explicit Material(std::string_view shader = StandardShader);

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    const std::string& Shader() const { return _shader; }
    void SetShader(std::string_view shader);
    bool HasOwnShader() const { return _hasOwnShader; }

    // Adds its light to what is behind it, in place of covering that.
    bool IsAdditive() const { return _additive; }
    void SetAdditive(bool additive) { _additive = additive; }

    // Reading a value that was neither authored nor set throws.
    bool Has(std::string_view name) const;
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, Color value) { SetVector(name, value.ToVec4()); }
    void SetVector(std::string_view name, Vec4 value);

    // Nothing is drawn with a material while a texture that its shader reads is unset.
    std::shared_ptr<const Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
    bool Reads(const Texture& texture) const;

    // What the five common values come to.
    Color Tint() const { return _tint; }
    float EmissionPower() const { return _emissionPower; }
    Color Outline() const { return _outline; }

private:
    struct Value {
        Vec4 Numbers{};
    };
    friend struct Codec<Value>;

    void ReadCommonValues();

    std::string _shader;
    bool _hasOwnShader = false;
    bool _additive = false;
    OrderedMap<std::string, Value> _values;
    OrderedMap<std::string, std::shared_ptr<const Texture>> _textures;
    Color _tint;
    float _emissionPower = 1;
    Color _outline = Color::Clear;
};

} // namespace dravelund::engine
