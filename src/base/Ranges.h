/// The whole-range algorithms that the program uses, with comparisons and projections, written over the standard
/// iterator algorithms so that they mean the same with every standard library that the game is built with.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>

namespace base::ranges {

// The default projection. It forwards the element as it came, so going through it copies nothing.
struct Identity {
    template <class T>
    constexpr T&& operator()(T&& value) const noexcept {
        return std::forward<T>(value);
    }
};

// The two sides may differ in type, which lets the bound searches compare a projected key with a
// value of another type.
struct Less {
    template <class A, class B>
    constexpr bool operator()(const A& a, const B& b) const {
        return a < b;
    }
};

struct EqualTo {
    template <class A, class B>
    constexpr bool operator()(const A& a, const B& b) const {
        return a == b;
    }
};

// Taken from an lvalue of the range, so a const range gives const iterators. An iterator into a
// temporary range dangles once the calling expression ends.
template <class Range>
using IteratorOf = decltype(std::begin(std::declval<Range&>()));

template <class In, class Out>
struct InOut {
    In in;
    Out out;
};

template <class T>
struct MinMax {
    T min;
    T max;
};

// A pair of iterators that owns no elements: it stays usable only as long as the iterators of the
// range that it was cut from.
template <class Iterator>
struct Subrange {
    Iterator first;
    Iterator last;

