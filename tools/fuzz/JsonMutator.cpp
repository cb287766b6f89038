/*
 * Walks from the root of a JSON value to a random place and changes it there, up to three times
 * for one document. Lists and records lose, gain or alter a member, and any place may be
 * overwritten with an extreme constant or a member from elsewhere. All choices draw on one seeded
 * generator, so the same seed, document and vocabulary give the same result.
 */
#include "fuzz/JsonMutator.h"

namespace fuzz {

Value JsonMutator::mutate(const Value& document) {
    Value result = document;
    for (size_t count = 1 + below(3); count > 0; --count)
        result = changed(result, document);
    return result;
}

Value JsonMutator::changed(const Value& value, const Value& document) {
    // Nine times in ten the walk goes deeper, if there is anything inside. Empty lists and records
    // must not get that far, since below(0) would divide by zero.
    if (below(10) > 0) {
        if (!value.list().empty())
            return changedList(value.list(), document);
        if (!value.record().empty())
            return changedRecord(value.record(), document);
    }
    return replacement(document);
}

Value JsonMutator::changedList(List list, const Value& document) {
    const auto element = list.begin() + below(list.size());
    switch (below(10)) {
    case 0: list.erase(element); break;
    // Copied first, because the element lies in the list that is about to grow.
    case 1: list.push_back(Value(*element)); break;
    default: *element = changed(*element, document);
    }
    return list;
}

Value JsonMutator::changedRecord(Record record, const Value& document) {
    const auto [key, value] = *(record.begin() + below(record.size()));
    switch (below(10)) {
    case 0: record.erase(key); break;
    case 1: {
        const auto [strayKey, strayValue] = anyMemberOf(vocabulary);
        record.set(strayKey, below(2) ? strayValue : replacement(document));
        break;
    }
    default: record.set(key, changed(value, document));
    }
    return record;
}

Value JsonMutator::replacement(const Value& document) {
    static const List extremes = parseJson(R"([null, true, false, 0, 1, -1, 0.5, 1e-320, 1e308, -1e308, 1000000,
        2147483647, -2147483648, 4294967296, "", "0", "null", "1.0", "..", [], [null], [[]], [""], {}, [{}]])")
                                     .list();
    // Half of the replacements are extremes, a quarter come from the document and a quarter from
    // the vocabulary.
    return below(2) ? extremes[below(extremes.size())] : anyMemberOf(below(2) ? document : vocabulary).second;
}

Record::Member JsonMutator::anyMemberOf(const Value& value) {
    // The key stands in when no record is met on the way down. A list element keeps the key of its
    // list: two steps into {"hints": [7]} give "hints" and 7.
    Record::Member member{"id", value};
    do {
        const Value parent = member.second;
        if (!parent.list().empty())
            member.second = parent.at(below(parent.list().size()));
        else if (!parent.record().empty())
            member = *(parent.record().begin() + below(parent.record().size()));
        else
            break;
    } while (below(6) > 0);
    return member;
}

} // namespace fuzz
