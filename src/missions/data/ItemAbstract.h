#pragma once
// The base of every mission target record: two live counters that the scenes raise during play, and the
// selector `typeShow` that says which pair (count or level) the next reader means.

#include <cstdint>

namespace Assets::Scripts::Common {

class ItemAbstract {
  public:
    ItemAbstract() = default;
    ItemAbstract(const ItemAbstract&) = default;
    ItemAbstract& operator=(const ItemAbstract&) = default;
    virtual ~ItemAbstract() = default;

    // Position in the list that holds the record (0 for single records).
    std::int32_t index = 0;
    // Non-zero: the count pair (`currentNumber` against the count target); zero: the level pair. One field
    // shared by every reader, so each reader sets it immediately before it reads.
    std::int32_t typeShow = 0;
    std::int32_t currentNumber = 0;
    std::int32_t currentLevel = 0;

    // `currentNumber` for the count pair, `currentLevel` for the level pair.
    std::int32_t getCurrent() const { return typeShow != 0 ? currentNumber : currentLevel; }
    // The target of the pair that `typeShow` selects; 0 where the record has no such target.
    virtual std::int32_t getTarget() const = 0;
    // The kind the record is about (machine kind, breed, product, ...); 0 for records of a single target.
    virtual std::int32_t getType() const = 0;

    // A target row: met once the current value reaches the target.
    bool isMet() const { return getCurrent() >= getTarget(); }
};

}  // namespace Assets::Scripts::Common
