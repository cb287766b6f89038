#include "framework/factory/Autowired.h"

namespace framework {

Injectable::~Injectable() = default;

AutowiredField::AutowiredField(Injectable& owner, Class type, const char* name, Need need)
    : type(type), injectionName(name), need(need) {
    *owner.end = this;
    owner.end = &next;
}

AutowiredField::~AutowiredField() = default;

bool AutowiredField::assign(const Value& value) {
    // Commands are injected before every run, mostly with what they already hold.
    if (value == source)
        return true;
    const bool suits = receive(value);
    source = suits ? value : Value();
    if (!suits)
        receive(source);
    return suits;
}

} // namespace framework
