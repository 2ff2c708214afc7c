/*
 * Turns the nodes of content and saves into the engine's simple values, enumerations and asset
 * references. The codecs in codecs.h call these functions, which parse a node's text or list and
 * report a mismatch through the node, so that the message can point to its place. Vectors,
 * rotations and colours are built from the number codecs through Read.
 */
#include "engine/base/strings.h"
#include "engine/content/fields.h"
#include "engine/content/library.h"
#include "engine/content/palette.h"

namespace dravelund::engine::detail {
namespace {

template <class T>
T Expect(const std::optional<T>& value, const Node& node, std::string_view expected) {
    // The dereference that follows relies on Fail throwing.
    if (!value) node.Fail("expected {0}, not \"{1}\"", expected, Excerpt(node.Text));
    return *value;
}

std::string_view WithoutPlus(std::string_view text) {
    // The bool serves as the offset: "+5" is cut at 1 and gives "5", while "5" is cut at 0 and
    // stays whole. A second plus would remain.
    return text.substr(text.starts_with('+'));
}

// `least` is the shortest list accepted. Positions past the end of a shorter list are not touched,
// so the caller's starting value decides them.
template <class Vector>
void ReadVector(Vector& value, const Node& node, int least = 2) {
    using Number = Vector::value_type;
    if (node.IsScalar()) {
        value = Vector(Read<Number>(node, {}));
        return;
    }
    const auto& items = node.AsList();
    if (std::ssize(items) < least || std::ssize(items) > Vector::length())
        node.Fail("expected {0} numbers", Vector::length());
    for (int i = 0; i < std::ssize(items); ++i)
        value[i] = Read<Number>(items[i], {});
}

} // namespace

void ReadSimple(bool& value, const Node& node) {
    const std::string& text = node.AsText();
    value =
        Expect(text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt, node, "true or false");
}

void ReadSimple(std::string& value, const Node& node) {
    value = node.IsNull() ? "" : node.AsText();
}

void ReadSimple(float& value, const Node& node) {
    value = Expect(ParseNumber<float>(WithoutPlus(node.AsText())), node, "a number");
}

void ReadSimple(double& value, const Node& node) {
    value = Expect(ParseNumber<double>(WithoutPlus(node.AsText())), node, "a number");
}

void ReadSimple(Vec2& value, const Node& node) {
    ReadVector(value, node);
}
void ReadSimple(Vec3& value, const Node& node) {
    ReadVector(value, node);
}
void ReadSimple(Vec4& value, const Node& node) {
    ReadVector(value, node, 4);
}
void ReadSimple(Vec2i& value, const Node& node) {
    ReadVector(value, node);
}

void ReadSimple(Quat& value, const Node& node) {
    // Angles are written in degrees and turned into radians here, so 90 becomes about 1.571. A
    // two-number list leaves z at the zero that Read starts from.
    value = node.IsScalar() ? RotationZ(Read<float>(node, {}) * Deg2Rad) : Quat(Read<Vec3>(node, {}) * Deg2Rad);
}

void ReadSimple(Rect& value, const Node& node) {
    const auto numbers = Read<std::array<float, 4>>(node, {});
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadSimple(Color& value, const Node& node) {
    if (node.IsList()) {
        // Starting from ones makes [r, g, b] opaque, since alpha is not written when the list has
        // three numbers.
        Vec4 channels(1);
        ReadVector(channels, node, 3);
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const auto [name, alpha] = SplitOnce(node.AsText(), '/');
    value = Expect(name.starts_with('#') ? Color::Parse(name) : Palette::Find(std::string(name)), node, "a colour");
    // An alpha after the slash replaces the one that came with the colour: "#ff0000/0.5" is red
    // with A at 0.5.
    if (!alpha.empty()) value.A = Expect(ParseNumber<float>(alpha), node, "a colour");
}

void ReadSimple(DateTime& value, const Node& node) {
    value = Expect(DateTime::Parse(node.AsText()), node, "a date");
}

void ReadSimple(TimeSpan& value, const Node& node) {
    value = Expect(TimeSpan::Parse(node.AsText()), node, "a duration");
}

std::int64_t ReadInteger(const Node& node, std::int64_t least, std::int64_t most) {
    const std::int64_t value = Expect(ParseNumber<std::int64_t>(WithoutPlus(node.AsText())), node, "a whole number");
    if (value < least || value > most) node.Fail("{0} is out of range", value);
    return value;
}

int ReadEnum(const Node& node, const Reader& reader, std::span<const Enumerator> enumerators) {
    const std::string& text = node.AsText();
    // The letters are taken as unsigned char because std::tolower is undefined for negative
    // values.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    std::vector<std::string_view> names;
    for (const Enumerator& enumerator : enumerators) {
        if (std::ranges::equal(enumerator.Name, text, sameLetter)) return enumerator.Value;
        names.push_back(enumerator.Name);
    }
    // The names gathered above serve the error message alone. A number from a save is returned
    // without being compared with the enumerators.
    return Expect(reader.IsSave ? ParseNumber<int>(text) : std::nullopt, node, "one of " + Join(names, ", "));
}

Node WriteFloat(const FormatArg& value) {
    const std::string text = value.ToString();
    if (!std::isdigit(text.back())) return Node::Quoted(text); // JSON has no such number.
    // Gives the number a decimal point whatever its form: "2" becomes "2.0", and "1e-05" is split
    // into "1" and "-05" and becomes "1.0E-05".
    const auto [digits, exponent] = SplitOnce(text, 'e');
    return Node::Plain(Format("{0}{1}{2}{3}", digits, digits.find('.') == digits.npos ? ".0" : "",
                              exponent.empty() ? "" : "E", exponent));
}

Asset* ReadAsset(const Node& node, AuthoredFactory factory) {
    if (node.IsNull()) return nullptr;
    Library& library = Library::Get();
    // A scalar is an address to load; a map or list is the asset itself, written in place.
    return node.IsScalar() ? &library.Load(library.AddressOf(node)) : &library.LoadInPlace(node, factory);
}

void FailWrongAsset(const Node& node, const Asset& asset, const std::type_info& wanted) {
    node.Fail("{0} is a {1}, not a {2}", asset.Address(), TypeName(typeid(asset)), TypeName(wanted));
}

} // namespace dravelund::engine::detail
