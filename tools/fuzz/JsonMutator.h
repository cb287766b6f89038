/// Damages a JSON document and leaves it well-formed, which a change to its bytes seldom does.
#pragma once

#include "fuzz/Reader.h"

#include <random>

namespace fuzz {

class JsonMutator {
public:
    /// `vocabulary` holds sound documents, whose members turn up in the wrong places.
    JsonMutator(const List& vocabulary, unsigned seed) : vocabulary(vocabulary), random(seed) {}

    Value mutate(const Value& document);

private:
    Value changed(const Value& value, const Value& document);
    Value changedList(List list, const Value& document);
    Value changedRecord(Record record, const Value& document);
    Value replacement(const Value& document);
    Record::Member anyMemberOf(const Value& value);
    size_t below(size_t count) { return random() % count; }

    const List& vocabulary;
    std::minstd_rand random;
};

} // namespace fuzz
