#pragma once

#include "engine/base/namespaces.h"

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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

// A mark on a field, or a check over an object. What it says of templates, the validation reads; the mark does not.
class BaseValidationAttribute {
public:
    virtual ~BaseValidationAttribute() = default;

    // Whether it is judged in templates too, and not only where they are used.
    bool ValidateInTemplate() const { return _validateInTemplate; }

protected:
    explicit BaseValidationAttribute(bool validateInTemplate = true) : _validateInTemplate(validateInTemplate) {}

private:
    bool _validateInTemplate;
};

class BaseMethodValidationAttribute : public BaseValidationAttribute {};

// A rule that the object's own function judges, and the text to report when it does not hold.
class ValidationMethodAttribute : public BaseMethodValidationAttribute {
public:
    ValidationMethodAttribute(std::function<bool()> holds, std::string_view message)
        : _holds(std::move(holds)), _message(message) {}

    bool Holds() const { return _holds(); }
    std::string_view Message() const { return _message; }

private:
    std::function<bool()> _holds;
    std::string_view _message;
};

class FieldValidationAttribute : public BaseValidationAttribute {
public:
    explicit FieldValidationAttribute(bool validateInTemplate = true, bool recursiveValidation = true)
        : BaseValidationAttribute(validateInTemplate), RecursiveValidation(recursiveValidation) {}

    virtual ValidationResult ValidateField(const Field& field, const std::type_info& target) const;

    // Whether the validation goes on into the fields of the value.
    bool RecursiveValidation;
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
