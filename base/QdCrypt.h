#pragma once

#include <QString>
#include <cstdint>
#include <memory>

// Algorithm identifiers as files and callers name them.
inline constexpr std::uint32_t CALG_SHA1 = 0x00008004;
inline constexpr std::uint32_t CALG_RC4 = 0x00006801;
// DeriveKey flags: a key of 128 bits, its length in the upper 16 bits.
inline constexpr std::uint32_t KeyLength128Bits = 0x00800000;

// Deciphers (and enciphers) data made with a key derived from a pass phrase: the SHA-1 hash of the
// pass phrase's bytes, its first 16 bytes the RC4 key, no salt. RC4 is broken: this exists only to
// read data that was written that way, never for anything new.
//
// Supported: CALG_SHA1 with CALG_RC4, flags 0 or a key length of 128 bits in the upper 16 bits
// (0x00800000). Any other combination fails to derive a key. Failures are reported by the false
// result only; nothing throws.
class TQdCrypt {
public:
    TQdCrypt();
    ~TQdCrypt();
    TQdCrypt(const TQdCrypt&) = delete;
    TQdCrypt& operator=(const TQdCrypt&) = delete;

    // Gives back everything held; safe to call any number of times.
    void Release() noexcept;

    // Replaces whatever was held by a key derived from the UTF-16LE code units of the pass phrase,
    // up to its first U+0000.
    bool DeriveKey(const QString& passPhrase, std::uint32_t hashAlgId, std::uint32_t cipherAlgId,
                   std::uint32_t flags) noexcept;
    // The same from length bytes of data.
    bool DeriveKey(const std::uint8_t* data, std::uint32_t length, std::uint32_t hashAlgId,
                   std::uint32_t cipherAlgId, std::uint32_t flags) noexcept;

    // Copies length bytes from source to destination (the two may overlap or be the same buffer) and
    // enciphers or deciphers them in place, each call a complete message from the start of the key
    // stream. length comes back as the length of the result; bufferLength is the room at destination.
    // False, destination untouched, without a key or when the room is too small.
    bool Encrypt(std::uint8_t* destination, const std::uint8_t* source, std::uint32_t& length,
                 std::uint32_t bufferLength) noexcept;
    bool Decrypt(std::uint8_t* destination, const std::uint8_t* source, std::uint32_t& length) noexcept;

private:
    struct Provider;
    struct Key;

    bool Crypt(std::uint8_t* destination, const std::uint8_t* source, std::uint32_t& length, bool encrypt) noexcept;

    std::unique_ptr<Provider> hProv;
    std::unique_ptr<Key> hKey;
};
