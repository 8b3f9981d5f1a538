#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace engine {

/// Which items of a long list have work to do, a bit each: the others are passed over without being touched.
class IndexSet {
public:
    static constexpr std::size_t End = ~std::size_t{0};

    void set(std::size_t index, bool member) {
        if (index / WordBits >= words_.size()) words_.resize(index / WordBits + 1);
        const Word bit = Word{1} << index % WordBits;
        Word& word = words_[index / WordBits];
        word = member ? word | bit : word & ~bit;
    }
    void clear() { words_.clear(); }

    /// The first member that is `index` or later, or `End`. The set may change between calls.
    std::size_t from(std::size_t index) const {
        for (; index / WordBits < words_.size(); index += WordBits - index % WordBits)
            if (const Word rest = words_[index / WordBits] >> index % WordBits)
                return index + std::countr_zero(rest);
        return End;
    }

private:
    using Word = std::uint64_t;
    static constexpr std::size_t WordBits = 64;

    std::vector<Word> words_;
};

} // namespace engine
