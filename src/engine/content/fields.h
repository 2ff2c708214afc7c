#pragma once

#include "engine/base/color.h"
#include "engine/base/date_time.h"
#include "engine/base/ordered_map.h"
#include "engine/content/asset.h"
#include "engine/content/node.h"
#include "engine/content/validation.h"

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

// One list of fields per type serves loading, validation, copying and saving:
//
//     void IceLanceWeaponLogic::Describe(Fields& fields) {
//         BaseWeaponLogic::Describe(fields);
//         fields("projectile", _projectile).Required();
//         fields("projectileCount", _projectileCount).AtLeast(1);
//     }
//
// A field can be a number, a flag, a text, an enum class, a vector, a rotation, a rectangle, a colour, a date or a
// duration; an AssetRef, a Ref or a Template; any struct with a Describe of its own; and a std::vector, std::array,
// std::optional, std::shared_ptr or OrderedMap of these. For anything else, specialise Codec.
namespace dravelund::engine {

class GameObject;

// What reading a value needs to know beside its node.
struct Reader {
    // Saved data may hold keys that no field has, and its maps add to the defaults. Content may not, and replaces them.
    bool IsSave = false;
    // In a save, the same value as an earlier copy of it holds it: no member of a record that the copy holds may be
    // missing, since every version writes every member it knows. It follows members and map keys, not list items.
    const Node* Earlier = nullptr;
    // In a save, collects each member that no field has, for the save to keep what a later version wrote.
    std::vector<const Node*>* Unknown = nullptr;
    bool InTemplate = false;
    // Set while content is being validated.
    std::vector<std::string>* Problems = nullptr;
    // Set while a component is being read: follows a path from its object.
    std::function<GameObject&(const Node& path)> FindObject;

    // Notes a problem that only validation minds.
    void Report(const Node& node, std::string_view problem) const;
    // For the value under that name, in a save read against an earlier copy.
    Reader Within(std::string_view name) const;
};

// Maps each object and component of a copied tree to its copy.
using Copies = std::unordered_map<const Owner*, Owner*>;

// How a T is read: static void Read(T&, const Node&, const Reader&). It may also say how one is
// saved (Node Write(const T&)), copied if not by assignment (void Copy(T&, const T&, const Copies&)) and
// seen by validation (FieldValue Inspect(const T&)).
template <class T>
struct Codec;

[[noreturn]] void FailUnsavable(const std::type_info& type);

template <class T>
void ReadValue(T& value, const Node& node, const Reader& reader = {}) {
    Codec<T>::Read(value, node, reader);
}

template <class T>
Node WriteValue(const T& value) {
    if constexpr (requires { Codec<T>::Write(value); })
        return Codec<T>::Write(value);
    else
        FailUnsavable(typeid(T));
}

template <class T>
void CopyValue(T& to, const T& from, const Copies& copies = {}) {
    if constexpr (requires { Codec<T>::Copy(to, from, copies); })
        Codec<T>::Copy(to, from, copies);
    else
        to = from;
}

template <class T>
FieldValue InspectValue(const T& value) {
    if constexpr (requires { Codec<T>::Inspect(value); })
        return Codec<T>::Inspect(value);
    else
        return {};
}

template <class T>
std::string ToJson(const T& value) {
    return WriteJson(WriteValue(value));
}

// What the text lacks keeps its default. Throws on malformed text or a value of the wrong type.
template <class T>
T FromJson(std::string_view json) {
    T value{};
    ReadValue(value, ParseJson(json), {.IsSave = true});
    return value;
}

template <class T>
concept Described = requires(T& value, Fields& fields) { value.Describe(fields); };

// A Codec with the type taken out.
struct FieldType {
    const std::type_info& Id;
    bool IsRecord;
    void (*Read)(void*, const Node&, const Reader&);
    Node (*Write)(const void*);
    void (*Copy)(void*, const void*, const Copies&);
    FieldValue (*Inspect)(const void*);
};

template <class T>
inline constexpr FieldType FieldTypeOf{
    typeid(T),
    Described<T>,
    [](void* value, const Node& node, const Reader& reader) { Codec<T>::Read(*static_cast<T*>(value), node, reader); },
    [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
    [](void* to, const void* from, const Copies& copies) {
        CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
    },
    [](const void* value) { return InspectValue(*static_cast<const T*>(value)); }};

struct Field {
    // Set, and for a collection every element set.
    Field& Required();
    Field& NotEmpty(bool allowNullElements = false);
    // An id that no other field of the group has.
    Field& Unique(std::string_view group);
    // The range holds wherever content is read, not only in validation: a value outside it fails the load. A save
    // keeps what it holds. Each call narrows what the earlier ones allowed.
    Field& AtLeast(double least);
    Field& AtMost(double most);
    Field& Between(double least, double most);
    Field& Positive();
    Field& Mark(std::shared_ptr<FieldValidationAttribute> mark);

    FieldValue Inspect() const { return Type->Inspect(Value); }
    // Why the value lies outside the range, as validation and a failed load both say it.
    std::optional<std::string> RangeProblem(const std::type_info& target) const;

    std::string_view Name;
    void* Value;
    const FieldType* Type;
    bool KeepsMarks;
    std::vector<std::shared_ptr<FieldValidationAttribute>> Marks;
    double Least = -std::numeric_limits<double>::infinity();
    double Most = std::numeric_limits<double>::infinity();
    bool AboveLeast = false; // Least itself is out of range.
};

// The fields of one object, as its Describe listed them.
class Fields {
public:
    template <Described T>
    static Fields Of(const T& object, bool keepMarks = false) {
        Fields fields(typeid(object), keepMarks);
        const_cast<T&>(object).Describe(fields);
        return fields;
    }

    // The name must be a literal. The marks go straight onto the result.
    template <class T>
    Field& operator()(std::string_view name, T& value) {
        return Add(name, &value, FieldTypeOf<T>);
    }

    // A rule over several fields, judged with the marks.
    void Check(std::function<bool()> holds, std::string_view message);

    // Lets an AuthoredEvent call this by name.
    void Operation(std::string_view name, std::function<void()> operation);

    void Read(const Node& node, const Reader& reader) const;
    Node Write() const;
    void CopyFrom(const Fields& original, const Copies& copies) const;

    const Field* Find(std::string_view name) const;
    std::function<void()> FindOperation(std::string_view name) const;

private:
    // The field that the record lacks and whose name is this one with a single bit changed, if any.
    const Field* DamagedFieldOf(const Node& node, std::string_view name) const;
    // Fails on a field that the earlier copy of the record holds and this one lacks.
    void RequireEarlierFields(const Node& node, const Node& earlier) const;

    Fields(const std::type_info& target, bool keepMarks) : _target(&target), _keepMarks(keepMarks) {}

    Field& Add(std::string_view name, void* value, const FieldType& type);
    void Judge(const Node& node, const Reader& reader) const;
    // Whether the mark is judged where the object is read.
    static bool Judged(const BaseValidationAttribute& mark, const Reader& reader);

    const std::type_info* _target;
    bool _keepMarks;
    std::vector<Field> _fields;
    std::vector<ValidationMethodAttribute> _checks;
    std::vector<std::pair<std::string_view, std::function<void()>>> _operations;
};

} // namespace dravelund::engine

#include "engine/content/codecs.h"
