/*
 * Checks what happens when objects and lists change while they are in use: an empty reference is
 * dereferenced, a callback outlives or drops its owner, and a list is edited by the loop that
 * walks it. Small counting bells serve as the owned objects.
 */
#include "support/Prelude.h"

namespace base {
namespace {

using namespace support;

struct Bell : Object {
    void ring() { ++rings; }
    void ringTimes(int times) { rings += times; }
    int rings = 0;
};

// A derived type, so that a callback made from a derived pointer can be compared with one made
// from a base pointer.
struct DoorBell final : Bell {};

TEST(Ref, UsingAnEmptyOneNamesTheType) {
    EXPECT_EQ(errorOf([] { Ref<Bell>()->ring(); }), "A required Bell is missing");
}

TEST(Callback, IsIdentifiedByObjectAndOperation) {
    const auto bell = make<DoorBell>();
    const auto other = make<DoorBell>();
    const Callback<int> ring{bell.get(), &Bell::ring};
    // The same object reached through its base is still the same callback; another object or
    // another method is not.
    EXPECT_EQ(ring, Callback<int>(static_cast<Bell*>(bell.get()), &Bell::ring));
    EXPECT_NE(ring, Callback<int>(other.get(), &Bell::ring));
    EXPECT_NE(ring, Callback<int>(bell.get(), &Bell::ringTimes));
}

TEST(Callback, HoldsItsOwnerForTheCallAndNoLonger) {
    auto bell = make<Bell>();
    int heard = 0;
    // The lambda drops the last outside reference and then goes on using the object, which works
    // just because the callback holds its owner during the call. The raw pointer is copied
    // beforehand, since the reference is null by then.
    const Callback<int> callback{bell.get(), [&, raw = bell.get()](int times) {
                                     bell = nullptr;
                                     raw->ringTimes(times);
                                     heard += raw->rings;
                                 }};
    callback(3);
    // The owner is gone, so this call does nothing. Had it run, heard would have grown past 3.
    callback(3);
    EXPECT_EQ(heard, 3);
    EXPECT_FALSE(callback);
}

TEST(LiveList, AWalkFollowsTheChangesMadeDuringIt) {
    // The change made when the walk stands on 2, then the entries met by the full walk and by the
    // one limited to what was present at the start.
    struct Case {
        std::function<void(LiveList<int>&)> atTwo;
        std::vector<int> walked;
        std::vector<int> walkedPresent;
    };
    // An entry moved from the front to the end is met again by the full walk, giving 1,2,3,1. The
    // other walk treats it as new and skips it. Inserting at the front must not make 2 come up
    // twice.
    for (const auto& [atTwo, walked, walkedPresent] : std::vector<Case>{
             {[](auto& list) { list.remove(2); }, {1, 2, 3}, {1, 2, 3}},
             {[](auto& list) { list.remove(3); }, {1, 2}, {1, 2}},
             {[](auto& list) { list.insert(0, 9); }, {1, 2, 3}, {1, 2, 3}},
             {[](auto& list) { list.append(4); }, {1, 2, 3, 4}, {1, 2, 3}},
             {[](auto& list) { list.append(list.removeAt(0)); }, {1, 2, 3, 1}, {1, 2, 3}},
             {[](auto& list) { list.clear(); }, {1, 2}, {1, 2}},
         }) {
        for (const bool presentOnly : {false, true}) {
            // Built anew for each walk, because the change at 2 alters it.
            LiveList<int> list;
            for (int entry : {1, 2, 3})
                list.append(entry);
            std::vector<int> seen;
            for (int entry : presentOnly ? list.walkPresent() : list.walk()) {
                seen.push_back(entry);
                if (entry == 2)
                    atTwo(list);
            }
            EXPECT_EQ(seen, presentOnly ? walkedPresent : walked);
        }
    }
}

} // namespace
} // namespace base
