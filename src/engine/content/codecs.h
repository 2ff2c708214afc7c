/*
 * Chooses at compile time how a value is read from a node, written to one, copied and inspected.
 * Types with a ReadSimple overload, integers, enumerations, described types, containers and asset
 * references have a Codec specialization apiece, picked by constraint or by shape. Containers hand
 * their items on through detail::Read, WriteValue, CopyValue and InspectValue, so nested types
 * such as a vector of optionals need no code of their own. A codec defines just the operations
 * that need its own treatment; AssetRef, for example, has Read and Inspect alone.
 */
#pragma once

#include "engine/content/fields.h"

// How the engine's own value types are written in content and in saves. Include fields.h, not this.
namespace dravelund::engine {
namespace detail {

void ReadSimple(bool& value, const Node& node);
void ReadSimple(std::string& value, const Node& node);
void ReadSimple(float& value, const Node& node);
void ReadSimple(double& value, const Node& node);
// One number stands for all. A list may stop after y, which leaves the rest as it was.
void ReadSimple(Vec2& value, const Node& node);
void ReadSimple(Vec3& value, const Node& node);
void ReadSimple(Vec4& value, const Node& node);
void ReadSimple(Vec2i& value, const Node& node);
// Degrees about z, or about [x, y, z].
void ReadSimple(Quat& value, const Node& node);
// [x, y, width, height]
void ReadSimple(Rect& value, const Node& node);
// A name from the palette or "#rrggbb", either with an optional "/alpha"; or [r, g, b, a].
void ReadSimple(Color& value, const Node& node);
void ReadSimple(DateTime& value, const Node& node);
void ReadSimple(TimeSpan& value, const Node& node);

std::int64_t ReadInteger(const Node& node, std::int64_t least, std::int64_t most);
// By name; in a save also by number.
int ReadEnum(const Node& node, const Reader& reader, std::span<const Enumerator> enumerators);
Node WriteFloat(const FormatArg& value);

// `factory` makes an asset that is written in place without a type.
Asset* ReadAsset(const Node& node, AuthoredFactory factory);
[[noreturn]] void FailWrongAsset(const Node& node, const Asset& asset, const std::type_info& wanted);

// Starts from T{}, so whatever the node leaves out has the type's default and not a value from an
// earlier read.
template <class T>
T Read(const Node& node, const Reader& reader) {
    T value{};
    Codec<T>::Read(value, node, reader);
    return value;
}

// Builds the copy from a fresh T, for containers that insert finished items.
template <class T>
T Copied(const T& from, const Copies& copies) {
    T value{};
    CopyValue(value, from, copies);
    return value;
}

// The part that vectors and arrays share. Read and Copy differ, because a vector is rebuilt while
// an array keeps its size, so the derived codecs supply them.
template <class List>
struct ListCodec {
    using Item = List::value_type;

    static Node Write(const List& list) {
        Node node = Node::List();
        for (const Item& item : list)
            node.Items.push_back(WriteValue(item));
        return node;
    }
    static FieldValue Inspect(const List& list) {
        FieldValue value{.Count = list.size()};
        // One missing item marks the whole list, and an empty list has none.
        for (const Item& item : list)
            value.HasMissingElement |= InspectValue(item).IsMissing;
        return value;
    }
};

// For std::optional and std::shared_ptr, which are null when absent.
template <class Box, class T>
struct BoxCodec {
    static void Read(Box& box, const Node& node, const Reader& reader) {
        if (node.IsNull()) return box.reset();
        // A box that is already filled is read over in place, so what the inner codec leaves alone
        // survives. With a shared_ptr, other holders of the object see the change.
        if (!box) Fill(box);
        Codec<T>::Read(*box, node, reader);
    }
    static Node Write(const Box& box) { return box ? WriteValue(*box) : Node(); }
    static void Copy(Box& to, const Box& from, const Copies& copies) {
        if (!from) return to.reset();
        // Makes a new object even when `to` already holds one. The copy therefore shares nothing
        // with the source's box, and other holders of the old object are not affected.
        Fill(to);
        CopyValue(*to, *from, copies);
    }
    static FieldValue Inspect(const Box& box) { return box ? InspectValue(*box) : FieldValue{.IsMissing = true}; }

    static void Fill(std::optional<T>& box) { box.emplace(); }
    static void Fill(std::shared_ptr<T>& box) { box = std::make_shared<T>(); }
};

} // namespace detail

// Matches a type as soon as ReadSimple has an overload for it. The overloads take a non-const
// reference, so an int cannot slip into the bool or float one by conversion; integers have their
// own codec below.
template <class T>
    requires requires(T& value, const Node& node) { detail::ReadSimple(value, node); }
struct Codec<T> {
    static void Read(T& value, const Node& node, const Reader&) { detail::ReadSimple(value, node); }

    static Node Write(const T& value) {
        if constexpr (std::same_as<T, bool>)
            return Node::Plain(value ? "true" : "false");
        else if constexpr (std::floating_point<T>)
            return detail::WriteFloat(value);
        else if constexpr (std::same_as<T, std::string> || std::same_as<T, DateTime> || std::same_as<T, TimeSpan>)
            return Node::Quoted(ToText(value));
        else
            FailUnsavable(typeid(T));
    }

