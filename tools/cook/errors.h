#pragma once

#include <fmt/format.h>
#include <tbb/parallel_for.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace dravelund::cook {

template <class... Arguments>
[[noreturn]] void Fail(fmt::format_string<Arguments...> message, Arguments&&... arguments) {
    throw std::runtime_error(fmt::format(message, std::forward<Arguments>(arguments)...));
}

// Does the work, putting `where` in front of any error.
auto Within(const std::string& where, auto work) {
    try {
        return work();
    } catch (const std::exception& error) {
        Fail("{}: {}", where, error.what());
    }
}

// Calls work(0) to work(count - 1) on all cores. Failures are thrown together at the end, so one run shows them all.
void InParallel(size_t count, auto work) {
    std::vector<std::string> errors(count);
    tbb::parallel_for(size_t{0}, count, [&](size_t index) {
        try {
            work(index);
        } catch (const std::exception& error) {
            errors[index] = error.what();
        }
    });
    std::erase(errors, "");
    if (!errors.empty()) Fail("{}", fmt::join(errors, "\n"));
}

} // namespace dravelund::cook
