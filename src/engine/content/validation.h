#pragma once

#include "engine/base/namespaces.h"

#include <any>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>

// The marks that a field list puts on its fields. Content::Validate judges them; the game does not while it plays.
// A field's range is no mark: the game refuses a value outside it as it loads (Field::RangeProblem).
namespace dravelund::engine {

struct Field;

// What the marks can ask of a value, whatever its type.
struct FieldValue {
    bool IsMissing = false;
    std::optional<double> Number;
    // A value of several numbers, such as a range, gives its least as Number and its greatest here.
    std::optional<double> GreatestNumber;
    std::optional<std::string> Text;
    std::optional<std::size_t> Count; // Of a collection.
    bool HasMissingElement = false;
};

struct ValidationResult {
    bool Result;
    std::string Message;
    const std::type_info* TargetContext = nullptr; // The type that holds the field.
};

inline ValidationResult PassResult(const std::type_info& target) {
    return {true, "", &target};
}
inline ValidationResult FailResult(std::string message, const std::type_info& target) {
    return {false, std::move(message), &target};
}

// What the marks remember from one field to the next.
struct ValidationSession {
    static std::map<std::string, std::any>& Data();
};

class FieldValidationAttribute {
public:
    virtual ~FieldValidationAttribute() = default;
    virtual ValidationResult ValidateField(const Field& field, const std::type_info& target) const;
};

class NotNullValidationAttribute : public FieldValidationAttribute {
public:
    ValidationResult ValidateField(const Field& field, const std::type_info& target) const override;
};

class NotEmptyCollectionAttribute : public FieldValidationAttribute {
public:
    explicit NotEmptyCollectionAttribute(bool allowNullElements) : _allowNullElements(allowNullElements) {}
    ValidationResult ValidateField(const Field& field, const std::type_info& target) const override;

private:
    bool _allowNullElements;
};

class UniqueValidationAttribute : public FieldValidationAttribute {
public:
    explicit UniqueValidationAttribute(std::string groupName) : _groupName(std::move(groupName)) {}
    ValidationResult ValidateField(const Field& field, const std::type_info& target) const override;

private:
    std::string _groupName;
};

} // namespace dravelund::engine
