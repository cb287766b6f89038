/// The base of every value object read from JSON, and the ways of reading that they share.
#pragma once

#include "escape/Prelude.h"

namespace escape {

using OptionalText = std::optional<std::string>;
using Texts = std::vector<std::string>;

template <class T>
using RefList = std::vector<Ref<T>>;

/// A subclass reads its keys once, in its constructor, into public constant fields.
class CommonVo : public Object {
public:
    explicit CommonVo(Value json);
    ~CommonVo() override;

    const Value json;
};

/// None for whatever reads as false, the empty text included.
OptionalText truthyText(const Value& field);

/// None when the field is absent. Anything but a list gives no texts from the first, and one from the second.
std::optional<Texts> optionalTexts(const Value& field);
std::optional<Texts> oneOrMoreTexts(const Value& field);

/// Empty when the field reads as false.
template <class Vo, class... Arguments>
Ref<Vo> readTruthy(const Value& field, const Arguments&... arguments) {
    return field.truthy() ? make<Vo>(field, arguments...) : nullptr;
}

/// Empty when the field is absent.
template <class Vo, class... Arguments>
Ref<Vo> readOptional(const Value& field, const Arguments&... arguments) {
    return field.present() ? make<Vo>(field, arguments...) : nullptr;
}

/// One value object for each element; none for anything but a list.
template <class Vo, class... Arguments>
RefList<Vo> readList(const Value& field, const Arguments&... arguments) {
    RefList<Vo> objects;
    objects.reserve(field.list().size());
    for (const Value& element : field.list())
        objects.push_back(make<Vo>(element, arguments...));
    return objects;
}

} // namespace escape