    static FieldValue Inspect(const T& value) {
        if constexpr (std::floating_point<T>)
            return {.Number = value};
        else if constexpr (std::same_as<T, std::string>)
            return {.IsMissing = value.empty(), .Text = value};
        else
            return {};
    }
};

template <std::integral T>
    requires(!std::same_as<T, bool>)
struct Codec<T> {
    static void Read(T& value, const Node& node, const Reader&) {
        // ReadInteger works in std::int64_t, so the upper bound is capped there. An unsigned char
        // accepts 0 to 255, while a std::uint64_t accepts nothing above INT64_MAX.
        constexpr auto most = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(detail::ReadInteger(node, std::numeric_limits<T>::min(), most));
    }
    static Node Write(T value) { return Node::Plain(std::to_string(value)); }
    static FieldValue Inspect(T value) { return {.Number = static_cast<double>(value)}; }
};

template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Node& node, const Reader& reader) {
        value = static_cast<T>(detail::ReadEnum(node, reader, Enumerators<T>()));
    }
    // Written as a number, which ReadEnum accepts when the reader is reading a save.
    static Node Write(T value) { return Node::Plain(std::to_string(static_cast<int>(value))); }
    static FieldValue Inspect(T value) { return {.Text = EnumName(value)}; }
};

template <Described T>
struct Codec<T> {
    // Reads into the existing value through its field list, which also receives the reader's
    // Problems.
    static void Read(T& value, const Node& node, const Reader& reader) {
        Fields::Of(value, reader.Problems).Read(node, reader);
    }
    static Node Write(const T& value) { return Fields::Of(value).Write(); }
    static void Copy(T& to, const T& from, const Copies& copies) { Fields::Of(to).CopyFrom(Fields::Of(from), copies); }
};

template <class T>
struct Codec<std::optional<T>> : detail::BoxCodec<std::optional<T>, T> {};

template <class T>
struct Codec<std::shared_ptr<T>> : detail::BoxCodec<std::shared_ptr<T>, T> {};

template <class T>
struct Codec<std::vector<T>> : detail::ListCodec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Node& node, const Reader& reader) {
        // The node's list replaces the old items and is not appended to them. An item that fails
        // to read leaves the list partly filled.
        list.clear();
        for (const Node& item : node.AsList())
            list.push_back(detail::Read<T>(item, reader));
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const Copies& copies) {
        to.clear();
        for (const T& item : from)
            to.push_back(detail::Copied<T>(item, copies));
    }
};

template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> : detail::ListCodec<std::array<T, Size>> {
    static void Read(std::array<T, Size>& list, const Node& node, const Reader& reader) {
        // The length must match exactly, which also keeps the indexing below within Items. Items
        // are read over their present values, unlike those of a vector.
        if (node.AsList().size() != Size) node.Fail("expected {0} values", Size);
        for (std::size_t i = 0; i < Size; ++i)
            Codec<T>::Read(list[i], node.Items[i], reader);
    }
    static void Copy(std::array<T, Size>& to, const std::array<T, Size>& from, const Copies& copies) {
        for (std::size_t i = 0; i < Size; ++i)
            CopyValue(to[i], from[i], copies);
    }
};

// An OrderedMap, or a class derived from one. An enumeration key is written by name.
template <class Map>
    requires std::derived_from<Map,
                               OrderedMap<typename Map::value_type::first_type, typename Map::value_type::second_type>>
struct Codec<Map> {
    using Key = Map::value_type::first_type;
    using Value = Map::value_type::second_type;

    static void Read(Map& map, const Node& node, const Reader& reader) {
        // Content replaces the whole map. A save is laid over what is there: with a and b present,
        // a save naming b replaces b's value and leaves a.
        if (!reader.IsSave) map.clear();
        for (const Node& item : node.AsMap()) {
            // The key is converted by its own codec, so enumeration names that differ in letter
            // case are the same key and the later value wins.
            const Key key = detail::Read<Key>(item.KeyAsValue(), reader);
            map[key] =
                reader.Earlier ? detail::Read<Value>(item, reader.Within(item.Key)) : detail::Read<Value>(item, reader);
        }
    }
    static Node Write(const Map& map) {
        Node node = Node::Map();
        for (const auto& [key, value] : map) {
            if constexpr (std::is_enum_v<Key>)
                node.Add(EnumName(key), WriteValue(value));
            else
                node.Add(WriteValue(key).Text, WriteValue(value));
        }
        return node;
    }
    static void Copy(Map& to, const Map& from, const Copies& copies) {
        // Clearing first drops keys that the source lacks. Keys are copied through their codec as
        // well as values.
        to.clear();
        for (const auto& [key, value] : from)
            to[detail::Copied(key, copies)] = detail::Copied(value, copies);
    }
    static FieldValue Inspect(const Map& map) {
        FieldValue inspected{.Count = map.size()};
        for (const auto& [key, value] : map)
            inspected.HasMissingElement |= InspectValue(value).IsMissing;
        return inspected;
    }
};

template <class T>
struct Codec<AssetRef<T>> {
    static void Read(AssetRef<T>& reference, const Node& node, const Reader&) {
        // Const is removed because the factory has to make the object. The factory is null when T
        // cannot be made without arguments, as with an abstract T.
        Asset* asset = detail::ReadAsset(node, FactoryOf<std::remove_const_t<T>>());
        // The cast gives null both for an absent asset and for one of another type. The next line
        // tells them apart: null content is a valid empty reference, a wrong type fails.
        reference = dynamic_cast<T*>(asset);
        if (asset && !reference) detail::FailWrongAsset(node, *asset, typeid(T));
    }
    static FieldValue Inspect(AssetRef<T> reference) { return {.IsMissing = !reference}; }
};

} // namespace dravelund::engine
