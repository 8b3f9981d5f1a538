#pragma once

#include <array>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// An array that is read by an enum. The enum counts from 0 and ends with `Count`.
template <class Enum, class T>
struct EnumArray : std::array<T, static_cast<std::size_t>(Enum::Count)> {
    constexpr T& operator[](Enum index) { return this->at(static_cast<std::size_t>(index)); }
    constexpr const T& operator[](Enum index) const { return this->at(static_cast<std::size_t>(index)); }
};

/// Exactly N references, numbered from `First`. None can be left out or be null.
template <class T, int N, int First = 0>
class Refs {
public:
    template <std::convertible_to<T&>... Items>
    requires(sizeof...(Items) == N) Refs(Items&&... items) : items_{&static_cast<T&>(items)...} {}

    /// Item k is `make(k)`; the calls are made in order.
    template <class Make>
    static Refs from(Make&& make) {
        return [&]<int... I>(std::integer_sequence<int, I...>) {
            return Refs{static_cast<T&>(make(First + I))...};
        }
        (std::make_integer_sequence<int, N>{});
    }

    T& operator[](int number) const {
        assert(number >= First && number < First + N);
        return *items_[number - First];
    }
    static constexpr int size() { return N; }

    struct Iterator {
        T* const* at;
        T& operator*() const { return **at; }
        void operator++() { ++at; }
        bool operator==(const Iterator&) const = default;
    };
    Iterator begin() const { return {items_.data()}; }
    Iterator end() const { return {items_.data() + N}; }

private:
    std::array<T*, N> items_;
};

/// References numbered 1..N, as slots, areas and rivals are.
template <class T, int N>
using Numbered = Refs<T, N, 1>;

} // namespace engine
