/// Loops over the values of an enumeration: `for (HeroSkill skill : each(SKILL_TOTAL))`.
#pragma once

namespace dunmarrow {

template <class Enum>
struct EnumRange {
    struct Iterator {
        int value;
        constexpr Enum operator*() const { return static_cast<Enum>(value); }
        constexpr void operator++() { ++value; }
        constexpr bool operator==(const Iterator&) const = default;
    };

    Enum first;
    Enum total;
    constexpr Iterator begin() const { return {first}; }
    constexpr Iterator end() const { return {total}; }
};

/// The values from `first`, or from 0, up to but without `total`.
template <class Enum>
constexpr EnumRange<Enum> each(Enum first, Enum total) {
    return {first, total};
}
template <class Enum>
constexpr EnumRange<Enum> each(Enum total) {
    return {Enum{}, total};
}

}  // namespace dunmarrow
