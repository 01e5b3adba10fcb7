/// The Hashids scheme: numbers as short texts that look random. It hides them from a glance and no more.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dunmarrow {

class Hashids {
public:
    using Numbers = std::vector<std::uint64_t>;

    /// The alphabet has at least 16 different letters.
    Hashids(std::string salt, std::size_t minimumLength, const std::string& alphabet);

    std::string encode(const Numbers& numbers) const;
    /// Empty for a text that `encode` would not have given.
    Numbers decode(const std::string& hash) const;
    std::string encodeHex(const std::string& hexadecimal) const;
    std::string decodeHex(const std::string& hash) const;

private:
    std::string nextAlphabet(const std::string& alphabet, char lottery) const;
    std::string pad(std::string hash, std::string alphabet, std::uint64_t fingerprint) const;

    std::string salt_;
    std::size_t minimumLength_;
    std::string alphabet_;
    std::string separators_;
    std::string guards_;
};

}  // namespace dunmarrow
