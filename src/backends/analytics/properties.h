#pragma once

#include "engine/base/date_time.h"
#include "engine/base/namespaces.h"
#include "engine/base/ordered_map.h"

namespace dravelund {

namespace engine {
struct Node;
}

class AnalyticsValue;
using AnalyticsProperties = OrderedMap<std::string, AnalyticsValue>;

// One property of an analytics event. A duration becomes its text, and an enumeration its member's name.
class AnalyticsValue {
public:
    AnalyticsValue() = default;
    AnalyticsValue(std::string text) : _value(std::move(text)) {}
    AnalyticsValue(const char* text) : _value(std::string(text)) {}
    AnalyticsValue(bool flag) : _value(flag) {}
    AnalyticsValue(int number) : _value(std::int64_t(number)) {}
    AnalyticsValue(std::int64_t number) : _value(number) {}
    AnalyticsValue(float number) : _value(number) {}
    AnalyticsValue(double number) : _value(number) {}
    AnalyticsValue(TimeSpan span) : _value(span.ToString()) {}
    AnalyticsValue(std::vector<std::string> texts) : _value(std::move(texts)) {}
    AnalyticsValue(AnalyticsProperties nested);
    template <class E>
        requires std::is_enum_v<E>
    AnalyticsValue(E member) : _value(EnumName(member)) {}

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(_value);
    }

    // A list or a map gives its JSON.
    std::string ToString() const;
    // JSON has no infinity, so a number that is not finite becomes text.
    Node ToNode() const;

private:
    using Nested = std::shared_ptr<const AnalyticsProperties>;

    std::variant<std::string, bool, std::int64_t, float, double, std::vector<std::string>, Nested> _value;
};

template <class T>
AnalyticsProperties ToProperties(const OrderedMap<std::string, T>& map) {
    AnalyticsProperties properties;
    for (const auto& [key, value] : map)
        properties.Add(key, value);
    return properties;
}

// With every value replaced by its text.
AnalyticsProperties AsTexts(const AnalyticsProperties& properties);
std::string AsJson(const AnalyticsProperties& properties);

} // namespace dravelund