    Iterator begin() const { return first; }
    Iterator end() const { return last; }
    bool empty() const { return first == last; }
    // Constant time with random access iterators, a walk over the elements with others.
    std::size_t size() const { return static_cast<std::size_t>(std::distance(first, last)); }
    // Needs random access iterators, and the index must be below size(), which is not checked.
    decltype(auto) operator[](std::size_t index) const { return first[static_cast<std::ptrdiff_t>(index)]; }
};

namespace detail {

// Holds the predicate and projection by reference, so the result must not outlive the calling
// algorithm's parameters. std::invoke lets either be a member pointer, such as &Member::first.
template <class Predicate, class Projection>
auto projected(Predicate& predicate, Projection& projection) {
    return [&](auto&& element) -> bool {
        return std::invoke(predicate, std::invoke(projection, std::forward<decltype(element)>(element)));
    };
}

// Projects both sides before comparing, by reference as above, so a sort by key never has to build
// the keys up front.
template <class Compare, class Projection>
auto comparing(Compare& compare, Projection& projection) {
    return [&](auto&& a, auto&& b) -> bool {
        return std::invoke(compare, std::invoke(projection, a), std::invoke(projection, b));
    };
}

// The value is held by reference too; the projected element stands on the left of the comparison.
template <class T, class Projection>
auto equalTo(const T& value, Projection& projection) {
    return [&](auto&& element) -> bool { return std::invoke(projection, element) == value; };
}

} // namespace detail

// Gives the end of the range when nothing matches, so compare the result with end() before using
// it. Begin and end must have the same type, as the standard iterator algorithms demand.
template <class Range, class T, class Projection = Identity>
IteratorOf<Range> find(Range&& range, const T& value, Projection projection = {}) {
    return std::find_if(std::begin(range), std::end(range), detail::equalTo(value, projection));
}

template <class Range, class Predicate, class Projection = Identity>
IteratorOf<Range> find_if(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::find_if(std::begin(range), std::end(range), detail::projected(predicate, projection));
}

// Stops at the first element that fails the predicate, or gives the end when all pass.
template <class Range, class Predicate, class Projection = Identity>
IteratorOf<Range> find_if_not(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::find_if_not(std::begin(range), std::end(range), detail::projected(predicate, projection));
}

// Counts the elements whose projection equals the value; the elements themselves need no
// comparison.
template <class Range, class T, class Projection = Identity>
std::ptrdiff_t count(Range&& range, const T& value, Projection projection = {}) {
    return std::count_if(std::begin(range), std::end(range), detail::equalTo(value, projection));
}

template <class Range, class Predicate, class Projection = Identity>
std::ptrdiff_t count_if(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::count_if(std::begin(range), std::end(range), detail::projected(predicate, projection));
}

// False for an empty range; stops at the first match.
template <class Range, class Predicate, class Projection = Identity>
bool any_of(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::any_of(std::begin(range), std::end(range), detail::projected(predicate, projection));
}

// True for an empty range, so a caller that needs at least one element must test for that itself.
template <class Range, class Predicate, class Projection = Identity>
bool all_of(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::all_of(std::begin(range), std::end(range), detail::projected(predicate, projection));
}

// True for an empty range as well.
template <class Range, class Predicate, class Projection = Identity>
bool none_of(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::none_of(std::begin(range), std::end(range), detail::projected(predicate, projection));
}

// The function gets the projected element as an lvalue, so with a projection that returns a
// reference it can change the element in place. Its result is dropped.
template <class Range, class Function, class Projection = Identity>
void for_each(Range&& range, Function function, Projection projection = {}) {
    for (auto&& element : range)
        std::invoke(function, std::invoke(projection, element));
}

// The comparison must be a strict order: with "less or equal" the standard sort has undefined
// behaviour. Elements that compare equal may end in either order.
template <class Range, class Compare = Less, class Projection = Identity>
void sort(Range&& range, Compare compare = {}, Projection projection = {}) {
    std::sort(std::begin(range), std::end(range), detail::comparing(compare, projection));
}

// Equal elements keep their former order, so sorting by a second key first and a main key
// afterwards works.
template <class Range, class Compare = Less, class Projection = Identity>
void stable_sort(Range&& range, Compare compare = {}, Projection projection = {}) {
    std::stable_sort(std::begin(range), std::end(range), detail::comparing(compare, projection));
}

template <class Range, class Compare = Less, class Projection = Identity>
bool is_sorted(Range&& range, Compare compare = {}, Projection projection = {}) {
    return std::is_sorted(std::begin(range), std::end(range), detail::comparing(compare, projection));
}

// The first position whose projected element is not before the value. The range must already be
// sorted by the same comparison and projection: in {1, 3, 3, 5}, 3 gives index 1 and 4 gives index
// 3.
template <class Range, class T, class Compare = Less, class Projection = Identity>
IteratorOf<Range> lower_bound(Range&& range, const T& value, Compare compare = {}, Projection projection = {}) {
    return std::partition_point(std::begin(range), std::end(range), [&](auto&& element) {
        return std::invoke(compare, std::invoke(projection, element), value);
    });
}

// The first position whose projected element comes after the value: in {1, 3, 3, 5}, 3 gives index
// 3. The comparison has the value on its left here, the reverse of lower_bound, so a custom one
// must accept both orders of types.
template <class Range, class T, class Compare = Less, class Projection = Identity>
IteratorOf<Range> upper_bound(Range&& range, const T& value, Compare compare = {}, Projection projection = {}) {
    return std::partition_point(std::begin(range), std::end(range), [&](auto&& element) {
        return !std::invoke(compare, value, std::invoke(projection, element));
    });
}

// In {1, 3, 3, 5}, 3 gives the two middle elements; 4 gives an empty subrange at index 3, where it
// could be inserted.
template <class Range, class T, class Compare = Less, class Projection = Identity>
Subrange<IteratorOf<Range>> equal_range(Range&& range, const T& value, Compare compare = {},
                                        Projection projection = {}) {
    return {lower_bound(range, value, compare, projection), upper_bound(range, value, compare, projection)};
}

/// The first of the greatest, as the standard's ranges::max.
template <class Range, class Compare = Less, class Projection = Identity>
auto max(Range&& range, Compare compare = {}, Projection projection = {}) {
    // Returns a copy of the whole element, not of its projection. The range must not be empty,
    // since the end would be dereferenced; use max_element where it may be.
    return *std::max_element(std::begin(range), std::end(range), detail::comparing(compare, projection));
}

// The first of the least, copied; the range must not be empty.
template <class Range, class Compare = Less, class Projection = Identity>
auto min(Range&& range, Compare compare = {}, Projection projection = {}) {
    return *std::min_element(std::begin(range), std::end(range), detail::comparing(compare, projection));
}

/// The first of the least and the last of the greatest.
template <class Range, class Compare = Less, class Projection = Identity>
auto minmax(Range&& range, Compare compare = {}, Projection projection = {}) {
    const auto [least, greatest] =
        std::minmax_element(std::begin(range), std::end(range), detail::comparing(compare, projection));
    // Copies both elements, so the result does not depend on the range's lifetime. It too needs at
    // least one element.
    return MinMax<std::decay_t<decltype(*least)>>{*least, *greatest};
}

// The first of the greatest, or the end for an empty range.
template <class Range, class Compare = Less, class Projection = Identity>
IteratorOf<Range> max_element(Range&& range, Compare compare = {}, Projection projection = {}) {
    return std::max_element(std::begin(range), std::end(range), detail::comparing(compare, projection));
}

// Gives the first element of the first neighbouring pair that satisfies the comparison: index 1 in
// {1, 2, 2, 3}. Without such a pair it gives the end.
template <class Range, class Compare = EqualTo>
IteratorOf<Range> adjacent_find(Range&& range, Compare compare = {}) {
    return std::adjacent_find(std::begin(range), std::end(range), compare);
}

// Passing both ends makes ranges of different length unequal instead of reading past the shorter
// one. Each side has its own projection, so the element types may differ.
template <class First, class Second, class Compare = EqualTo, class Projection1 = Identity,
          class Projection2 = Identity>
bool equal(First&& first, Second&& second, Compare compare = {}, Projection1 projection1 = {},
           Projection2 projection2 = {}) {
    return std::equal(std::begin(first), std::end(first), std::begin(second), std::end(second),
                      [&](auto&& a, auto&& b) {
                          return std::invoke(compare, std::invoke(projection1, a), std::invoke(projection2, b));
                      });
}

// The output needs room for every element, or must be an inserter. The result holds the end of the
// input and the position after the last element written.
template <class Range, class Out>
InOut<IteratorOf<Range>, Out> copy(Range&& range, Out out) {
    return {std::end(range), std::copy(std::begin(range), std::end(range), out)};
}

// The elements stay in the range in a moved-from state, so assign or erase them before relying on
// their values.
template <class Range, class Out>
InOut<IteratorOf<Range>, Out> move(Range&& range, Out out) {
    return {std::end(range), std::move(std::begin(range), std::end(range), out)};
}

// The projection serves only the test; the whole element is copied.
template <class Range, class Out, class Predicate, class Projection = Identity>
Out copy_if(Range&& range, Out out, Predicate predicate, Projection projection = {}) {
    return std::copy_if(std::begin(range), std::end(range), out, detail::projected(predicate, projection));
}

// Copies the elements that fail the predicate; the source range keeps all of its own.
template <class Range, class Out, class Predicate, class Projection = Identity>
Out remove_copy_if(Range&& range, Out out, Predicate predicate, Projection projection = {}) {
    return std::remove_copy_if(std::begin(range), std::end(range), out, detail::projected(predicate, projection));
}

// Each element is read before its result is written, so the output may be the beginning of the
// same range.
template <class Range, class Out, class Function, class Projection = Identity>
Out transform(Range&& range, Out out, Function function, Projection projection = {}) {
    for (auto&& element : range)
        *out++ = std::invoke(function, std::invoke(projection, element));
    return out;
}

// Compares the projection but overwrites the whole element. Both values are references, so neither
// should refer into the range, where it could change midway.
template <class Range, class T, class Projection = Identity>
void replace(Range&& range, const T& from, const T& to, Projection projection = {}) {
    for (auto&& element : range)
        if (std::invoke(projection, element) == from)
            element = to;
}

template <class Range>
void reverse(Range&& range) {
    std::reverse(std::begin(range), std::end(range));
}

// Calls the generator once per element, front to back. It is taken by value, so state it gathers
// is not seen by the caller unless it refers outside.
template <class Range, class Generator>
void generate(Range&& range, Generator generator) {
    for (auto&& element : range)
        element = std::invoke(generator);
}

} // namespace base::ranges
