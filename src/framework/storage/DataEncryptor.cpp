/*
 * Packs a text into 32-bit words, appends its length in bytes, enciphers the block in place and
 * writes it as Base64. Decrypting runs the same steps backwards and uses the recovered length both
 * to check the result and to cut off the padding.
 */
#include "framework/storage/DataEncryptor.h"

#include <cstdint>
#include <vector>

#include "engine/core/Text.h"

namespace dunmarrow {
namespace {

using Word = std::uint32_t;
using Words = std::vector<Word>;

constexpr std::size_t keyWords = 4;
constexpr Word delta = 0x9E3779B9;

// Rounds up: 5 bytes take 2 words.
std::size_t wordsFor(std::size_t bytes) {
    return (bytes + sizeof(Word) - 1) / sizeof(Word);
}

/// Little-endian, filled up with zeros.
Words toWords(const std::string& bytes) {
    Words words(wordsFor(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The cast to unsigned char keeps bytes from 0x80 up from spreading their sign into the
        // higher bits.
        words[i / sizeof(Word)] |= Word{static_cast<unsigned char>(bytes[i])} << 8 * (i % sizeof(Word));
    }
    return words;
}

std::string toBytes(const Words& words, std::size_t count) {
    std::string bytes(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<char>(words[i / sizeof(Word)] >> 8 * (i % sizeof(Word)));
    }
    return bytes;
}

/// Corrected Block TEA. A block of fewer than two words stays as it is.
class Xxtea {
public:
    // Works directly on the caller's block. The resize pads a short key with zeros and drops the
    // words after the fourth.
    Xxtea(Words& block, const std::string& key) : block_(block), key_(toWords(key)) { key_.resize(keyWords); }

    void encipher() {
        for (Word cycle = 1; cycle <= cycles(); ++cycle) {
            for (std::size_t i = 0; i < block_.size(); ++i) {
                block_[i] += mix(i, cycle * delta);
            }
        }
    }

    // Undoes encipher in exactly the opposite order of cycles and words, so that each mix sees the
    // same neighbours as it did then.
    void decipher() {
        for (Word cycle = cycles(); cycle > 0; --cycle) {
            for (std::size_t i = block_.size(); i-- > 0;) {
                block_[i] -= mix(i, cycle * delta);
            }
        }
    }

private:
    // Two words get 6 + 26 = 32 cycles, and blocks of more than 52 words get 6. The test also
    // avoids dividing by zero for an empty block.
    Word cycles() const { return block_.size() < 2 ? 0 : static_cast<Word>(6 + 52 / block_.size()); }

    Word mix(std::size_t i, Word sum) const {
        // The block is a ring: the first word's predecessor is the last word.
        const Word before = block_[(i + block_.size() - 1) % block_.size()];
        const Word after = block_[(i + 1) % block_.size()];
        const Word key = key_[(i ^ sum >> 2) % keyWords];
        return ((before >> 5 ^ after << 2) + (after >> 3 ^ before << 4)) ^ ((sum ^ after) + (key ^ before));
    }

    Words& block_;
    Words key_;
};

}  // namespace

DataEncryptor* DataEncryptor::getInstance() {
    static DataEncryptor instance;
    return &instance;
}

std::string DataEncryptor::encrypt(const std::string& text, const std::string& key) {
    Words block = toWords(text);
    block.push_back(static_cast<Word>(text.size()));
    Xxtea(block, key).encipher();
    return engine::encodeBase64(toBytes(block, block.size() * sizeof(Word)));
}

std::string DataEncryptor::decrypt(const std::string& value, const std::string& key) {
    Words block = toWords(engine::decodeBase64(value).value_or(""));
    Xxtea(block, key).decipher();
    // A length of 5 needs 2 words, so the block must have 3. This also keeps toBytes within the
    // block.
    if (block.empty() || wordsFor(block.back()) != block.size() - 1) return {};
    return toBytes(block, block.back());
}

}  // namespace dunmarrow
