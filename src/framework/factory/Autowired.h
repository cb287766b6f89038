/// Fields that a factory fills by their declared type and injection name.
#pragma once

#include "framework/factory/ValueKinds.h"

namespace framework {

class AutowiredField;

/// The base of every class with Autowired fields.
class Injectable : public virtual Object {
public:
    ~Injectable() override;

    /// Runs after every injection, where init() runs after the first only.
    virtual void postInject() {}

    /// The fields are chained in declaration order, those of the bases first.
    AutowiredField* firstField() const { return first; }

private:
    friend AutowiredField;

    AutowiredField* first = nullptr;
    AutowiredField** end = &first;
};

enum class Need { Required, Optional };

/// Marks a field that is emptied, rather than failing the injection, when nothing is filed for it.
inline constexpr Need Optional = Need::Optional;

/// What the factory sees of a field.
class AutowiredField {
public:
    AutowiredField(const AutowiredField&) = delete;
    AutowiredField& operator=(const AutowiredField&) = delete;

    /// False when the value does not suit the field, which is then left empty.
    bool assign(const Value& value);

    /// The value as it was injected; none for an optional field that received nothing.
    const Value& value() const { return source; }
    bool isSet() const { return source.present(); }

    AutowiredField* nextField() const { return next; }

    const Class type;
    const char* const injectionName;
    const Need need;

protected:
    AutowiredField(Injectable& owner, Class type, const char* name, Need need);
    ~AutowiredField();

    virtual bool receive(const Value& value) = 0;

private:
    Value source;
    AutowiredField* next = nullptr;
};

/// An injected field:
///
///     Autowired<ILevelModel> levelModel{this};
///     Autowired<std::string> id{this, "id"};
///     Autowired<int> state{this, "state", Optional};
///
/// It converts to what it holds. `*` and `->` reach the object or the value, and throw for a missing object.
template <class T>
class Autowired final : public AutowiredField {
    static constexpr bool holdsObject = std::derived_from<T, Object>;

public:
    explicit Autowired(Injectable* owner, const char* name = "", Need need = Need::Required)
        : AutowiredField(*owner, classOf<T>, name, need) {}
    Autowired(Injectable* owner, Need need) : Autowired(owner, "", need) {}

    Autowired& operator=(const Held<T>& replacement) {
        assign(replacement);
        return *this;
    }

    const Held<T>& get() const { return held; }
    operator const Held<T>&() const { return held; }

    explicit operator bool() const requires holdsObject { return isSet(); }

    auto* operator->() const { return &**this; }
    auto& operator*() const {
        if constexpr (holdsObject)
            return *held;
        else
            return held;
    }

private:
    bool receive(const Value& value) override { return convert(value, held); }

    Held<T> held{};
};

} // namespace framework
